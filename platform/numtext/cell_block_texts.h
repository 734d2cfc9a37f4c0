// The messages about a pasted or opened block of numbers that both
// programs give; "%1", "%2" stand for the parts filled in.
#pragma once

#include <i18n/translate.h>

#include <string>

namespace numtext::blocktexts {

inline std::string tr(const char* text) { return platform::i18n::translate("numtext::blocktexts", text); }

inline constexpr const char* kNotANumber = TRANSLATABLE("numtext::blocktexts", "Строка %1: «%2» — не число.");
inline constexpr const char* kEmptyCell = TRANSLATABLE("numtext::blocktexts", "Строка %1: пустая ячейка.");
inline constexpr const char* kPasteTooLarge = TRANSLATABLE("numtext::blocktexts", "Вставляемый текст слишком велик: больше 1 МБ.");

}  // namespace numtext::blocktexts
