// The texts of Weightcalc's plot of the Lagrange basis polynomials, marked
// for translation; tr() gives one in the chosen language.
#pragma once

#include <i18n/translate.h>

#include <string>

namespace weightcalc::plot_texts {

inline std::string tr(const char* text) { return platform::i18n::translate("weightcalc::plot_texts", text); }

inline constexpr const char* kMenu = TRANSLATABLE("weightcalc::plot_texts", "График");
inline constexpr const char* kMenuItem = TRANSLATABLE("weightcalc::plot_texts", "График базисных многочленов");
inline constexpr const char* kWindowTitle = TRANSLATABLE("weightcalc::plot_texts", "Базисные многочлены Лагранжа");
inline constexpr const char* kHint = TRANSLATABLE("weightcalc::plot_texts", "Нажмите «Вычислить», чтобы построить базисные многочлены сетки.");

// "%1" the sub-intervals ("6 отрезков"), "%2" the interval, "%3" h.
inline constexpr const char* kTitle = TRANSLATABLE("weightcalc::plot_texts", "Базисные многочлены Лагранжа lᵢ(x) сетки из %1 на %2, h = %3");
// The sub-intervals after "из" and their count: after 1, 21 … and after the others.
inline constexpr const char* kSubIntervalOne = TRANSLATABLE("weightcalc::plot_texts", "отрезка");
inline constexpr const char* kSubIntervalMany = TRANSLATABLE("weightcalc::plot_texts", "отрезков");
inline constexpr const char* kTitleLine2 = TRANSLATABLE("weightcalc::plot_texts", "высоты пересечений с прямой x = %1 — коэффициенты Лагранжа в таблице");
inline constexpr const char* kAxisX = "x";
inline constexpr const char* kAxisY = "lᵢ(x)";
inline constexpr const char* kPoint = "x = %1";
inline constexpr const char* kWeights = TRANSLATABLE("weightcalc::plot_texts", "коэффициенты Лагранжа");
inline constexpr const char* kNodes = TRANSLATABLE("weightcalc::plot_texts", "узлы сетки");

// The status line: "%1" x, "%2" the values l_0(x) ... joined.
inline constexpr const char* kPointer = "x = %1    %2";

}  // namespace weightcalc::plot_texts
