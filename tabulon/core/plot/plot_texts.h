// The texts of Tabulon's plot: the menu item, the window, its controls, the
// legends and titles, the readouts and the command line's plot messages.
// One source for the window, the command line and the tests.
#pragma once

#include <array>

namespace tabulon::plot_texts {

inline constexpr const char* kMenuItem = "Построить график";
inline constexpr const char* kWindowTitle = "График";
inline constexpr const char* kHint = "Нажмите «Вычислить», чтобы построить многочлен.";
// In place of a plot whose numbers a picture cannot hold.
inline constexpr const char* kUndrawable =
    "График не построен: узлы или значения слишком велики или слишком близки друг к другу, чтобы их нарисовать.";
// Under the title when f has poles closer together than the samples.
inline constexpr const char* kPolesTooDense = "f не нарисована там, где её полюсы лежат чаще точек графика";

inline constexpr const char* kCompare = "Сравнить с узлами Чебышёва";
inline constexpr const char* kLogError = "|f − P| в логарифмическом масштабе";

// The upper title: "%1" the form, "%2" the nodes, as "Многочлен Лагранжа,
// 11 узлов Чебышёва на [-1; 1]".
inline constexpr const char* kTitle = "%1, %2";
inline constexpr const char* kTitleLagrange = "Многочлен Лагранжа";
inline constexpr const char* kTitlePowers = "Многочлен по степеням х";
inline constexpr const char* kTitleNewton = "Многочлен Ньютона";
// The nodes after their count, in the forms after 1, after 2–4 and after 5.
inline constexpr const char* kUniformNodesCounted[] = {"равноотстоящий узел", "равноотстоящих узла", "равноотстоящих узлов"};
inline constexpr const char* kChebyshevNodesCounted[] = {"узел Чебышёва", "узла Чебышёва", "узлов Чебышёва"};
inline constexpr const char* kNodesCounted[] = {"узел", "узла", "узлов"};
// "%1" the nodes, "%2" the interval.
inline constexpr const char* kNodesOn = "%1 на %2";
inline constexpr const char* kErrorTitle = "Погрешность интерполирования";
inline constexpr const char* kAxisX = "x";
inline constexpr const char* kAxisY = "y";
inline constexpr const char* kAxisError = "f − P";
inline constexpr const char* kAxisAbsError = "|f − P|";

// The formulas of the five test functions, as the legend shows them.
inline constexpr std::array<const char*, 5> kFunctions = {
    "f(x) = e^(x+1)/(x − 1)²", "f(x) = √(1/x² + sin 5x)", "f(x) = tg²(1,5x) + 1/√x", "f(x) = |x|",
    "f(x) = 1/(1 + 25x²)"};
// A typed formula's name in the legend, followed by the formula as typed.
inline constexpr const char* kTypedFunction = "f(x) = ";

// The polynomial of the form that was computed.
inline constexpr const char* kLagrange = "P(x) Лагранжа";
inline constexpr const char* kPowers = "P(x) по степеням х";
inline constexpr const char* kNewton = "P(x) Ньютона";
inline constexpr const char* kNodes = "узлы";
inline constexpr const char* kChebyshev = "P(x) по узлам Чебышёва (барицентрическая формула)";
inline constexpr const char* kChebyshevNodes = "узлы Чебышёва";
inline constexpr const char* kError = "f − P";
inline constexpr const char* kChebyshevError = "f − P, узлы Чебышёва";
inline constexpr const char* kAbsError = "|f − P|";
inline constexpr const char* kChebyshevAbsError = "|f − P|, узлы Чебышёва";

// Readouts: "%1" a number, "%2" the interval.
inline constexpr const char* kMaxError = "max |f − P| = %1 на %2";
inline constexpr const char* kMaxErrorChebyshev = "по узлам Чебышёва: max |f − P| = %1";
inline constexpr const char* kUnbounded = "f не ограничена на %2: max |f − P| = ∞";
inline constexpr const char* kChebyshevUnavailable = "узлы Чебышёва: f не определена в узле %1";
inline constexpr const char* kEstimate = "оценка: ";  // followed by the main window's "e = …"

// What the lower panel shows, chosen in one list, and what the window shows.
inline constexpr const char* kLowerPanel = "Внизу:";
inline constexpr const char* kPanelError = "погрешность f − P";
inline constexpr const char* kPanelLebesgue = "функция Лебега λ(x)";
inline constexpr const char* kPanelOmega = "узловой многочлен ω(x)";
inline constexpr const char* kLogLebesgue = "λ(x) в логарифмическом масштабе";
inline constexpr const char* kLogOmega = "|ω(x)| в логарифмическом масштабе";
inline constexpr const char* kView = "Вид:";
// The slider of the generated grid's count.
inline constexpr const char* kGridCount = "Узлов N:";
inline constexpr const char* kViewPlot = "график";
inline constexpr const char* kViewConvergence = "погрешность в зависимости от N";
inline constexpr const char* kSplineBox = "Кубический сплайн";
inline constexpr const char* kBrokenLineBox = "Ломаная";

// The lower panel of the nodes: titles, axes, legends.
inline constexpr const char* kLebesgueTitle = "Функция Лебега λ(x) = Σ|l_i(x)|";
inline constexpr const char* kOmegaTitle = "Узловой многочлен ω(x) = (x − x_1)…(x − x_N)";
inline constexpr const char* kAxisLebesgue = "λ(x)";
inline constexpr const char* kAxisOmega = "ω(x)";
inline constexpr const char* kAxisAbsOmega = "|ω(x)|";
// An ω too large or too small for an axis is drawn divided by a power of ten: "%1" its exponent.
inline constexpr const char* kAxisOmegaScaled = "ω(x) · 10^(%1)";
inline constexpr const char* kAxisAbsOmegaScaled = "|ω(x)| · 10^(%1)";
inline constexpr const char* kLebesgueLegend = "λ(x)";
inline constexpr const char* kChebyshevLebesgueLegend = "λ(x), узлы Чебышёва";
inline constexpr const char* kOmegaLegend = "ω(x)";
inline constexpr const char* kChebyshevOmegaLegend = "ω(x), узлы Чебышёва";
inline constexpr const char* kAbsOmegaLegend = "|ω(x)|";
inline constexpr const char* kChebyshevAbsOmegaLegend = "|ω(x)|, узлы Чебышёва";

// The piecewise curves through the same nodes.
inline constexpr const char* kSpline = "S(x): естественный кубический сплайн";
inline constexpr const char* kBrokenLine = "ломаная";

// Readouts of the window and of tabulon-cli --report: "%1" a number, "%2" the interval.
inline constexpr const char* kLebesgueReadout = "Λ = max λ(x) = %1 на %2";
inline constexpr const char* kLebesgueReadoutChebyshev = "по узлам Чебышёва: Λ = %1";
inline constexpr const char* kOmegaReadout = "max |ω(x)| = %1 на %2";
inline constexpr const char* kOmegaReadoutChebyshev = "по узлам Чебышёва: max |ω(x)| = %1";
inline constexpr const char* kSplineReadout = "сплайн: max |f − S| = %1";
inline constexpr const char* kBrokenLineReadout = "ломаная: max |f − S| = %1";
inline constexpr const char* kChebyshevUnavailableNodes = "узлы Чебышёва: f не определена в их узле";

// The error against the number of nodes: "%1" the interval, "%2" the current N.
inline constexpr const char* kConvergenceTitle = "Погрешность max |f − P| на %1 в зависимости от числа узлов N";
inline constexpr const char* kConvergenceCaption =
    "P по барицентрической формуле: это погрешность самого многочлена,\nа не ошибки округления его записи по степеням";
inline constexpr const char* kConvergenceUnbounded = "f не ограничена на %1: max |f − P| = ∞, кривые не нарисованы";
inline constexpr const char* kConvergenceTableOnly = "Погрешность в зависимости от N строится только для тестовой функции.";
inline constexpr const char* kAxisN = "N";
inline constexpr const char* kAxisMaxError = "max |f − P|";
inline constexpr const char* kUniformNodes = "равноотстоящие узлы";
inline constexpr const char* kChebyshevNodeSet = "узлы Чебышёва";
inline constexpr const char* kCurrentN = "N = %1";
// Its status line ("%1" N, "%2" and "%3" the errors) and its data file.
inline constexpr const char* kConvergencePointer = "N = %1: равноотстоящие узлы %2, узлы Чебышёва %3";
inline constexpr const char* kConvergenceCsvHeader = "N;max|f-P| равноотстоящие;max|f-P| Чебышёва";

// The status line under the pointer: "%1" a value.
inline constexpr const char* kPointerX = "x = %1";
inline constexpr const char* kPointerP = "P(x) = %1";
inline constexpr const char* kPointerF = "f(x) = %1";
inline constexpr const char* kPointerC = "P по узлам Чебышёва = %1";
inline constexpr const char* kUndefined = "не определена";

// The data file: its header line.
inline constexpr const char* kCsvHeader = "x;f;P;f-P";
inline constexpr const char* kCsvHeaderChebyshev = ";P Чебышёва;f-P Чебышёва";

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
inline constexpr const char* kCliPictureModule = "Рисунок не записан: %1.";

}  // namespace tabulon::plot_texts
