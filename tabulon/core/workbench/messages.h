// The texts of Tabulon that the program writes as it runs: its messages,
// the lines of its two message windows, the headings of the polynomial,
// the captions that change with the result tables, the headings of the node
// table and the fixed lines of the result file.  Each text has its one source
// here; the windows, the core and tabulon-cli all use it, so they cannot
// disagree.  Captions that a control only carries from its creation stay
// with the control.  Lines of a multi-line caption are joined by "\r".
#pragma once

#include <string>

namespace tabulon::messages {

// ---- message boxes ----
inline constexpr const char* kNotAllData = "Введены не все данные.";
// The three wordings of "the abscissas must differ" are distinct texts:
// Compute's own check, the Lagrange form's, and the power and Newton forms'.
inline constexpr const char* kEqualAbscissas = "Введите различные знаечния аргументов.";
inline constexpr const char* kEqualLagrangeNodes = "Введите различные значения аргумента.";
inline constexpr const char* kEqualNodes = "Введите различные значения аргументов.";
inline constexpr const char* kNoPoint = "Введите значение точки.";
// The value window's "Вычислить" when no polynomial of the current data is shown.
inline constexpr const char* kNoPolynomial = "Сначала постройте многочлен: нажмите «Вычислить» в главном окне.";
inline constexpr const char* kEstimateOutsideDomain =
    "Оценку погрешности нельзя вычислить для этих узлов: расширенная сетка выходит из области определения функции.";
inline constexpr const char* kEstimateOverflow =
    "Оценку погрешности нельзя вычислить для этих узлов: разности расширенной таблицы "
    "выходят за пределы представимых чисел.";

// ---- the two message windows ("Ошибка"), line by line ----
struct WindowLines {
    const char* first;
    const char* second;
};
// An abscissa outside the test function's domain.
inline constexpr WindowLines kDomainWindow{"Введено значение аргумента,не входящее ", "в область определения фукции"};
// A node count outside 2..50.
inline constexpr WindowLines kCountWindow{"Введите положительное число,", "не превышающее 50"};

// A window's text as one message, its lines joined by "\n".
inline std::string joined(WindowLines lines) { return std::string(lines.first) + "\n" + lines.second; }

// ---- the heading of the polynomial (Label2) ----
inline constexpr const char* kPolynomialHeading = "Интерполяционный многочлен";  // before a form is chosen
inline constexpr const char* kLagrangeHeading = "Интерполяционный многочлен Лагранжа:";
inline constexpr const char* kPowersHeading = "Интерполяционный многочлен по степеням х:";
inline constexpr const char* kNewtonHeading = "Интерполяционный многочлен Ньютона:";

// ---- the node table ----
inline constexpr const char* kAbscissaRow = "   X";
inline constexpr const char* kValueRow = "   Y";
inline constexpr const char* kFunctionValueRow = "F(x)";  // after a Compute in the function task
inline constexpr const char* kFormulaCaption = "Интерполируемая\rфункция:";

// ---- the start window: what to do first ----
inline constexpr const char* kStartHint = "Начните с меню «Задача»: функция или таблица.";

// ---- show/hide toggles of the result tables ----
inline constexpr const char* kShow = "Показать";
inline constexpr const char* kHide = "Убрать    ";  // the blanks cover the wider word beneath
inline constexpr const char* kHideUnderneath = "Убрать";  // the label under the toggle, never shown
inline constexpr const char* kFiniteDifferencesLine = "таблицу конечных";
inline constexpr const char* kDividedDifferencesLine = "таблицу разделённых";
inline constexpr const char* kDifferencesLine = "разностей";
inline constexpr const char* kExtendedTableLines = "расширенную таблицу\rконечных разностей";

// ---- the error estimate ----
inline constexpr const char* kEstimateCaption = "Приближенная оценка\rглобальной погрешности\rинтерполирования:";
inline constexpr const char* kErrorAtStart = "e=";
inline constexpr const char* kErrorPrefix = "e = ";  // after each Compute, and before the estimate

// ---- saving ----
inline constexpr const char* kSaveNameAfterCompute = "IM";

// ---- what a screen reader reads for controls without a caption of their own ----
inline constexpr const char* kEmptyCellName = "пусто";
inline constexpr const char* kDifferenceTableName = "Таблица разностей";
inline constexpr const char* kExtendedTableName = "Расширенная таблица конечных разностей";
inline constexpr const char* kEstimateName = "Оценка глобальной погрешности e";
inline constexpr const char* kFileTableHeading = "Интерполяционная таблица:";
inline constexpr const char* kFileLagrangeHeading = kLagrangeHeading;
inline constexpr const char* kFilePowersHeading = "Вид ИМ по степеням х:";
inline constexpr const char* kFileNewtonHeading = kNewtonHeading;
inline constexpr const char* kFileFiniteDifferences = "таблица конечных разностей:";
inline constexpr const char* kFileDividedDifferences = "таблица разделенных разностей:";

}  // namespace tabulon::messages
