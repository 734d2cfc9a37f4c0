// The texts of the node-table tools: the grid window, pasting, copying and
// opening a table.  "%1", "%2", ... stand for the parts filled in by
// platform::fill().
#pragma once

#include <i18n/translate.h>

#include <string>

namespace tabulon::nodetexts {

// Every constant below is marked with this same context string, and is shown to the user through
// tr. Templates with %1, %2 are translated first and filled afterwards, as node_table.cpp does in
// fill(tr(kNodeCount), {count}).
inline std::string tr(const char* text) { return platform::i18n::translate("tabulon::nodetexts", text); }

// Menu items.
inline constexpr const char* kGridItem = TRANSLATABLE("tabulon::nodetexts", "Задать узлы…");
inline constexpr const char* kOpenItem = TRANSLATABLE("tabulon::nodetexts", "Открыть таблицу…");
inline constexpr const char* kCopyItem = TRANSLATABLE("tabulon::nodetexts", "Копировать");
inline constexpr const char* kPasteItem = TRANSLATABLE("tabulon::nodetexts", "Вставить");
inline constexpr const char* kCopyLineItem = TRANSLATABLE("tabulon::nodetexts", "Копировать многочлен одной строкой");
inline constexpr const char* kUndoItem = TRANSLATABLE("tabulon::nodetexts", "Отменить");
inline constexpr const char* kRedoItem = TRANSLATABLE("tabulon::nodetexts", "Повторить");
inline constexpr const char* kEditMenu = TRANSLATABLE("tabulon::nodetexts", "Правка");  // the menu of both, last in the menu bar

// The grid window.
inline constexpr const char* kGridCaption = TRANSLATABLE("tabulon::nodetexts", "Задать узлы");
inline constexpr const char* kFromLabel = TRANSLATABLE("tabulon::nodetexts", "Начало отрезка a:");
inline constexpr const char* kToLabel = TRANSLATABLE("tabulon::nodetexts", "Конец отрезка b:");
inline constexpr const char* kCountLabel = TRANSLATABLE("tabulon::nodetexts", "Количество узлов N:");
inline constexpr const char* kSpacingGroup = TRANSLATABLE("tabulon::nodetexts", "Узлы");
inline constexpr const char* kUniform = TRANSLATABLE("tabulon::nodetexts", "равноотстоящие");
inline constexpr const char* kChebyshev = TRANSLATABLE("tabulon::nodetexts", "Чебышёва");
// Unlike its neighbours, this literal is not marked TRANSLATABLE.
inline constexpr const char* kFormulaLabel = "f(x) =";
inline constexpr const char* kFormulaHint = TRANSLATABLE("tabulon::nodetexts", "необязательно: sin(x), 1/(1+25*x^2)");
inline constexpr const char* kOk = "OK";
inline constexpr const char* kCancel = TRANSLATABLE("tabulon::nodetexts", "Отмена");

// The grid window's refusals.
inline constexpr const char* kFromNotNumber = TRANSLATABLE("tabulon::nodetexts", "Начало отрезка a должно быть числом.");
inline constexpr const char* kToNotNumber = TRANSLATABLE("tabulon::nodetexts", "Конец отрезка b должен быть числом.");
// N gets two refusals: this one for text that is not an integer, the next for an integer outside
// 2..50. That range is the one generateGrid in node_grid.h documents.
inline constexpr const char* kCountNotInteger = TRANSLATABLE("tabulon::nodetexts", "Количество узлов N должно быть целым числом от 2 до 50.");
inline constexpr const char* kCountOutOfRange = TRANSLATABLE("tabulon::nodetexts", "Количество узлов N должно быть от 2 до 50.");
inline constexpr const char* kIntervalOrder = TRANSLATABLE("tabulon::nodetexts", "Начало отрезка a должно быть меньше его конца b.");
// Given when the nodes of the interval would not be finite numbers.
inline constexpr const char* kIntervalTooLong = TRANSLATABLE("tabulon::nodetexts", "Отрезок слишком длинный: его узлы не записать числами.");
// Given when two neighbouring node texts read as the same number.
inline constexpr const char* kIntervalTooShort =
    TRANSLATABLE("tabulon::nodetexts", "Отрезок слишком короткий: соседние узлы совпадают в 15 значащих цифрах.");

// The dialog of "Открыть таблицу…".
inline constexpr const char* kOpenCaption = TRANSLATABLE("tabulon::nodetexts", "Открыть таблицу");
// Two filters separated by ";;", each a label followed by its patterns in brackets.
inline constexpr const char* kOpenFilter = TRANSLATABLE("tabulon::nodetexts", "Таблицы (*.csv *.tsv *.txt);;Все файлы (*)");

// Reading a table (the messages about its cells are numtext's, shared
// with Weightcalc's paste).
inline constexpr const char* kNoTable = TRANSLATABLE("tabulon::nodetexts", "Таблица узлов не найдена: в тексте нет ни одной строки с числами.");
// tableOfBlock fills %1 with the line of the first row and %2 with the line of the first row whose
// cell count differs from it.
inline constexpr const char* kUnevenRows = TRANSLATABLE("tabulon::nodetexts", "Строки %1 и %2 разной длины.");
// Given only when the block has three or more rows and some row is wider than two cells.
inline constexpr const char* kTooManyColumns =
    TRANSLATABLE("tabulon::nodetexts", "Слишком много столбцов. Таблица узлов — это одна или две строки (x, затем y) "
    "либо один или два столбца (x и y).");
// countRefusal fills %1 with the count read. Both pasted blocks and result files pass through it.
inline constexpr const char* kNodeCount = TRANSLATABLE("tabulon::nodetexts", "Узлов в таблице: %1. Их должно быть от 2 до 50.");
// Given when the result-file heading is found but the next two lines lack the x and f(x) prefixes,
// or both lines hold no cells.
inline constexpr const char* kResultFileNoTable = TRANSLATABLE("tabulon::nodetexts", "В файле результатов нет таблицы узлов.");

// Reading a file.
inline constexpr const char* kFileUnreadable = TRANSLATABLE("tabulon::nodetexts", "Не удалось прочитать файл «%1»: %2.");
inline constexpr const char* kNoSuchFile = TRANSLATABLE("tabulon::nodetexts", "такого файла нет");
inline constexpr const char* kAccessDenied = TRANSLATABLE("tabulon::nodetexts", "нет доступа");
inline constexpr const char* kIsFolder = TRANSLATABLE("tabulon::nodetexts", "это папка");
inline constexpr const char* kNotRegular = TRANSLATABLE("tabulon::nodetexts", "это не обычный файл");
inline constexpr const char* kLinkLoop = TRANSLATABLE("tabulon::nodetexts", "это зацикленная ссылка");
// The fallback reason for any other FileReason, with %1 the numeric error of the failure.
inline constexpr const char* kIoError = TRANSLATABLE("tabulon::nodetexts", "ошибка ввода-вывода %1");
// A TooLarge failure skips kFileUnreadable and fills this message with the file name alone.
inline constexpr const char* kFileTooLarge = TRANSLATABLE("tabulon::nodetexts", "Файл «%1» слишком велик для таблицы узлов: больше 1 МБ.");
// Given when the bytes contain a zero byte and were not decoded as UTF-16.
inline constexpr const char* kNotText = TRANSLATABLE("tabulon::nodetexts", "Файл «%1» не текстовый.");

}  // namespace tabulon::nodetexts
