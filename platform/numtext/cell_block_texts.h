// The messages about a pasted or opened block of numbers that both
// programs give; "%1", "%2" stand for the parts filled in.
#pragma once

namespace numtext::blocktexts {

inline constexpr const char* kNotANumber = "Строка %1: «%2» — не число.";
inline constexpr const char* kEmptyCell = "Строка %1: пустая ячейка.";
inline constexpr const char* kPasteTooLarge = "Вставляемый текст слишком велик: больше 1 МБ.";

}  // namespace numtext::blocktexts
