/*
 * Builds the teaching parts of a plot: readouts of the nodes' Lebesgue function and node
 * polynomial, the spline and broken-line curves with their largest errors, the lower node panel,
 * the error-against-N scene with its data file and pointer text, and the report lines.
 * addLessonReadouts fills the model's optional fields first. addPiecewiseCurves, addNodePanel and
 * reportLines then only read those fields, so a readout not computed there is simply absent later.
 * Chebyshev node readouts are made only together with the model's own, for a function task with
 * the comparison on.
 */
#include "core/plot/lesson_panels.h"

#include "core/functions/test_functions.h"
#include "core/plot/convergence.h"
#include "core/plot/maximum_search.h"
#include "core/plot/plot_texts.h"
#include "core/plot/scene_parts.h"

#include <numtext/numtext.h>
#include <text/fill.h>

#include <algorithm>
#include <cmath>

namespace tabulon::plot {

namespace {

using platform::fill;
using platform::plot::Colour;
using platform::plot::Fit;
using platform::plot::Panel;
using platform::plot::Polyline;
using platform::plot::Scene;
using platform::plot::Series;
using platform::plot::shortNumber;

// A share of the span: the interval [0; 10] gives a tolerance of 1e-11.
constexpr double kSearchShare = 1e-12;  // maxima are narrowed to this share of the interval
// Sampled local maxima beyond the four largest are not refined.
constexpr std::size_t kPeaks = 4;       // the largest sampled maxima refined
// The node panel divides omega by a power of ten only when the decimal logarithm of the larger
// |omega| maximum exceeds 12 in magnitude.
constexpr double kPlainOmega = 12;      // omega is drawn unscaled while its maximum lies within 10^±12

std::string interval(double from, double to)
{
    return "[" + shortNumber(from, 6) + "; " + shortNumber(to, 6) + "]";
}

// Each maximum costs O(N²) evaluations: only those asked for are searched.
std::optional<NodeReadouts> readoutsOf(std::vector<double> nodes, const Curves& curves, bool lebesgue, bool omega)
{
    // The measures are kept with the readouts, so the lower panel can later draw lambda and omega
    // from the same nodes. Nodes that are not valid give no readouts at all.
    auto measures = std::make_shared<const NodeMeasures>(std::move(nodes));
    if (!measures->valid())
        return std::nullopt;
    // Both maxima start empty and are filled only when asked for, so an absent value later means
    // it was not computed.
    NodeReadouts readouts{measures, std::nullopt, std::nullopt};
    if (lebesgue)
        readouts.lebesgue = measures->lebesgueMaximum(curves.from, curves.to);
    if (omega)
        readouts.omega = measures->omegaMaximum(curves.from, curves.to);
    return readouts;
}

// max |f − S| over the nodes' span (S is not defined beyond it).
Maximum piecewiseMaximum(const Curves& curves, const PlotFunction& function, const PiecewiseInterpolant& curve)
{
    // The error is measured only from the curve's first node to its last.
    const double from = curve.nodes().front();
    const double to = curve.nodes().back();
    // A pole inside the span makes the error unbounded: the result is infinity at the start,
    // flagged as unbounded, and nothing is sampled.
    if (function.poles(from, to).count > 0)
        return {std::numeric_limits<double>::infinity(), from, true};
    // Takes the plot's sample abscissas strictly inside the span and adds both ends; searchMaximum
    // needs them increasing, so curves.x must increase.
    std::vector<double> x{from};
    for (double t : curves.x)
        if (t > from && t < to)
            x.push_back(t);
    x.push_back(to);
    std::vector<double> s(x.size());
    curve.evaluate(x, s);
    std::vector<double> e(x.size());
    for (std::size_t i = 0; i < x.size(); ++i)
        e[i] = std::fabs(function(x[i]) - s[i]);
    // The search evaluates the curve point by point; outside its span the curve gives NaN, which
    // searchMaximum ranks below every value.
    const auto g = [&](double t) { return std::fabs(function(t) - curve(t)); };
    return searchMaximum(g, x, e, kPeaks, (to - from) * kSearchShare);
}

std::shared_ptr<const PiecewiseInterpolant> piecewise(PiecewiseInterpolant::Kind kind, const SamplingInput& in)
{
    auto curve = std::make_shared<const PiecewiseInterpolant>(kind, in.nodeX, in.nodeY);
    // A curve whose valid() is false becomes null, so later code tests only the pointer.
    return curve->valid() ? curve : nullptr;
}

std::string lebesgueReadout(const NodeReadouts& r, const Curves& c)
{
    // Requires r.lebesgue to be set, as it is whenever the readouts were made with lebesgue asked
    // for.
    return fill(plot_texts::tr(plot_texts::kLebesgueReadout), {shortNumber(r.lebesgue->value), interval(c.from, c.to)});
}

std::string omegaReadout(const NodeReadouts& r, const Curves& c)
{
    return fill(plot_texts::tr(plot_texts::kOmegaReadout), {r.omega->text(), interval(c.from, c.to)});
}

std::string errorReadout(const Maximum& m, const Curves& c)
{
    return fill(m.unbounded ? plot_texts::tr(plot_texts::kUnbounded) : plot_texts::tr(plot_texts::kMaxError),
                {shortNumber(m.value), interval(c.from, c.to)});
}

}  // namespace

void addLessonReadouts(PlotModel& model, const PlotOptions& options)
{
    const Curves& c = model.curves;
    const SamplingInput& in = model.input;
    // Λ and max |ω| are made only for a panel or a report that shows them.
    const bool lebesgue = options.lower == LowerPanel::Lebesgue || options.report;
    const bool omega = options.lower == LowerPanel::Omega || options.report;
    if (lebesgue || omega) {
        model.nodeReadouts = readoutsOf(in.nodeX, c, lebesgue, omega);
        // The Chebyshev nodes have the same count as the model's nodes and span the plot's
        // interval rather than the nodes' span.
        if (options.compare && in.function.present())
            model.chebyshevNodeReadouts =
                readoutsOf(chebyshevNodes(static_cast<int>(in.nodeX.size()), c.from, c.to), c, lebesgue, omega);
    }
    if (options.spline)
        model.spline = piecewise(PiecewiseInterpolant::Kind::NaturalSpline, in);
    if (options.brokenLine)
        model.brokenLine = piecewise(PiecewiseInterpolant::Kind::BrokenLine, in);
    // Without a function the piecewise curves are still kept for drawing, but there is nothing to
    // measure their error against.
    if (!in.function.present())
        return;
    // Only a curve that was built gets an error maximum.
    if (model.spline)
        model.splineMaximum = piecewiseMaximum(c, c.function, *model.spline);
    if (model.brokenLine)
        model.brokenLineMaximum = piecewiseMaximum(c, c.function, *model.brokenLine);
}

void addPiecewiseCurves(Panel& upper, const PlotModel& model, double low, double high)
{
    const Curves& c = model.curves;
    std::string readouts;
    const auto add = [&](const std::shared_ptr<const PiecewiseInterpolant>& curve, const std::string& legend, Colour colour,
                         const std::optional<Maximum>& maximum, const std::string& readout) {
        if (!curve)
            return;
        // Each curve is evaluated at every plot abscissa; outside its nodes' span the values are
        // NaN.
        std::vector<double> y(c.x.size());
        curve->evaluate(c.x, y);
        upper.series.push_back(line(legend, colour, pieces(c.x, y, nullptr, low, high)));
        // Readouts are joined by a semicolon and three spaces; a curve without a maximum is drawn
        // but adds no text.
        if (maximum)
            readouts += (readouts.empty() ? "" : ";   ") + fill(readout, {shortNumber(maximum->value)});
    };
    add(model.spline, plot_texts::tr(plot_texts::kSpline), Colour::Green, model.splineMaximum, plot_texts::tr(plot_texts::kSplineReadout));
    add(model.brokenLine, plot_texts::tr(plot_texts::kBrokenLine), Colour::Orange, model.brokenLineMaximum,
        plot_texts::tr(plot_texts::kBrokenLineReadout));
    if (!readouts.empty())
        upper.title += "\n" + readouts;
}

void addNodePanel(Scene& scene, const PlotModel& model, const PlotOptions& options)
{
    if (!model.nodeReadouts)
        return;
    const Curves& c = model.curves;
    const bool lebesgue = options.lower == LowerPanel::Lebesgue;
    const bool log = options.logError;
    // The model's own set comes first and the Chebyshev set second; the legend table and the blue
    // and red colours below are chosen by this position.
    std::vector<const NodeReadouts*> sets{&*model.nodeReadouts};
    if (model.chebyshevNodeReadouts)
        sets.push_back(&*model.chebyshevNodeReadouts);

    Panel lower;
    lower.height = 0.4;
    lower.xTitle = plot_texts::kAxisX;
    lower.logY = log;
    lower.title = lebesgue ? plot_texts::tr(plot_texts::kLebesgueTitle) : plot_texts::tr(plot_texts::kOmegaTitle);
    // Reads the maximum for the chosen lower panel from sets[0]; addLessonReadouts computes that
    // maximum whenever this panel is selected.
    lower.title += ": " + (lebesgue ? lebesgueReadout(*sets[0], c) : omegaReadout(*sets[0], c));
    if (sets.size() > 1)
        lower.title += "\n" + (lebesgue ? fill(plot_texts::tr(plot_texts::kLebesgueReadoutChebyshev),
                                                 {shortNumber(sets[1]->lebesgue->value)})
                                          : fill(plot_texts::tr(plot_texts::kOmegaReadoutChebyshev), {sets[1]->omega->text()}));

    // omega far from 1 is drawn divided by a power of ten, the same for both sets.
    double exponent = 0;
    if (!lebesgue) {
        // top collects the largest decimal logarithm of the |omega| maxima over both sets; if it
        // stays at -1e300, no set had a positive maximum.
        double top = -1e300;
        for (const NodeReadouts* r : sets)
            if (r->omega->scaled > 0)
                top = std::max(top, r->omega->exponent + std::log10(r->omega->scaled));
        // Maxima of 10^15 and 10^3 give top 15, so both curves are divided by 10^15; with top 8
        // nothing is scaled.
        if (std::fabs(top) > kPlainOmega && top > -1e300)
            exponent = std::floor(top);
    }
    std::vector<std::vector<double>> values;
    // Only values at abscissas within [from; to] set the axis range, so the growth beyond the
    // interval does not stretch it.
    Fit inside;  // on the interval; beyond it the nodes' measures only grow
    for (const NodeReadouts* r : sets) {
        std::vector<double> y(c.x.size());
        if (lebesgue)
            r->measures->lebesgue(c.x, y);
        else
            r->measures->omega(c.x, y, exponent);
        for (std::size_t i = 0; i < y.size(); ++i) {
            // A logarithmic axis drops omega's sign; lambda is a quotient of absolute values and
            // is already non-negative.
            if (log)
                y[i] = std::fabs(y[i]);
            if (c.x[i] >= c.from && c.x[i] <= c.to)
                inside.take(y[i]);
        }
        values.push_back(std::move(y));
    }
    double low = 0;
    double high = 0;
    if (log) {
        double bottom = inside.low;
        if (!lebesgue) {
            // omega is 0 at the nodes: the axis reaches four decades below the smaller maximum.
            double smallest = inside.high;
            // smallest falls from the largest drawn value to the smaller maximum of the sets, each
            // brought to the power of the drawn curves; a maximum of 0.01 at exponent 0 gives
            // 0.01.
            for (const NodeReadouts* r : sets)
                smallest = std::min(smallest, r->omega->scaled * std::pow(10.0, r->omega->exponent - exponent));
            bottom = smallest * kLogDepth;
        }
        lower.yDefault = lower.yAll = decades(bottom, inside.empty() ? 1 : inside.high);
        // Finite values below half the axis bottom are raised to that level, so the zeros of omega
        // at the nodes sit just under the frame instead of at minus infinity.
        const double floor = lower.yAll.from / 2;
        for (auto& y : values)
            for (double& v : y)
                if (std::isfinite(v))
                    v = std::max(v, floor);
        // The drawn band runs from half that floor to kDrawnBand times the top of the axis.
        low = floor / 2;
        high = lower.yAll.to * kDrawnBand;
    } else {
        // Zero is added to the Lebesgue range, so the axis includes 0.
        if (lebesgue)
            inside.take(0);
        lower.yDefault = lower.yAll = platform::plot::withMargin(inside);
        // The drawn band is centred on the axis and reaches kDrawnBand times the axis height on
        // each side.
        const double middle = (lower.yAll.from + lower.yAll.to) / 2;
        const double reach = kDrawnBand * (lower.yAll.to - lower.yAll.from);
        low = middle - reach;
        high = middle + reach;
    }
    // The axis title shows -exponent, for example -15 when the curves were divided by 10^15.
    const std::string power = std::to_string(static_cast<long long>(-exponent));
    if (lebesgue)
        lower.yTitle = plot_texts::kAxisLebesgue;
    else if (exponent != 0)
        lower.yTitle = fill(log ? plot_texts::kAxisAbsOmegaScaled : plot_texts::kAxisOmegaScaled, {power});
    else
        lower.yTitle = log ? plot_texts::kAxisAbsOmega : plot_texts::kAxisOmega;
    // Rows are lambda and omega; columns are the model's nodes and the Chebyshev nodes.
    const char* legends[2][2] = {
        {plot_texts::kLebesgueLegend, plot_texts::kChebyshevLebesgueLegend},
        {log ? plot_texts::kAbsOmegaLegend : plot_texts::kOmegaLegend,
         log ? plot_texts::kChebyshevAbsOmegaLegend : plot_texts::kChebyshevOmegaLegend}};
    // The second set is drawn red and its fourth argument to line is true, the argument
    // convergenceScene passes for its dashed curve.
    for (std::size_t k = 0; k < values.size(); ++k)
        lower.series.push_back(line(plot_texts::tr(legends[lebesgue ? 0 : 1][k]), k == 0 ? Colour::Blue : Colour::Red,
                                    pieces(c.x, values[k], nullptr, low, high), k == 1));
    // The upper panel shrinks to 0.6 to make room for the lower panel's 0.4.
    scene.panels.front().height = 0.6;
    scene.panels.push_back(std::move(lower));
}

std::optional<Convergence> convergenceOf(const PlotModel& model)
{
    // An empty model or a table has no convergence data.
    if (model.empty || !model.input.function.present())
        return std::nullopt;
    return errorAgainstN(model.curves.function, model.curves.from, model.curves.to);
}

Scene convergenceScene(const PlotModel& model)
{
    const std::optional<Convergence> errors = convergenceOf(model);
    // Without errors the two-argument overload still runs, and its own empty and table checks
    // choose the scene it returns.
    return errors ? convergenceScene(model, *errors) : convergenceScene(model, Convergence{});
}

Scene convergenceScene(const PlotModel& model, const Convergence& errors)
{
    // An empty model gets its own scene back unchanged.
    if (model.empty)
        return model.scene;
    if (!model.input.function.present())
        return platform::plot::hintScene(plot_texts::tr(plot_texts::kConvergenceTableOnly), plot_texts::kAxisN,
                                         plot_texts::kAxisMaxError);
    const Curves& c = model.curves;
    const std::string where = interval(c.from, c.to);

    Scene scene;
    // One unit of margin on each side of the range of N.
    scene.x = {kConvergenceFrom - 1, kConvergenceTo + 1};
    Panel panel;
    panel.title = fill(plot_texts::tr(plot_texts::kConvergenceTitle), {where}) + "\n" + plot_texts::tr(plot_texts::kConvergenceCaption);
    if (errors.unbounded)
        panel.title += "\n" + fill(plot_texts::tr(plot_texts::kConvergenceUnbounded), {where});
    panel.xTitle = plot_texts::kAxisN;
    panel.yTitle = plot_texts::kAxisMaxError;
    panel.logY = true;

    std::vector<double> n;
    for (int k = kConvergenceFrom; k <= kConvergenceTo; ++k)
        n.push_back(k);
    Fit fit;
    // Only positive errors set the axis range, since a logarithmic axis cannot show 0.
    for (const auto* values : {&errors.uniform, &errors.chebyshev})
        for (double v : *values)
            if (v > 0)
                fit.take(v);
    panel.yDefault = panel.yAll = decades(fit.low, fit.empty() ? 1 : fit.high);
    const double floor = panel.yAll.from / 2;  // an error of 0 runs off the frame
    const auto curve = [&](const std::vector<double>& values, const std::string& legend, Colour colour, bool dashed) {
        std::vector<double> y = values;
        for (double& v : y)
            if (std::isfinite(v))
                v = std::max(v, floor);
        // The drawn band runs from half the floor to kDrawnBand times the top of the axis, as in
        // the node panel.
        std::vector<Polyline> parts = pieces(n, y, nullptr, floor / 2, panel.yAll.to * kDrawnBand);
        panel.series.push_back(line(legend, colour, parts, dashed));
        // A dot at every N that has a value (the pieces' cut ends lie between).
        Series dots;
        dots.kind = Series::Kind::Markers;
        dots.colour = colour;
        dots.pieces.emplace_back();
        for (const Polyline& part : parts)
            for (const auto& point : part)
                if (std::fmod(point.x, 1.0) == 0)
                    dots.pieces[0].push_back(point);
        panel.series.push_back(std::move(dots));
    };
    curve(errors.uniform, plot_texts::tr(plot_texts::kUniformNodes), Colour::Blue, false);
    curve(errors.chebyshev, plot_texts::tr(plot_texts::kChebyshevNodeSet), Colour::Red, true);

    Series current;
    current.kind = Series::Kind::VerticalLine;
    current.legend = fill(plot_texts::kCurrentN, {std::to_string(model.input.nodeX.size())});
    current.colour = Colour::Grey;
    // The vertical marker gets a single point: the model's N at the bottom of the axis.
    current.pieces.push_back({{static_cast<double>(model.input.nodeX.size()), panel.yAll.from}});
    panel.series.push_back(std::move(current));
    scene.panels.push_back(std::move(panel));
    return scene;
}

std::string convergenceCsv(const Convergence& errors)
{
    // Errors that are not finite become empty fields, so a pole or a missing value leaves a gap in
    // the row.
    const auto number = [](double v) { return std::isfinite(v) ? numtext::generalText(v) : std::string(); };
    std::string text = plot_texts::tr(plot_texts::kConvergenceCsvHeader);
    text += '\n';
    // Rows stop at the shorter list; row i is for N = kConvergenceFrom + i.
    for (std::size_t i = 0; i < errors.uniform.size() && i < errors.chebyshev.size(); ++i)
        text += std::to_string(kConvergenceFrom + static_cast<int>(i)) + ';' + number(errors.uniform[i]) + ';' +
                number(errors.chebyshev[i]) + '\n';
    return text;
}

std::string convergencePointerText(const Convergence& errors, double n)
{
    // n is rounded to the nearest whole N; the negated test also rejects NaN.
    const double nearest = std::round(n);
    if (!(nearest >= kConvergenceFrom && nearest <= kConvergenceTo))
        return {};
    // Index 0 is N = kConvergenceFrom; n = 4.4 rounds to 4, which is index 2 when the range starts
    // at 2.
    const auto i = static_cast<std::size_t>(nearest) - kConvergenceFrom;
    if (i >= errors.uniform.size() || i >= errors.chebyshev.size())
        return {};
    // Infinity comes from an unbounded error and is shown as a sign rather than a number.
    const auto value = [](double v) {
        // No value: f is undefined at a node of that N.
        return std::isnan(v) ? std::string("—") : std::isinf(v) ? std::string("∞") : shortNumber(v);
    };
    return fill(plot_texts::tr(plot_texts::kConvergencePointer),
                {std::to_string(static_cast<int>(nearest)), value(errors.uniform[i]), value(errors.chebyshev[i])});
}

std::vector<std::string> reportLines(const PlotModel& model)
{
    std::vector<std::string> lines;
    if (model.empty)
        return lines;
    const Curves& c = model.curves;
    // The note that the Chebyshev nodes are unavailable appears only when there is an error for
    // the model's nodes, no Chebyshev interpolant, and Chebyshev node readouts exist.
    if (model.maximum)
        lines.push_back(errorReadout(*model.maximum, c));
    if (model.chebyshevMaximum)
        lines.push_back(fill(plot_texts::tr(plot_texts::kMaxErrorChebyshev), {shortNumber(model.chebyshevMaximum->value)}));
    else if (model.maximum && !model.chebyshev && model.chebyshevNodeReadouts)
        lines.push_back(plot_texts::tr(plot_texts::kChebyshevUnavailableNodes));
    const NodeReadouts* nodes = model.nodeReadouts ? &*model.nodeReadouts : nullptr;
    const NodeReadouts* chebyshev = model.chebyshevNodeReadouts ? &*model.chebyshevNodeReadouts : nullptr;
    // Each Chebyshev line follows the model's own line, and only where it was computed.
    if (nodes && nodes->lebesgue)
        lines.push_back(lebesgueReadout(*nodes, c));
    if (chebyshev && chebyshev->lebesgue)
        lines.push_back(fill(plot_texts::tr(plot_texts::kLebesgueReadoutChebyshev), {shortNumber(chebyshev->lebesgue->value)}));
    if (nodes && nodes->omega)
        lines.push_back(omegaReadout(*nodes, c));
    if (chebyshev && chebyshev->omega)
        lines.push_back(fill(plot_texts::tr(plot_texts::kOmegaReadoutChebyshev), {chebyshev->omega->text()}));
    if (model.splineMaximum)
        lines.push_back(fill(plot_texts::tr(plot_texts::kSplineReadout), {shortNumber(model.splineMaximum->value)}));
    if (model.brokenLineMaximum)
        lines.push_back(fill(plot_texts::tr(plot_texts::kBrokenLineReadout), {shortNumber(model.brokenLineMaximum->value)}));
    return lines;
}

}  // namespace tabulon::plot
