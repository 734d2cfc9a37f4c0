<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru">
<context>
    <name>tabulon::cli</name>
    <message>
        <source>tabulon-cli --form lagrange|powers|newton --x &quot;X1;X2;...&quot; (--y &quot;Y1;Y2;...&quot; | --function K)
            [--at POINT] [--estimate] [--plot FILE.png|FILE.svg [--plot-size WxH]]
            [--latex FILE.tex] [--format latex|python|ascii]
            [--plot-panel error|lebesgue|omega|convergence] [--report]
tabulon-cli --form ... --grid uniform|chebyshev --from A --to B --count N
            (--y &quot;Y1;Y2;...&quot; | --function K) [--at POINT] [--estimate]
tabulon-cli --form ... --x-file FILE [--function K] [--at POINT] [--estimate]
tabulon-cli --form ... (--x &quot;X1;X2;...&quot; | --grid ... | --x-file FILE) --f FORMULA
            [--at POINT] [--estimate]
tabulon-cli --version

Строит интерполяционный многочлен так же, как Tabulon сразу после запуска:
выбирается задача (таблица с --y или тестовая функция K = 1..5 с --function),
вводится число узлов N (число значений в --x), каждое значение набирается в
свою ячейку таблицы узлов, выбирается вид многочлена и нажимается «Вычислить».
Тексты чисел пишутся с десятичной запятой, как в программе; разделитель
значений в списках — точка с запятой.

При успехе выводятся строки, которые «Сохранить результат в файл» записала бы
в новый файл (UTF-8); с --at ещё строка окна «Вычисление значения ИМ в точке»
(например L2(2,5) = 6,25); с --estimate — оценка погрешности «e = ...», если
программа её предлагает. Первое сообщение, которое показала бы программа,
выводится в стандартный поток ошибок.
Вид «powers» (по степеням х) доступен только для N &lt;= 8.
С --plot ещё записывается рисунок, который показало бы окно «График» после
этого вычисления (PNG или SVG по расширению имени, размер --plot-size, по
умолчанию 1000x700); экран для этого не нужен. Вывод от этого не меняется.

Builds the interpolation polynomial as Tabulon does right after it starts:
chooses the task (a typed table with --y, or test function K = 1..5 with
--function), enters the node count N (the number of texts in --x), types each
text into its node-table cell, selects the form and presses &quot;Вычислить&quot;.
Numbers are written with the decimal comma, as in the program; the texts of
a list are separated by semicolons.

On success it prints the lines that saving the result to a new file would
write (UTF-8); with --at one more line, the value window&apos;s result (for example
L2(2,5) = 6,25); with --estimate the error estimate &quot;e = ...&quot; when the program
offers it. The first message the program would show goes to standard error.
The form &quot;powers&quot; is offered only for N &lt;= 8.
With --plot it also writes the picture the plot window &quot;График&quot; would show
after that computation (PNG or SVG by the name&apos;s extension, size --plot-size,
1000x700 by default); no display is needed. The output does not change.

С --plot-panel нижняя часть рисунка показывает вместо погрешности f − P
функцию Лебега λ(x) узлов (lebesgue) или узловой многочлен ω(x) (omega);
convergence рисует вместо графика max |f − P| в зависимости от числа узлов
N = 2…50 для равноотстоящих узлов и узлов Чебышёва (только для тестовой
функции). С --report после вывода печатаются строки показаний окна «График»:
max |f − P|, Λ = max λ(x), max |ω(x)|, погрешности кубического сплайна и
ломаной через те же узлы; для тестовой функции ещё те же числа для узлов
Чебышёва.

With --plot-panel the lower part of the picture shows, in place of the error
f − P, the nodes&apos; Lebesgue function λ(x) (lebesgue) or the node polynomial
ω(x) (omega); convergence draws, in place of the plot, max |f − P| against
the number of nodes N = 2…50 for equally spaced and Chebyshev nodes (test
functions only). With --report the readouts of the plot window &quot;График&quot; are
printed as lines after the output: max |f − P|, Λ = max λ(x), max |ω(x)|,
the errors of the cubic spline and of the broken line through the same
nodes; for a test function also the same figures for Chebyshev nodes.

С --latex FILE ещё записывается решение в точных дробях, документ LaTeX
(pdflatex), как «Сохранить решение…» в меню «Файл»: таблица, шаги выбранного
вида многочлена, многочлен по степеням x, значение в точке (--at) и оценка
погрешности (--estimate). С --format latex|python|ascii вместо текста
многочлена выводится одной строкой тот же многочлен по степеням x с точными
коэффициентами: формула LaTeX; строка Python, определяющая функцию P (с
Fraction); выражение для электронных таблиц и калькуляторов (десятичная
точка, *, ^). Остальной вывод не меняется.

With --latex FILE it also writes the worked solution in exact fractions, a
LaTeX document (pdflatex), as &quot;Сохранить решение…&quot; in the menu &quot;Файл&quot; does:
the table, the steps of the chosen form, the polynomial in powers of x, the
value at the point (--at) and the error estimate (--estimate). With
--format latex|python|ascii the polynomial&apos;s text is replaced by the same
polynomial in powers of x with exact coefficients, on one line: a LaTeX
formula; a Python line that defines the function P (with Fraction); an
expression for spreadsheets and calculators (decimal point, *, ^). The rest
of the output does not change.

Узлы можно не набирать. --grid uniform|chebyshev --from A --to B --count N
вместо --x даёт N равноотстоящих узлов или узлов Чебышёва на отрезке [A, B]
с теми же текстами, что пишет окно «Задать узлы…». --x-file FILE читает
таблицу из файла, как «Открыть таблицу…» (CSV или текст с табуляциями, UTF-8
или Windows-1251, или файл результатов программы): без --function берутся
узлы и значения таблицы, с --function K — только её абсциссы.

Instead of typing the nodes: --grid uniform|chebyshev --from A --to B
--count N in place of --x gives N equally spaced or Chebyshev nodes on
[A, B], with the texts the window &quot;Задать узлы…&quot; writes. --x-file FILE reads
the table of a file as &quot;Открыть таблицу…&quot; does (CSV or tab-separated text,
UTF-8 or Windows-1251, or a result file of the program): without --function
the table&apos;s nodes and values, with --function K only its abscissas.

Значения можно не набирать: --f ФОРМУЛА вместо --y даёт значения функции
f(x) в узлах (из --x, --grid или --x-file) в том виде, в каком программа
пишет числа (15 значащих цифр), и таблица вычисляется так, будто эти значения
набраны в её ячейки. В формуле десятичная запятая, аргументы функций
разделяются точкой с запятой: 1/(1+25*x^2), sin(x)+0,5, min(x;1). Формула с
ошибкой или узел, где f(x) не определена, — сообщение и код 1.

Instead of typing the values: --f FORMULA in place of --y gives the values
of f(x) at the nodes (of --x, --grid or --x-file) as the program writes
numbers (15 significant digits), and the table is computed as if those
values had been typed into its cells. The formula uses the decimal comma,
and semicolons between the arguments of a function: 1/(1+25*x^2),
sin(x)+0,5, min(x;1). A formula with an error, or a node where f(x) is not
defined, gives a message and status 1.

Коды завершения / exit status:
  0  результат выведен / result printed
  1  программа показала бы сообщение (в stderr) / the program would show a message (on stderr)
  2  ошибка в командной строке / usage error
  3  внутренняя ошибка / internal error
  4  стандартный вывод не записан (например, диск полон) / standard output could not be written (e.g. disk full)

Пример / example:
  tabulon-cli --form lagrange --x &quot;1;2;3&quot; --y &quot;1;4;9&quot; --at 2.5
  tabulon-cli --form lagrange --grid chebyshev --from -1 --to 1 --count 11 --function 4
  tabulon-cli --form newton --grid uniform --from -1 --to 1 --count 11 --f &apos;1/(1+25*x^2)&apos;
</source>
        <translation>tabulon-cli [--lang en] --form lagrange|powers|newton --x &quot;X1;X2;...&quot; (--y &quot;Y1;Y2;...&quot; | --function K)
            [--at POINT] [--estimate] [--plot FILE.png|FILE.svg [--plot-size WxH]]
            [--latex FILE.tex] [--format latex|python|ascii]
            [--plot-panel error|lebesgue|omega|convergence] [--report]
tabulon-cli --form ... --grid uniform|chebyshev --from A --to B --count N
            (--y &quot;Y1;Y2;...&quot; | --function K) [--at POINT] [--estimate]
tabulon-cli --form ... --x-file FILE [--function K] [--at POINT] [--estimate]
tabulon-cli --form ... (--x &quot;X1;X2;...&quot; | --grid ... | --x-file FILE) --f FORMULA
            [--at POINT] [--estimate]
tabulon-cli --version

Builds the interpolation polynomial as Tabulon does right after it starts:
chooses the task (a typed table with --y, or test function K = 1..5 with
--function), enters the node count N (the number of texts in --x), types each
text into its node-table cell, selects the form and presses &quot;Compute&quot;.
Numbers are written with the decimal comma, as in the program; the texts of
a list are separated by semicolons.

On success it prints the lines that saving the result to a new file would
write (UTF-8; the file&apos;s headings are always in Russian, as the program reads
them back); with --at one more line, the value window&apos;s result (for example
L2(2,5) = 6,25); with --estimate the error estimate &quot;e = ...&quot; when the program
offers it. The first message the program would show goes to standard error.
The form &quot;powers&quot; is offered only for N &lt;= 8.
With --plot it also writes the picture the plot window would show after that
computation (PNG or SVG by the name&apos;s extension, size --plot-size, 1000x700
by default); no display is needed. The output does not change.

With --plot-panel the lower part of the picture shows, in place of the error
f − P, the nodes&apos; Lebesgue function λ(x) (lebesgue) or the node polynomial
ω(x) (omega); convergence draws, in place of the plot, max |f − P| against
the number of nodes N = 2…50 for equally spaced and Chebyshev nodes (test
functions only). With --report the readouts of the plot window are printed
as lines after the output: max |f − P|, Λ = max λ(x), max |ω(x)|, the errors
of the cubic spline and of the broken line through the same nodes; for a
test function also the same figures for Chebyshev nodes.

With --latex FILE it also writes the worked solution in exact fractions, a
LaTeX document in Russian (pdflatex), as &quot;Save solution…&quot; in the menu &quot;File&quot;
does: the table, the steps of the chosen form, the polynomial in powers of
x, the value at the point (--at) and the error estimate (--estimate). With
--format latex|python|ascii the polynomial&apos;s text is replaced by the same
polynomial in powers of x with exact coefficients, on one line: a LaTeX
formula; a Python line that defines the function P (with Fraction); an
expression for spreadsheets and calculators (decimal point, *, ^). The rest
of the output does not change.

Instead of typing the nodes: --grid uniform|chebyshev --from A --to B
--count N in place of --x gives N equally spaced or Chebyshev nodes on
[A, B], with the texts the window &quot;Set nodes…&quot; writes. --x-file FILE reads
the table of a file as &quot;Open table…&quot; does (CSV or tab-separated text, UTF-8
or Windows-1251, or a result file of the program): without --function the
table&apos;s nodes and values, with --function K only its abscissas.

Instead of typing the values: --f FORMULA in place of --y gives the values
of f(x) at the nodes (of --x, --grid or --x-file) as the program writes
numbers (15 significant digits), and the table is computed as if those
values had been typed into its cells. The formula uses the decimal comma,
and semicolons between the arguments of a function: 1/(1+25*x^2),
sin(x)+0,5, min(x;1). A formula with an error, or a node where f(x) is not
defined, gives a message and status 1.

--lang en writes the messages and this help in English; the numbers, the
lines of the result and the usage errors are the same in both languages.

Exit status:
  0  result printed
  1  the program would show a message (on stderr)
  2  usage error
  3  internal error
  4  standard output could not be written (e.g. disk full)

Examples:
  tabulon-cli --form lagrange --x &quot;1;2;3&quot; --y &quot;1;4;9&quot; --at 2.5
  tabulon-cli --form lagrange --grid chebyshev --from -1 --to 1 --count 11 --function 4
  tabulon-cli --form newton --grid uniform --from -1 --to 1 --count 11 --f &apos;1/(1+25*x^2)&apos;
</translation>
    </message>
</context>
<context>
    <name>tabulon::formulatexts</name>
    <message>
        <source>Введите формулу f(x).</source>
        <translation>Enter a formula f(x).</translation>
    </message>
    <message>
        <source>Формула f(x) слишком длинная (символов: %1), можно не больше %2.</source>
        <translation>The formula f(x) is too long (%1 characters); at most %2 are allowed.</translation>
    </message>
    <message>
        <source>Ошибка в формуле f(x) в позиции %1: %2. Это место: «%3».</source>
        <translation>Error in the formula f(x) at position %1: %2. The place: “%3”.</translation>
    </message>
    <message>
        <source>русская буква «%1» (имена пишутся латинскими буквами: x, sin, pi)</source>
        <translation>the Cyrillic letter “%1” (names are written in Latin letters: x, sin, pi)</translation>
    </message>
    <message>
        <source>знак «%1» в формуле не используется (действия: + - * / ^)</source>
        <translation>the sign “%1” is not used in formulas (operations: + - * / ^)</translation>
    </message>
    <message>
        <source>недопустимый знак</source>
        <translation>a character that is not allowed</translation>
    </message>
    <message>
        <source>неизвестное имя «%1»</source>
        <translation>unknown name “%1”</translation>
    </message>
    <message>
        <source>«log» — напишите ln (натуральный логарифм) или lg (десятичный)</source>
        <translation>“log” — write ln (natural logarithm) or lg (common logarithm)</translation>
    </message>
    <message>
        <source>после имени функции «%1» нужна скобка, например %1(x)</source>
        <translation>the function name “%1” must be followed by a parenthesis, for example %1(x)</translation>
    </message>
    <message>
        <source>«%1» — не функция, скобки после неё не нужны</source>
        <translation>“%1” is not a function and takes no parentheses</translation>
    </message>
    <message>
        <source>число «%1» записано неверно или слишком велико</source>
        <translation>the number “%1” is malformed or too large</translation>
    </message>
    <message>
        <source>лишняя запятая (аргументы функции разделяются знаком «;»)</source>
        <translation>a comma too many (the arguments of a function are separated by “;”)</translation>
    </message>
    <message>
        <source>знак «%1» здесь не к месту</source>
        <translation>the sign “%1” is out of place here</translation>
    </message>
    <message>
        <source>не хватает знака действия перед «%1» (умножение пишется «*»: 2*x)</source>
        <translation>an operation sign is missing before “%1” (multiplication is written “*”: 2*x)</translation>
    </message>
    <message>
        <source>лишняя скобка «)»: у неё нет пары «(»</source>
        <translation>a “)” too many: it has no matching “(”</translation>
    </message>
    <message>
        <source>перед скобкой «)» не хватает числа, x или выражения</source>
        <translation>a number, x or an expression is missing before “)”</translation>
    </message>
    <message>
        <source>не хватает закрывающей скобки «)»</source>
        <translation>a closing parenthesis “)” is missing</translation>
    </message>
    <message>
        <source>в конце не хватает числа, x или выражения</source>
        <translation>a number, x or an expression is missing at the end</translation>
    </message>
    <message>
        <source>знак «;» разделяет аргументы функции и стоит только внутри её скобок, например min(x;1)</source>
        <translation>the sign “;” separates the arguments of a function and stands only inside its parentheses, for example min(x;1)</translation>
    </message>
    <message>
        <source>у функции «%1» слишком много аргументов</source>
        <translation>the function “%1” has too many arguments</translation>
    </message>
    <message>
        <source>у функции «%1» не хватает аргументов</source>
        <translation>the function “%1” has too few arguments</translation>
    </message>
    <message>
        <source>формула записана неверно</source>
        <translation>the formula is malformed</translation>
    </message>
    <message>
        <source>f(x) не определена в точке x = %2 (узел %1).</source>
        <translation>f(x) is not defined at x = %2 (node %1).</translation>
    </message>
    <message>
        <source>f(x) не вычисляется в точке x = %2 (узел %1): число выходит за пределы представимых (переполнение).</source>
        <translation>f(x) cannot be computed at x = %2 (node %1): the number is beyond the representable range (overflow).</translation>
    </message>
</context>
<context>
    <name>tabulon::messages</name>
    <message>
        <source>Введены не все данные.</source>
        <translation>Not all data are entered.</translation>
    </message>
    <message>
        <source>Введите различные знаечния аргументов.</source>
        <translation>Enter distinct argument values.</translation>
    </message>
    <message>
        <source>Введите различные значения аргумента.</source>
        <translation>Enter distinct values of the argument.</translation>
    </message>
    <message>
        <source>Введите различные значения аргументов.</source>
        <translation>Enter distinct values of the arguments.</translation>
    </message>
    <message>
        <source>Введите значение точки.</source>
        <translation>Enter the point.</translation>
    </message>
    <message>
        <source>Сначала постройте многочлен: нажмите «Вычислить» в главном окне.</source>
        <translation>Build the polynomial first: press “Compute” in the main window.</translation>
    </message>
    <message>
        <source>Оценку погрешности нельзя вычислить для этих узлов: расширенная сетка выходит из области определения функции.</source>
        <translation>The error estimate cannot be computed for these nodes: the extended grid leaves the domain of the function.</translation>
    </message>
    <message>
        <source>Оценку погрешности нельзя вычислить для этих узлов: разности расширенной таблицы выходят за пределы представимых чисел.</source>
        <translation>The error estimate cannot be computed for these nodes: the differences of the extended table exceed the representable numbers.</translation>
    </message>
    <message>
        <source>Введено значение аргумента,не входящее </source>
        <translation>The argument value entered lies outside </translation>
    </message>
    <message>
        <source>в область определения фукции</source>
        <translation>the domain of the function</translation>
    </message>
    <message>
        <source>Введите положительное число,</source>
        <translation>Enter a positive number</translation>
    </message>
    <message>
        <source>не превышающее 50</source>
        <translation>not greater than 50</translation>
    </message>
    <message>
        <source>Интерполяционный многочлен</source>
        <translation>Interpolation polynomial</translation>
    </message>
    <message>
        <source>Интерполяционный многочлен Лагранжа:</source>
        <translation>Lagrange interpolation polynomial:</translation>
    </message>
    <message>
        <source>Интерполяционный многочлен по степеням х:</source>
        <translation>Interpolation polynomial in powers of x:</translation>
    </message>
    <message>
        <source>Интерполяционный многочлен Ньютона:</source>
        <translation>Newton interpolation polynomial:</translation>
    </message>
    <message>
        <source>Интерполируемая<byte value="xd"/>функция:</source>
        <translation>Function being<byte value="xd"/>interpolated:</translation>
    </message>
    <message>
        <source>Начните с меню «Задача»: функция или таблица.</source>
        <translation>Start with the menu “Task”: a function or a table.</translation>
    </message>
    <message>
        <source>Показать</source>
        <translation>Show</translation>
    </message>
    <message>
        <source>Убрать    </source>
        <translation>Hide    </translation>
    </message>
    <message>
        <source>Убрать</source>
        <translation>Hide</translation>
    </message>
    <message>
        <source>таблицу конечных</source>
        <translation>the table of finite</translation>
    </message>
    <message>
        <source>таблицу разделённых</source>
        <translation>the table of divided</translation>
    </message>
    <message>
        <source>разностей</source>
        <translation>differences</translation>
    </message>
    <message>
        <source>расширенную таблицу<byte value="xd"/>конечных разностей</source>
        <translation>the extended table<byte value="xd"/>of finite differences</translation>
    </message>
    <message>
        <source>Приближенная оценка<byte value="xd"/>глобальной погрешности<byte value="xd"/>интерполирования:</source>
        <translation>Approximate estimate<byte value="xd"/>of the global<byte value="xd"/>interpolation error:</translation>
    </message>
    <message>
        <source>пусто</source>
        <translation>empty</translation>
    </message>
    <message>
        <source>Таблица разностей</source>
        <translation>Table of differences</translation>
    </message>
    <message>
        <source>Расширенная таблица конечных разностей</source>
        <translation>Extended table of finite differences</translation>
    </message>
    <message>
        <source>Оценка глобальной погрешности e</source>
        <translation>Estimate e of the global error</translation>
    </message>
</context>
<context>
    <name>tabulon::nodetexts</name>
    <message>
        <source>Задать узлы…</source>
        <translation>Set nodes…</translation>
    </message>
    <message>
        <source>Открыть таблицу…</source>
        <translation>Open table…</translation>
    </message>
    <message>
        <source>Копировать</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Вставить</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>Копировать многочлен одной строкой</source>
        <translation>Copy the polynomial as one line</translation>
    </message>
    <message>
        <source>Отменить</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Повторить</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>Правка</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Задать узлы</source>
        <translation>Set nodes</translation>
    </message>
    <message>
        <source>Начало отрезка a:</source>
        <translation>Start of interval a:</translation>
    </message>
    <message>
        <source>Конец отрезка b:</source>
        <translation>End of interval b:</translation>
    </message>
    <message>
        <source>Количество узлов N:</source>
        <translation>Number of nodes N:</translation>
    </message>
    <message>
        <source>Узлы</source>
        <translation>Nodes</translation>
    </message>
    <message>
        <source>равноотстоящие</source>
        <translation>equally spaced</translation>
    </message>
    <message>
        <source>Чебышёва</source>
        <translation>Chebyshev</translation>
    </message>
    <message>
        <source>необязательно: sin(x), 1/(1+25*x^2)</source>
        <translation>optional: sin(x), 1/(1+25*x^2)</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Начало отрезка a должно быть числом.</source>
        <translation>The start of the interval a must be a number.</translation>
    </message>
    <message>
        <source>Конец отрезка b должен быть числом.</source>
        <translation>The end of the interval b must be a number.</translation>
    </message>
    <message>
        <source>Количество узлов N должно быть целым числом от 2 до 50.</source>
        <translation>The number of nodes N must be a whole number from 2 to 50.</translation>
    </message>
    <message>
        <source>Количество узлов N должно быть от 2 до 50.</source>
        <translation>The number of nodes N must be from 2 to 50.</translation>
    </message>
    <message>
        <source>Начало отрезка a должно быть меньше его конца b.</source>
        <translation>The start of the interval a must be less than its end b.</translation>
    </message>
    <message>
        <source>Отрезок слишком длинный: его узлы не записать числами.</source>
        <translation>The interval is too long: its nodes cannot be written as numbers.</translation>
    </message>
    <message>
        <source>Отрезок слишком короткий: соседние узлы совпадают в 15 значащих цифрах.</source>
        <translation>The interval is too short: neighbouring nodes agree in 15 significant digits.</translation>
    </message>
    <message>
        <source>Открыть таблицу</source>
        <translation>Open table</translation>
    </message>
    <message>
        <source>Таблицы (*.csv *.tsv *.txt);;Все файлы (*)</source>
        <translation>Tables (*.csv *.tsv *.txt);;All files (*)</translation>
    </message>
    <message>
        <source>Таблица узлов не найдена: в тексте нет ни одной строки с числами.</source>
        <translation>No node table found: the text has no line of numbers.</translation>
    </message>
    <message>
        <source>Строки %1 и %2 разной длины.</source>
        <translation>Lines %1 and %2 differ in length.</translation>
    </message>
    <message>
        <source>Слишком много столбцов. Таблица узлов — это одна или две строки (x, затем y) либо один или два столбца (x и y).</source>
        <translation>Too many columns. A node table is one or two rows (x, then y) or one or two columns (x and y).</translation>
    </message>
    <message>
        <source>Узлов в таблице: %1. Их должно быть от 2 до 50.</source>
        <translation>The table has %1 nodes; it must have from 2 to 50.</translation>
    </message>
    <message>
        <source>В файле результатов нет таблицы узлов.</source>
        <translation>The result file holds no node table.</translation>
    </message>
    <message>
        <source>Не удалось прочитать файл «%1»: %2.</source>
        <translation>Could not read the file “%1”: %2.</translation>
    </message>
    <message>
        <source>такого файла нет</source>
        <translation>there is no such file</translation>
    </message>
    <message>
        <source>нет доступа</source>
        <translation>access denied</translation>
    </message>
    <message>
        <source>это папка</source>
        <translation>it is a folder</translation>
    </message>
    <message>
        <source>это не обычный файл</source>
        <translation>it is not a regular file</translation>
    </message>
    <message>
        <source>это зацикленная ссылка</source>
        <translation>it is a link that loops</translation>
    </message>
    <message>
        <source>ошибка ввода-вывода %1</source>
        <translation>input/output error %1</translation>
    </message>
    <message>
        <source>Файл «%1» слишком велик для таблицы узлов: больше 1 МБ.</source>
        <translation>The file “%1” is too large for a node table: over 1 MB.</translation>
    </message>
    <message>
        <source>Файл «%1» не текстовый.</source>
        <translation>The file “%1” is not a text file.</translation>
    </message>
</context>
<context>
    <name>tabulon::plot_texts</name>
    <message>
        <source>Построить график</source>
        <translation>Draw the plot</translation>
    </message>
    <message>
        <source>График</source>
        <translation>Plot</translation>
    </message>
    <message>
        <source>Нажмите «Вычислить», чтобы построить многочлен.</source>
        <translation>Press “Compute” to build the polynomial.</translation>
    </message>
    <message>
        <source>График не построен: узлы или значения слишком велики или слишком близки друг к другу, чтобы их нарисовать.</source>
        <translation>No plot: the nodes or values are too large or too close to each other to be drawn.</translation>
    </message>
    <message>
        <source>f не нарисована там, где её полюсы лежат чаще точек графика</source>
        <translation>f is not drawn where its poles lie closer together than the plot’s points</translation>
    </message>
    <message>
        <source>Сравнить с узлами Чебышёва</source>
        <translation>Compare with Chebyshev nodes</translation>
    </message>
    <message>
        <source>|f − P| в логарифмическом масштабе</source>
        <translation>|f − P| on a logarithmic scale</translation>
    </message>
    <message>
        <source>Многочлен Лагранжа</source>
        <translation>Lagrange polynomial</translation>
    </message>
    <message>
        <source>Многочлен по степеням х</source>
        <translation>Polynomial in powers of x</translation>
    </message>
    <message>
        <source>Многочлен Ньютона</source>
        <translation>Newton polynomial</translation>
    </message>
    <message>
        <source>равноотстоящий узел</source>
        <translation>equally spaced nodes</translation>
    </message>
    <message>
        <source>равноотстоящих узла</source>
        <translation>equally spaced nodes</translation>
    </message>
    <message>
        <source>равноотстоящих узлов</source>
        <translation>equally spaced nodes</translation>
    </message>
    <message>
        <source>узел Чебышёва</source>
        <translation>Chebyshev nodes</translation>
    </message>
    <message>
        <source>узла Чебышёва</source>
        <translation>Chebyshev nodes</translation>
    </message>
    <message>
        <source>узлов Чебышёва</source>
        <translation>Chebyshev nodes</translation>
    </message>
    <message>
        <source>узел</source>
        <translation>nodes</translation>
    </message>
    <message>
        <source>узла</source>
        <translation>nodes</translation>
    </message>
    <message>
        <source>узлов</source>
        <translation>nodes</translation>
    </message>
    <message>
        <source>%1 на %2</source>
        <translation>%1 on %2</translation>
    </message>
    <message>
        <source>Погрешность интерполирования</source>
        <translation>Interpolation error</translation>
    </message>
    <message>
        <source>f(x) = tg²(1,5x) + 1/√x</source>
        <translation>f(x) = tan²(1,5x) + 1/√x</translation>
    </message>
    <message>
        <source>P(x) Лагранжа</source>
        <translation>Lagrange P(x)</translation>
    </message>
    <message>
        <source>P(x) по степеням х</source>
        <translation>P(x) in powers of x</translation>
    </message>
    <message>
        <source>P(x) Ньютона</source>
        <translation>Newton P(x)</translation>
    </message>
    <message>
        <source>узлы</source>
        <translation>nodes</translation>
    </message>
    <message>
        <source>P(x) по узлам Чебышёва (барицентрическая формула)</source>
        <translation>P(x) on Chebyshev nodes (barycentric formula)</translation>
    </message>
    <message>
        <source>узлы Чебышёва</source>
        <translation>Chebyshev nodes</translation>
    </message>
    <message>
        <source>f − P, узлы Чебышёва</source>
        <translation>f − P, Chebyshev nodes</translation>
    </message>
    <message>
        <source>|f − P|, узлы Чебышёва</source>
        <translation>|f − P|, Chebyshev nodes</translation>
    </message>
    <message>
        <source>max |f − P| = %1 на %2</source>
        <translation>max |f − P| = %1 on %2</translation>
    </message>
    <message>
        <source>по узлам Чебышёва: max |f − P| = %1</source>
        <translation>on Chebyshev nodes: max |f − P| = %1</translation>
    </message>
    <message>
        <source>f не ограничена на %2: max |f − P| = ∞</source>
        <translation>f is unbounded on %2: max |f − P| = ∞</translation>
    </message>
    <message>
        <source>узлы Чебышёва: f не определена в узле %1</source>
        <translation>Chebyshev nodes: f is not defined at the node %1</translation>
    </message>
    <message>
        <source>оценка: </source>
        <translation>estimate: </translation>
    </message>
    <message>
        <source>Внизу:</source>
        <translation>Below:</translation>
    </message>
    <message>
        <source>погрешность f − P</source>
        <translation>error f − P</translation>
    </message>
    <message>
        <source>функция Лебега λ(x)</source>
        <translation>Lebesgue function λ(x)</translation>
    </message>
    <message>
        <source>узловой многочлен ω(x)</source>
        <translation>node polynomial ω(x)</translation>
    </message>
    <message>
        <source>λ(x) в логарифмическом масштабе</source>
        <translation>λ(x) on a logarithmic scale</translation>
    </message>
    <message>
        <source>|ω(x)| в логарифмическом масштабе</source>
        <translation>|ω(x)| on a logarithmic scale</translation>
    </message>
    <message>
        <source>Вид:</source>
        <translation>View:</translation>
    </message>
    <message>
        <source>Узлов N:</source>
        <translation>Nodes N:</translation>
    </message>
    <message>
        <source>график</source>
        <translation>plot</translation>
    </message>
    <message>
        <source>погрешность в зависимости от N</source>
        <translation>error against N</translation>
    </message>
    <message>
        <source>Кубический сплайн</source>
        <translation>Cubic spline</translation>
    </message>
    <message>
        <source>Ломаная</source>
        <translation>Broken line</translation>
    </message>
    <message>
        <source>Функция Лебега λ(x) = Σ|l_i(x)|</source>
        <translation>Lebesgue function λ(x) = Σ|l_i(x)|</translation>
    </message>
    <message>
        <source>Узловой многочлен ω(x) = (x − x_1)…(x − x_N)</source>
        <translation>Node polynomial ω(x) = (x − x_1)…(x − x_N)</translation>
    </message>
    <message>
        <source>λ(x), узлы Чебышёва</source>
        <translation>λ(x), Chebyshev nodes</translation>
    </message>
    <message>
        <source>ω(x), узлы Чебышёва</source>
        <translation>ω(x), Chebyshev nodes</translation>
    </message>
    <message>
        <source>|ω(x)|, узлы Чебышёва</source>
        <translation>|ω(x)|, Chebyshev nodes</translation>
    </message>
    <message>
        <source>S(x): естественный кубический сплайн</source>
        <translation>S(x): natural cubic spline</translation>
    </message>
    <message>
        <source>ломаная</source>
        <translation>broken line</translation>
    </message>
    <message>
        <source>Λ = max λ(x) = %1 на %2</source>
        <translation>Λ = max λ(x) = %1 on %2</translation>
    </message>
    <message>
        <source>по узлам Чебышёва: Λ = %1</source>
        <translation>on Chebyshev nodes: Λ = %1</translation>
    </message>
    <message>
        <source>max |ω(x)| = %1 на %2</source>
        <translation>max |ω(x)| = %1 on %2</translation>
    </message>
    <message>
        <source>по узлам Чебышёва: max |ω(x)| = %1</source>
        <translation>on Chebyshev nodes: max |ω(x)| = %1</translation>
    </message>
    <message>
        <source>сплайн: max |f − S| = %1</source>
        <translation>spline: max |f − S| = %1</translation>
    </message>
    <message>
        <source>ломаная: max |f − S| = %1</source>
        <translation>broken line: max |f − S| = %1</translation>
    </message>
    <message>
        <source>узлы Чебышёва: f не определена в их узле</source>
        <translation>Chebyshev nodes: f is not defined at one of them</translation>
    </message>
    <message>
        <source>Погрешность max |f − P| на %1 в зависимости от числа узлов N</source>
        <translation>Error max |f − P| on %1 against the number of nodes N</translation>
    </message>
    <message>
        <source>P по барицентрической формуле: это погрешность самого многочлена,
а не ошибки округления его записи по степеням</source>
        <translation>P by the barycentric formula: this is the error of the polynomial itself,
not the rounding errors of its form in powers of x</translation>
    </message>
    <message>
        <source>f не ограничена на %1: max |f − P| = ∞, кривые не нарисованы</source>
        <translation>f is unbounded on %1: max |f − P| = ∞, no curves are drawn</translation>
    </message>
    <message>
        <source>Погрешность в зависимости от N строится только для тестовой функции.</source>
        <translation>The error against N is drawn for a test function only.</translation>
    </message>
    <message>
        <source>равноотстоящие узлы</source>
        <translation>equally spaced nodes</translation>
    </message>
    <message>
        <source>N = %1: равноотстоящие узлы %2, узлы Чебышёва %3</source>
        <translation>N = %1: equally spaced nodes %2, Chebyshev nodes %3</translation>
    </message>
    <message>
        <source>N;max|f-P| равноотстоящие;max|f-P| Чебышёва</source>
        <translation>N;max|f-P| equally spaced;max|f-P| Chebyshev</translation>
    </message>
    <message>
        <source>P по узлам Чебышёва = %1</source>
        <translation>P on Chebyshev nodes = %1</translation>
    </message>
    <message>
        <source>не определена</source>
        <translation>not defined</translation>
    </message>
    <message>
        <source>;P Чебышёва;f-P Чебышёва</source>
        <translation>;P Chebyshev;f-P Chebyshev</translation>
    </message>
    <message>
        <source>Рисунок не записан: %1.</source>
        <translation>The picture was not written: %1.</translation>
    </message>
</context>
<context>
    <name>tabulon::shell::ErrorWindow</name>
    <message>
        <source>Ошибка</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>ОК</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>tabulon::shell::TForm1</name>
    <message>
        <source>Файл</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Ввод количества точек</source>
        <translation>Number of points</translation>
    </message>
    <message>
        <source>Вычислить значение ИМ в точке</source>
        <translation>Value of the polynomial at a point</translation>
    </message>
    <message>
        <source>Сохранить результат в файл</source>
        <translation>Save the result to a file</translation>
    </message>
    <message>
        <source>Выход</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Задача</source>
        <translation>Task</translation>
    </message>
    <message>
        <source>Интерполирование функции</source>
        <translation>Interpolate a function</translation>
    </message>
    <message>
        <source>Интерполирование таблицы</source>
        <translation>Interpolate a table</translation>
    </message>
    <message>
        <source>Помощь</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Описание работы с программой</source>
        <translation>How to use the program</translation>
    </message>
    <message>
        <source>Введите количество точек:</source>
        <translation>Enter the number of points:</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Узлы интерполирования:</source>
        <translation>Interpolation nodes:</translation>
    </message>
    <message>
        <source>Вид многочлена:</source>
        <translation>Form of the polynomial:</translation>
    </message>
    <message>
        <source>Лагранжа</source>
        <translation>Lagrange</translation>
    </message>
    <message>
        <source>по степеням х</source>
        <translation>powers of x</translation>
    </message>
    <message>
        <source>Ньютона</source>
        <translation>Newton</translation>
    </message>
    <message>
        <source>Вычислить</source>
        <translation>Compute</translation>
    </message>
    <message>
        <source>Очистить таблицу</source>
        <translation>Clear the table</translation>
    </message>
    <message>
        <source>Сохранить как</source>
        <translation>Save as</translation>
    </message>
</context>
<context>
    <name>tabulon::shell::TForm11</name>
    <message>
        <source>Описание работы с программой</source>
        <translation>Tabulon: how to use the program</translation>
    </message>
    <message>
        <source>HTML/Программа.html</source>
        <extracomment>The manual&apos;s file below the program&apos;s folder: the manual in this language.</extracomment>
        <translation>HTML/Программа-en.html</translation>
    </message>
</context>
<context>
    <name>tabulon::shell::TForm13</name>
    <message>
        <source>Выбор функции</source>
        <translation>Choose a function</translation>
    </message>
    <message>
        <source>Выберите функцию, для которой надо</source>
        <translation>Choose the function for which</translation>
    </message>
    <message>
        <source>построить интерполяционный многочлен: </source>
        <translation>to build the interpolation polynomial: </translation>
    </message>
    <message>
        <source>ОК</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>tabulon::shell::TForm14</name>
    <message>
        <source>Вычисление значения ИМ в точке</source>
        <translation>Value of the polynomial at a point</translation>
    </message>
    <message>
        <source>Введите точку, в которой следует</source>
        <translation>Enter the point at which</translation>
    </message>
    <message>
        <source>вычислить значение ИМ:</source>
        <translation>to compute the polynomial:</translation>
    </message>
    <message>
        <source>Вычислить</source>
        <translation>Compute</translation>
    </message>
</context>
<context>
    <name>tabulon::solution::texts</name>
    <message>
        <source>Сохранить решение…</source>
        <translation>Save solution…</translation>
    </message>
    <message>
        <source>Сохранить решение</source>
        <translation>Save solution</translation>
    </message>
    <message>
        <source>Документ LaTeX (*.tex)</source>
        <translation>LaTeX document (*.tex)</translation>
    </message>
    <message>
        <source>решение.tex</source>
        <translation>solution.tex</translation>
    </message>
    <message>
        <source>Копировать многочлен как</source>
        <translation>Copy the polynomial as</translation>
    </message>
    <message>
        <source>ASCII (таблицы, калькуляторы)</source>
        <translation>ASCII (spreadsheets, calculators)</translation>
    </message>
    <message>
        <source>Решение не составлено: «%1» в таблице узлов — не конечная десятичная дробь или слишком длинное число.</source>
        <translation>No solution written: “%1” in the node table is not a terminating decimal fraction, or is too long a number.</translation>
    </message>
    <message>
        <source>Решение не составлено: в таблице узлов два узла записаны одним и тем же числом «%1».</source>
        <translation>No solution written: two nodes of the node table are the same number “%1”.</translation>
    </message>
    <message>
        <source>Решение не составлено: точные дроби получаются длиннее 2000 цифр. Уменьшите число узлов или число знаков в них.</source>
        <translation>No solution written: the exact fractions grow longer than 2000 digits. Use fewer nodes or fewer digits in them.</translation>
    </message>
    <message>
        <source>Решение не составлено: документ получается больше %1 МБ. Уменьшите число узлов или число знаков в них.</source>
        <translation>No solution written: the document would be larger than %1 MB. Use fewer nodes or fewer digits in them.</translation>
    </message>
</context>
</TS>
