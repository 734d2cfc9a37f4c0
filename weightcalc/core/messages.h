// The texts of the calculator's own messages, and of the hint above the
// value grid (its lines joined by carriage returns).
#pragma once

namespace weightcalc::messages {

inline constexpr const char* kNotAllData = "Введены не все данные.";
inline constexpr const char* kIntervalOrder = "Начало отрезка должно быть меньше, чем его конец.";
inline constexpr const char* kOtherStep = "Задайте другой шаг.";
inline constexpr const char* kFractionalCount =
    "При заданном шаге получаем нецелое число отрезков.Введите другой шаг.";
inline constexpr const char* kCountAbove60 = "Введите количество точек не большее 60";
inline constexpr const char* kCountNotPositive = "Количество отрезков должно быть положительным.";
inline constexpr const char* kCountNotInteger = "Введите целое число отрезков.";
inline constexpr const char* kPointOutside = "Точка должна быть из отрезка.";
inline constexpr const char* kWeightsFirst =
    "Сначала вычислите коэффициенты Лагранжа: нажмите кнопку \"Вычислить\".";
inline constexpr const char* kHint =
    "Если необходимо вычислить значение ИМЛ для некоторой\r"
    "функции в заданной точке и для данной равномерной сетки,\r"
    "то введите значения этой функции в узлах сетки:";


// Copy and paste on the grids; "%1", "%2" stand for the parts filled in.
// The messages about the pasted cells are numtext's, shared with Tabulon.
inline constexpr const char* kCopyItem = "Копировать";
inline constexpr const char* kPasteItem = "Вставить";
inline constexpr const char* kPasteNoValues = "В тексте нет ни одного значения.";
inline constexpr const char* kPasteNotOneLine = "Вставить можно одну строку или один столбец значений.";
inline constexpr const char* kPasteTooMany = "Значений: %1, а ячеек от выбранной до конца таблицы: %2.";

}  // namespace weightcalc::messages
