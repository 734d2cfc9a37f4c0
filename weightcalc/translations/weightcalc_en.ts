<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru">
<context>
    <name>weightcalc::TForm1</name>
    <message>
        <source>Помощь</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Описание работы с программой</source>
        <translation>How to use the program</translation>
    </message>
    <message>
        <source>Введите:</source>
        <translation>Enter:</translation>
    </message>
    <message>
        <source>Начало отрезка (т.a):</source>
        <translation>Start of interval (a):</translation>
    </message>
    <message>
        <source>Конец отрезка (т.b):</source>
        <translation>End of interval (b):</translation>
    </message>
    <message>
        <source>Шаг сетки (h):</source>
        <translation>Grid step (h):</translation>
    </message>
    <message>
        <source>Количество частичных </source>
        <translation>Number of </translation>
    </message>
    <message>
        <source>отрезков (n):</source>
        <translation>subintervals (n):</translation>
    </message>
    <message>
        <source>Точку из отрезка, в которой </source>
        <translation>Point of the interval at which </translation>
    </message>
    <message>
        <source>следует вычислить</source>
        <translation>to compute</translation>
    </message>
    <message>
        <source>коэффициенты Лагранжа:</source>
        <translation>the Lagrange weights:</translation>
    </message>
    <message>
        <source>Коэффициенты Лагранжа:</source>
        <translation>Lagrange weights:</translation>
    </message>
    <message>
        <source>Вычислить</source>
        <translation>Compute</translation>
    </message>
    <message>
        <source>Вычислить значение ИМЛ</source>
        <translation>Compute the value</translation>
    </message>
    <message>
        <source>Рисунок: равномерная сетка на отрезке [a, b]</source>
        <translation>Picture: a uniform grid on the interval [a, b]</translation>
    </message>
    <message>
        <source>Отрезок от a = x0 до xn = b разбит узлами x0, x1, x2, …, xn на n частичных отрезков длины h.</source>
        <translation>The interval from a = x0 to xn = b is divided by the nodes x0, x1, x2, …, xn into n subintervals of length h.</translation>
    </message>
    <message>
        <source>Заданный шаг h даёт количество отрезков n, и наоборот.</source>
        <translation>A given step h fixes the number of subintervals n, and the other way round.</translation>
    </message>
    <message>
        <source>Количество частичных отрезков (n):</source>
        <translation>Number of subintervals (n):</translation>
    </message>
    <message>
        <source>Целое число от 1 до 60; шаг h вычисляется по нему.</source>
        <translation>A whole number from 1 to 60; the step h is computed from it.</translation>
    </message>
    <message>
        <source>Точка x, в которой вычисляются коэффициенты Лагранжа:</source>
        <translation>Point x at which the Lagrange weights are computed:</translation>
    </message>
    <message>
        <source>Точка должна лежать на отрезке [a, b].</source>
        <translation>The point must lie in the interval [a, b].</translation>
    </message>
    <message>
        <source>Вычисляет коэффициенты Лагранжа сетки в точке x.</source>
        <translation>Computes the Lagrange weights of the grid at the point x.</translation>
    </message>
    <message>
        <source>Вычисляет значение интерполяционного многочлена Лагранжа в точке x по введённым значениям функции.</source>
        <translation>Computes the value of the Lagrange interpolation polynomial at the point x from the function values typed in.</translation>
    </message>
    <message>
        <source>Коэффициенты Лагранжа</source>
        <translation>Lagrange weights</translation>
    </message>
    <message>
        <source>Строка 0: номера узлов; строка 1: коэффициенты Лагранжа.</source>
        <translation>Row 0: the node numbers; row 1: the Lagrange weights.</translation>
    </message>
    <message>
        <source>Значения функции в узлах сетки</source>
        <translation>Function values at the grid nodes</translation>
    </message>
    <message>
        <source>Строка 0: y0, y1, …, yn; в строку 1 вводятся значения функции в узлах, Tab переходит к следующей ячейке.</source>
        <translation>Row 0: y0, y1, …, yn; type the function values at the nodes into row 1; Tab moves to the next cell.</translation>
    </message>
    <message>
        <source>Значение интерполяционного многочлена</source>
        <translation>Value of the interpolation polynomial</translation>
    </message>
    <message>
        <source>пусто</source>
        <translation>empty</translation>
    </message>
    <message>
        <source>Заполните поля и нажмите «Вычислить» (F9).</source>
        <translation>Fill in the fields and press “Compute” (F9).</translation>
    </message>
</context>
<context>
    <name>weightcalc::TForm2</name>
    <message>
        <source>Form2</source>
        <extracomment>The caption of the manual&apos;s window.</extracomment>
        <translation>Weightcalc: how to use the program</translation>
    </message>
    <message>
        <source>Weighthelp.html</source>
        <extracomment>The file of the manual, beside the program: the manual in this language.</extracomment>
        <translation>Weighthelp-en.html</translation>
    </message>
</context>
<context>
    <name>weightcalc::cli</name>
    <message>
        <source>weightcalc-cli --a A --b B (--h H | --n N) --x X [--values &quot;Y0;Y1;...&quot;]
weightcalc-cli --version

Коэффициенты Лагранжа равномерной сетки на отрезке [a, b] в точке x.
Программа делает то же, что человек в только что открытом окне Weightcalc:
вводит a, b, затем шаг h или количество отрезков n, затем точку x, покидая
каждое поле, и нажимает &quot;Вычислить&quot;. С --values вводит значения функции
в узлах (через &quot;;&quot;) и нажимает &quot;Вычислить значение ИМЛ&quot;.
Числа пишутся с десятичной запятой; точка заменяется запятой, как в окне.

Вывод: строка 1 - номера узлов, строка 2 - коэффициенты (через табуляцию),
строка 3 (с --values) - значение, например L2(0,25)=1,5. Код выхода 0.
Если программа показала бы сообщение (или число не читается), его текст
выводится в поток ошибок, код выхода 1. Ошибка в командной строке: код 2.
Стандартный вывод не записан (например, диск полон): код 4.

The Lagrange weights of a uniform grid on [a, b] at the point x.
It does what a person does in a freshly opened Weightcalc window: enters a,
b, then the step h or the number of subintervals n, then the point x,
leaving each field, and presses &quot;Вычислить&quot;. With --values it types the
function values at the nodes (separated by &quot;;&quot;) and presses
&quot;Вычислить значение ИМЛ&quot;.
Numbers use the decimal comma; a point becomes a comma, as in the window.

Output: line 1 the node numbers, line 2 the weights (tab-separated),
line 3 (with --values) the value, for example L2(0,25)=1,5. Exit code 0.
Where the program would show a message (or a number does not read), its
text goes to standard error, exit code 1. A command-line error: exit code 2.
Standard output could not be written (for example, a full disk): exit code 4.
</source>
        <translation>weightcalc-cli [--lang en] --a A --b B (--h H | --n N) --x X [--values &quot;Y0;Y1;...&quot;]
weightcalc-cli --version

The Lagrange weights of a uniform grid on the interval [a, b] at the point x.
The program does what a person does in a Weightcalc window just opened: it
types a and b, then the step h or the number of subintervals n, then the
point x, leaving each field in turn, and presses &quot;Compute&quot;. With --values
it then types the function values at the nodes (separated by &quot;;&quot;) and
presses &quot;Compute the value&quot;.
Numbers are written with a decimal comma; a point is turned into a comma,
as in the window.

Output: line 1 the node numbers, line 2 the weights (separated by tabs),
line 3 (with --values) the value, for example L2(0,25)=1,5. Exit code 0.
Where the window would show a message (or a number does not read), the
message goes to standard error, exit code 1. A command-line error: exit
code 2. Standard output could not be written (a full disk, say): exit code 4.
--lang en writes the messages and this help in English; --lang ru, the
default, in Russian.
</translation>
    </message>
</context>
<context>
    <name>weightcalc::messages</name>
    <message>
        <source>Введены не все данные.</source>
        <translation>Not all data are entered.</translation>
    </message>
    <message>
        <source>Начало отрезка должно быть меньше, чем его конец.</source>
        <translation>The start of the interval must be less than its end.</translation>
    </message>
    <message>
        <source>Задайте другой шаг.</source>
        <translation>Give another step.</translation>
    </message>
    <message>
        <source>При заданном шаге получаем нецелое число отрезков.Введите другой шаг.</source>
        <translation>With this step the number of subintervals is not whole. Enter another step.</translation>
    </message>
    <message>
        <source>Введите количество точек не большее 60</source>
        <translation>Enter a number of subintervals not greater than 60</translation>
    </message>
    <message>
        <source>Количество отрезков должно быть положительным.</source>
        <translation>The number of subintervals must be positive.</translation>
    </message>
    <message>
        <source>Введите целое число отрезков.</source>
        <translation>Enter a whole number of subintervals.</translation>
    </message>
    <message>
        <source>Точка должна быть из отрезка.</source>
        <translation>The point must lie in the interval.</translation>
    </message>
    <message>
        <source>Сначала вычислите коэффициенты Лагранжа: нажмите кнопку &quot;Вычислить&quot;.</source>
        <translation>First compute the Lagrange weights: press the button &quot;Compute&quot;.</translation>
    </message>
    <message>
        <source>Если необходимо вычислить значение ИМЛ для некоторой<byte value="xd"/>функции в заданной точке и для данной равномерной сетки,<byte value="xd"/>то введите значения этой функции в узлах сетки:</source>
        <translation>To compute the value of the Lagrange interpolation polynomial<byte value="xd"/>of some function at this point on this uniform grid,<byte value="xd"/>type the values of the function at the grid nodes:</translation>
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
        <source>В тексте нет ни одного значения.</source>
        <translation>The text holds no value.</translation>
    </message>
    <message>
        <source>Вставить можно одну строку или один столбец значений.</source>
        <translation>Only one row or one column of values can be pasted.</translation>
    </message>
    <message>
        <source>Значений: %1, а ячеек от выбранной до конца таблицы: %2.</source>
        <translation>%1 values, but %2 cells from the selected one to the end of the table.</translation>
    </message>
    <message>
        <source>значение</source>
        <translation>value</translation>
    </message>
</context>
<context>
    <name>weightcalc::plot_texts</name>
    <message>
        <source>График</source>
        <translation>Plot</translation>
    </message>
    <message>
        <source>График базисных многочленов</source>
        <translation>Plot of the basis polynomials</translation>
    </message>
    <message>
        <source>Базисные многочлены Лагранжа</source>
        <translation>Lagrange basis polynomials</translation>
    </message>
    <message>
        <source>Нажмите «Вычислить», чтобы построить базисные многочлены сетки.</source>
        <translation>Press “Compute” to draw the basis polynomials of the grid.</translation>
    </message>
    <message>
        <source>высоты пересечений с прямой x = %1 — коэффициенты Лагранжа в таблице</source>
        <translation>the heights of their crossings with the line x = %1 are the Lagrange weights in the table</translation>
    </message>
    <message>
        <source>коэффициенты Лагранжа</source>
        <translation>Lagrange weights</translation>
    </message>
    <message>
        <source>узлы сетки</source>
        <translation>grid nodes</translation>
    </message>
    <message>
        <source>Базисные многочлены Лагранжа lᵢ(x) сетки из %1 на %2, h = %3</source>
        <translation>Lagrange basis polynomials lᵢ(x) of the grid of %1 on %2, h = %3</translation>
    </message>
    <message>
        <source>отрезка</source>
        <translation>subintervals</translation>
    </message>
    <message>
        <source>отрезков</source>
        <translation>subintervals</translation>
    </message>
</context>
</TS>
