<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name>Sentences</name>
    <message>
        <source>Stopped. %1</source>
        <translation>Остановлено. %1</translation>
    </message>
    <message>
        <source>Sorted %1. %2</source>
        <translation>Итог %1. %2</translation>
    </message>
    <message>
        <source>Line %1. %2</source>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>Back to line %1. %2</source>
        <translation>Назад к строке %1. %2</translation>
    </message>
    <message>
        <source>Automatic stepping.</source>
        <translation>Автоматический режим.</translation>
    </message>
    <message>
        <source>Manual stepping.</source>
        <translation>Ручной режим.</translation>
    </message>
    <message>
        <source>Screen cleared.</source>
        <translation>Экран очищен.</translation>
    </message>
    <message>
        <source>m %1 is %2.</source>
        <translation>m %1 равно %2.</translation>
    </message>
    <message>
        <source>New line.</source>
        <translation>Новая строка.</translation>
    </message>
    <message>
        <source>isswap is false.</source>
        <translation>isswap ложь.</translation>
    </message>
    <message>
        <source>isswap is true.</source>
        <translation>isswap истина.</translation>
    </message>
    <message>
        <source>isswap is true, another pass.</source>
        <translation>isswap истина, снова.</translation>
    </message>
    <message>
        <source>isswap is false, done.</source>
        <translation>isswap ложь, конец.</translation>
    </message>
    <message>
        <source>x is %1, new line.</source>
        <translation>x равно %1, новая строка.</translation>
    </message>
    <message>
        <source>x is %1.</source>
        <translation>x равно %1.</translation>
    </message>
    <message>
        <source>Программа закончена...</source>
        <translation>Программа закончена...</translation>
    </message>
    <message>
        <source>Экран</source>
        <translation>Экран</translation>
    </message>
    <message>
        <source>m %1</source>
        <translation>m %1</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>неизвестно</translation>
    </message>
    <message>
        <source>true</source>
        <translation>истина</translation>
    </message>
    <message>
        <source>false</source>
        <translation>ложь</translation>
    </message>
    <message>
        <source>%1, written</source>
        <translation>%1, записано</translation>
    </message>
    <message>
        <source>%1, read</source>
        <translation>%1, прочитано</translation>
    </message>
    <message>
        <source>current line</source>
        <translation>текущая строка</translation>
    </message>
    <message>
        <source>Key %1</source>
        <translation>Клавиша %1</translation>
    </message>
    <message>
        <source>Write %1.</source>
        <translation>Вывод %1.</translation>
    </message>
    <message>
        <source>%1 greater than %2.</source>
        <translation>%1 больше %2.</translation>
    </message>
    <message>
        <source>%1 not greater than %2.</source>
        <translation>%1 не больше %2.</translation>
    </message>
    <message>
        <source>temp gets %1 from m %2.</source>
        <translation>temp равно %1 из m %2.</translation>
    </message>
    <message>
        <source>m %1 gets %2 from m %3.</source>
        <translation>m %1 равно %2 из m %3.</translation>
    </message>
    <message>
        <source>m %1 gets %2 from temp.</source>
        <translation>m %1 равно %2 из temp.</translation>
    </message>
    <message>
        <source>Line %1. %2</source>
        <comment>the name of a listing line: its number and its code</comment>
        <translation>Строка %1. %2</translation>
    </message>
    <message>
        <source>notification %1</source>
        <extracomment>What Orca, the screen reader, says before a notification: its name for the role.</extracomment>
        <translation>уведомление %1</translation>
    </message>
</context>
<context>
    <name>bubble::MessageBoxReport</name>
    <message>
        <source>Not enough timers available</source>
        <translation>Недостаточно доступных таймеров</translation>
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
        <translation>Сортировка массива простыми обменами, сортировка пузырьком</translation>
    </message>
    <message>
        <source>Массив M:</source>
        <translation>Массив M:</translation>
    </message>
    <message>
        <source>X:</source>
        <extracomment>The window's own heading: the same in every language the window speaks.</extracomment>
        <translation>X:</translation>
    </message>
    <message>
        <source>Экран:</source>
        <translation>Экран:</translation>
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
