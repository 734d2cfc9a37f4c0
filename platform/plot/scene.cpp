/*
 * Builds plot scenes and the views over them, and reshapes both for drawing. Zoom, pan and span
 * move each range in its axis' own scale, log10 for a log axis, and map it back; checked keeps the
 * old range whenever the result could not be drawn. A View holds one y range per panel, in panel
 * order, which clippedToView relies on when it cuts each panel's series to the view. simplified
 * thins polylines in screen units, and the number texts follow generalText's layout.
 */
#include "scene.h"

#include <numtext/numtext.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <utility>

namespace platform::plot {

// One panel with both axes from 0 to 1, so a view and axes can still be drawn around the hint.
Scene hintScene(std::string hint, std::string xTitle, std::string yTitle)
{
    Scene scene;
    scene.hint = std::move(hint);
    scene.x = {0, 1};
    Panel panel;
    panel.xTitle = std::move(xTitle);
    panel.yTitle = std::move(yTitle);
    panel.yDefault = panel.yAll = {0, 1};
    scene.panels.push_back(std::move(panel));
    return scene;
}

// view.y[k] is the range of panels[k]; `all` picks each panel's whole range instead of its
// default.
View startView(const Scene& scene, bool all)
{
    View view{scene.x, {}};
    for (const Panel& panel : scene.panels)
        view.y.push_back(all ? panel.yAll : panel.yDefault);
    return view;
}

// A range is drawable only when both ends are finite, its width exceeds 1e-12 of the larger
// magnitude and 1e-200, and that magnitude stays under 1e200; e.g. 1e6 to 1e6 + 1e-7 fails, since
// 1e-7 < 1e-6.
bool drawableRange(double from, double to)
{
    const double scale = std::max(std::fabs(from), std::fabs(to));
    return std::isfinite(from) && std::isfinite(to) && to - from > scale * 1e-12 && to - from > 1e-200 &&
           scale < 1e200;
}

namespace {

double forward(double v, bool log) { return log ? std::log10(v) : v; }
double backward(double v, bool log) { return log ? std::pow(10.0, v) : v; }

// Both the axis-scale ends and the values they map back to must be drawable, and a log range must
// stay positive; otherwise the old range is kept, so an over-deep zoom simply does nothing.
Range checked(Range old, double a, double b, bool log)
{
    const double from = backward(a, log);
    const double to = backward(b, log);
    if (!drawableRange(a, b) || !drawableRange(from, to) || (log && from <= 0))
        return old;
    return {from, to};
}

}  // namespace

// An empty fit gives -1 to 1. A flat fit widens by 10% of |high| each way, or by 1 at zero: 5 to 5
// gives 4,5 to 5,5. Otherwise 8% of the span is added each side: 0 to 10 gives -0,8 to 10,8.
Range withMargin(const Fit& fit)
{
    constexpr double kMargin = 0.08;
    if (fit.empty())
        return {-1, 1};
    const double span = fit.high - fit.low;
    if (span <= std::fabs(fit.high) * 1e-12 || span == 0) {
        const double half = fit.high == 0 ? 1 : std::fabs(fit.high) * 0.1;
        return {fit.low - half, fit.high + half};
    }
    return {fit.low - kMargin * span, fit.high + kMargin * span};
}

// Distances from `at` scale by `factor` in axis scale, so `at` stays put and a factor below 1
// zooms in: 0 to 10 at 5 by 0,5 gives 2,5 to 7,5; on a log axis 1 to 100 at 10 by 0,5 gives 10^0,5
// to 10^1,5.
Range zoomed(Range range, double at, double factor, bool log)
{
    const double a = forward(range.from, log);
    const double b = forward(range.to, log);
    const double c = forward(at, log);
    return checked(range, c + (a - c) * factor, c + (b - c) * factor, log);
}

// The shift is taken in axis scale, so on a log axis both ends are multiplied by to/from.
Range panned(Range range, double from, double to, bool log)
{
    const double shift = forward(to, log) - forward(from, log);
    return checked(range, forward(range.from, log) + shift, forward(range.to, log) + shift, log);
}

// The ends may come in either order; a non-positive end on a log axis keeps the old range before
// log10 is taken.
Range spanned(Range old, double a, double b, bool log)
{
    if (a > b)
        std::swap(a, b);
    if (log && a <= 0)
        return old;
    return checked(old, forward(a, log), forward(b, log), log);
}

namespace {

// x0 and x1 are plain values, while y0 and y1 are already in the axis' scale; fy and by map a y
// value into and out of it.
struct Box {
    double x0, x1, y0, y1;
    bool log;
    double fy(double y) const { return log ? std::log10(y) : y; }
    double by(double y) const { return log ? std::pow(10.0, y) : y; }
    bool inside(const Point& p) const
    {
        const double y = fy(p.y);
        return p.x >= x0 && p.x <= x1 && y >= y0 && y <= y1;
    }
};

// The part of the segment a-b inside the box (Liang-Barsky, y in the axis'
// own scale); false when none.
bool clipSegment(const Box& box, Point a, Point b, Point& from, Point& to)
{
    const double ay = box.fy(a.y);
    const double dy = box.fy(b.y) - ay;
    const double dx = b.x - a.x;
    double t0 = 0;
    double t1 = 1;
    // One pair per edge (left, right, bottom, top); p == 0 means the segment runs parallel to that
    // edge and lies wholly outside when q < 0.
    const double p[] = {-dx, dx, -dy, dy};
    const double q[] = {a.x - box.x0, box.x1 - a.x, ay - box.y0, box.y1 - ay};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0)
                return false;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        if (t0 > t1)
            return false;
    }
    // An end that needed no clipping is kept exactly, so clipped can compare `to` with the
    // original point to see whether the segment leaves the box; a cut end's y is mapped back from
    // axis scale.
    from = t0 == 0 ? a : Point{a.x + t0 * dx, box.by(ay + t0 * dy)};
    to = t1 == 1 ? b : Point{a.x + t1 * dx, box.by(ay + t1 * dy)};
    return true;
}

// Each polyline is split wherever it leaves the box or has a segment wholly outside; parts of
// fewer than two points are dropped.
std::vector<Polyline> clipped(const Box& box, const std::vector<Polyline>& pieces)
{
    std::vector<Polyline> out;
    for (const Polyline& piece : pieces) {
        Polyline current;
        for (std::size_t i = 1; i < piece.size(); ++i) {
            Point from;
            Point to;
            if (!clipSegment(box, piece[i - 1], piece[i], from, to)) {
                if (current.size() > 1)
                    out.push_back(std::move(current));
                current = {};
                continue;
            }
            if (current.empty())
                current.push_back(from);
            current.push_back(to);
            // Leaving the box: the piece ends here.
            if (to.x != piece[i].x || to.y != piece[i].y) {
                if (current.size() > 1)
                    out.push_back(std::move(current));
                current = {};
            }
        }
        if (current.size() > 1)
            out.push_back(std::move(current));
    }
    return out;
}

}  // namespace

// Works on a copy of the scene; panels beyond view.y keep their series uncut, and a log panel's
// box takes log10 of its view's y ends.
Scene clippedToView(const Scene& scene, const View& view)
{
    Scene out = scene;
    for (std::size_t k = 0; k < out.panels.size() && k < view.y.size(); ++k) {
        Panel& panel = out.panels[k];
        const Box box{view.x.from, view.x.to, panel.logY ? std::log10(view.y[k].from) : view.y[k].from,
                      panel.logY ? std::log10(view.y[k].to) : view.y[k].to, panel.logY};
        for (Series& series : panel.series) {
            switch (series.kind) {
            case Series::Kind::Line: series.pieces = clipped(box, series.pieces); break;
            // Only the first piece holds markers; a label follows its point by index, and a point
            // without one adds none, so labels can fall out of step after it.
            case Series::Kind::Markers:
                if (!series.pieces.empty()) {
                    Polyline kept;
                    std::vector<std::string> labels;
                    for (std::size_t i = 0; i < series.pieces[0].size(); ++i)
                        if (box.inside(series.pieces[0][i])) {
                            kept.push_back(series.pieces[0][i]);
                            if (i < series.labels.size())
                                labels.push_back(series.labels[i]);
                        }
                    series.pieces[0] = std::move(kept);
                    series.labels = std::move(labels);
                }
                break;
            case Series::Kind::VerticalLine:
                // Drawn from the bottom of the view to its top, when inside.
                if (!series.pieces.empty() && !series.pieces[0].empty()) {
                    const double x = series.pieces[0][0].x;
                    // The vertical line becomes an ordinary two-point line spanning the view's y
                    // range, or vanishes when x lies outside, so drawing needs no case of its own.
                    series.kind = Series::Kind::Line;
                    series.pieces = x >= box.x0 && x <= box.x1
                                        ? std::vector<Polyline>{{{x, view.y[k].from}, {x, view.y[k].to}}}
                                        : std::vector<Polyline>{};
                }
                break;
            }
        }
    }
    return out;
}

// Keeps the points that stray more than `tolerance` from the chord of their range, split
// repeatedly at the farthest one; coordinates are divided by the scales first, so the tolerance is
// in those units. Fewer than three points, or a scale that is not positive (NaN too), returns the
// line unchanged.
Polyline simplified(const Polyline& line, double xScale, double yScale, bool log, double tolerance)
{
    if (line.size() < 3 || !(xScale > 0) || !(yScale > 0))
        return line;
    std::vector<Point> p(line.size());
    for (std::size_t i = 0; i < line.size(); ++i)
        p[i] = {line[i].x / xScale, (log ? std::log10(line[i].y) : line[i].y) / yScale};
    std::vector<unsigned char> keep(line.size(), 0);
    // Both ends are always kept.
    keep.front() = keep.back() = 1;
    // Ranges still to look at, without recursion.
    std::vector<std::pair<std::size_t, std::size_t>> todo{{0, line.size() - 1}};
    while (!todo.empty()) {
        const auto [a, b] = todo.back();
        todo.pop_back();
        // No points lie between a and b.
        if (b <= a + 1)
            continue;
        const double dx = p[b].x - p[a].x;
        const double dy = p[b].y - p[a].y;
        const double length = std::hypot(dx, dy);
        // Distances from the line times its length (no division per point);
        // from the point a when a and b coincide.
        double farthest = -1;
        std::size_t at = a;
        for (std::size_t i = a + 1; i < b; ++i) {
            const double d = length > 0 ? std::fabs(dy * (p[i].x - p[a].x) - dx * (p[i].y - p[a].y))
                                        : std::hypot(p[i].x - p[a].x, p[i].y - p[a].y);
            if (!(d <= farthest)) {  // NaN counts as far: such a point stays
                farthest = d;
                at = i;
            }
        }
        // The cross product is the distance times the chord length, so the tolerance is scaled to
        // match: with a chord of 10 and tolerance 0,5 a point stays when the product exceeds 5, a
        // distance over 0,5.
        if (!(farthest <= tolerance * (length > 0 ? length : 1))) {
            keep[at] = 1;
            todo.push_back({a, at});
            todo.push_back({at, b});
        }
    }
    Polyline out;
    for (std::size_t i = 0; i < line.size(); ++i)
        if (keep[i])
            out.push_back(line[i]);
    return out;
}

// Rounds to `digits` significant digits through printf, then lays them out as generalText does:
// fixed for exponents -4 to 14, else the coefficient exponent form. With 3 digits 0,000123456
// gives "1.23e-04", then "0,000123"; 1234567 gives "1.23e+06", then "1230000".
std::string shortNumber(double value, int digits)
{
    if (std::isnan(value))
        return "—";
    if (std::isinf(value))
        return value > 0 ? "∞" : "-∞";
    if (value == 0)
        return "0";
    // The correctly rounded digits and their exponent, then shaped.
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*e", digits - 1, value);
    std::string text(buffer);
    const auto e = text.find('e');
    const int exponent = std::atoi(text.c_str() + e + 1);
    std::string mantissa = text.substr(0, e);
    const bool negative = mantissa[0] == '-';
    if (negative)
        mantissa.erase(0, 1);
    std::string significant;
    for (char c : mantissa)
        if (c != '.')
            significant += c;

    std::string shaped;
    if (exponent < -4 || exponent >= 15) {
        shaped = significant.substr(0, 1);
        if (significant.size() > 1)
            shaped += "," + significant.substr(1);
    } else if (exponent < 0) {
        shaped = "0," + std::string(static_cast<std::size_t>(-exponent - 1), '0') + significant;
    } else {
        const auto whole = static_cast<std::size_t>(exponent) + 1;
        if (significant.size() <= whole)
            shaped = significant + std::string(whole - significant.size(), '0');
        else
            shaped = significant.substr(0, whole) + "," + significant.substr(whole);
    }
    // Trailing zeros after the comma go, and a comma left alone.
    if (shaped.find(',') != std::string::npos) {
        // Only after a comma, so the zeros of a whole number like 1230000 stay.
        while (shaped.back() == '0')
            shaped.pop_back();
        if (shaped.back() == ',')
            shaped.pop_back();
    }
    // 1,5e20 becomes "1,5E20", then "1,5·(10^20)".
    if (exponent < -4 || exponent >= 15)
        shaped = numtext::coefficientExponentForm(shaped + "E" + std::to_string(exponent));
    return negative ? "-" + shaped : shaped;
}

// The exponent in superscript digits after 10: -3 gives "10⁻³", 12 gives "10¹²".
std::string powerOfTen(int exponent)
{
    static const char* const superscripts[] = {"⁰", "¹", "²", "³", "⁴", "⁵", "⁶", "⁷", "⁸", "⁹"};
    std::string text = exponent < 0 ? "10⁻" : "10";
    for (const char digit : std::to_string(std::abs(exponent)))
        text += superscripts[digit - '0'];
    return text;
}

// How many times the picture exceeds kPictureWidth × kPictureHeight along its tighter side, never
// below 1: twice as wide and 1,5 times as high gives 1,5.
double sizeScale(double width, double height)
{
    return std::max(1.0, std::min(width / kPictureWidth, height / kPictureHeight));
}

}  // namespace platform::plot
