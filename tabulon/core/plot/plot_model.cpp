/*
 * Builds the plot of the shown polynomial in stages. buildPlot reads the nodes and the form,
 * chooses f and an optional Chebyshev comparison, samples the curves, measures the largest errors
 * and stores the titles, options and shown results in the model. makeDrawableScene then turns
 * those stored fields into a scene, or into the failed scene when an axis cannot be drawn. rescale
 * reruns only that last stage, so those fields must be set before it. pointerText and csvText only
 * read a model that is not empty.
 */
#include "core/plot/plot_model.h"

#include "core/forms/forms.h"
#include "core/functions/formula.h"
#include "core/functions/formula_table.h"
#include "core/nodes/node_grid.h"
#include "core/plot/lesson_panels.h"
#include "core/plot/plot_texts.h"
#include "core/plot/scene_parts.h"
#include "core/workbench/value_at_point.h"

#include <numtext/numtext.h>
#include <text/fill.h>
#include <text/plural.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace tabulon::plot {

namespace {

using platform::fill;
using platform::plot::Colour;
using platform::plot::Fit;
using platform::plot::Panel;
using platform::plot::Point;
using platform::plot::Polyline;
using platform::plot::Range;
using platform::plot::Scene;
using platform::plot::Series;
using platform::plot::shortNumber;
using platform::plot::withMargin;

// With 15 or fewer nodes each marker carries its value label; more would crowd the picture.
constexpr int kLabelledNodes = 15;      // up to this many nodes carry their values

Series markers(std::string legend, Colour colour, const std::vector<double>& x, const std::vector<double>& y,
               bool labelled)
{
    // All points go into a single piece, and labels run parallel to them; y is read at every index
    // of x, so it must be at least as long.
    Series s;
    s.kind = Series::Kind::Markers;
    s.legend = std::move(legend);
    s.colour = colour;
    s.pieces.emplace_back();
    for (std::size_t i = 0; i < x.size(); ++i) {
        s.pieces[0].push_back({x[i], y[i]});
        if (labelled)
            s.labels.push_back(shortNumber(y[i], 4));
    }
    return s;
}

// The form that was computed, as the legend and as the title name it.
struct FormNames {
    std::string legend;
    std::string title;
};

FormNames formNames(const WorkbenchState& state)
{
    // Newton is tested before Lagrange, so it wins if both flags are set; with neither, the power
    // form is named.
    if (state.NewtonMode)
        return {plot_texts::tr(plot_texts::kNewton), plot_texts::tr(plot_texts::kTitleNewton)};
    if (state.LagrangeMode)
        return {plot_texts::tr(plot_texts::kLagrange), plot_texts::tr(plot_texts::kTitleLagrange)};
    return {plot_texts::tr(plot_texts::kPowers), plot_texts::tr(plot_texts::kTitlePowers)};
}

std::string interval(const Curves& curves)
{
    return "[" + shortNumber(curves.from, 6) + "; " + shortNumber(curves.to, 6) + "]";
}

// What the nodes are: a generated grid by its kind and interval ("11 узлов
// Чебышёва на [-1; 1]"), typed nodes by their count, with the interval the
// function is plotted on.
std::string nodesTitle(int n, std::optional<NodeSpacing> grid, bool functionTask, const Curves& curves)
{
    // Picks the table of the three count forms: plain nodes, Chebyshev nodes or uniform nodes, and
    // countForm chooses among them by n.
    const char* const* forms = !grid                              ? plot_texts::kNodesCounted
                               : *grid == NodeSpacing::Chebyshev ? plot_texts::kChebyshevNodesCounted
                                                                 : plot_texts::kUniformNodesCounted;
    const std::string nodes = std::to_string(n) + " " + plot_texts::tr(platform::countForm(n, forms[0], forms[1], forms[2]));
    // Only typed nodes outside a function task are named by their count alone; otherwise the
    // kNodesOn pattern adds the plotted interval.
    if (!grid && !functionTask)
        return nodes;
    return fill(plot_texts::tr(plot_texts::kNodesOn), {nodes, interval(curves)});
}

// f of the function task's test function, or of the formula whose values
// the table holds as they were written.
PlotFunction plotFunction(const WorkbenchState& state, const TextGrid& nodes)
{
    // In the function task FormulaIndex is taken as the test-function number; the constructor
    // turns a number outside 1..5 into none.
    if (state.FunctionTask)
        return PlotFunction(state.FormulaIndex);
    // Outside it, a formula the table still holds is used only when it reads without error; any
    // other case gives no f.
    if (const std::optional<std::string> text = heldFormula(state, nodes)) {
        FormulaReading reading = readFormula(*text);
        if (reading.formula)
            return PlotFunction(std::make_shared<const Formula>(std::move(*reading.formula)));
    }
    return {};
}

Scene hintScene(const std::string& hint = plot_texts::tr(plot_texts::kHint))
{
    return platform::plot::hintScene(hint, plot_texts::kAxisX, plot_texts::kAxisY);
}

// A plot whose numbers do not fit a picture: only the line that says so.
Scene failedScene()
{
    Scene scene = hintScene(plot_texts::tr(plot_texts::kUndrawable));
    scene.failed = true;
    return scene;
}

bool drawable(const Range& range, bool log)
{
    // A log axis needs a positive bottom and a finite top, and is checked on decimal logarithms:
    // [0.001; 10] is checked as [-3; 1].
    if (log)
        return range.from > 0 && std::isfinite(range.to) &&
               platform::plot::drawableRange(std::log10(range.from), std::log10(range.to));
    return platform::plot::drawableRange(range.from, range.to);
}

// Every axis of the scene can be drawn at its start.
bool drawable(const Scene& scene)
{
    if (!platform::plot::drawableRange(scene.x.from, scene.x.to))
        return false;
    // Each panel must pass for both its default and its full y range, since either can be shown.
    return std::all_of(scene.panels.begin(), scene.panels.end(), [](const Panel& panel) {
        return drawable(panel.yDefault, panel.logY) && drawable(panel.yAll, panel.logY);
    });
}

Scene makeScene(const PlotModel& model, const std::string& form, const std::string& upperTitle, const ShownResults& shown,
                const PlotOptions& options)
{
    const Curves& c = model.curves;
    const SamplingInput& in = model.input;
    const bool functionTask = in.function.present();
    const auto n = static_cast<int>(in.nodeX.size());
    Scene scene;
    // The x axis is the view, which reaches beyond the nodes' interval on both sides.
    scene.x = {c.viewFrom, c.viewTo};

    // Upper panel: f, P, the comparison, the nodes.
    Panel upper;
    upper.title = upperTitle;
    if (c.polesUnresolved)
        upper.title += "\n" + plot_texts::tr(plot_texts::kPolesTooDense);
    upper.xTitle = plot_texts::kAxisX;
    upper.yTitle = plot_texts::kAxisY;
    // With a function task the error panel below takes the other 0.4; without one the upper panel
    // fills the scene.
    upper.height = functionTask ? 0.6 : 1;
    const ValueRange lesson = lessonRange(c, in);
    // The default view spans lessonRange's values (nodes and f away from poles, or P on the nodes'
    // interval), with a margin.
    Fit lessonFit;
    lessonFit.take(lesson.low);
    lessonFit.take(lesson.high);
    upper.yDefault = withMargin(lessonFit);
    // Everything over the nodes' interval: beyond it P only extrapolates
    // (for Runge's 11 nodes it reaches -27 within the 5 % margin) and would
    // flatten the swings between the nodes that the view is for.
    Fit all = lessonFit;
    for (std::size_t i = 0; i < c.x.size(); ++i) {
        // Samples near a pole or with f outside the lesson band are skipped so that the full range
        // stays finite.
        if (c.x[i] < c.from || c.x[i] > c.to || (functionTask && nearPole(c, c.x[i])))
            continue;
        if (functionTask && !(c.f[i] >= lesson.bandLow && c.f[i] <= lesson.bandHigh))
            continue;
        all.take(c.p[i]);
        if (functionTask)
            all.take(c.f[i]);
        if (model.chebyshev)
            all.take(c.c[i]);
    }
    upper.yAll = withMargin(all);
    // Curves are cut at middle ± kDrawnBand times the full range's height, giving low and high for
    // every upper series.
    const double middle = (upper.yAll.from + upper.yAll.to) / 2;
    const double band = kDrawnBand * (upper.yAll.to - upper.yAll.from);
    const double low = middle - band;
    const double high = middle + band;

    // Only f passes joined, so it breaks at poles; P and the comparison are drawn as continuous.
    if (functionTask)
        upper.series.push_back(line(in.function.name(), Colour::Black,
                                    pieces(c.x, c.f, &c.joined, low, high)));
    upper.series.push_back(line(form, Colour::Blue, pieces(c.x, c.p, nullptr, low, high)));
    if (model.chebyshev)
        upper.series.push_back(line(plot_texts::tr(plot_texts::kChebyshev), Colour::Red, pieces(c.x, c.c, nullptr, low, high), true));
    // Spline and broken line go after P and the comparison and before the markers, in the same
    // low–high limits.
    addPiecewiseCurves(upper, model, low, high);
    upper.series.push_back(markers(plot_texts::tr(plot_texts::kNodes), Colour::Blue, in.nodeX, in.nodeY, n <= kLabelledNodes));
    if (model.chebyshev)
        upper.series.push_back(markers(plot_texts::tr(plot_texts::kChebyshevNodes), Colour::Red, model.chebyshev->nodes(),
                                       model.chebyshev->values(), false));
    scene.panels.push_back(std::move(upper));
    // A Lebesgue or node-polynomial lower panel replaces the error panel, with or without a
    // function task.
    if (options.lower != LowerPanel::Error) {
        addNodePanel(scene, model, options);
        return scene;
    }
    // Without f there is no error, so the scene keeps the upper panel only.
    if (!functionTask)
        return scene;

    // Lower panel: the error, its readouts in the title.
    Panel lower;
    lower.height = 0.4;
    lower.xTitle = plot_texts::kAxisX;
    lower.logY = options.logError;
    lower.yTitle = options.logError ? plot_texts::kAxisAbsError : plot_texts::kAxisError;
    std::string title = plot_texts::tr(plot_texts::kErrorTitle);
    // An unbounded maximum (a pole on the interval) uses its own pattern instead of the number.
    if (model.maximum) {
        const Maximum& m = *model.maximum;
        title += ": " + fill(m.unbounded ? plot_texts::tr(plot_texts::kUnbounded) : plot_texts::tr(plot_texts::kMaxError),
                             {shortNumber(m.value), interval(c)});
    }
    if (shown.estimate)
        title += "    " + plot_texts::tr(plot_texts::kEstimate) + "e = " +
                 numtext::coefficientExponentForm(numtext::generalText(*shown.estimate));
    // When the comparison was asked for but not built, the title names the first Chebyshev node
    // where f has no value. These nodes use the same from and to that buildPlot gave
    // chebyshevNodes.
    if (options.compare) {
        if (model.chebyshevMaximum)
            title += "\n" + fill(plot_texts::tr(plot_texts::kMaxErrorChebyshev), {shortNumber(model.chebyshevMaximum->value)});
        else if (!model.chebyshev) {
            // The first Chebyshev node where f has no value.
            const std::vector<double> nodes = chebyshevNodes(n, c.from, c.to);
            for (double x : nodes)
                if (std::isnan(in.function(x))) {
                    title += "\n" + fill(plot_texts::tr(plot_texts::kChebyshevUnavailable), {shortNumber(x, 6)});
                    break;
                }
        }
    }
    lower.title = title;

    std::vector<double> e(c.x.size());
    // ec stays empty unless there is a comparison, and is only indexed when there is one.
    std::vector<double> ec(model.chebyshev ? c.x.size() : 0);
    for (std::size_t i = 0; i < c.x.size(); ++i) {
        e[i] = c.f[i] - c.p[i];
        if (model.chebyshev)
            ec[i] = c.f[i] - c.c[i];
    }
    Fit inside;  // on the nodes' interval, for both views (beyond it f - P is extrapolation)
    Fit peaks;   // the two maxima, for the depth of a log axis
    for (std::size_t i = 0; i < c.x.size(); ++i) {
        // Where f leaves its frame near a pole, so does the error.
        if (c.joined[i] == 0 || nearPole(c, c.x[i]) || !(c.f[i] >= lesson.bandLow && c.f[i] <= lesson.bandHigh))
            continue;
        const bool onNodes = c.x[i] >= c.from && c.x[i] <= c.to;
        // Without a comparison the second value offered is NaN.
        for (double v : {e[i], model.chebyshev ? ec[i] : std::numeric_limits<double>::quiet_NaN()}) {
            if (onNodes)
                inside.take(options.logError ? std::fabs(v) : v);
        }
    }
    // An unbounded maximum is infinite and would give no finite depth, so only finite maxima set
    // the depth.
    if (model.maximum && !model.maximum->unbounded)
        peaks.take(model.maximum->value);
    if (model.chebyshevMaximum)
        peaks.take(model.chebyshevMaximum->value);

    double lowE = 0;
    double highE = 0;
    if (options.logError) {
        // The axis reaches down to kLogDepth times the smaller of the two maxima, or times the
        // inside fit's top when there is none.
        const double depth = peaks.empty() ? inside.high * kLogDepth : peaks.low * kLogDepth;
        lower.yDefault = lower.yAll = decades(depth, inside.empty() ? 1 : inside.high);
        for (double& v : e)
            v = std::fabs(v);
        for (double& v : ec)
            v = std::fabs(v);
        // Below the axis the curve runs on at half its bottom, off the frame.
        const double floor = lower.yAll.from / 2;
        for (auto* values : {&e, &ec})
            for (double& v : *values)
                if (std::isfinite(v))
                    v = std::max(v, floor);
        // lowE lies below that floor, so the raised values stay inside the drawn band and the
        // curve runs on below the frame instead of being cut.
        lowE = floor / 2;
        highE = lower.yAll.to * kDrawnBand;
    } else {
        // On a linear axis both views are the inside fit with a margin, and the curves are cut at
        // its middle ± kDrawnBand times its height.
        lower.yDefault = lower.yAll = withMargin(inside);
        const double mid = (lower.yAll.from + lower.yAll.to) / 2;
        const double reach = kDrawnBand * (lower.yAll.to - lower.yAll.from);
        lowE = mid - reach;
        highE = mid + reach;
    }
    lower.series.push_back(line(options.logError ? plot_texts::kAbsError : plot_texts::kError, Colour::Blue,
                                pieces(c.x, e, &c.joined, lowE, highE)));
    if (model.chebyshev)
        lower.series.push_back(line(options.logError ? plot_texts::tr(plot_texts::kChebyshevAbsError) : plot_texts::tr(plot_texts::kChebyshevError),
                                    Colour::Red, pieces(c.x, ec, &c.joined, lowE, highE), true));
    scene.panels.push_back(std::move(lower));
    return scene;
}

// The scene of a model whose curves are drawable, or the one that says it
// cannot be drawn.
void makeDrawableScene(PlotModel& model)
{
    // Reads the model's stored options, shown results, legend and title, so buildPlot and rescale
    // must set them before calling.
    model.scene = makeScene(model, model.formLegend, model.upperTitle, model.shown, model.options);
    if (!drawable(model.scene)) {
        model.empty = true;
        model.scene = failedScene();
    }
}

}  // namespace

PlotModel buildPlot(const WorkbenchState& state, const TextGrid& nodes, const ShownResults& shown,
                    const PlotOptions& options)
{
    PlotModel model;
    const int n = state.PointCount;
    const std::optional<FormPolynomial> polynomial = formPolynomial(state);
    // No shown polynomial, a point count outside kMinPoints..kMaxPoints or no form gives the hint
    // scene, and the model stays empty.
    if (!shown.polynomial || n < kMinPoints || n > kMaxPoints || !polynomial) {
        model.scene = hintScene();
        return model;
    }

    DoubleArray x{};
    DoubleArray y{};
    try {
        // A node cell that does not convert to a number gives the hint instead of a failed plot.
        readFormInput(state, nodes, x, y);
    } catch (const numtext::ConversionError&) {
        model.scene = hintScene();
        return model;
    }
    model.empty = false;
    SamplingInput& in = model.input;
    // Only the first n entries of the read arrays are nodes.
    in.nodeX.assign(x.begin(), x.begin() + n);
    in.nodeY.assign(y.begin(), y.begin() + n);
    in.function = plotFunction(state, nodes);
    in.interval = heldGridInterval(state, nodes);
    // The model keeps its own copy of the coefficients: the state may change
    // before the model is built again.
    in.polynomial = [copy = std::make_shared<const FormPolynomial>(*polynomial)](std::span<const double> points,
                                                                                std::span<double> values) {
        polynomialValues(*copy, points, values);
    };

    const auto [lowest, highest] = std::minmax_element(in.nodeX.begin(), in.nodeX.end());
    // The same interval sampleCurves computes: the nodes' span, widened to a held grid's interval.
    const double a = in.interval ? std::min(in.interval->first, *lowest) : *lowest;
    const double b = in.interval ? std::max(in.interval->second, *highest) : *highest;
    // The comparison is built only if f is defined at all n Chebyshev nodes; otherwise
    // model.chebyshev stays null and makeScene names the first undefined node.
    if (options.compare && in.function.present() && platform::plot::drawableRange(a, b)) {
        std::vector<double> values;
        bool defined = true;
        for (double node : chebyshevNodes(n, a, b)) {
            values.push_back(in.function(node));
            defined = defined && !std::isnan(values.back());
        }
        if (defined)
            model.chebyshev = std::make_shared<const ChebyshevInterpolant>(n, a, b, std::move(values));
    }
    // Set before sampling, so the samples include the comparison's values and nodes.
    in.comparison = model.chebyshev;

    model.curves = sampleCurves(in);
    if (!model.curves.drawable()) {
        model.empty = true;
        model.scene = failedScene();
        return model;
    }
    if (in.function.present()) {
        // Each maximum is measured on the sampled curves, against P first and then against the
        // comparison.
        model.maximum = maxError(model.curves, in, false);
        if (model.chebyshev)
            model.chebyshevMaximum = maxError(model.curves, in, true);
    }
    addLessonReadouts(model, options);
    const FormNames form = formNames(state);
    model.options = options;
    model.shown = shown;
    model.formLegend = form.legend;
    model.upperTitle =
        fill(plot_texts::kTitle, {form.title, nodesTitle(n, heldGridSpacing(state, nodes), in.function.present(), model.curves)});
    makeDrawableScene(model);
    return model;
}

bool rescale(PlotModel& model, const PlotOptions& options)
{
    // Only logError is taken from the new options; any other difference makes scaled differ from
    // options. For example, a stored compare = true with a new compare = false returns false and
    // leaves the model as it was.
    PlotOptions scaled = model.options;
    scaled.logError = options.logError;
    if (model.empty || scaled != options)
        return false;
    model.options = options;
    makeDrawableScene(model);
    return true;
}

std::string pointerText(const PlotModel& model, double x)
{
    if (model.empty)
        return {};
    const auto text = [](const std::string& pattern, double v) { return fill(pattern, {shortNumber(v, 6)}); };
    std::string line = text(plot_texts::kPointerX, x);
    double p = 0;
    // P is the form's own evaluation, as the value window gives it, not the interpolant the curve
    // is drawn from.
    model.input.polynomial({&x, 1}, {&p, 1});
    line += "    " + text(plot_texts::kPointerP, p);
    if (model.input.function.present()) {
        const double f = model.input.function(x);
        // Where f has no value the readout says so in words instead of printing NaN.
        line += "    " + (std::isnan(f) ? fill(plot_texts::kPointerF, {plot_texts::tr(plot_texts::kUndefined)}) : text(plot_texts::kPointerF, f));
    }
    if (model.chebyshev)
        line += "    " + text(plot_texts::tr(plot_texts::kPointerC), (*model.chebyshev)(x));
    return line;
}

std::string csvText(const PlotModel& model)
{
    if (model.empty)
        return {};
    const Curves& c = model.curves;
    // P as the value window gives it at each point, not the drawn curve.
    std::vector<double> p(c.x.size());
    model.input.polynomial(c.x, p);
    // A NaN or infinite value becomes an empty field, so f - P is empty wherever f is.
    const auto number = [](double v) { return std::isfinite(v) ? numtext::generalText(v) : std::string(); };
    std::string text = plot_texts::kCsvHeader;
    if (model.chebyshev)
        text += plot_texts::tr(plot_texts::kCsvHeaderChebyshev);
    text += '\n';
    for (std::size_t i = 0; i < c.x.size(); ++i) {
        // Without a function task c.f is empty, and both the f column and the f - P column are
        // left empty.
        const double f = c.f.empty() ? std::numeric_limits<double>::quiet_NaN() : c.f[i];
        text += number(c.x[i]) + ';' + number(f) + ';' + number(p[i]) + ';' + number(f - p[i]);
        if (model.chebyshev)
            text += ';' + number(c.c[i]) + ';' + number(f - c.c[i]);
        text += '\n';
    }
    return text;
}

}  // namespace tabulon::plot
