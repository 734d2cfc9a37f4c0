// The texts of Weightcalc's plot of the Lagrange basis polynomials.
#pragma once

namespace weightcalc::plot_texts {

inline constexpr const char* kMenu = "График";
inline constexpr const char* kMenuItem = "График базисных многочленов";
inline constexpr const char* kWindowTitle = "Базисные многочлены Лагранжа";
inline constexpr const char* kHint = "Нажмите «Вычислить», чтобы построить базисные многочлены сетки.";

// "%1" the sub-intervals ("6 отрезков"), "%2" the interval, "%3" h.
inline constexpr const char* kTitle = "Базисные многочлены Лагранжа lᵢ(x) сетки из %1 на %2, h = %3";
// The sub-intervals after "из" and their count: after 1, 21 … and after the others.
inline constexpr const char* kSubIntervalOne = "отрезка";
inline constexpr const char* kSubIntervalMany = "отрезков";
inline constexpr const char* kTitleLine2 = "высоты пересечений с прямой x = %1 — коэффициенты Лагранжа в таблице";
inline constexpr const char* kAxisX = "x";
inline constexpr const char* kAxisY = "lᵢ(x)";
inline constexpr const char* kPoint = "x = %1";
inline constexpr const char* kWeights = "коэффициенты Лагранжа";
inline constexpr const char* kNodes = "узлы сетки";

// The status line: "%1" x, "%2" the values l_0(x) ... joined.
inline constexpr const char* kPointer = "x = %1    %2";

}  // namespace weightcalc::plot_texts
