// The texts of Tabulon's plot: the menu item, the window, its controls, the
// legends and titles, the readouts and the command line's plot messages.
// One source for the window, the command line and the tests; the texts a
// user reads are marked for translation (the command line's usage errors
// are written in both languages at once).
#pragma once

#include <i18n/translate.h>

#include <array>
#include <string>

namespace tabulon::plot_texts {

inline std::string tr(const char* text) { return platform::i18n::translate("tabulon::plot_texts", text); }

inline constexpr const char* kMenuItem = TRANSLATABLE("tabulon::plot_texts", "Построить график");
inline constexpr const char* kWindowTitle = TRANSLATABLE("tabulon::plot_texts", "График");
inline constexpr const char* kHint = TRANSLATABLE("tabulon::plot_texts", "Нажмите «Вычислить», чтобы построить многочлен.");
// In place of a plot whose numbers a picture cannot hold.
inline constexpr const char* kUndrawable =
    TRANSLATABLE("tabulon::plot_texts", "График не построен: узлы или значения слишком велики или слишком близки друг к другу, чтобы их нарисовать.");
// Under the title when f has poles closer together than the samples.
inline constexpr const char* kPolesTooDense = TRANSLATABLE("tabulon::plot_texts", "f не нарисована там, где её полюсы лежат чаще точек графика");

inline constexpr const char* kCompare = TRANSLATABLE("tabulon::plot_texts", "Сравнить с узлами Чебышёва");
inline constexpr const char* kLogError = TRANSLATABLE("tabulon::plot_texts", "|f − P| в логарифмическом масштабе");

// The upper title: "%1" the form, "%2" the nodes, as "Многочлен Лагранжа,
// 11 узлов Чебышёва на [-1; 1]".
inline constexpr const char* kTitle = "%1, %2";
inline constexpr const char* kTitleLagrange = TRANSLATABLE("tabulon::plot_texts", "Многочлен Лагранжа");
inline constexpr const char* kTitlePowers = TRANSLATABLE("tabulon::plot_texts", "Многочлен по степеням х");
inline constexpr const char* kTitleNewton = TRANSLATABLE("tabulon::plot_texts", "Многочлен Ньютона");
// The nodes after their count, in the forms after 1, after 2–4 and after 5.
inline constexpr const char* kUniformNodesCounted[] = {TRANSLATABLE("tabulon::plot_texts", "равноотстоящий узел"), TRANSLATABLE("tabulon::plot_texts", "равноотстоящих узла"), TRANSLATABLE("tabulon::plot_texts", "равноотстоящих узлов")};
inline constexpr const char* kChebyshevNodesCounted[] = {TRANSLATABLE("tabulon::plot_texts", "узел Чебышёва"), TRANSLATABLE("tabulon::plot_texts", "узла Чебышёва"), TRANSLATABLE("tabulon::plot_texts", "узлов Чебышёва")};
inline constexpr const char* kNodesCounted[] = {TRANSLATABLE("tabulon::plot_texts", "узел"), TRANSLATABLE("tabulon::plot_texts", "узла"), TRANSLATABLE("tabulon::plot_texts", "узлов")};
// "%1" the nodes, "%2" the interval.
inline constexpr const char* kNodesOn = TRANSLATABLE("tabulon::plot_texts", "%1 на %2");
inline constexpr const char* kErrorTitle = TRANSLATABLE("tabulon::plot_texts", "Погрешность интерполирования");
inline constexpr const char* kAxisX = "x";
inline constexpr const char* kAxisY = "y";
inline constexpr const char* kAxisError = "f − P";
inline constexpr const char* kAxisAbsError = "|f − P|";

// The formulas of the five test functions, as the legend shows them.
inline constexpr std::array<const char*, 5> kFunctions = {
    "f(x) = e^(x+1)/(x − 1)²", "f(x) = √(1/x² + sin 5x)", TRANSLATABLE("tabulon::plot_texts", "f(x) = tg²(1,5x) + 1/√x"), "f(x) = |x|",
    "f(x) = 1/(1 + 25x²)"};
// A typed formula's name in the legend, followed by the formula as typed.
inline constexpr const char* kTypedFunction = "f(x) = ";

// The polynomial of the form that was computed.
inline constexpr const char* kLagrange = TRANSLATABLE("tabulon::plot_texts", "P(x) Лагранжа");
inline constexpr const char* kPowers = TRANSLATABLE("tabulon::plot_texts", "P(x) по степеням х");
inline constexpr const char* kNewton = TRANSLATABLE("tabulon::plot_texts", "P(x) Ньютона");
inline constexpr const char* kNodes = TRANSLATABLE("tabulon::plot_texts", "узлы");
inline constexpr const char* kChebyshev = TRANSLATABLE("tabulon::plot_texts", "P(x) по узлам Чебышёва (барицентрическая формула)");
inline constexpr const char* kChebyshevNodes = TRANSLATABLE("tabulon::plot_texts", "узлы Чебышёва");
inline constexpr const char* kError = "f − P";
inline constexpr const char* kChebyshevError = TRANSLATABLE("tabulon::plot_texts", "f − P, узлы Чебышёва");
inline constexpr const char* kAbsError = "|f − P|";
inline constexpr const char* kChebyshevAbsError = TRANSLATABLE("tabulon::plot_texts", "|f − P|, узлы Чебышёва");

// Readouts: "%1" a number, "%2" the interval.
inline constexpr const char* kMaxError = TRANSLATABLE("tabulon::plot_texts", "max |f − P| = %1 на %2");
inline constexpr const char* kMaxErrorChebyshev = TRANSLATABLE("tabulon::plot_texts", "по узлам Чебышёва: max |f − P| = %1");
inline constexpr const char* kUnbounded = TRANSLATABLE("tabulon::plot_texts", "f не ограничена на %2: max |f − P| = ∞");
inline constexpr const char* kChebyshevUnavailable = TRANSLATABLE("tabulon::plot_texts", "узлы Чебышёва: f не определена в узле %1");
inline constexpr const char* kEstimate = TRANSLATABLE("tabulon::plot_texts", "оценка: ");  // followed by the main window's "e = …"

// What the lower panel shows, chosen in one list, and what the window shows.
inline constexpr const char* kLowerPanel = TRANSLATABLE("tabulon::plot_texts", "Внизу:");
inline constexpr const char* kPanelError = TRANSLATABLE("tabulon::plot_texts", "погрешность f − P");
inline constexpr const char* kPanelLebesgue = TRANSLATABLE("tabulon::plot_texts", "функция Лебега λ(x)");
inline constexpr const char* kPanelOmega = TRANSLATABLE("tabulon::plot_texts", "узловой многочлен ω(x)");
inline constexpr const char* kLogLebesgue = TRANSLATABLE("tabulon::plot_texts", "λ(x) в логарифмическом масштабе");
inline constexpr const char* kLogOmega = TRANSLATABLE("tabulon::plot_texts", "|ω(x)| в логарифмическом масштабе");
inline constexpr const char* kView = TRANSLATABLE("tabulon::plot_texts", "Вид:");
// The slider of the generated grid's count.
inline constexpr const char* kGridCount = TRANSLATABLE("tabulon::plot_texts", "Узлов N:");
inline constexpr const char* kViewPlot = TRANSLATABLE("tabulon::plot_texts", "график");
inline constexpr const char* kViewConvergence = TRANSLATABLE("tabulon::plot_texts", "погрешность в зависимости от N");
inline constexpr const char* kSplineBox = TRANSLATABLE("tabulon::plot_texts", "Кубический сплайн");
inline constexpr const char* kBrokenLineBox = TRANSLATABLE("tabulon::plot_texts", "Ломаная");

// The lower panel of the nodes: titles, axes, legends.
inline constexpr const char* kLebesgueTitle = TRANSLATABLE("tabulon::plot_texts", "Функция Лебега λ(x) = Σ|l_i(x)|");
inline constexpr const char* kOmegaTitle = TRANSLATABLE("tabulon::plot_texts", "Узловой многочлен ω(x) = (x − x_1)…(x − x_N)");
inline constexpr const char* kAxisLebesgue = "λ(x)";
inline constexpr const char* kAxisOmega = "ω(x)";
inline constexpr const char* kAxisAbsOmega = "|ω(x)|";
// An ω too large or too small for an axis is drawn divided by a power of ten: "%1" its exponent.
inline constexpr const char* kAxisOmegaScaled = "ω(x) · 10^(%1)";
inline constexpr const char* kAxisAbsOmegaScaled = "|ω(x)| · 10^(%1)";
inline constexpr const char* kLebesgueLegend = "λ(x)";
inline constexpr const char* kChebyshevLebesgueLegend = TRANSLATABLE("tabulon::plot_texts", "λ(x), узлы Чебышёва");
inline constexpr const char* kOmegaLegend = "ω(x)";
inline constexpr const char* kChebyshevOmegaLegend = TRANSLATABLE("tabulon::plot_texts", "ω(x), узлы Чебышёва");
inline constexpr const char* kAbsOmegaLegend = "|ω(x)|";
inline constexpr const char* kChebyshevAbsOmegaLegend = TRANSLATABLE("tabulon::plot_texts", "|ω(x)|, узлы Чебышёва");

// The piecewise curves through the same nodes.
inline constexpr const char* kSpline = TRANSLATABLE("tabulon::plot_texts", "S(x): естественный кубический сплайн");
inline constexpr const char* kBrokenLine = TRANSLATABLE("tabulon::plot_texts", "ломаная");

// Readouts of the window and of tabulon-cli --report: "%1" a number, "%2" the interval.
inline constexpr const char* kLebesgueReadout = TRANSLATABLE("tabulon::plot_texts", "Λ = max λ(x) = %1 на %2");
inline constexpr const char* kLebesgueReadoutChebyshev = TRANSLATABLE("tabulon::plot_texts", "по узлам Чебышёва: Λ = %1");
inline constexpr const char* kOmegaReadout = TRANSLATABLE("tabulon::plot_texts", "max |ω(x)| = %1 на %2");
inline constexpr const char* kOmegaReadoutChebyshev = TRANSLATABLE("tabulon::plot_texts", "по узлам Чебышёва: max |ω(x)| = %1");
inline constexpr const char* kSplineReadout = TRANSLATABLE("tabulon::plot_texts", "сплайн: max |f − S| = %1");
inline constexpr const char* kBrokenLineReadout = TRANSLATABLE("tabulon::plot_texts", "ломаная: max |f − S| = %1");
inline constexpr const char* kChebyshevUnavailableNodes = TRANSLATABLE("tabulon::plot_texts", "узлы Чебышёва: f не определена в их узле");

// The error against the number of nodes: "%1" the interval, "%2" the current N.
inline constexpr const char* kConvergenceTitle = TRANSLATABLE("tabulon::plot_texts", "Погрешность max |f − P| на %1 в зависимости от числа узлов N");
inline constexpr const char* kConvergenceCaption =
    TRANSLATABLE("tabulon::plot_texts", "P по барицентрической формуле: это погрешность самого многочлена,\nа не ошибки округления его записи по степеням");
inline constexpr const char* kConvergenceUnbounded = TRANSLATABLE("tabulon::plot_texts", "f не ограничена на %1: max |f − P| = ∞, кривые не нарисованы");
inline constexpr const char* kConvergenceTableOnly = TRANSLATABLE("tabulon::plot_texts", "Погрешность в зависимости от N строится только для тестовой функции.");
inline constexpr const char* kAxisN = "N";
inline constexpr const char* kAxisMaxError = "max |f − P|";
inline constexpr const char* kUniformNodes = TRANSLATABLE("tabulon::plot_texts", "равноотстоящие узлы");
inline constexpr const char* kChebyshevNodeSet = TRANSLATABLE("tabulon::plot_texts", "узлы Чебышёва");
inline constexpr const char* kCurrentN = "N = %1";
// Its status line ("%1" N, "%2" and "%3" the errors) and its data file.
inline constexpr const char* kConvergencePointer = TRANSLATABLE("tabulon::plot_texts", "N = %1: равноотстоящие узлы %2, узлы Чебышёва %3");
inline constexpr const char* kConvergenceCsvHeader = TRANSLATABLE("tabulon::plot_texts", "N;max|f-P| равноотстоящие;max|f-P| Чебышёва");

// The status line under the pointer: "%1" a value.
inline constexpr const char* kPointerX = "x = %1";
inline constexpr const char* kPointerP = "P(x) = %1";
inline constexpr const char* kPointerF = "f(x) = %1";
inline constexpr const char* kPointerC = TRANSLATABLE("tabulon::plot_texts", "P по узлам Чебышёва = %1");
inline constexpr const char* kUndefined = TRANSLATABLE("tabulon::plot_texts", "не определена");

// The data file: its header line.
inline constexpr const char* kCsvHeader = "x;f;P;f-P";
inline constexpr const char* kCsvHeaderChebyshev = TRANSLATABLE("tabulon::plot_texts", ";P Чебышёва;f-P Чебышёва");

// The command line.
inline constexpr const char* kCliPlotType = "--plot: имя файла с расширением .png или .svg / a file name ending in .png or .svg";
inline constexpr const char* kCliPlotSize =
    "--plot-size: ШxВ, от 200x150 до 8000x8000 точек / WxH, from 200x150 to 8000x8000 pixels";
inline constexpr const char* kCliPlotSizeAlone = "--plot-size без --plot / --plot-size needs --plot";
inline constexpr const char* kCliPlotUnavailable =
    "--plot: эта сборка собрана без Qt (WITH_GUI=OFF) и рисунков не пишет / "
    "this build has no Qt (WITH_GUI=OFF) and writes no pictures";
inline constexpr const char* kCliPlotPanel =
    "--plot-panel: error, lebesgue, omega или/or convergence";
inline constexpr const char* kCliPlotPanelAlone = "--plot-panel без --plot / --plot-panel needs --plot";
inline constexpr const char* kCliConvergenceTable =
    "--plot-panel convergence: только для тестовой функции (--function) / only for a test function (--function)";
// "%1" why the picture module cannot be used.
inline constexpr const char* kCliPictureModule = TRANSLATABLE("tabulon::plot_texts", "Рисунок не записан: %1.");

}  // namespace tabulon::plot_texts
