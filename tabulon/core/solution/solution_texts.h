// The texts of the worked solution: the menu items, the messages, and every
// sentence of the LaTeX document.  "%1" and "%2" are filled in.  The
// document's sentences are LaTeX: what they hold in $...$ is a formula.
// The menu items and the messages are marked for translation; the document
// is written in Russian whatever language the program speaks.
#pragma once

#include <i18n/translate.h>

#include <array>
#include <string>

namespace tabulon::solution::texts {

// Uses the same context string as every TRANSLATABLE mark in this header; the two must stay
// identical for a lookup to find its marked string.
inline std::string tr(const char* text) { return platform::i18n::translate("tabulon::solution::texts", text); }

// ---- the window ----
inline constexpr const char* kSaveItem = TRANSLATABLE("tabulon::solution::texts", "Сохранить решение…");
inline constexpr const char* kSaveDialogTitle = TRANSLATABLE("tabulon::solution::texts", "Сохранить решение");
inline constexpr const char* kSaveFilter = TRANSLATABLE("tabulon::solution::texts", "Документ LaTeX (*.tex)");
// The default file name is marked for translation, like the other window strings.
inline constexpr const char* kSaveName = TRANSLATABLE("tabulon::solution::texts", "решение.tex");
inline constexpr const char* kCopyMenu = TRANSLATABLE("tabulon::solution::texts", "Копировать многочлен как");
// The LaTeX and Python item names are not marked: they are names of tools. The ASCII item carries
// an explanation and is marked.
inline constexpr const char* kCopyLatex = "LaTeX";
inline constexpr const char* kCopyPython = "Python";
inline constexpr const char* kCopyAscii = TRANSLATABLE("tabulon::solution::texts", "ASCII (таблицы, калькуляторы)");

// ---- messages ----
// "%1": the cell's text, at most 40 characters of it.
inline constexpr const char* kNotADecimal =
    TRANSLATABLE("tabulon::solution::texts", "Решение не составлено: «%1» в таблице узлов — не конечная десятичная дробь или слишком длинное число.");
// "%1" is the text of the later of two cells whose exact values are equal, so the two texts may
// differ, as with "0,5" and "0,50".
inline constexpr const char* kEqualNodes =
    TRANSLATABLE("tabulon::solution::texts", "Решение не составлено: в таблице узлов два узла записаны одним и тем же числом «%1».");
// The 2000-digit limit is stated only in the words of this message, which must be kept in step
// with the limit behind SolutionTooLarge.
inline constexpr const char* kTooLarge =
    TRANSLATABLE("tabulon::solution::texts", "Решение не составлено: точные дроби получаются длиннее 2000 цифр. Уменьшите число узлов или число знаков в них.");
// "%1" is a number of megabytes.
inline constexpr const char* kDocumentTooLarge =
    TRANSLATABLE("tabulon::solution::texts", "Решение не составлено: документ получается больше %1 МБ. Уменьшите число узлов или число знаков в них.");
// tabulon-cli: an unknown name after --format.
inline constexpr const char* kCliFormatOption = "--format: latex, python или/or ascii";

// ---- the document ----
inline constexpr const char* kTitle = "Построение интерполяционного многочлена";
inline constexpr const char* kFormLagrange = "в форме Лагранжа";
inline constexpr const char* kFormPowers = "по степеням $x$ (по правилу Крамера)";
// Each form phrase completes a phrase naming how the polynomial is built.
inline constexpr const char* kFormNewton = "в форме Ньютона";

// "%1": the number of nodes; for a function "%1" its formula and "%2" the number of nodes.
inline constexpr const char* kTaskTable =
    "\\textbf{Задача.} Построить интерполяционный многочлен $P(x)$ по таблице значений в $N = %1$ узлах.";
// "%1" is one of kFunctions and lands inside $...$, so it must be math-mode LaTeX without
// delimiters.
inline constexpr const char* kTaskFunction =
    "\\textbf{Задача.} Построить интерполяционный многочлен $P(x)$ для функции $%1$ по её значениям в $N = %2$ узлах.";
// "%1" is N − 1 itself, already computed.
inline constexpr const char* kDegree = "Степень многочлена не выше $N - 1 = %1$.";
// In math mode a bare comma is punctuation followed by a space; the braces in 0{,}1 make it a
// decimal comma.
inline constexpr const char* kExactNote =
    "Все вычисления выполнены точно, в обыкновенных дробях: десятичные числа таблицы — это точные дроби "
    "(например, $0{,}1 = \\frac{1}{10}$), и ничего не округляется.";
// Matches solutionInput, which writes each f value as its general number text, with at most 15
// significant digits, and then reads it as an exact decimal.
inline constexpr const char* kFunctionValuesNote =
    "Значения $f(x_i)$ вычислены программой и округлены до 15 значащих цифр; дальше эти десятичные числа "
    "считаются точными.";
// Applies to the Newton form, which sorts the nodes before writing them back into the table.
inline constexpr const char* kSortedNote = "Узлы расположены по возрастанию $x$, как их упорядочивает программа.";

inline constexpr const char* kDataSection = "Исходные данные";
// Column heads are formulas: y_i for a typed table, f(x_i) for a test function.
inline constexpr const char* kValuesHeadTable = "$y_i$";
inline constexpr const char* kValuesHeadFunction = "$f(x_i)$";

// The formulas of the five test functions.
inline constexpr std::array<const char*, 5> kFunctions = {
    "f(x) = \\dfrac{e^{x+1}}{(x-1)^{2}}", "f(x) = \\sqrt{\\dfrac{1}{x^{2}} + \\sin 5x}",
    "f(x) = \\operatorname{tg}^{2} 1{,}5x + \\dfrac{1}{\\sqrt{x}}", "f(x) = |x|", "f(x) = \\dfrac{1}{1 + 25x^{2}}"};

// -- the Lagrange form
inline constexpr const char* kLagrangeSection = "Многочлен Лагранжа";
// Backslashes are doubled for C++; "\n" separates the sentence from each display formula \[ ...
// \].
inline constexpr const char* kLagrangeMethod =
    "Многочлен ищется в виде\n"
    "\\[ P(x) = \\sum_{i=0}^{N-1} y_i\\, l_i(x), \\]\n"
    "где базисный многочлен $l_i$ равен $1$ в узле $x_i$ и $0$ в остальных узлах:\n"
    "\\[ l_i(x) = \\prod_{j \\ne i} \\frac{x - x_j}{x_i - x_j} = \\frac{1}{d_i} \\prod_{j \\ne i} (x - x_j), \\qquad "
    "d_i = \\prod_{j \\ne i} (x_i - x_j). \\]";
inline constexpr const char* kLagrangeBasis = "Базисные многочлены";
inline constexpr const char* kLagrangeSum = "Многочлен";

// -- the Newton form
inline constexpr const char* kNewtonSection = "Многочлен Ньютона";
inline constexpr const char* kNewtonMethod =
    "Многочлен ищется в виде\n"
    "\\[ P(x) = f[x_0] + f[x_0, x_1](x - x_0) + \\ldots + f[x_0, \\ldots, x_{N-1}](x - x_0) \\cdots (x - x_{N-2}), \\]\n"
    "где $f[x_i] = y_i$, а разделённые разности высших порядков находятся одна из другой:\n"
    "\\[ f[x_i, \\ldots, x_{i+k}] = \\frac{f[x_{i+1}, \\ldots, x_{i+k}] - f[x_i, \\ldots, x_{i+k-1}]}{x_{i+k} - x_i}. \\]";
// "%1": the step h.
inline constexpr const char* kUniformNote =
    "Узлы равноотстоящие с шагом $h = %1$, поэтому $f[x_0, \\ldots, x_k] = \\dfrac{\\Delta^k y_0}{k!\\, h^k}$.";
// Holds only when the window's Newton form used finite differences, as
// SolutionInput::windowUniformGrid records.
inline constexpr const char* kUniformInProgram = "Так, через конечные разности, коэффициенты вычисляет и программа.";
inline constexpr const char* kDifferences = "Разделённые разности";
// "%1" is the order of the differences listed after it.
inline constexpr const char* kOrder = "Порядок %1:";  // "%1": the order
inline constexpr const char* kDifferenceTable = "Таблица разделённых разностей";
inline constexpr const char* kOrderColumn = "порядок %1";
inline constexpr const char* kNewtonSum = "Многочлен";

// -- the form in powers of x
inline constexpr const char* kPowersSection = "Коэффициенты по правилу Крамера";
// Ends without a full stop: the system of equations follows as the sentence's end.
inline constexpr const char* kPowersMethod =
    "Коэффициенты многочлена\n"
    "\\[ P(x) = a_0 + a_1 x + \\ldots + a_{N-1} x^{N-1} \\]\n"
    "находятся из условий $P(x_i) = y_i$, то есть из системы линейных уравнений";
// Δ_k is the system's determinant with the column of a_k replaced by the right-hand sides.
inline constexpr const char* kCramerRule =
    "По правилу Крамера $a_k = \\dfrac{\\Delta_k}{\\Delta}$, где $\\Delta$ — определитель системы, а $\\Delta_k$ — "
    "определитель, в котором столбец при $a_k$ заменён столбцом правых частей.";
inline constexpr const char* kDeterminants = "Определители";
// Stands in the document where a determinant's matrix would not fit.
inline constexpr const char* kMatrixTooWide = "Матрица этого определителя слишком широка, чтобы выписать её здесь.";
inline constexpr const char* kCoefficients = "Коэффициенты";

// -- every form
inline constexpr const char* kExpandedSection = "Многочлен по степеням $x$";
inline constexpr const char* kExpanded = "Раскрыв скобки и приведя подобные, получаем";
inline constexpr const char* kPowersResult = "Итак,";
// 15 significant digits, the same precision as texApproximation.
inline constexpr const char* kApproximately = "или приближённо, с 15 значащими цифрами,";
// Ends with a comma; the values at the nodes follow.
inline constexpr const char* kCheck = "Проверка: многочлен принимает в узлах заданные значения,";

inline constexpr const char* kPointSection = "Значение в точке";
// "%1" is the point as a formula.
inline constexpr const char* kPointExact = "Точное значение многочлена в точке $x = %1$:";
inline constexpr const char* kPointWindow = "В окне программы:";
// Says that the window's value, computed in floating point, differs from the exact value rounded
// to 15 significant digits.
inline constexpr const char* kPointDiffers =
    "Программа вычисляет значение в числах с плавающей точкой, и её результат отличается от точного значения, "
    "округлённого до 15 значащих цифр.";

inline constexpr const char* kEstimateSection = "Оценка погрешности интерполирования";
// Describes how the program estimates the error; the number the window shows follows the closing
// colon.
inline constexpr const char* kEstimate =
    "Программа оценивает глобальную погрешность приближённо: $e = K_N \\max_i |\\Delta^N y_i|$, где $K_N$ — "
    "постоянная, зависящая от числа узлов, а конечные разности порядка $N$ взяты из расширенной таблицы "
    "(сетка с тем же шагом, дополненная четырьмя точками) и вычислены в числах с плавающей точкой. "
    "Получено (как в окне программы):";

inline constexpr const char* kWindowSection = "Сравнение с окном программы";
inline constexpr const char* kWindowText = "Многочлен в окне программы:";
// Describes an empty memo line: every coefficient is zero.
inline constexpr const char* kWindowEmpty = "пустая строка: все коэффициенты равны нулю";
// The sentences kWindowAgrees, kWindowRounded and kWindowDiffers correspond to Agreement::Exact,
// Rounded and Different.
inline constexpr const char* kWindowAgrees = "Коэффициенты в окне программы совпадают с точными.";
inline constexpr const char* kWindowRounded =
    "В окне программы часть коэффициентов записана десятичными дробями, округлёнными до 15 значащих цифр; "
    "здесь они записаны точно.";
inline constexpr const char* kWindowDiffers =
    "Программа считает в числах с плавающей точкой, поэтому часть коэффициентов в её окне отличается "
    "от точных; ниже оба значения.";
// Column heads of the table that puts each window coefficient beside its exact value.
inline constexpr const char* kCoefficientHead = "Коэффициент";
inline constexpr const char* kWindowHead = "В окне программы";
inline constexpr const char* kExactHead = "Точно";

}  // namespace tabulon::solution::texts
