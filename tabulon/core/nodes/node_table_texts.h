// The texts of the node-table tools: the grid window, pasting, copying and
// opening a table.  "%1", "%2", ... stand for the parts filled in by
// platform::fill().
#pragma once

namespace tabulon::nodetexts {

// Menu items.
inline constexpr const char* kGridItem = "Задать узлы…";
inline constexpr const char* kOpenItem = "Открыть таблицу…";
inline constexpr const char* kCopyItem = "Копировать";
inline constexpr const char* kPasteItem = "Вставить";
inline constexpr const char* kCopyLineItem = "Копировать многочлен одной строкой";
inline constexpr const char* kUndoItem = "Отменить";
inline constexpr const char* kRedoItem = "Повторить";
inline constexpr const char* kEditMenu = "Правка";  // the menu of both, last in the menu bar

// The grid window.
inline constexpr const char* kGridCaption = "Задать узлы";
inline constexpr const char* kFromLabel = "Начало отрезка a:";
inline constexpr const char* kToLabel = "Конец отрезка b:";
inline constexpr const char* kCountLabel = "Количество узлов N:";
inline constexpr const char* kSpacingGroup = "Узлы";
inline constexpr const char* kUniform = "равноотстоящие";
inline constexpr const char* kChebyshev = "Чебышёва";
inline constexpr const char* kFormulaLabel = "f(x) =";
inline constexpr const char* kFormulaHint = "необязательно: sin(x), 1/(1+25*x^2)";
inline constexpr const char* kOk = "OK";
inline constexpr const char* kCancel = "Отмена";

// The grid window's refusals.
inline constexpr const char* kFromNotNumber = "Начало отрезка a должно быть числом.";
inline constexpr const char* kToNotNumber = "Конец отрезка b должен быть числом.";
inline constexpr const char* kCountNotInteger = "Количество узлов N должно быть целым числом от 2 до 50.";
inline constexpr const char* kCountOutOfRange = "Количество узлов N должно быть от 2 до 50.";
inline constexpr const char* kIntervalOrder = "Начало отрезка a должно быть меньше его конца b.";
inline constexpr const char* kIntervalTooLong = "Отрезок слишком длинный: его узлы не записать числами.";
inline constexpr const char* kIntervalTooShort =
    "Отрезок слишком короткий: соседние узлы совпадают в 15 значащих цифрах.";

// The dialog of "Открыть таблицу…".
inline constexpr const char* kOpenCaption = "Открыть таблицу";
inline constexpr const char* kOpenFilter = "Таблицы (*.csv *.tsv *.txt);;Все файлы (*)";

// Reading a table (the messages about its cells are numtext's, shared
// with Weightcalc's paste).
inline constexpr const char* kNoTable = "Таблица узлов не найдена: в тексте нет ни одной строки с числами.";
inline constexpr const char* kUnevenRows = "Строки %1 и %2 разной длины.";
inline constexpr const char* kTooManyColumns =
    "Слишком много столбцов. Таблица узлов — это одна или две строки (x, затем y) "
    "либо один или два столбца (x и y).";
inline constexpr const char* kNodeCount = "Узлов в таблице: %1. Их должно быть от 2 до 50.";
inline constexpr const char* kResultFileNoTable = "В файле результатов нет таблицы узлов.";

// Reading a file.
inline constexpr const char* kFileUnreadable = "Не удалось прочитать файл «%1»: %2.";
inline constexpr const char* kNoSuchFile = "такого файла нет";
inline constexpr const char* kAccessDenied = "нет доступа";
inline constexpr const char* kIsFolder = "это папка";
inline constexpr const char* kNotRegular = "это не обычный файл";
inline constexpr const char* kLinkLoop = "это зацикленная ссылка";
inline constexpr const char* kIoError = "ошибка ввода-вывода %1";
inline constexpr const char* kFileTooLarge = "Файл «%1» слишком велик для таблицы узлов: больше 1 МБ.";
inline constexpr const char* kNotText = "Файл «%1» не текстовый.";

}  // namespace tabulon::nodetexts
