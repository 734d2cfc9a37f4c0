// The texts of Tabulon that the program writes as it runs: its messages,
// the lines of its two message windows, the headings of the polynomial,
// the captions that change with the result tables, the headings of the node
// table and the fixed lines of the result file.  Each text has its one source
// here; the windows, the core and tabulon-cli all use it, so they cannot
// disagree.  Captions that a control only carries from its creation stay
// with the control.  Lines of a multi-line caption are joined by "\r".
//
// The texts a user reads are marked for translation; tr() gives one in the
// chosen language.  The lines of the result file are not marked: the file
// is read back by the program ("Открыть таблицу…"), and a collection of
// results keeps one wording whatever language wrote it.
#pragma once

#include <i18n/translate.h>

#include <string>

namespace tabulon::messages {

inline std::string tr(const char* text) { return platform::i18n::translate("tabulon::messages", text); }

// A caption of the screen in the chosen language.  The screen keeps its
// captions as written, so that they follow a later change of language; a
// caption made of several texts (a toggle's word over a table's name) is
// translated whole where it is one text, else line by line from the top.
inline std::string shownCaption(const std::string& caption)
{
    std::string whole = tr(caption.c_str());
    if (whole != caption)
        return whole;
    const auto lineEnd = caption.find('\r');
    if (lineEnd == std::string::npos)
        return caption;
    return tr(caption.substr(0, lineEnd).c_str()) + "\r" + shownCaption(caption.substr(lineEnd + 1));
}

// ---- message boxes ----
inline constexpr const char* kNotAllData = TRANSLATABLE("tabulon::messages", "Введены не все данные.");
// The three wordings of "the abscissas must differ" are distinct texts:
// Compute's own check, the Lagrange form's, and the power and Newton forms'.
inline constexpr const char* kEqualAbscissas = TRANSLATABLE("tabulon::messages", "Введите различные знаечния аргументов.");
inline constexpr const char* kEqualLagrangeNodes = TRANSLATABLE("tabulon::messages", "Введите различные значения аргумента.");
inline constexpr const char* kEqualNodes = TRANSLATABLE("tabulon::messages", "Введите различные значения аргументов.");
inline constexpr const char* kNoPoint = TRANSLATABLE("tabulon::messages", "Введите значение точки.");
// The value window's "Вычислить" when no polynomial of the current data is shown.
inline constexpr const char* kNoPolynomial = TRANSLATABLE("tabulon::messages", "Сначала постройте многочлен: нажмите «Вычислить» в главном окне.");
inline constexpr const char* kEstimateOutsideDomain =
    TRANSLATABLE("tabulon::messages", "Оценку погрешности нельзя вычислить для этих узлов: расширенная сетка выходит из области определения функции.");
inline constexpr const char* kEstimateOverflow =
    TRANSLATABLE("tabulon::messages", "Оценку погрешности нельзя вычислить для этих узлов: разности расширенной таблицы "
    "выходят за пределы представимых чисел.");

// ---- the two message windows ("Ошибка"), line by line ----
struct WindowLines {
    const char* first;
    const char* second;
};
// An abscissa outside the test function's domain.
inline constexpr WindowLines kDomainWindow{TRANSLATABLE("tabulon::messages", "Введено значение аргумента,не входящее "),
                                           TRANSLATABLE("tabulon::messages", "в область определения фукции")};
// A node count outside 2..50.
inline constexpr WindowLines kCountWindow{TRANSLATABLE("tabulon::messages", "Введите положительное число,"),
                                          TRANSLATABLE("tabulon::messages", "не превышающее 50")};

// A window's text as one message in the chosen language, its lines joined by "\n".
inline std::string joined(WindowLines lines) { return tr(lines.first) + "\n" + tr(lines.second); }

// ---- the heading of the polynomial (Label2) ----
inline constexpr const char* kPolynomialHeading = TRANSLATABLE("tabulon::messages", "Интерполяционный многочлен");  // before a form is chosen
inline constexpr const char* kLagrangeHeading = TRANSLATABLE("tabulon::messages", "Интерполяционный многочлен Лагранжа:");
inline constexpr const char* kPowersHeading = TRANSLATABLE("tabulon::messages", "Интерполяционный многочлен по степеням х:");
inline constexpr const char* kNewtonHeading = TRANSLATABLE("tabulon::messages", "Интерполяционный многочлен Ньютона:");

// ---- the node table ----
inline constexpr const char* kAbscissaRow = "   X";
inline constexpr const char* kValueRow = "   Y";
inline constexpr const char* kFunctionValueRow = "F(x)";  // after a Compute in the function task
inline constexpr const char* kFormulaCaption = TRANSLATABLE("tabulon::messages", "Интерполируемая\rфункция:");

// ---- the start window: what to do first ----
inline constexpr const char* kStartHint = TRANSLATABLE("tabulon::messages", "Начните с меню «Задача»: функция или таблица.");

// ---- show/hide toggles of the result tables ----
inline constexpr const char* kShow = TRANSLATABLE("tabulon::messages", "Показать");
inline constexpr const char* kHide = TRANSLATABLE("tabulon::messages", "Убрать    ");  // the blanks cover the wider word beneath
inline constexpr const char* kHideUnderneath = TRANSLATABLE("tabulon::messages", "Убрать");  // the label under the toggle, never shown
inline constexpr const char* kFiniteDifferencesLine = TRANSLATABLE("tabulon::messages", "таблицу конечных");
inline constexpr const char* kDividedDifferencesLine = TRANSLATABLE("tabulon::messages", "таблицу разделённых");
inline constexpr const char* kDifferencesLine = TRANSLATABLE("tabulon::messages", "разностей");
inline constexpr const char* kExtendedTableLines = TRANSLATABLE("tabulon::messages", "расширенную таблицу\rконечных разностей");

// ---- the error estimate ----
inline constexpr const char* kEstimateCaption = TRANSLATABLE("tabulon::messages", "Приближенная оценка\rглобальной погрешности\rинтерполирования:");
inline constexpr const char* kErrorAtStart = "e=";
inline constexpr const char* kErrorPrefix = "e = ";  // after each Compute, and before the estimate

// ---- saving ----
inline constexpr const char* kSaveNameAfterCompute = "IM";

// ---- what a screen reader reads for controls without a caption of their own ----
inline constexpr const char* kEmptyCellName = TRANSLATABLE("tabulon::messages", "пусто");
inline constexpr const char* kDifferenceTableName = TRANSLATABLE("tabulon::messages", "Таблица разностей");
inline constexpr const char* kExtendedTableName = TRANSLATABLE("tabulon::messages", "Расширенная таблица конечных разностей");
inline constexpr const char* kEstimateName = TRANSLATABLE("tabulon::messages", "Оценка глобальной погрешности e");
inline constexpr const char* kFileTableHeading = "Интерполяционная таблица:";
inline constexpr const char* kFileLagrangeHeading = kLagrangeHeading;
inline constexpr const char* kFilePowersHeading = "Вид ИМ по степеням х:";
inline constexpr const char* kFileNewtonHeading = kNewtonHeading;
inline constexpr const char* kFileFiniteDifferences = "таблица конечных разностей:";
inline constexpr const char* kFileDividedDifferences = "таблица разделенных разностей:";

}  // namespace tabulon::messages
