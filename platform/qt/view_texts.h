// The texts of the "Вид" menu both programs share.
#pragma once

#include <i18n/translate.h>

#include <string>

namespace platform::view::texts {

inline std::string tr(const char* text) { return platform::i18n::translate("platform::view::texts", text); }

inline constexpr const char* kMenu = TRANSLATABLE("platform::view::texts", "Вид");
inline constexpr const char* kLarger = TRANSLATABLE("platform::view::texts", "Крупнее");
inline constexpr const char* kSmaller = TRANSLATABLE("platform::view::texts", "Мельче");
inline constexpr const char* kNormal = TRANSLATABLE("platform::view::texts", "Обычный размер");
// The scale in per cent ("%1"), and the same when the windows still show
// the scale the program started with.
inline constexpr const char* kScale = TRANSLATABLE("platform::view::texts", "Масштаб %1 %");
inline constexpr const char* kScaleAtNextStart =
    TRANSLATABLE("platform::view::texts", "Масштаб %1 % (окна — со следующего запуска)");

}  // namespace platform::view::texts
