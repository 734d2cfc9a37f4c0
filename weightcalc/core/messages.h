// The texts of the calculator's own messages, and of the hint above the
// value grid (its lines joined by carriage returns), marked for
// translation; tr() gives one in the chosen language.
#pragma once

#include <i18n/translate.h>

#include <string>

namespace weightcalc::messages {

inline std::string tr(const char* text) { return platform::i18n::translate("weightcalc::messages", text); }

inline constexpr const char* kNotAllData = TRANSLATABLE("weightcalc::messages", "Введены не все данные.");
inline constexpr const char* kIntervalOrder = TRANSLATABLE("weightcalc::messages", "Начало отрезка должно быть меньше, чем его конец.");
inline constexpr const char* kOtherStep = TRANSLATABLE("weightcalc::messages", "Задайте другой шаг.");
inline constexpr const char* kFractionalCount =
    TRANSLATABLE("weightcalc::messages", "При заданном шаге получаем нецелое число отрезков.Введите другой шаг.");
inline constexpr const char* kCountAbove60 = TRANSLATABLE("weightcalc::messages", "Введите количество точек не большее 60");
inline constexpr const char* kCountNotPositive = TRANSLATABLE("weightcalc::messages", "Количество отрезков должно быть положительным.");
inline constexpr const char* kCountNotInteger = TRANSLATABLE("weightcalc::messages", "Введите целое число отрезков.");
inline constexpr const char* kPointOutside = TRANSLATABLE("weightcalc::messages", "Точка должна быть из отрезка.");
inline constexpr const char* kWeightsFirst =
    TRANSLATABLE("weightcalc::messages", "Сначала вычислите коэффициенты Лагранжа: нажмите кнопку \"Вычислить\".");
// The caption the hint's label has before the hint replaces it; never shown.
inline constexpr const char* kHintAtStart = TRANSLATABLE("weightcalc::messages", "значение");
inline constexpr const char* kHint =
    TRANSLATABLE("weightcalc::messages", "Если необходимо вычислить значение ИМЛ для некоторой\r"
    "функции в заданной точке и для данной равномерной сетки,\r"
    "то введите значения этой функции в узлах сетки:");


// Copy and paste on the grids; "%1", "%2" stand for the parts filled in.
// The messages about the pasted cells are numtext's, shared with Tabulon.
inline constexpr const char* kCopyItem = TRANSLATABLE("weightcalc::messages", "Копировать");
inline constexpr const char* kPasteItem = TRANSLATABLE("weightcalc::messages", "Вставить");
inline constexpr const char* kPasteNoValues = TRANSLATABLE("weightcalc::messages", "В тексте нет ни одного значения.");
inline constexpr const char* kPasteNotOneLine = TRANSLATABLE("weightcalc::messages", "Вставить можно одну строку или один столбец значений.");
inline constexpr const char* kPasteTooMany = TRANSLATABLE("weightcalc::messages", "Значений: %1, а ячеек от выбранной до конца таблицы: %2.");

}  // namespace weightcalc::messages
