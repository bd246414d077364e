<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>Sentences</name>
    <message>
        <source>Stopped. %1</source>
        <translation>Stopped. %1</translation>
    </message>
    <message>
        <source>Sorted %1. %2</source>
        <translation>Sorted %1. %2</translation>
    </message>
    <message>
        <source>Line %1. %2</source>
        <translation>Line %1. %2</translation>
    </message>
    <message>
        <source>Back to line %1. %2</source>
        <translation>Back to line %1. %2</translation>
    </message>
    <message>
        <source>Automatic stepping.</source>
        <translation>Automatic stepping.</translation>
    </message>
    <message>
        <source>Manual stepping.</source>
        <translation>Manual stepping.</translation>
    </message>
    <message>
        <source>Screen cleared.</source>
        <translation>Screen cleared.</translation>
    </message>
    <message>
        <source>m %1 is %2.</source>
        <translation>m %1 is %2.</translation>
    </message>
    <message>
        <source>New line.</source>
        <translation>New line.</translation>
    </message>
    <message>
        <source>isswap is false.</source>
        <translation>isswap is false.</translation>
    </message>
    <message>
        <source>isswap is true.</source>
        <translation>isswap is true.</translation>
    </message>
    <message>
        <source>isswap is true, another pass.</source>
        <translation>isswap is true, another pass.</translation>
    </message>
    <message>
        <source>isswap is false, done.</source>
        <translation>isswap is false, done.</translation>
    </message>
    <message>
        <source>x is %1, new line.</source>
        <translation>x is %1, new line.</translation>
    </message>
    <message>
        <source>x is %1.</source>
        <translation>x is %1.</translation>
    </message>
    <message>
        <source>Программа закончена...</source>
        <translation>Program finished...</translation>
    </message>
    <message>
        <source>Экран</source>
        <translation>Screen</translation>
    </message>
    <message>
        <source>m %1</source>
        <translation>m %1</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>unknown</translation>
    </message>
    <message>
        <source>true</source>
        <translation>true</translation>
    </message>
    <message>
        <source>false</source>
        <translation>false</translation>
    </message>
    <message>
        <source>%1, written</source>
        <translation>%1, written</translation>
    </message>
    <message>
        <source>%1, read</source>
        <translation>%1, read</translation>
    </message>
    <message>
        <source>current line</source>
        <translation>current line</translation>
    </message>
    <message>
        <source>Key %1</source>
        <translation>Key %1</translation>
    </message>
    <message>
        <source>Write %1.</source>
        <translation>Write %1.</translation>
    </message>
    <message>
        <source>%1 greater than %2.</source>
        <translation>%1 greater than %2.</translation>
    </message>
    <message>
        <source>%1 not greater than %2.</source>
        <translation>%1 not greater than %2.</translation>
    </message>
    <message>
        <source>temp gets %1 from m %2.</source>
        <translation>temp gets %1 from m %2.</translation>
    </message>
    <message>
        <source>m %1 gets %2 from m %3.</source>
        <translation>m %1 gets %2 from m %3.</translation>
    </message>
    <message>
        <source>m %1 gets %2 from temp.</source>
        <translation>m %1 gets %2 from temp.</translation>
    </message>
    <message>
        <source>Line %1. %2</source>
        <comment>the name of a listing line: its number and its code</comment>
        <translation>Line %1. %2</translation>
    </message>
    <message>
        <source>notification %1</source>
        <extracomment>What Orca, the screen reader, says before a notification: its name for the role.</extracomment>
        <translation>notification %1</translation>
    </message>
</context>
<context>
    <name>bubble::MessageBoxReport</name>
    <message>
        <source>Not enough timers available</source>
        <translation>Not enough timers available</translation>
    </message>
</context>
<context>
    <name>bubble::TForm1</name>
    <message>
        <source>Next</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Сортировка массива простыми обменами, сортировка пузырьком</source>
        <translation>Sorting an array by simple exchanges, bubble sort</translation>
    </message>
    <message>
        <source>Массив M:</source>
        <translation>Array M:</translation>
    </message>
    <message>
        <source>X:</source>
        <extracomment>The window's own heading: the same in every language the window speaks.</extracomment>
        <translation>X:</translation>
    </message>
    <message>
        <source>Экран:</source>
        <translation>Screen:</translation>
    </message>
    <message>
        <source>TEMP:</source>
        <extracomment>The window's own heading: the same in every language the window speaks.</extracomment>
        <translation>TEMP:</translation>
    </message>
    <message>
        <source>ISSWAP:</source>
        <extracomment>The window's own heading: the same in every language the window speaks.</extracomment>
        <translation>ISSWAP:</translation>
    </message>
</context>
</TS>
