<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>CommandLine</name>
    <message>
        <source>--values: no values; give five whole numbers from 2 to 5, separated by commas, such as 5,5,4,3,2</source>
        <translation>--values: no values; give five whole numbers from 2 to 5, separated by commas, such as 5,5,4,3,2</translation>
    </message>
    <message>
        <source>--values: &quot;%1&quot; has 1 value; give five whole numbers from 2 to 5, separated by commas, such as 5,5,4,3,2</source>
        <translation>--values: &quot;%1&quot; has 1 value; give five whole numbers from 2 to 5, separated by commas, such as 5,5,4,3,2</translation>
    </message>
    <message>
        <source>--values: &quot;%1&quot; has %2 values; give five whole numbers from 2 to 5, separated by commas, such as 5,5,4,3,2</source>
        <translation>--values: &quot;%1&quot; has %2 values; give five whole numbers from 2 to 5, separated by commas, such as 5,5,4,3,2</translation>
    </message>
    <message>
        <source>--values: &quot;%1&quot; is not a whole number; give five whole numbers from 2 to 5, separated by commas, such as 5,5,4,3,2</source>
        <translation>--values: &quot;%1&quot; is not a whole number; give five whole numbers from 2 to 5, separated by commas, such as 5,5,4,3,2</translation>
    </message>
    <message>
        <source>--values: %1 is outside %2..%3; give five whole numbers from 2 to 5, separated by commas, such as 5,5,4,3,2</source>
        <translation>--values: %1 is outside %2..%3; give five whole numbers from 2 to 5, separated by commas, such as 5,5,4,3,2</translation>
    </message>
    <message>
        <source>--interval: &quot;%1&quot; is not a whole number; give a whole number of milliseconds from %2 to %3</source>
        <translation>--interval: &quot;%1&quot; is not a whole number; give a whole number of milliseconds from %2 to %3</translation>
    </message>
    <message>
        <source>--interval: %1 is outside %2..%3; give a whole number of milliseconds from %2 to %3</source>
        <translation>--interval: %1 is outside %2..%3; give a whole number of milliseconds from %2 to %3</translation>
    </message>
    <message>
        <source>Keys:</source>
        <translation>Keys:</translation>
    </message>
    <message>
        <source>Shows, step by step, how a small Pascal program sorts five numbers by bubble sort.</source>
        <translation>Shows, step by step, how a small Pascal program sorts five numbers by bubble sort.</translation>
    </message>
    <message>
        <source>Shows this help, with the window&apos;s keys.</source>
        <translation>Shows this help, with the window&apos;s keys.</translation>
    </message>
    <message>
        <source>Shows the version.</source>
        <translation>Shows the version.</translation>
    </message>
    <message>
        <source>Every run draws these five values, in order, instead of random ones: whole numbers from 2 to 5, such as 5,5,4,3,2.</source>
        <translation>Every run draws these five values, in order, instead of random ones: whole numbers from 2 to 5, such as 5,5,4,3,2.</translation>
    </message>
    <message>
        <source>Auto&apos;s wait between two steps, in milliseconds: %1 to %2 (default %3).</source>
        <translation>Auto&apos;s wait between two steps, in milliseconds: %1 to %2 (default %3).</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>--interval: no value; give a whole number of milliseconds from %1 to %2</source>
        <translation>--interval: no value; give a whole number of milliseconds from %1 to %2</translation>
    </message>
    <message>
        <source>Qt&apos;s own options, such as -platform, -display, -geometry, -style and
-session, work as in every Qt program.
</source>
        <translation>Qt&apos;s own options, such as -platform, -display, -geometry, -style and
-session, work as in every Qt program.
</translation>
    </message>
    <message>
        <source>The language is the first of LANGUAGE, LC_ALL, LC_MESSAGES and LANG that the
program speaks: LANGUAGE=ru or LANGUAGE=en chooses Russian or English.
</source>
        <translation>The language is the first of LANGUAGE, LC_ALL, LC_MESSAGES and LANG that the
program speaks: LANGUAGE=ru or LANGUAGE=en chooses Russian or English.
</translation>
    </message>
    <message>
        <source>Example: the worst case, one step every two seconds:
  %1 --values 5,5,4,3,2 --interval 2000
</source>
        <translation>Example: the worst case, one step every two seconds:
  %1 --values 5,5,4,3,2 --interval 2000
</translation>
    </message>
    <message>
        <source>cannot write the version to standard output: %1</source>
        <translation>cannot write the version to standard output: %1</translation>
    </message>
    <message>
        <source>cannot write the help to standard output: %1</source>
        <translation>cannot write the help to standard output: %1</translation>
    </message>
    <message>
        <source>begin a trace and run its first step</source>
        <translation>begin a trace and run its first step</translation>
    </message>
    <message>
        <source>run the next step</source>
        <translation>run the next step</translation>
    </message>
    <message>
        <source>end the trace</source>
        <translation>end the trace</translation>
    </message>
    <message>
        <source>begin a trace that runs by itself, one step per interval</source>
        <translation>begin a trace that runs by itself, one step per interval</translation>
    </message>
    <message>
        <source>copy the listing to the clipboard</source>
        <translation>copy the listing to the clipboard</translation>
    </message>
    <message>
        <source>go back one step (while Next is available)</source>
        <translation>go back one step (while Next is available)</translation>
    </message>
    <message>
        <source>--%1: takes no value, but was given &quot;%2&quot;; write --%1 alone</source>
        <translation>--%1: takes no value, but was given &quot;%2&quot;; write --%1 alone</translation>
    </message>
    <message>
        <source>Qt&apos;s option &apos;%1&apos; has no value; give one after it, or leave the option out</source>
        <translation>Qt&apos;s option &apos;%1&apos; has no value; give one after it, or leave the option out</translation>
    </message>
    <message>
        <source>open a Pascal program from a file</source>
        <translation>open a Pascal program from a file</translation>
    </message>
    <message>
        <source>--random: no values; give whole numbers separated by commas, such as 3,0,7</source>
        <translation>--random: no values; give whole numbers separated by commas, such as 3,0,7</translation>
    </message>
    <message>
        <source>--random: &quot;%1&quot; is not a whole number; give whole numbers separated by commas, such as 3,0,7</source>
        <translation>--random: &quot;%1&quot; is not a whole number; give whole numbers separated by commas, such as 3,0,7</translation>
    </message>
    <message>
        <source>Example programs, in %1:</source>
        <translation>Example programs, in %1:</translation>
    </message>
    <message>
        <source>What random(n) of a program opened from a file returns, call by call, such as 3,0,7; a run that calls it more often starts the list again.</source>
        <translation>What random(n) of a program opened from a file returns, call by call, such as 3,0,7; a run that calls it more often starts the list again.</translation>
    </message>
    <message>
        <source>A Pascal program to open instead of the built-in bubble sort.</source>
        <translation>A Pascal program to open instead of the built-in bubble sort.</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;; the options are --values, --interval, --random, --help and --version</source>
        <translation>unknown option &apos;%1&apos;; the options are --values, --interval, --random, --help and --version</translation>
    </message>
    <message>
        <source>Usage: %1 [options] [FILE.pas]</source>
        <translation>Usage: %1 [options] [FILE.pas]</translation>
    </message>
    <message>
        <source>unexpected argument &quot;%1&quot;; give one program file, with the options --values, --interval, --random, --help and --version</source>
        <translation>unexpected argument &quot;%1&quot;; give one program file, with the options --values, --interval, --random, --help and --version</translation>
    </message>
    <message>
        <source>copy the run so far to the clipboard as a trace table</source>
        <translation>copy the run so far to the clipboard as a trace table</translation>
    </message>
    <message>
        <source>switch between automatic and manual stepping, or stop a run under way to its goal</source>
        <translation>switch between automatic and manual stepping, or stop a run under way to its goal</translation>
    </message>
    <message>
        <source>run the current statement&apos;s calls whole (step over)</source>
        <translation>run the current statement&apos;s calls whole (step over)</translation>
    </message>
    <message>
        <source>run until the current call has returned to its caller (step out)</source>
        <translation>run until the current call has returned to its caller (step out)</translation>
    </message>
    <message>
        <source>run until a step on the listing&apos;s cursor line has run</source>
        <translation>run until a step on the listing&apos;s cursor line has run</translation>
    </message>
    <message>
        <source>set or clear a breakpoint on the listing&apos;s cursor line</source>
        <translation>set or clear a breakpoint on the listing&apos;s cursor line</translation>
    </message>
    <message>
        <source>run on to the next breakpoint, the end of the run or the next wait for input</source>
        <translation>run on to the next breakpoint, the end of the run or the next wait for input</translation>
    </message>
    <message>
        <source>show the first step of the run so far</source>
        <translation>show the first step of the run so far</translation>
    </message>
    <message>
        <source>show the newest step of the run so far</source>
        <translation>show the newest step of the run so far</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>whole arrays</source>
        <translation>whole arrays</translation>
    </message>
    <message>
        <source>real numbers</source>
        <translation>real numbers</translation>
    </message>
    <message>
        <source>boolean counters</source>
        <translation>boolean counters</translation>
    </message>
    <message>
        <source>exit with a value</source>
        <translation>exit with a value</translation>
    </message>
    <message>
        <source>function results ignored</source>
        <translation>function results ignored</translation>
    </message>
    <message>
        <source>pointers</source>
        <translation>pointers</translation>
    </message>
    <message>
        <source>compiler directives</source>
        <translation>compiler directives</translation>
    </message>
    <message>
        <source>typed constants</source>
        <translation>typed constants</translation>
    </message>
    <message>
        <source>arrays indexed by a type</source>
        <translation>arrays indexed by a type</translation>
    </message>
    <message>
        <source>arrays of more than one dimension</source>
        <translation>arrays of more than one dimension</translation>
    </message>
    <message>
        <source>arrays of arrays</source>
        <translation>arrays of arrays</translation>
    </message>
    <message>
        <source>strings of a fixed length</source>
        <translation>strings of a fixed length</translation>
    </message>
    <message>
        <source>initialized variables</source>
        <translation>initialized variables</translation>
    </message>
    <message>
        <source>nested procedures and functions</source>
        <translation>nested procedures and functions</translation>
    </message>
    <message>
        <source>array parameters</source>
        <translation>array parameters</translation>
    </message>
    <message>
        <source>string parameters and results</source>
        <translation>string parameters and results</translation>
    </message>
    <message>
        <source>const and out parameters</source>
        <translation>const and out parameters</translation>
    </message>
    <message>
        <source>labels</source>
        <translation>labels</translation>
    </message>
    <message>
        <source>decimal places</source>
        <translation>decimal places</translation>
    </message>
    <message>
        <source>records</source>
        <translation>records</translation>
    </message>
    <message>
        <source>sets</source>
        <translation>sets</translation>
    </message>
    <message>
        <source>real division &apos;/&apos;</source>
        <translation>real division &apos;/&apos;</translation>
    </message>
    <message>
        <source>forward declarations</source>
        <translation>forward declarations</translation>
    </message>
    <message>
        <source>external declarations</source>
        <translation>external declarations</translation>
    </message>
    <message>
        <source>The program cannot run: %1.</source>
        <translation>The program cannot run: %1.</translation>
    </message>
    <message>
        <source>Problems that keep the program from running (%1):</source>
        <translation>Problems that keep the program from running (%1):</translation>
    </message>
    <message>
        <source>Line %1, column %2: %3.</source>
        <translation>Line %1, column %2: %3.</translation>
    </message>
    <message>
        <source>Runtime error %1 on line %2: %3.</source>
        <translation>Runtime error %1 on line %2: %3.</translation>
    </message>
    <message>
        <source>line with the error</source>
        <translation>line with the error</translation>
    </message>
    <message>
        <source>the program is too long: %1 bytes, at most %2 are allowed</source>
        <translation>the program is too long: %1 bytes, at most %2 are allowed</translation>
    </message>
    <message>
        <source>the character “%1” cannot stand in a program here</source>
        <translation>the character “%1” cannot stand in a program here</translation>
    </message>
    <message>
        <source>the text in quotes is not closed with &apos; on its line</source>
        <translation>the text in quotes is not closed with &apos; on its line</translation>
    </message>
    <message>
        <source>the comment that begins here is never closed</source>
        <translation>the comment that begins here is never closed</translation>
    </message>
    <message>
        <source>the number %1 is too large</source>
        <translation>the number %1 is too large</translation>
    </message>
    <message>
        <source>a name is expected at the end of the program</source>
        <translation>a name is expected at the end of the program</translation>
    </message>
    <message>
        <source>a name is expected before “%1”</source>
        <translation>a name is expected before “%1”</translation>
    </message>
    <message>
        <source>“%1” is expected at the end of the program</source>
        <translation>“%1” is expected at the end of the program</translation>
    </message>
    <message>
        <source>“%1” is expected before “%2”</source>
        <translation>“%1” is expected before “%2”</translation>
    </message>
    <message>
        <source>the program ends too early</source>
        <translation>the program ends too early</translation>
    </message>
    <message>
        <source>“%1” cannot stand here</source>
        <translation>“%1” cannot stand here</translation>
    </message>
    <message>
        <source>this tracer does not support %1</source>
        <translation>this tracer does not support %1</translation>
    </message>
    <message>
        <source>this tracer does not support “%1”</source>
        <translation>this tracer does not support “%1”</translation>
    </message>
    <message>
        <source>“%1” is not declared</source>
        <translation>“%1” is not declared</translation>
    </message>
    <message>
        <source>“%1” is declared twice</source>
        <translation>“%1” is declared twice</translation>
    </message>
    <message>
        <source>“%1” is not a variable</source>
        <translation>“%1” is not a variable</translation>
    </message>
    <message>
        <source>“%1” is not an array</source>
        <translation>“%1” is not an array</translation>
    </message>
    <message>
        <source>a value known before the run is needed here</source>
        <translation>a value known before the run is needed here</translation>
    </message>
    <message>
        <source>a value of type %1 is needed here, but this is %2</source>
        <translation>a value of type %1 is needed here, but this is %2</translation>
    </message>
    <message>
        <source>“%1” cannot combine %2 and %3</source>
        <translation>“%1” cannot combine %2 and %3</translation>
    </message>
    <message>
        <source>the array&apos;s lower bound %1 is above its upper bound %2</source>
        <translation>the array&apos;s lower bound %1 is above its upper bound %2</translation>
    </message>
    <message>
        <source>the array has %1 cells, at most %2 are allowed</source>
        <translation>the array has %1 cells, at most %2 are allowed</translation>
    </message>
    <message>
        <source>the array has %1 rows, at most %2 are allowed</source>
        <translation>the array has %1 rows, at most %2 are allowed</translation>
    </message>
    <message>
        <source>the variables hold %1 values, at most %2 are allowed</source>
        <translation>the variables hold %1 values, at most %2 are allowed</translation>
    </message>
    <message>
        <source>statements or brackets are nested more than %1 deep here</source>
        <translation>statements or brackets are nested more than %1 deep here</translation>
    </message>
    <message>
        <source>“%1” belongs to an enclosing routine and cannot count a for loop here</source>
        <translation>“%1” belongs to an enclosing routine and cannot count a for loop here</translation>
    </message>
    <message>
        <source>“%1” counts a for loop and cannot be changed inside it</source>
        <translation>“%1” counts a for loop and cannot be changed inside it</translation>
    </message>
    <message>
        <source>the value %1 is outside the range from %2 to %3</source>
        <translation>the value %1 is outside the range from %2 to %3</translation>
    </message>
    <message>
        <source>division by zero</source>
        <translation>division by zero</translation>
    </message>
    <message>
        <source>“%1” is given the wrong number of arguments</source>
        <translation>“%1” is given the wrong number of arguments</translation>
    </message>
    <message>
        <source>“%1” stands outside a loop</source>
        <translation>“%1” stands outside a loop</translation>
    </message>
    <message>
        <source>a case label must be a constant of the selector&apos;s type, each value once</source>
        <translation>a case label must be a constant of the selector&apos;s type, each value once</translation>
    </message>
    <message>
        <source>no “;” may stand before “else”</source>
        <translation>no “;” may stand before “else”</translation>
    </message>
    <message>
        <source>“%1” is not a procedure or function</source>
        <translation>“%1” is not a procedure or function</translation>
    </message>
    <message>
        <source>“%1” is a procedure: it gives no value</source>
        <translation>“%1” is a procedure: it gives no value</translation>
    </message>
    <message>
        <source>index %1 is outside the array, whose indices go from %2 to %3</source>
        <translation>index %1 is outside the array, whose indices go from %2 to %3</translation>
    </message>
    <message>
        <source>the value %1 does not fit the variable, which takes values from %2 to %3</source>
        <translation>the value %1 does not fit the variable, which takes values from %2 to %3</translation>
    </message>
    <message>
        <source>the result is too large for an integer</source>
        <translation>the result is too large for an integer</translation>
    </message>
    <message>
        <source>“%1” is not a whole number</source>
        <translation>“%1” is not a whole number</translation>
    </message>
    <message>
        <source>the calls under way need more than Free Pascal&apos;s stack of %1 MiB: does the recursion ever end?</source>
        <translation>the calls under way need more than Free Pascal&apos;s stack of %1 MiB: does the recursion ever end?</translation>
    </message>
    <message>
        <source>the statement would write %1 bytes, more than the %2 the tracer keeps</source>
        <translation>the statement would write %1 bytes, more than the %2 the tracer keeps</translation>
    </message>
    <message>
        <source>invalid operation on real numbers (the square root or logarithm of a negative number, 0 / 0, or a number too large to round)</source>
        <translation>invalid operation on real numbers (the square root or logarithm of a negative number, 0 / 0, or a number too large to round)</translation>
    </message>
    <message>
        <source>the result is too large for a real number</source>
        <translation>the result is too large for a real number</translation>
    </message>
    <message>
        <source>division of a real number by zero</source>
        <translation>division of a real number by zero</translation>
    </message>
    <message>
        <source>“%1” is not a number</source>
        <translation>“%1” is not a number</translation>
    </message>
    <message>
        <source>real constants that are not finite numbers</source>
        <translation>real constants that are not finite numbers</translation>
    </message>
    <message>
        <source>random without an argument</source>
        <translation>random without an argument</translation>
    </message>
    <message>
        <source>out parameters</source>
        <translation>out parameters</translation>
    </message>
    <message>
        <source>arrays of an enumeration declared in place</source>
        <translation>arrays of an enumeration declared in place</translation>
    </message>
    <message>
        <source>records in records</source>
        <translation>records in records</translation>
    </message>
    <message>
        <source>variant records</source>
        <translation>variant records</translation>
    </message>
    <message>
        <source>packed</source>
        <translation>packed</translation>
    </message>
    <message>
        <source>typed constants in a routine</source>
        <translation>typed constants in a routine</translation>
    </message>
    <message>
        <source>arrays in records</source>
        <translation>arrays in records</translation>
    </message>
    <message>
        <source>whole records</source>
        <translation>whole records</translation>
    </message>
    <message>
        <source>typed constants of records</source>
        <translation>typed constants of records</translation>
    </message>
    <message>
        <source>set parameters</source>
        <translation>set parameters</translation>
    </message>
    <message>
        <source>the set already has the element %1</source>
        <translation>the set already has the element %1</translation>
    </message>
</context>
<context>
    <name>SceneWords</name>
    <message>
        <source>… %1 more calls</source>
        <extracomment>Below the newest calls of a deep recursion: how many older calls wait.</extracomment>
        <translation>… %1 more calls</translation>
    </message>
    <message>
        <source>called from line %1</source>
        <translation>called from line %1</translation>
    </message>
    <message>
        <source>… %1 more not used yet</source>
        <extracomment>After the last cell shown of a big array: the cells the run has not reached.</extracomment>
        <translation>… %1 more not used yet</translation>
    </message>
    <message>
        <source>length %1</source>
        <translation>length %1</translation>
    </message>
    <message>
        <source>Variables</source>
        <translation>Variables</translation>
    </message>
    <message>
        <source>Program&apos;s variables</source>
        <translation>Program&apos;s variables</translation>
    </message>
    <message>
        <source>%1, call %2 of %3</source>
        <extracomment>A frame of a call under way: the routine, which call it is, how many are under way.</extracomment>
        <translation>%1, call %2 of %3</translation>
    </message>
    <message>
        <source>current call, called from line %1</source>
        <translation>current call, called from line %1</translation>
    </message>
    <message>
        <source>waiting, called from line %1</source>
        <translation>waiting, called from line %1</translation>
    </message>
    <message>
        <source>%1 names %2</source>
        <extracomment>A var parameter: its name, then the variable it names.</extracomment>
        <translation>%1 names %2</translation>
    </message>
</context>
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
        <source>New line.</source>
        <translation>New line.</translation>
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
        <source>Line %1. %2</source>
        <comment>the name of a listing line: its number and its code</comment>
        <translation>Line %1. %2</translation>
    </message>
    <message>
        <source>notification %1</source>
        <extracomment>What Orca, the screen reader, says before a notification: its name for the role.</extracomment>
        <translation>notification %1</translation>
    </message>
    <message>
        <source>Finished. %1</source>
        <translation>Finished. %1</translation>
    </message>
    <message>
        <source>Condition true.</source>
        <translation>Condition true.</translation>
    </message>
    <message>
        <source>Condition false.</source>
        <translation>Condition false.</translation>
    </message>
    <message>
        <source>%1 is true, done.</source>
        <translation>%1 is true, done.</translation>
    </message>
    <message>
        <source>%1 is true, another pass.</source>
        <translation>%1 is true, another pass.</translation>
    </message>
    <message>
        <source>%1 is false, done.</source>
        <translation>%1 is false, done.</translation>
    </message>
    <message>
        <source>%1 is false, another pass.</source>
        <translation>%1 is false, another pass.</translation>
    </message>
    <message>
        <source>Done.</source>
        <translation>Done.</translation>
    </message>
    <message>
        <source>Another pass.</source>
        <translation>Another pass.</translation>
    </message>
    <message>
        <source>%1 is %2, new line.</source>
        <translation>%1 is %2, new line.</translation>
    </message>
    <message>
        <source>%1 gets %2 from %3.</source>
        <translation>%1 gets %2 from %3.</translation>
    </message>
    <message>
        <source>%1 is true.</source>
        <translation>%1 is true.</translation>
    </message>
    <message>
        <source>%1 is false.</source>
        <translation>%1 is false.</translation>
    </message>
    <message>
        <source>%1 is %2.</source>
        <translation>%1 is %2.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>array cell</comment>
        <extracomment>An array&apos;s cell as it is said: the array&apos;s name and the index, &quot;m 3&quot;.</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Line %1. The run failed with runtime error %2.</source>
        <translation>Line %1. The run failed with runtime error %2.</translation>
    </message>
    <message>
        <source>New random numbers.</source>
        <translation>New random numbers.</translation>
    </message>
    <message>
        <source>A pause; the tracer does not wait.</source>
        <translation>A pause; the tracer does not wait.</translation>
    </message>
    <message>
        <source>Text colour changed.</source>
        <translation>Text colour changed.</translation>
    </message>
    <message>
        <source>Cursor moved.</source>
        <translation>Cursor moved.</translation>
    </message>
    <message>
        <source>%1 is %2, %3 is %4.</source>
        <translation>%1 is %2, %3 is %4.</translation>
    </message>
    <message>
        <source>Nothing changed.</source>
        <translation>Nothing changed.</translation>
    </message>
    <message>
        <source>%1 gets %2.</source>
        <translation>%1 gets %2.</translation>
    </message>
    <message>
        <source>The loop runs no time.</source>
        <translation>The loop runs no time.</translation>
    </message>
    <message>
        <source>The loop is done.</source>
        <translation>The loop is done.</translation>
    </message>
    <message>
        <source>%1, yes.</source>
        <translation>%1, yes.</translation>
    </message>
    <message>
        <source>%1, no.</source>
        <translation>%1, no.</translation>
    </message>
    <message>
        <source>Choosing by %1, which is %2.</source>
        <translation>Choosing by %1, which is %2.</translation>
    </message>
    <message>
        <source>Choosing by %1.</source>
        <translation>Choosing by %1.</translation>
    </message>
    <message>
        <source>Choosing a case.</source>
        <translation>Choosing a case.</translation>
    </message>
    <message>
        <source>Writes nothing.</source>
        <translation>Writes nothing.</translation>
    </message>
    <message>
        <source>Writes %1, and more.</source>
        <translation>Writes %1, and more.</translation>
    </message>
    <message>
        <source>Writes %1.</source>
        <translation>Writes %1.</translation>
    </message>
    <message>
        <source>Skips a line of input.</source>
        <translation>Skips a line of input.</translation>
    </message>
    <message>
        <source>%1 gets %2 from input.</source>
        <translation>%1 gets %2 from input.</translation>
    </message>
    <message>
        <source>Reads %1.</source>
        <translation>Reads %1.</translation>
    </message>
    <message>
        <source>Call.</source>
        <translation>Call.</translation>
    </message>
    <message>
        <source>Call with %1.</source>
        <translation>Call with %1.</translation>
    </message>
    <message>
        <source>Return.</source>
        <translation>Return.</translation>
    </message>
    <message>
        <source>Return, %1.</source>
        <translation>Return, %1.</translation>
    </message>
    <message>
        <source>%1 less than %2, yes.</source>
        <translation>%1 less than %2, yes.</translation>
    </message>
    <message>
        <source>%1 less than %2, no.</source>
        <translation>%1 less than %2, no.</translation>
    </message>
    <message>
        <source>%1 at most %2, yes.</source>
        <translation>%1 at most %2, yes.</translation>
    </message>
    <message>
        <source>%1 at most %2, no.</source>
        <translation>%1 at most %2, no.</translation>
    </message>
    <message>
        <source>%1 equal to %2, yes.</source>
        <translation>%1 equal to %2, yes.</translation>
    </message>
    <message>
        <source>%1 equal to %2, no.</source>
        <translation>%1 equal to %2, no.</translation>
    </message>
    <message>
        <source>%1 not equal to %2, yes.</source>
        <translation>%1 not equal to %2, yes.</translation>
    </message>
    <message>
        <source>%1 not equal to %2, no.</source>
        <translation>%1 not equal to %2, no.</translation>
    </message>
    <message>
        <source>%1 greater than %2, yes.</source>
        <translation>%1 greater than %2, yes.</translation>
    </message>
    <message>
        <source>%1 greater than %2, no.</source>
        <translation>%1 greater than %2, no.</translation>
    </message>
    <message>
        <source>%1 at least %2, yes.</source>
        <translation>%1 at least %2, yes.</translation>
    </message>
    <message>
        <source>%1 at least %2, no.</source>
        <translation>%1 at least %2, no.</translation>
    </message>
    <message>
        <source>%1 is %2</source>
        <comment>a variable and its value, in a list</comment>
        <translation>%1 is %2</translation>
    </message>
    <message>
        <source>minus %1</source>
        <translation>minus %1</translation>
    </message>
    <message>
        <source>space</source>
        <translation>space</translation>
    </message>
    <message>
        <source>character %1</source>
        <translation>character %1</translation>
    </message>
    <message>
        <source>empty text</source>
        <translation>empty text</translation>
    </message>
    <message>
        <source>Line %1. Waiting for input.</source>
        <translation>Line %1. Waiting for input.</translation>
    </message>
    <message>
        <source>%1 returns %2.</source>
        <comment>a function and the value it returns</comment>
        <translation>%1 returns %2.</translation>
    </message>
    <message>
        <source>%1 returns.</source>
        <comment>a procedure or function is done</comment>
        <translation>%1 returns.</translation>
    </message>
    <message>
        <source>%1 for %2</source>
        <comment>a var parameter and the variable it names</comment>
        <translation>%1 for %2</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>a parameter and the value it is given</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1 called.</source>
        <comment>a procedure or function is entered</comment>
        <translation>%1 called.</translation>
    </message>
    <message>
        <source>%1 called with %2.</source>
        <comment>a routine and its arguments</comment>
        <translation>%1 called with %2.</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <comment>a parameter or local that has a global&apos;s name, and its routine</comment>
        <translation>%1 of %2</translation>
    </message>
    <message>
        <source>%1 times ten to the power %2</source>
        <extracomment>A real number with a power of ten, as said: &quot;1.5 times ten to the power 20&quot;.</extracomment>
        <translation>%1 times ten to the power %2</translation>
    </message>
    <message>
        <source>%1 %2 %3</source>
        <comment>field of an array&apos;s element</comment>
        <extracomment>A field of an element of an array of records as it is said: the array&apos;s name, the index and the field, &quot;s 3 mark&quot; for s[3].mark.</extracomment>
        <translation>%1 %2 %3</translation>
    </message>
    <message>
        <source>empty set</source>
        <translation>empty set</translation>
    </message>
    <message>
        <source>to</source>
        <comment>a range of a set&apos;s elements</comment>
        <translation>to</translation>
    </message>
    <message>
        <source>set %1</source>
        <comment>a set and its elements</comment>
        <translation>set %1</translation>
    </message>
    <message>
        <source>Breakpoint, line %1. %2</source>
        <translation>Breakpoint, line %1. %2</translation>
    </message>
    <message>
        <source>Stepped over %1.</source>
        <translation>Stepped over %1.</translation>
    </message>
    <message>
        <source>Stepped out of %1.</source>
        <translation>Stepped out of %1.</translation>
    </message>
    <message>
        <source>Ran one step to line %1.</source>
        <translation>Ran one step to line %1.</translation>
    </message>
    <message>
        <source>Paused after one step.</source>
        <translation>Paused after one step.</translation>
    </message>
    <message>
        <source>Ran one step.</source>
        <translation>Ran one step.</translation>
    </message>
    <message numerus="yes">
        <source>Ran %Ln steps to line %1.</source>
        <translation>
            <numerusform>Ran %Ln step to line %1.</numerusform>
            <numerusform>Ran %Ln steps to line %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Paused after %Ln steps.</source>
        <translation>
            <numerusform>Paused after %Ln step.</numerusform>
            <numerusform>Paused after %Ln steps.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Ran %Ln steps.</source>
        <translation>
            <numerusform>Ran %Ln step.</numerusform>
            <numerusform>Ran %Ln steps.</numerusform>
        </translation>
    </message>
    <message>
        <source>Step %1 of %2. %3</source>
        <translation>Step %1 of %2. %3</translation>
    </message>
    <message>
        <source>Breakpoint set on line %1.</source>
        <translation>Breakpoint set on line %1.</translation>
    </message>
    <message>
        <source>Breakpoint cleared on line %1.</source>
        <translation>Breakpoint cleared on line %1.</translation>
    </message>
    <message>
        <source>breakpoint</source>
        <comment>a listing line&apos;s description</comment>
        <translation>breakpoint</translation>
    </message>
</context>
<context>
    <name>StartupCheck</name>
    <message>
        <source>cannot open a window: %1 names no platform; name one, such as xcb or wayland</source>
        <translation>cannot open a window: %1 names no platform; name one, such as xcb or wayland</translation>
    </message>
    <message>
        <source>cannot open a window: Qt has no platform plugin &quot;%1&quot;; give one of %2 with -platform or QT_QPA_PLATFORM</source>
        <translation>cannot open a window: Qt has no platform plugin &quot;%1&quot;; give one of %2 with -platform or QT_QPA_PLATFORM</translation>
    </message>
    <message>
        <source>cannot open a window: Qt&apos;s Wayland platform plugin &quot;%1&quot; is not installed; install it (on Debian and Ubuntu: qt6-wayland), or let the desktop start Xwayland and set DISPLAY</source>
        <translation>cannot open a window: Qt&apos;s Wayland platform plugin &quot;%1&quot; is not installed; install it (on Debian and Ubuntu: qt6-wayland), or let the desktop start Xwayland and set DISPLAY</translation>
    </message>
    <message>
        <source>cannot open a window: no display (neither DISPLAY nor WAYLAND_DISPLAY is set); start it in a desktop session, or set DISPLAY</source>
        <translation>cannot open a window: no display (neither DISPLAY nor WAYLAND_DISPLAY is set); start it in a desktop session, or set DISPLAY</translation>
    </message>
    <message>
        <source>cannot open a window: &quot;%1&quot; (%2) is not an X display name; give one such as :0</source>
        <translation>cannot open a window: &quot;%1&quot; (%2) is not an X display name; give one such as :0</translation>
    </message>
    <message>
        <source>cannot open a window: no X server answers at display &quot;%1&quot; (%2); correct %2, or start the program in a desktop session</source>
        <translation>cannot open a window: no X server answers at display &quot;%1&quot; (%2); correct %2, or start the program in a desktop session</translation>
    </message>
    <message>
        <source>cannot open a window: the X server at display &quot;%1&quot; refused the connection (&quot;%2&quot;); set XAUTHORITY to the file with its cookie (sudo does not pass it on)</source>
        <translation>cannot open a window: the X server at display &quot;%1&quot; refused the connection (&quot;%2&quot;); set XAUTHORITY to the file with its cookie (sudo does not pass it on)</translation>
    </message>
    <message>
        <source>cannot open a window: the X display &quot;%1&quot; (%2) has no screen %3; correct %2</source>
        <translation>cannot open a window: the X display &quot;%1&quot; (%2) has no screen %3; correct %2</translation>
    </message>
    <message>
        <source>cannot open a window: XDG_RUNTIME_DIR is not set, so the Wayland compositor &quot;%1&quot; cannot be found; start it in the desktop session</source>
        <translation>cannot open a window: XDG_RUNTIME_DIR is not set, so the Wayland compositor &quot;%1&quot; cannot be found; start it in the desktop session</translation>
    </message>
    <message>
        <source>cannot open a window: no Wayland compositor answers at &quot;%1&quot;; check %2 and XDG_RUNTIME_DIR</source>
        <translation>cannot open a window: no Wayland compositor answers at &quot;%1&quot;; check %2 and XDG_RUNTIME_DIR</translation>
    </message>
    <message>
        <source>cannot open a window: at Qt&apos;s scale factor %1 it would be more than four times as large as the screen; check the desktop&apos;s scale setting (Xft.dpi)</source>
        <translation>cannot open a window: at Qt&apos;s scale factor %1 it would be more than four times as large as the screen; check the desktop&apos;s scale setting (Xft.dpi)</translation>
    </message>
    <message>
        <source>cannot open a window: Qt&apos;s scale factor is %1, which is not a positive number; check the desktop&apos;s scale setting (Xft.dpi)</source>
        <translation>cannot open a window: Qt&apos;s scale factor is %1, which is not a positive number; check the desktop&apos;s scale setting (Xft.dpi)</translation>
    </message>
    <message>
        <source>cannot open a window: at Qt&apos;s scale factor %1 it would be more than four times as large as the screen; correct or unset %2</source>
        <translation>cannot open a window: at Qt&apos;s scale factor %1 it would be more than four times as large as the screen; correct or unset %2</translation>
    </message>
    <message>
        <source>cannot open a window: Qt&apos;s scale factor is %1, which is not a positive number; correct or unset %2</source>
        <translation>cannot open a window: Qt&apos;s scale factor is %1, which is not a positive number; correct or unset %2</translation>
    </message>
    <message>
        <source>not a device</source>
        <translation>not a device</translation>
    </message>
    <message>
        <source>the window is served by VNC on port %1 of every network interface, without a password: anyone who reaches the port can see and use it</source>
        <translation>the window is served by VNC on port %1 of every network interface, without a password: anyone who reaches the port can see and use it</translation>
    </message>
    <message>
        <source>cannot open a window: the X server at display &quot;%1&quot; (%2) took the connection but did not answer within %3 seconds; correct %2, or start the program in a desktop session</source>
        <translation>cannot open a window: the X server at display &quot;%1&quot; (%2) took the connection but did not answer within %3 seconds; correct %2, or start the program in a desktop session</translation>
    </message>
    <message>
        <source>cannot open a window: the X cookie file &quot;%1&quot; (%2) is not a regular file of at most 1 MiB; set XAUTHORITY to the file with the X server&apos;s cookie</source>
        <translation>cannot open a window: the X cookie file &quot;%1&quot; (%2) is not a regular file of at most 1 MiB; set XAUTHORITY to the file with the X server&apos;s cookie</translation>
    </message>
    <message>
        <source>cannot open a window: the Wayland compositor at &quot;%1&quot; took the connection but did not answer within %2 seconds; check %3 and XDG_RUNTIME_DIR, or set DISPLAY and QT_QPA_PLATFORM=xcb</source>
        <translation>cannot open a window: the Wayland compositor at &quot;%1&quot; took the connection but did not answer within %2 seconds; check %3 and XDG_RUNTIME_DIR, or set DISPLAY and QT_QPA_PLATFORM=xcb</translation>
    </message>
    <message>
        <source>cannot open a window: Qt&apos;s platform plugin &quot;%1&quot; does not load (&quot;%2&quot;); install what it needs, or choose another platform with -platform or QT_QPA_PLATFORM</source>
        <translation>cannot open a window: Qt&apos;s platform plugin &quot;%1&quot; does not load (&quot;%2&quot;); install what it needs, or choose another platform with -platform or QT_QPA_PLATFORM</translation>
    </message>
    <message>
        <source>cannot open a window: Qt&apos;s platform &quot;%1&quot; draws without a window system, on the device &quot;%2&quot;, which cannot be opened (%3); start the program in a desktop session, or choose another platform with -platform or QT_QPA_PLATFORM</source>
        <translation>cannot open a window: Qt&apos;s platform &quot;%1&quot; draws without a window system, on the device &quot;%2&quot;, which cannot be opened (%3); start the program in a desktop session, or choose another platform with -platform or QT_QPA_PLATFORM</translation>
    </message>
    <message>
        <source>cannot open a window: at Qt&apos;s scale factor %1 it would be less than half its size; check the desktop&apos;s scale setting (Xft.dpi)</source>
        <translation>cannot open a window: at Qt&apos;s scale factor %1 it would be less than half its size; check the desktop&apos;s scale setting (Xft.dpi)</translation>
    </message>
    <message>
        <source>cannot open a window: at Qt&apos;s scale factor %1 it would be less than half its size; correct or unset %2</source>
        <translation>cannot open a window: at Qt&apos;s scale factor %1 it would be less than half its size; correct or unset %2</translation>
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
        <source>Timeline</source>
        <translation>Timeline</translation>
    </message>
    <message>
        <source>The steps of the run so far</source>
        <translation>The steps of the run so far</translation>
    </message>
    <message>
        <source>Step %1 of %2</source>
        <translation>Step %1 of %2</translation>
    </message>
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
        <translation>X:</translation>
    </message>
    <message>
        <source>Экран:</source>
        <translation>Screen:</translation>
    </message>
    <message>
        <source>TEMP:</source>
        <translation>TEMP:</translation>
    </message>
    <message>
        <source>ISSWAP:</source>
        <translation>ISSWAP:</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>%1 is a folder, not a program: choose a Pascal file (.pas).</source>
        <translation>%1 is a folder, not a program: choose a Pascal file (.pas).</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2.</source>
        <translation>%1 cannot be read: %2.</translation>
    </message>
    <message>
        <source>%1 is too large for a program: a program may hold at most %2 bytes (1 MiB).</source>
        <translation>%1 is too large for a program: a program may hold at most %2 bytes (1 MiB).</translation>
    </message>
    <message>
        <source>%1 is not a program&apos;s text: it holds binary data.</source>
        <translation>%1 is not a program&apos;s text: it holds binary data.</translation>
    </message>
    <message>
        <source>%1 is not a program&apos;s text: it is not written in UTF-8.</source>
        <translation>%1 is not a program&apos;s text: it is not written in UTF-8.</translation>
    </message>
    <message>
        <source>Open a Pascal program</source>
        <translation>Open a Pascal program</translation>
    </message>
    <message>
        <source>Pascal programs (*.pas *.pp)</source>
        <translation>Pascal programs (*.pas *.pp)</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Step</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Line</translation>
    </message>
    <message>
        <source>%1 more steps left out</source>
        <translation>%1 more steps left out</translation>
    </message>
    <message>
        <source>(earlier output cut off)</source>
        <translation>(earlier output cut off)</translation>
    </message>
    <message>
        <source>Call</source>
        <comment>the trace table&apos;s column of the call under way</comment>
        <translation>Call</translation>
    </message>
    <message>
        <source>Over</source>
        <translation>Over</translation>
    </message>
    <message>
        <source>Out</source>
        <translation>Out</translation>
    </message>
    <message>
        <source>To cursor</source>
        <translation>To cursor</translation>
    </message>
    <message>
        <source>Breakpoint</source>
        <translation>Breakpoint</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Run</translation>
    </message>
    <message>
        <source>First</source>
        <translation>First</translation>
    </message>
    <message>
        <source>Newest</source>
        <translation>Newest</translation>
    </message>
</context>
</TS>
