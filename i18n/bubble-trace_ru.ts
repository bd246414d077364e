<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name>CommandLine</name>
    <message>
        <source>--values: no values; give five whole numbers from 2 to 5, separated by commas, such as 5,5,4,3,2</source>
        <translation>--values: нет значений; укажите пять целых чисел от 2 до 5 через запятую, например 5,5,4,3,2</translation>
    </message>
    <message>
        <source>--values: &quot;%1&quot; has 1 value; give five whole numbers from 2 to 5, separated by commas, such as 5,5,4,3,2</source>
        <translation>--values: в «%1» одно значение; укажите пять целых чисел от 2 до 5 через запятую, например 5,5,4,3,2</translation>
    </message>
    <message>
        <source>--values: &quot;%1&quot; has %2 values; give five whole numbers from 2 to 5, separated by commas, such as 5,5,4,3,2</source>
        <translation>--values: в «%1» значений: %2; укажите пять целых чисел от 2 до 5 через запятую, например 5,5,4,3,2</translation>
    </message>
    <message>
        <source>--values: &quot;%1&quot; is not a whole number; give five whole numbers from 2 to 5, separated by commas, such as 5,5,4,3,2</source>
        <translation>--values: «%1» не целое число; укажите пять целых чисел от 2 до 5 через запятую, например 5,5,4,3,2</translation>
    </message>
    <message>
        <source>--values: %1 is outside %2..%3; give five whole numbers from 2 to 5, separated by commas, such as 5,5,4,3,2</source>
        <translation>--values: %1 вне %2..%3; укажите пять целых чисел от 2 до 5 через запятую, например 5,5,4,3,2</translation>
    </message>
    <message>
        <source>--interval: &quot;%1&quot; is not a whole number; give a whole number of milliseconds from %2 to %3</source>
        <translation>--interval: «%1» не целое число; укажите целое число миллисекунд от %2 до %3</translation>
    </message>
    <message>
        <source>--interval: %1 is outside %2..%3; give a whole number of milliseconds from %2 to %3</source>
        <translation>--interval: %1 вне %2..%3; укажите целое число миллисекунд от %2 до %3</translation>
    </message>
    <message>
        <source>Keys:</source>
        <translation>Клавиши:</translation>
    </message>
    <message>
        <source>Shows, step by step, how a small Pascal program sorts five numbers by bubble sort.</source>
        <translation>Показывает шаг за шагом, как небольшая программа на Паскале сортирует пять чисел пузырьком.</translation>
    </message>
    <message>
        <source>Shows this help, with the window&apos;s keys.</source>
        <translation>Показывает эту справку и клавиши окна.</translation>
    </message>
    <message>
        <source>Shows the version.</source>
        <translation>Показывает версию.</translation>
    </message>
    <message>
        <source>Every run draws these five values, in order, instead of random ones: whole numbers from 2 to 5, such as 5,5,4,3,2.</source>
        <translation>Каждый прогон берёт эти пять значений по порядку вместо случайных: целые числа от 2 до 5, например 5,5,4,3,2.</translation>
    </message>
    <message>
        <source>Auto&apos;s wait between two steps, in milliseconds: %1 to %2 (default %3).</source>
        <translation>Пауза Auto между двумя шагами в миллисекундах: от %1 до %2 (по умолчанию %3).</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>мс</translation>
    </message>
    <message>
        <source>--interval: no value; give a whole number of milliseconds from %1 to %2</source>
        <translation>--interval: нет значения; укажите целое число миллисекунд от %1 до %2</translation>
    </message>
    <message>
        <source>Qt&apos;s own options, such as -platform, -display, -geometry, -style and
-session, work as in every Qt program.
</source>
        <translation>Собственные параметры Qt, такие как -platform, -display, -geometry, -style и
-session, работают как в любой программе на Qt.
</translation>
    </message>
    <message>
        <source>The language is the first of LANGUAGE, LC_ALL, LC_MESSAGES and LANG that the
program speaks: LANGUAGE=ru or LANGUAGE=en chooses Russian or English.
</source>
        <translation>Язык — первый из LANGUAGE, LC_ALL, LC_MESSAGES и LANG, который знает
программа: LANGUAGE=ru или LANGUAGE=en выбирает русский или английский.
</translation>
    </message>
    <message>
        <source>Example: the worst case, one step every two seconds:
  %1 --values 5,5,4,3,2 --interval 2000
</source>
        <translation>Пример: худший случай, один шаг каждые две секунды:
  %1 --values 5,5,4,3,2 --interval 2000
</translation>
    </message>
    <message>
        <source>cannot write the version to standard output: %1</source>
        <translation>не удаётся вывести версию на стандартный вывод: %1</translation>
    </message>
    <message>
        <source>cannot write the help to standard output: %1</source>
        <translation>не удаётся вывести справку на стандартный вывод: %1</translation>
    </message>
    <message>
        <source>begin a trace and run its first step</source>
        <translation>начать трассировку и выполнить её первый шаг</translation>
    </message>
    <message>
        <source>run the next step</source>
        <translation>выполнить следующий шаг</translation>
    </message>
    <message>
        <source>end the trace</source>
        <translation>закончить трассировку</translation>
    </message>
    <message>
        <source>begin a trace that runs by itself, one step per interval</source>
        <translation>начать трассировку, которая идёт сама, по шагу за паузу</translation>
    </message>
    <message>
        <source>copy the listing to the clipboard</source>
        <translation>скопировать листинг в буфер обмена</translation>
    </message>
    <message>
        <source>go back one step (while Next is available)</source>
        <translation>вернуться на шаг назад (пока доступна кнопка Next)</translation>
    </message>
    <message>
        <source>--%1: takes no value, but was given &quot;%2&quot;; write --%1 alone</source>
        <translation>--%1: значение не нужно, а дано «%2»; пишите просто --%1</translation>
    </message>
    <message>
        <source>Qt&apos;s option &apos;%1&apos; has no value; give one after it, or leave the option out</source>
        <translation>у параметра Qt «%1» нет значения; укажите его после параметра или уберите параметр</translation>
    </message>
    <message>
        <source>open a Pascal program from a file</source>
        <translation>открыть программу на Паскале из файла</translation>
    </message>
    <message>
        <source>--random: no values; give whole numbers separated by commas, such as 3,0,7</source>
        <translation>--random: нет значений; укажите целые числа через запятую, например 3,0,7</translation>
    </message>
    <message>
        <source>--random: &quot;%1&quot; is not a whole number; give whole numbers separated by commas, such as 3,0,7</source>
        <translation>--random: «%1» не целое число; укажите целые числа через запятую, например 3,0,7</translation>
    </message>
    <message>
        <source>Example programs, in %1:</source>
        <translation>Программы-примеры, в %1:</translation>
    </message>
    <message>
        <source>What random(n) of a program opened from a file returns, call by call, such as 3,0,7; a run that calls it more often starts the list again.</source>
        <translation>Что возвращает random(n) программы, открытой из файла, вызов за вызовом, например 3,0,7; прогон с большим числом вызовов начинает список сначала.</translation>
    </message>
    <message>
        <source>A Pascal program to open instead of the built-in bubble sort.</source>
        <translation>Программа на Паскале, которую открыть вместо встроенной сортировки пузырьком.</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;; the options are --values, --interval, --random, --help and --version</source>
        <translation>неизвестный параметр «%1»; параметры: --values, --interval, --random, --help и --version</translation>
    </message>
    <message>
        <source>Usage: %1 [options] [FILE.pas]</source>
        <translation>Использование: %1 [параметры] [ФАЙЛ.pas]</translation>
    </message>
    <message>
        <source>unexpected argument &quot;%1&quot;; give one program file, with the options --values, --interval, --random, --help and --version</source>
        <translation>лишний аргумент «%1»; укажите один файл программы и параметры --values, --interval, --random, --help и --version</translation>
    </message>
    <message>
        <source>copy the run so far to the clipboard as a trace table</source>
        <translation>скопировать ход выполнения в буфер обмена как таблицу трассировки</translation>
    </message>
    <message>
        <source>switch between automatic and manual stepping, or stop a run under way to its goal</source>
        <translation>переключить автоматический и ручной режим или остановить выполнение на пути к цели</translation>
    </message>
    <message>
        <source>run the current statement&apos;s calls whole (step over)</source>
        <translation>выполнить вызовы текущего оператора целиком (шаг с обходом)</translation>
    </message>
    <message>
        <source>run until the current call has returned to its caller (step out)</source>
        <translation>выполнять, пока текущий вызов не вернётся в вызвавший его код (шаг с выходом)</translation>
    </message>
    <message>
        <source>run until a step on the listing&apos;s cursor line has run</source>
        <translation>выполнять, пока не выполнится шаг в строке листинга под курсором</translation>
    </message>
    <message>
        <source>set or clear a breakpoint on the listing&apos;s cursor line</source>
        <translation>поставить или снять точку останова в строке листинга под курсором</translation>
    </message>
    <message>
        <source>run on to the next breakpoint, the end of the run or the next wait for input</source>
        <translation>выполнять до следующей точки останова, конца выполнения или ожидания ввода</translation>
    </message>
    <message>
        <source>show the first step of the run so far</source>
        <translation>показать первый шаг выполнения</translation>
    </message>
    <message>
        <source>show the newest step of the run so far</source>
        <translation>показать последний выполненный шаг</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>whole arrays</source>
        <translation>целые массивы</translation>
    </message>
    <message>
        <source>real numbers</source>
        <translation>вещественные числа</translation>
    </message>
    <message>
        <source>boolean counters</source>
        <translation>логические счётчики циклов</translation>
    </message>
    <message>
        <source>exit with a value</source>
        <translation>exit со значением</translation>
    </message>
    <message>
        <source>function results ignored</source>
        <translation>вызов функции без использования её результата</translation>
    </message>
    <message>
        <source>pointers</source>
        <translation>указатели</translation>
    </message>
    <message>
        <source>compiler directives</source>
        <translation>директивы компилятора</translation>
    </message>
    <message>
        <source>typed constants</source>
        <translation>типизированные константы</translation>
    </message>
    <message>
        <source>arrays indexed by a type</source>
        <translation>массивы с индексом-типом</translation>
    </message>
    <message>
        <source>arrays of more than one dimension</source>
        <translation>многомерные массивы</translation>
    </message>
    <message>
        <source>arrays of arrays</source>
        <translation>массивы массивов</translation>
    </message>
    <message>
        <source>strings of a fixed length</source>
        <translation>строки фиксированной длины</translation>
    </message>
    <message>
        <source>initialized variables</source>
        <translation>переменные с начальным значением</translation>
    </message>
    <message>
        <source>nested procedures and functions</source>
        <translation>вложенные процедуры и функции</translation>
    </message>
    <message>
        <source>array parameters</source>
        <translation>параметры-массивы</translation>
    </message>
    <message>
        <source>string parameters and results</source>
        <translation>строковые параметры и результаты</translation>
    </message>
    <message>
        <source>const and out parameters</source>
        <translation>параметры const и out</translation>
    </message>
    <message>
        <source>labels</source>
        <translation>метки</translation>
    </message>
    <message>
        <source>decimal places</source>
        <translation>знаки после запятой</translation>
    </message>
    <message>
        <source>records</source>
        <translation>записи</translation>
    </message>
    <message>
        <source>sets</source>
        <translation>множества</translation>
    </message>
    <message>
        <source>real division &apos;/&apos;</source>
        <translation>вещественное деление «/»</translation>
    </message>
    <message>
        <source>forward declarations</source>
        <translation>предварительные объявления (forward)</translation>
    </message>
    <message>
        <source>external declarations</source>
        <translation>внешние объявления (external)</translation>
    </message>
    <message>
        <source>The program cannot run: %1.</source>
        <translation>Программу нельзя запустить: %1.</translation>
    </message>
    <message>
        <source>Problems that keep the program from running (%1):</source>
        <translation>Ошибки, из-за которых программа не может работать (%1):</translation>
    </message>
    <message>
        <source>Line %1, column %2: %3.</source>
        <translation>Строка %1, позиция %2: %3.</translation>
    </message>
    <message>
        <source>Runtime error %1 on line %2: %3.</source>
        <translation>Ошибка выполнения %1 в строке %2: %3.</translation>
    </message>
    <message>
        <source>line with the error</source>
        <translation>строка с ошибкой</translation>
    </message>
    <message>
        <source>the program is too long: %1 bytes, at most %2 are allowed</source>
        <translation>программа слишком длинная: %1 байт, допускается не больше %2</translation>
    </message>
    <message>
        <source>the character “%1” cannot stand in a program here</source>
        <translation>символ «%1» не может стоять здесь в программе</translation>
    </message>
    <message>
        <source>the text in quotes is not closed with &apos; on its line</source>
        <translation>текст в кавычках не закрыт знаком &apos; в своей строке</translation>
    </message>
    <message>
        <source>the comment that begins here is never closed</source>
        <translation>комментарий, который начинается здесь, нигде не закрыт</translation>
    </message>
    <message>
        <source>the number %1 is too large</source>
        <translation>число %1 слишком большое</translation>
    </message>
    <message>
        <source>a name is expected at the end of the program</source>
        <translation>в конце программы ожидается имя</translation>
    </message>
    <message>
        <source>a name is expected before “%1”</source>
        <translation>перед «%1» ожидается имя</translation>
    </message>
    <message>
        <source>“%1” is expected at the end of the program</source>
        <translation>в конце программы ожидается «%1»</translation>
    </message>
    <message>
        <source>“%1” is expected before “%2”</source>
        <translation>перед «%2» ожидается «%1»</translation>
    </message>
    <message>
        <source>the program ends too early</source>
        <translation>программа обрывается слишком рано</translation>
    </message>
    <message>
        <source>“%1” cannot stand here</source>
        <translation>«%1» не может стоять здесь</translation>
    </message>
    <message>
        <source>this tracer does not support %1</source>
        <translation>эта программа не умеет трассировать %1</translation>
    </message>
    <message>
        <source>this tracer does not support “%1”</source>
        <translation>эта программа не умеет трассировать «%1»</translation>
    </message>
    <message>
        <source>“%1” is not declared</source>
        <translation>«%1» не объявлено</translation>
    </message>
    <message>
        <source>“%1” is declared twice</source>
        <translation>«%1» объявлено дважды</translation>
    </message>
    <message>
        <source>“%1” is not a variable</source>
        <translation>«%1» не переменная</translation>
    </message>
    <message>
        <source>“%1” is not an array</source>
        <translation>«%1» не массив</translation>
    </message>
    <message>
        <source>a value known before the run is needed here</source>
        <translation>здесь нужно значение, известное до запуска (константа)</translation>
    </message>
    <message>
        <source>a value of type %1 is needed here, but this is %2</source>
        <translation>здесь нужно значение типа %1, а это %2</translation>
    </message>
    <message>
        <source>“%1” cannot combine %2 and %3</source>
        <translation>«%1» нельзя применить к %2 и %3</translation>
    </message>
    <message>
        <source>the array&apos;s lower bound %1 is above its upper bound %2</source>
        <translation>нижняя граница массива %1 больше верхней %2</translation>
    </message>
    <message>
        <source>the array has %1 cells, at most %2 are allowed</source>
        <translation>в массиве %1 элементов, допускается не больше %2</translation>
    </message>
    <message>
        <source>the array has %1 rows, at most %2 are allowed</source>
        <translation>в массиве %1 строк, допускается не больше %2</translation>
    </message>
    <message>
        <source>the variables hold %1 values, at most %2 are allowed</source>
        <translation>переменные занимают %1 значений, допускается не больше %2</translation>
    </message>
    <message>
        <source>statements or brackets are nested more than %1 deep here</source>
        <translation>операторы или скобки здесь вложены глубже %1 уровней</translation>
    </message>
    <message>
        <source>“%1” belongs to an enclosing routine and cannot count a for loop here</source>
        <translation>«%1» — переменная внешней подпрограммы, она не может быть счётчиком цикла for здесь</translation>
    </message>
    <message>
        <source>“%1” counts a for loop and cannot be changed inside it</source>
        <translation>«%1» — счётчик цикла for, его нельзя менять внутри цикла</translation>
    </message>
    <message>
        <source>the value %1 is outside the range from %2 to %3</source>
        <translation>значение %1 не входит в диапазон от %2 до %3</translation>
    </message>
    <message>
        <source>division by zero</source>
        <translation>деление на ноль</translation>
    </message>
    <message>
        <source>“%1” is given the wrong number of arguments</source>
        <translation>«%1» вызвано с неверным числом аргументов</translation>
    </message>
    <message>
        <source>“%1” stands outside a loop</source>
        <translation>«%1» стоит вне цикла</translation>
    </message>
    <message>
        <source>a case label must be a constant of the selector&apos;s type, each value once</source>
        <translation>метка case должна быть константой типа селектора, каждое значение — один раз</translation>
    </message>
    <message>
        <source>no “;” may stand before “else”</source>
        <translation>перед «else» не может стоять «;»</translation>
    </message>
    <message>
        <source>“%1” is not a procedure or function</source>
        <translation>«%1» не процедура и не функция</translation>
    </message>
    <message>
        <source>“%1” is a procedure: it gives no value</source>
        <translation>«%1» — процедура, она не даёт значения</translation>
    </message>
    <message>
        <source>index %1 is outside the array, whose indices go from %2 to %3</source>
        <translation>индекс %1 выходит за границы массива, его индексы от %2 до %3</translation>
    </message>
    <message>
        <source>the value %1 does not fit the variable, which takes values from %2 to %3</source>
        <translation>значение %1 не помещается в переменную, она принимает значения от %2 до %3</translation>
    </message>
    <message>
        <source>the result is too large for an integer</source>
        <translation>результат слишком велик для целого числа</translation>
    </message>
    <message>
        <source>“%1” is not a whole number</source>
        <translation>«%1» не целое число</translation>
    </message>
    <message>
        <source>the calls under way need more than Free Pascal&apos;s stack of %1 MiB: does the recursion ever end?</source>
        <translation>начатым вызовам нужно больше стека Free Pascal (%1 МиБ): заканчивается ли рекурсия?</translation>
    </message>
    <message>
        <source>the statement would write %1 bytes, more than the %2 the tracer keeps</source>
        <translation>оператор записал бы %1 байт, больше %2, которые хранит трассировщик</translation>
    </message>
    <message>
        <source>invalid operation on real numbers (the square root or logarithm of a negative number, 0 / 0, or a number too large to round)</source>
        <translation>недопустимая операция с вещественными числами (квадратный корень или логарифм отрицательного числа, 0 / 0 или число, слишком большое для округления)</translation>
    </message>
    <message>
        <source>the result is too large for a real number</source>
        <translation>результат слишком велик для вещественного числа</translation>
    </message>
    <message>
        <source>division of a real number by zero</source>
        <translation>деление вещественного числа на ноль</translation>
    </message>
    <message>
        <source>“%1” is not a number</source>
        <translation>«%1» — не число</translation>
    </message>
    <message>
        <source>real constants that are not finite numbers</source>
        <translation>вещественные константы, которые не являются конечными числами</translation>
    </message>
    <message>
        <source>random without an argument</source>
        <translation>random без аргумента</translation>
    </message>
    <message>
        <source>out parameters</source>
        <translation>параметры out</translation>
    </message>
    <message>
        <source>arrays of an enumeration declared in place</source>
        <translation>массивы перечисления, объявленного на месте</translation>
    </message>
    <message>
        <source>records in records</source>
        <translation>записи внутри записей</translation>
    </message>
    <message>
        <source>variant records</source>
        <translation>вариантные записи</translation>
    </message>
    <message>
        <source>packed</source>
        <translation>packed</translation>
    </message>
    <message>
        <source>typed constants in a routine</source>
        <translation>типизированные константы в подпрограмме</translation>
    </message>
    <message>
        <source>arrays in records</source>
        <translation>массивы внутри записей</translation>
    </message>
    <message>
        <source>whole records</source>
        <translation>записи целиком</translation>
    </message>
    <message>
        <source>typed constants of records</source>
        <translation>типизированные константы-записи</translation>
    </message>
    <message>
        <source>set parameters</source>
        <translation>параметры-множества</translation>
    </message>
    <message>
        <source>the set already has the element %1</source>
        <translation>в множестве уже есть элемент %1</translation>
    </message>
</context>
<context>
    <name>SceneWords</name>
    <message>
        <source>… %1 more calls</source>
        <extracomment>Below the newest calls of a deep recursion: how many older calls wait.</extracomment>
        <translation>… ещё вызовов: %1</translation>
    </message>
    <message>
        <source>called from line %1</source>
        <translation>вызов из строки %1</translation>
    </message>
    <message>
        <source>… %1 more not used yet</source>
        <extracomment>After the last cell shown of a big array: the cells the run has not reached.</extracomment>
        <translation>… ещё не использовано: %1</translation>
    </message>
    <message>
        <source>length %1</source>
        <translation>длина %1</translation>
    </message>
    <message>
        <source>Variables</source>
        <translation>Переменные</translation>
    </message>
    <message>
        <source>Program&apos;s variables</source>
        <translation>Переменные программы</translation>
    </message>
    <message>
        <source>%1, call %2 of %3</source>
        <extracomment>A frame of a call under way: the routine, which call it is, how many are under way.</extracomment>
        <translation>%1, вызов %2 из %3</translation>
    </message>
    <message>
        <source>current call, called from line %1</source>
        <translation>текущий вызов, вызов из строки %1</translation>
    </message>
    <message>
        <source>waiting, called from line %1</source>
        <translation>ждёт, вызов из строки %1</translation>
    </message>
    <message>
        <source>%1 names %2</source>
        <extracomment>A var parameter: its name, then the variable it names.</extracomment>
        <translation>%1 ссылается на %2</translation>
    </message>
</context>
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
        <source>New line.</source>
        <translation>Новая строка.</translation>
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
        <source>Line %1. %2</source>
        <comment>the name of a listing line: its number and its code</comment>
        <translation>Строка %1. %2</translation>
    </message>
    <message>
        <source>notification %1</source>
        <extracomment>What Orca, the screen reader, says before a notification: its name for the role.</extracomment>
        <translation>уведомление %1</translation>
    </message>
    <message>
        <source>Finished. %1</source>
        <translation>Выполнено. %1</translation>
    </message>
    <message>
        <source>Condition true.</source>
        <translation>Условие истинно.</translation>
    </message>
    <message>
        <source>Condition false.</source>
        <translation>Условие ложно.</translation>
    </message>
    <message>
        <source>%1 is true, done.</source>
        <translation>%1 истина, конец.</translation>
    </message>
    <message>
        <source>%1 is true, another pass.</source>
        <translation>%1 истина, снова.</translation>
    </message>
    <message>
        <source>%1 is false, done.</source>
        <translation>%1 ложь, конец.</translation>
    </message>
    <message>
        <source>%1 is false, another pass.</source>
        <translation>%1 ложь, снова.</translation>
    </message>
    <message>
        <source>Done.</source>
        <translation>Конец.</translation>
    </message>
    <message>
        <source>Another pass.</source>
        <translation>Снова.</translation>
    </message>
    <message>
        <source>%1 is %2, new line.</source>
        <translation>%1 равно %2, новая строка.</translation>
    </message>
    <message>
        <source>%1 gets %2 from %3.</source>
        <translation>%1 равно %2 из %3.</translation>
    </message>
    <message>
        <source>%1 is true.</source>
        <translation>%1 истина.</translation>
    </message>
    <message>
        <source>%1 is false.</source>
        <translation>%1 ложь.</translation>
    </message>
    <message>
        <source>%1 is %2.</source>
        <translation>%1 равно %2.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>array cell</comment>
        <extracomment>An array&apos;s cell as it is said: the array&apos;s name and the index, &quot;m 3&quot;.</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Line %1. The run failed with runtime error %2.</source>
        <translation>Строка %1. Ошибка выполнения %2, программа остановлена.</translation>
    </message>
    <message>
        <source>New random numbers.</source>
        <translation>Новые случайные числа.</translation>
    </message>
    <message>
        <source>A pause; the tracer does not wait.</source>
        <translation>Пауза; трассировщик не ждёт.</translation>
    </message>
    <message>
        <source>Text colour changed.</source>
        <translation>Цвет текста изменён.</translation>
    </message>
    <message>
        <source>Cursor moved.</source>
        <translation>Курсор перемещён.</translation>
    </message>
    <message>
        <source>%1 is %2, %3 is %4.</source>
        <translation>%1 равно %2, %3 равно %4.</translation>
    </message>
    <message>
        <source>Nothing changed.</source>
        <translation>Ничего не изменилось.</translation>
    </message>
    <message>
        <source>%1 gets %2.</source>
        <translation>%1 равно %2.</translation>
    </message>
    <message>
        <source>The loop runs no time.</source>
        <translation>Цикл не выполняется ни разу.</translation>
    </message>
    <message>
        <source>The loop is done.</source>
        <translation>Цикл закончен.</translation>
    </message>
    <message>
        <source>%1, yes.</source>
        <translation>%1, да.</translation>
    </message>
    <message>
        <source>%1, no.</source>
        <translation>%1, нет.</translation>
    </message>
    <message>
        <source>Choosing by %1, which is %2.</source>
        <translation>Выбор по %1, равному %2.</translation>
    </message>
    <message>
        <source>Choosing by %1.</source>
        <translation>Выбор по %1.</translation>
    </message>
    <message>
        <source>Choosing a case.</source>
        <translation>Выбор варианта.</translation>
    </message>
    <message>
        <source>Writes nothing.</source>
        <translation>Ничего не выводит.</translation>
    </message>
    <message>
        <source>Writes %1, and more.</source>
        <translation>Вывод %1 и далее.</translation>
    </message>
    <message>
        <source>Writes %1.</source>
        <translation>Вывод %1.</translation>
    </message>
    <message>
        <source>Skips a line of input.</source>
        <translation>Пропуск строки ввода.</translation>
    </message>
    <message>
        <source>%1 gets %2 from input.</source>
        <translation>%1 равно %2 из ввода.</translation>
    </message>
    <message>
        <source>Reads %1.</source>
        <translation>Ввод, %1.</translation>
    </message>
    <message>
        <source>Call.</source>
        <translation>Вызов.</translation>
    </message>
    <message>
        <source>Call with %1.</source>
        <translation>Вызов, %1.</translation>
    </message>
    <message>
        <source>Return.</source>
        <translation>Возврат.</translation>
    </message>
    <message>
        <source>Return, %1.</source>
        <translation>Возврат, %1.</translation>
    </message>
    <message>
        <source>%1 less than %2, yes.</source>
        <translation>%1 меньше %2, да.</translation>
    </message>
    <message>
        <source>%1 less than %2, no.</source>
        <translation>%1 меньше %2, нет.</translation>
    </message>
    <message>
        <source>%1 at most %2, yes.</source>
        <translation>%1 не больше %2, да.</translation>
    </message>
    <message>
        <source>%1 at most %2, no.</source>
        <translation>%1 не больше %2, нет.</translation>
    </message>
    <message>
        <source>%1 equal to %2, yes.</source>
        <translation>%1 равно %2, да.</translation>
    </message>
    <message>
        <source>%1 equal to %2, no.</source>
        <translation>%1 равно %2, нет.</translation>
    </message>
    <message>
        <source>%1 not equal to %2, yes.</source>
        <translation>%1 не равно %2, да.</translation>
    </message>
    <message>
        <source>%1 not equal to %2, no.</source>
        <translation>%1 не равно %2, нет.</translation>
    </message>
    <message>
        <source>%1 greater than %2, yes.</source>
        <translation>%1 больше %2, да.</translation>
    </message>
    <message>
        <source>%1 greater than %2, no.</source>
        <translation>%1 больше %2, нет.</translation>
    </message>
    <message>
        <source>%1 at least %2, yes.</source>
        <translation>%1 не меньше %2, да.</translation>
    </message>
    <message>
        <source>%1 at least %2, no.</source>
        <translation>%1 не меньше %2, нет.</translation>
    </message>
    <message>
        <source>%1 is %2</source>
        <comment>a variable and its value, in a list</comment>
        <translation>%1 равно %2</translation>
    </message>
    <message>
        <source>minus %1</source>
        <translation>минус %1</translation>
    </message>
    <message>
        <source>space</source>
        <translation>пробел</translation>
    </message>
    <message>
        <source>character %1</source>
        <translation>символ %1</translation>
    </message>
    <message>
        <source>empty text</source>
        <translation>пустая строка</translation>
    </message>
    <message>
        <source>Line %1. Waiting for input.</source>
        <translation>Строка %1. Ожидание ввода.</translation>
    </message>
    <message>
        <source>%1 returns %2.</source>
        <comment>a function and the value it returns</comment>
        <translation>%1 возвращает %2.</translation>
    </message>
    <message>
        <source>%1 returns.</source>
        <comment>a procedure or function is done</comment>
        <translation>Возврат из %1.</translation>
    </message>
    <message>
        <source>%1 for %2</source>
        <comment>a var parameter and the variable it names</comment>
        <translation>%1 это %2</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>a parameter and the value it is given</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1 called.</source>
        <comment>a procedure or function is entered</comment>
        <translation>Вызов %1.</translation>
    </message>
    <message>
        <source>%1 called with %2.</source>
        <comment>a routine and its arguments</comment>
        <translation>Вызов %1 с %2.</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <comment>a parameter or local that has a global&apos;s name, and its routine</comment>
        <translation>%1 из %2</translation>
    </message>
    <message>
        <source>%1 times ten to the power %2</source>
        <extracomment>A real number with a power of ten, as said: &quot;1.5 times ten to the power 20&quot;.</extracomment>
        <translation>%1 умножить на десять в степени %2</translation>
    </message>
    <message>
        <source>%1 %2 %3</source>
        <comment>field of an array&apos;s element</comment>
        <extracomment>A field of an element of an array of records as it is said: the array&apos;s name, the index and the field, &quot;s 3 mark&quot; for s[3].mark.</extracomment>
        <translation>%1 %2 %3</translation>
    </message>
    <message>
        <source>empty set</source>
        <translation>пустое множество</translation>
    </message>
    <message>
        <source>to</source>
        <comment>a range of a set&apos;s elements</comment>
        <translation>до</translation>
    </message>
    <message>
        <source>set %1</source>
        <comment>a set and its elements</comment>
        <translation>множество %1</translation>
    </message>
    <message>
        <source>Breakpoint, line %1. %2</source>
        <translation>Точка останова, строка %1. %2</translation>
    </message>
    <message>
        <source>Stepped over %1.</source>
        <translation>Обход %1.</translation>
    </message>
    <message>
        <source>Stepped out of %1.</source>
        <translation>Выход из %1.</translation>
    </message>
    <message>
        <source>Ran one step to line %1.</source>
        <translation>Выполнен один шаг до строки %1.</translation>
    </message>
    <message>
        <source>Paused after one step.</source>
        <translation>Пауза после одного шага.</translation>
    </message>
    <message>
        <source>Ran one step.</source>
        <translation>Выполнен один шаг.</translation>
    </message>
    <message numerus="yes">
        <source>Ran %Ln steps to line %1.</source>
        <translation>
            <numerusform>Выполнен %Ln шаг до строки %1.</numerusform>
            <numerusform>Выполнено %Ln шага до строки %1.</numerusform>
            <numerusform>Выполнено %Ln шагов до строки %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Paused after %Ln steps.</source>
        <translation>
            <numerusform>Пауза после %Ln шага.</numerusform>
            <numerusform>Пауза после %Ln шагов.</numerusform>
            <numerusform>Пауза после %Ln шагов.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Ran %Ln steps.</source>
        <translation>
            <numerusform>Выполнен %Ln шаг.</numerusform>
            <numerusform>Выполнено %Ln шага.</numerusform>
            <numerusform>Выполнено %Ln шагов.</numerusform>
        </translation>
    </message>
    <message>
        <source>Step %1 of %2. %3</source>
        <translation>Шаг %1 из %2. %3</translation>
    </message>
    <message>
        <source>Breakpoint set on line %1.</source>
        <translation>Точка останова в строке %1 поставлена.</translation>
    </message>
    <message>
        <source>Breakpoint cleared on line %1.</source>
        <translation>Точка останова в строке %1 снята.</translation>
    </message>
    <message>
        <source>breakpoint</source>
        <comment>a listing line&apos;s description</comment>
        <translation>точка останова</translation>
    </message>
</context>
<context>
    <name>StartupCheck</name>
    <message>
        <source>cannot open a window: %1 names no platform; name one, such as xcb or wayland</source>
        <translation>не удаётся открыть окно: %1 не называет платформу; назовите её, например xcb или wayland</translation>
    </message>
    <message>
        <source>cannot open a window: Qt has no platform plugin &quot;%1&quot;; give one of %2 with -platform or QT_QPA_PLATFORM</source>
        <translation>не удаётся открыть окно: у Qt нет модуля платформы «%1»; укажите один из %2 в -platform или QT_QPA_PLATFORM</translation>
    </message>
    <message>
        <source>cannot open a window: Qt&apos;s Wayland platform plugin &quot;%1&quot; is not installed; install it (on Debian and Ubuntu: qt6-wayland), or let the desktop start Xwayland and set DISPLAY</source>
        <translation>не удаётся открыть окно: модуль платформы Wayland для Qt «%1» не установлен; установите его (в Debian и Ubuntu: qt6-wayland) или запустите Xwayland и задайте DISPLAY</translation>
    </message>
    <message>
        <source>cannot open a window: no display (neither DISPLAY nor WAYLAND_DISPLAY is set); start it in a desktop session, or set DISPLAY</source>
        <translation>не удаётся открыть окно: нет дисплея (не задан ни DISPLAY, ни WAYLAND_DISPLAY); запустите программу в сеансе рабочего стола или задайте DISPLAY</translation>
    </message>
    <message>
        <source>cannot open a window: &quot;%1&quot; (%2) is not an X display name; give one such as :0</source>
        <translation>не удаётся открыть окно: «%1» (%2) — не имя дисплея X; укажите, например, :0</translation>
    </message>
    <message>
        <source>cannot open a window: no X server answers at display &quot;%1&quot; (%2); correct %2, or start the program in a desktop session</source>
        <translation>не удаётся открыть окно: на дисплее «%1» (%2) не отвечает X-сервер; исправьте %2 или запустите программу в сеансе рабочего стола</translation>
    </message>
    <message>
        <source>cannot open a window: the X server at display &quot;%1&quot; refused the connection (&quot;%2&quot;); set XAUTHORITY to the file with its cookie (sudo does not pass it on)</source>
        <translation>не удаётся открыть окно: X-сервер дисплея «%1» отказал в соединении («%2»); задайте в XAUTHORITY файл с его ключом (sudo его не передаёт)</translation>
    </message>
    <message>
        <source>cannot open a window: the X display &quot;%1&quot; (%2) has no screen %3; correct %2</source>
        <translation>не удаётся открыть окно: у дисплея X «%1» (%2) нет экрана %3; исправьте %2</translation>
    </message>
    <message>
        <source>cannot open a window: XDG_RUNTIME_DIR is not set, so the Wayland compositor &quot;%1&quot; cannot be found; start it in the desktop session</source>
        <translation>не удаётся открыть окно: XDG_RUNTIME_DIR не задан, поэтому композитор Wayland «%1» не найти; запустите программу в сеансе рабочего стола</translation>
    </message>
    <message>
        <source>cannot open a window: no Wayland compositor answers at &quot;%1&quot;; check %2 and XDG_RUNTIME_DIR</source>
        <translation>не удаётся открыть окно: по адресу «%1» не отвечает композитор Wayland; проверьте %2 и XDG_RUNTIME_DIR</translation>
    </message>
    <message>
        <source>cannot open a window: at Qt&apos;s scale factor %1 it would be more than four times as large as the screen; check the desktop&apos;s scale setting (Xft.dpi)</source>
        <translation>не удаётся открыть окно: при масштабе Qt %1 оно было бы больше экрана в четыре с лишним раза; проверьте масштаб рабочего стола (Xft.dpi)</translation>
    </message>
    <message>
        <source>cannot open a window: Qt&apos;s scale factor is %1, which is not a positive number; check the desktop&apos;s scale setting (Xft.dpi)</source>
        <translation>не удаётся открыть окно: масштаб Qt равен %1, а это не положительное число; проверьте масштаб рабочего стола (Xft.dpi)</translation>
    </message>
    <message>
        <source>cannot open a window: at Qt&apos;s scale factor %1 it would be more than four times as large as the screen; correct or unset %2</source>
        <translation>не удаётся открыть окно: при масштабе Qt %1 оно было бы больше экрана в четыре с лишним раза; исправьте или уберите %2</translation>
    </message>
    <message>
        <source>cannot open a window: Qt&apos;s scale factor is %1, which is not a positive number; correct or unset %2</source>
        <translation>не удаётся открыть окно: масштаб Qt равен %1, а это не положительное число; исправьте или уберите %2</translation>
    </message>
    <message>
        <source>not a device</source>
        <translation>это не устройство</translation>
    </message>
    <message>
        <source>the window is served by VNC on port %1 of every network interface, without a password: anyone who reaches the port can see and use it</source>
        <translation>окно доступно по VNC на порту %1 всех сетевых интерфейсов, без пароля: кто доберётся до порта, тот видит окно и управляет им</translation>
    </message>
    <message>
        <source>cannot open a window: the X server at display &quot;%1&quot; (%2) took the connection but did not answer within %3 seconds; correct %2, or start the program in a desktop session</source>
        <translation>не удаётся открыть окно: X-сервер дисплея «%1» (%2) принял соединение, но не ответил за %3 с; исправьте %2 или запустите программу в сеансе рабочего стола</translation>
    </message>
    <message>
        <source>cannot open a window: the X cookie file &quot;%1&quot; (%2) is not a regular file of at most 1 MiB; set XAUTHORITY to the file with the X server&apos;s cookie</source>
        <translation>не удаётся открыть окно: файл ключа X «%1» (%2) — не обычный файл размером до 1 МиБ; задайте в XAUTHORITY файл с ключом X-сервера</translation>
    </message>
    <message>
        <source>cannot open a window: the Wayland compositor at &quot;%1&quot; took the connection but did not answer within %2 seconds; check %3 and XDG_RUNTIME_DIR, or set DISPLAY and QT_QPA_PLATFORM=xcb</source>
        <translation>не удаётся открыть окно: композитор Wayland по адресу «%1» принял соединение, но не ответил за %2 с; проверьте %3 и XDG_RUNTIME_DIR или задайте DISPLAY и QT_QPA_PLATFORM=xcb</translation>
    </message>
    <message>
        <source>cannot open a window: Qt&apos;s platform plugin &quot;%1&quot; does not load (&quot;%2&quot;); install what it needs, or choose another platform with -platform or QT_QPA_PLATFORM</source>
        <translation>не удаётся открыть окно: модуль платформы Qt «%1» не загружается («%2»); установите то, что ему нужно, или выберите другую платформу в -platform или QT_QPA_PLATFORM</translation>
    </message>
    <message>
        <source>cannot open a window: Qt&apos;s platform &quot;%1&quot; draws without a window system, on the device &quot;%2&quot;, which cannot be opened (%3); start the program in a desktop session, or choose another platform with -platform or QT_QPA_PLATFORM</source>
        <translation>не удаётся открыть окно: платформа Qt «%1» рисует без оконной системы, на устройстве «%2», а его не удаётся открыть (%3); запустите программу в сеансе рабочего стола или выберите другую платформу в -platform или QT_QPA_PLATFORM</translation>
    </message>
    <message>
        <source>cannot open a window: at Qt&apos;s scale factor %1 it would be less than half its size; check the desktop&apos;s scale setting (Xft.dpi)</source>
        <translation>не удаётся открыть окно: при масштабе Qt %1 оно было бы меньше половины своего размера; проверьте масштаб рабочего стола (Xft.dpi)</translation>
    </message>
    <message>
        <source>cannot open a window: at Qt&apos;s scale factor %1 it would be less than half its size; correct or unset %2</source>
        <translation>не удаётся открыть окно: при масштабе Qt %1 оно было бы меньше половины своего размера; исправьте или уберите %2</translation>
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
        <source>Timeline</source>
        <translation>Шкала шагов</translation>
    </message>
    <message>
        <source>The steps of the run so far</source>
        <translation>Шаги выполнения до сих пор</translation>
    </message>
    <message>
        <source>Step %1 of %2</source>
        <translation>Шаг %1 из %2</translation>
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
        <translation>Сортировка массива простыми обменами, сортировка пузырьком</translation>
    </message>
    <message>
        <source>Массив M:</source>
        <translation>Массив M:</translation>
    </message>
    <message>
        <source>X:</source>
        <translation>X:</translation>
    </message>
    <message>
        <source>Экран:</source>
        <translation>Экран:</translation>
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
        <translation>%1 — папка, а не программа: выберите файл на Паскале (.pas).</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2.</source>
        <translation>%1 не удаётся прочитать: %2.</translation>
    </message>
    <message>
        <source>%1 is too large for a program: a program may hold at most %2 bytes (1 MiB).</source>
        <translation>%1 слишком велик для программы: программа может занимать не больше %2 байт (1 МиБ).</translation>
    </message>
    <message>
        <source>%1 is not a program&apos;s text: it holds binary data.</source>
        <translation>%1 — не текст программы: в нём двоичные данные.</translation>
    </message>
    <message>
        <source>%1 is not a program&apos;s text: it is not written in UTF-8.</source>
        <translation>%1 — не текст программы: он записан не в UTF-8.</translation>
    </message>
    <message>
        <source>Open a Pascal program</source>
        <translation>Открыть программу на Паскале</translation>
    </message>
    <message>
        <source>Pascal programs (*.pas *.pp)</source>
        <translation>Программы на Паскале (*.pas *.pp)</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Шаг</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Строка</translation>
    </message>
    <message>
        <source>%1 more steps left out</source>
        <translation>Ещё шагов не показано: %1</translation>
    </message>
    <message>
        <source>(earlier output cut off)</source>
        <translation>(начало вывода обрезано)</translation>
    </message>
    <message>
        <source>Call</source>
        <comment>the trace table&apos;s column of the call under way</comment>
        <translation>Вызов</translation>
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
