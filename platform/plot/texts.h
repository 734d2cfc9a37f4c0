// The texts of the plot windows that both programs share: their buttons,
// the save dialogs and the file messages.  The programs' own plot texts
// (titles, legends, hints) are in each program's core.
#pragma once

#include <i18n/translate.h>

#include <string>

namespace platform::plot::texts {

// Looks a text up under the context "platform::plot::texts", the same string each TRANSLATABLE
// mark below names, so a constant of this file is found under the context it was marked in.
inline std::string tr(const char* text) { return platform::i18n::translate("platform::plot::texts", text); }

// The constants hold the untranslated Russian source texts, marked in this file's context, and
// tr() gives the shown form; these first ones label the plot window's controls.
inline constexpr const char* kResetView = TRANSLATABLE("platform::plot::texts", "Исходный вид");
// The same words the Panel::yAll comment of scene.h quotes for the show-everything range.
inline constexpr const char* kShowAll = TRANSLATABLE("platform::plot::texts", "Показать всё");
inline constexpr const char* kSavePicture = TRANSLATABLE("platform::plot::texts", "Сохранить рисунок…");
inline constexpr const char* kSaveData = TRANSLATABLE("platform::plot::texts", "Сохранить данные…");
inline constexpr const char* kLarger = TRANSLATABLE("platform::plot::texts", "Крупнее");
inline constexpr const char* kSmaller = TRANSLATABLE("platform::plot::texts", "Мельче");
// The tips name the shortcuts; the minus in "Ctrl+−" is the minus sign U+2212, not the ASCII
// hyphen.
inline constexpr const char* kLargerTip = TRANSLATABLE("platform::plot::texts", "Крупнее шрифты и линии (Ctrl++)");
inline constexpr const char* kSmallerTip = TRANSLATABLE("platform::plot::texts", "Мельче шрифты и линии (Ctrl+−)");
// One hint for the three mouse gestures, whose actions correspond to zoomed(), panned() and
// spanned() of scene.h.
inline constexpr const char* kNavigation =
    TRANSLATABLE("platform::plot::texts", "Колесо мыши — масштаб, перетаскивание — сдвиг, правая кнопка или Shift — увеличить выделенное");

inline constexpr const char* kPictureDialogTitle = TRANSLATABLE("platform::plot::texts", "Сохранить рисунок");
// A filter text ends in a file-dialog pattern in parentheses, "(*.png)"; a translation must keep
// that part, since file names are matched against it.
inline constexpr const char* kPictureFilterPng = TRANSLATABLE("platform::plot::texts", "Рисунок PNG (*.png)");
inline constexpr const char* kPictureFilterSvg = TRANSLATABLE("platform::plot::texts", "Рисунок SVG (*.svg)");
// The size of a picture: its dialog, the presets ("%1", "%2" the window's
// width and height) and the fields.
inline constexpr const char* kSizeDialogTitle = TRANSLATABLE("platform::plot::texts", "Размер рисунка");
// %1 and %2 become the window's width and height, joined by the multiplication sign.
inline constexpr const char* kSizeWindow = TRANSLATABLE("platform::plot::texts", "как окно: %1 × %2");
// Sizes are in pixels, within the bounds scene.h sets as kPictureMinWidth, kPictureMinHeight and
// kPictureMaxSide.
inline constexpr const char* kSizeWidth = TRANSLATABLE("platform::plot::texts", "Ширина, точек:");
inline constexpr const char* kSizeHeight = TRANSLATABLE("platform::plot::texts", "Высота, точек:");
inline constexpr const char* kSizePreset = TRANSLATABLE("platform::plot::texts", "Размер:");
inline constexpr const char* kSizeOther = TRANSLATABLE("platform::plot::texts", "другой");
inline constexpr const char* kDataDialogTitle = TRANSLATABLE("platform::plot::texts", "Сохранить данные");
inline constexpr const char* kDataFilter = TRANSLATABLE("platform::plot::texts", "Таблица CSV (*.csv)");

// "%1" is the file's name.
inline constexpr const char* kPictureSaved = TRANSLATABLE("platform::plot::texts", "Рисунок сохранён в файл «%1».");
// %1 again is the file's name.
inline constexpr const char* kDataSaved = TRANSLATABLE("platform::plot::texts", "Данные сохранены в файл «%1».");
inline constexpr const char* kPictureType = TRANSLATABLE("platform::plot::texts", "Рисунок сохраняется в файл PNG или SVG: укажите имя с расширением .png или .svg.");
inline constexpr const char* kPictureNotMade = TRANSLATABLE("platform::plot::texts", "Не удалось построить рисунок.");

// A file that could not be written: "%1" the name, "%2" the reason.
inline constexpr const char* kFileNotSaved = TRANSLATABLE("platform::plot::texts", "Файл «%1» не сохранён: %2.");
// The reasons take %2's place in kFileNotSaved; they start in lower case and end without a full
// stop, since that sentence ends with its own.
inline constexpr const char* kReasonAccess = TRANSLATABLE("platform::plot::texts", "нет прав на запись");
inline constexpr const char* kReasonNoFolder = TRANSLATABLE("platform::plot::texts", "нет такой папки");
inline constexpr const char* kReasonIsFolder = TRANSLATABLE("platform::plot::texts", "это папка");
inline constexpr const char* kReasonNotRegular = TRANSLATABLE("platform::plot::texts", "это не обычный файл");
inline constexpr const char* kReasonNoSpace = TRANSLATABLE("platform::plot::texts", "на диске нет места");
inline constexpr const char* kReasonReadOnly = TRANSLATABLE("platform::plot::texts", "диск доступен только для чтения");
inline constexpr const char* kReasonNameTooLong = TRANSLATABLE("platform::plot::texts", "слишком длинное имя");
inline constexpr const char* kReasonEmptyName = TRANSLATABLE("platform::plot::texts", "имя файла не задано");
inline constexpr const char* kReasonLinkLoop = TRANSLATABLE("platform::plot::texts", "это зацикленная ссылка");
// Its own %1 is filled first, with the error number, and the result then stands in for %2 of
// kFileNotSaved.
inline constexpr const char* kReasonOther = TRANSLATABLE("platform::plot::texts", "ошибка ввода-вывода (код %1)");  // %1: the system's error number

}  // namespace platform::plot::texts
