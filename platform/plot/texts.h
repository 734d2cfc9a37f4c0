// The texts of the plot windows that both programs share: their buttons,
// the save dialogs and the file messages.  The programs' own plot texts
// (titles, legends, hints) are in each program's core.
#pragma once

namespace platform::plot::texts {

inline constexpr const char* kResetView = "Исходный вид";
inline constexpr const char* kShowAll = "Показать всё";
inline constexpr const char* kSavePicture = "Сохранить рисунок…";
inline constexpr const char* kSaveData = "Сохранить данные…";
inline constexpr const char* kLarger = "Крупнее";
inline constexpr const char* kSmaller = "Мельче";
inline constexpr const char* kLargerTip = "Крупнее шрифты и линии (Ctrl++)";
inline constexpr const char* kSmallerTip = "Мельче шрифты и линии (Ctrl+−)";
inline constexpr const char* kNavigation =
    "Колесо мыши — масштаб, перетаскивание — сдвиг, правая кнопка или Shift — увеличить выделенное";

inline constexpr const char* kPictureDialogTitle = "Сохранить рисунок";
inline constexpr const char* kPictureFilterPng = "Рисунок PNG (*.png)";
inline constexpr const char* kPictureFilterSvg = "Рисунок SVG (*.svg)";
// The size of a picture: its dialog, the presets ("%1", "%2" the window's
// width and height) and the fields.
inline constexpr const char* kSizeDialogTitle = "Размер рисунка";
inline constexpr const char* kSizeWindow = "как окно: %1 × %2";
inline constexpr const char* kSizeWidth = "Ширина, точек:";
inline constexpr const char* kSizeHeight = "Высота, точек:";
inline constexpr const char* kSizePreset = "Размер:";
inline constexpr const char* kSizeOther = "другой";
inline constexpr const char* kDataDialogTitle = "Сохранить данные";
inline constexpr const char* kDataFilter = "Таблица CSV (*.csv)";

// "%1" is the file's name.
inline constexpr const char* kPictureSaved = "Рисунок сохранён в файл «%1».";
inline constexpr const char* kDataSaved = "Данные сохранены в файл «%1».";
inline constexpr const char* kPictureType = "Рисунок сохраняется в файл PNG или SVG: укажите имя с расширением .png или .svg.";
inline constexpr const char* kPictureNotMade = "Не удалось построить рисунок.";

// A file that could not be written: "%1" the name, "%2" the reason.
inline constexpr const char* kFileNotSaved = "Файл «%1» не сохранён: %2.";
inline constexpr const char* kReasonAccess = "нет прав на запись";
inline constexpr const char* kReasonNoFolder = "нет такой папки";
inline constexpr const char* kReasonIsFolder = "это папка";
inline constexpr const char* kReasonNotRegular = "это не обычный файл";
inline constexpr const char* kReasonNoSpace = "на диске нет места";
inline constexpr const char* kReasonReadOnly = "диск доступен только для чтения";
inline constexpr const char* kReasonNameTooLong = "слишком длинное имя";
inline constexpr const char* kReasonEmptyName = "имя файла не задано";
inline constexpr const char* kReasonLinkLoop = "это зацикленная ссылка";
inline constexpr const char* kReasonOther = "ошибка ввода-вывода (код %1)";  // %1: the system's error number

}  // namespace platform::plot::texts
