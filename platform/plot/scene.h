// What a plot shows, without any drawing library: panels stacked one over
// the other on a common x axis, each with its curves and markers, its
// titles and the ranges a view starts from.  The programs' cores build a
// Scene from their numbers; a Canvas of the shell draws it.  Texts are UTF-8.
#pragma once

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace platform::plot {

// The size of a picture written without a window, in pixels: the plot area
// of a plot window opened at its first size.
inline constexpr int kPictureWidth = 1000;
inline constexpr int kPictureHeight = 700;
// The sizes a picture file may have.
inline constexpr int kPictureMinWidth = 200;
inline constexpr int kPictureMinHeight = 150;
inline constexpr int kPictureMaxSide = 8000;

// How much larger than at the reference size above texts and lines are
// drawn at width x height: in proportion to the picture (the smaller of the
// two ratios, so that texts fit both ways), never below 1, where texts are
// as small as they stay readable.
double sizeScale(double width, double height);

struct Point {
    double x = 0;
    double y = 0;
    bool operator==(const Point&) const = default;
};

// A run of points drawn joined.
using Polyline = std::vector<Point>;

struct Range {
    double from = 0;
    double to = 1;
    bool operator==(const Range&) const = default;
};

// The smallest and largest finite values taken; empty while none was.
struct Fit {
    double low = std::numeric_limits<double>::infinity();
    double high = -std::numeric_limits<double>::infinity();
    void take(double v)
    {
        if (std::isfinite(v)) {
            low = std::min(low, v);
            high = std::max(high, v);
        }
    }
    bool empty() const { return low > high; }
};

// A fit's values with 8 % of their span above and below, as a view starts;
// a span too small to see becomes ±10 % of the value (±1 around 0), and an
// empty fit [-1; 1].
Range withMargin(const Fit& fit);

// Named colours; the canvas decides the shades (readable on a projector and
// for the colour-blind).
enum class Colour { Black, Blue, Red, Green, Orange, Purple, Brown, Teal, Grey, Pink, Olive };

struct Series {
    enum class Kind { Line, Markers, VerticalLine };
    Kind kind = Kind::Line;
    std::string legend;  // empty: no entry in the legend
    Colour colour = Colour::Blue;
    bool dashed = false;  // with `dotted` too: dash and dot
    bool dotted = false;
    bool thick = false;
    // Line: the pointer over the curve or over its legend entry, or a click
    // on the entry, picks it out: it is drawn bolder, the other pickable
    // curves fade, and `pickedLabel` is shown beside the point `pickedAt`.
    bool pickable = false;
    std::string pickedLabel;
    Point pickedAt;
    // Line: each piece is drawn on its own, never joined to the next one
    // (a curve broken at a pole has two pieces).  Markers: the points of
    // pieces[0].  VerticalLine: a line across the panel at pieces[0][0].x.
    std::vector<Polyline> pieces;
    std::vector<std::string> labels;  // Markers: a text beside each point, or none
    bool labelsRight = false;         // the texts right of the points (else above them)
    bool operator==(const Series&) const = default;
};

struct Panel {
    std::string title;   // may hold "\n" between lines
    std::string xTitle;
    std::string yTitle;
    bool logY = false;   // logarithmic y axis; every y of the panel is then > 0
    double height = 1;   // share of the figure's height, relative to the other panels
    Range yDefault;      // the y range of the default view
    Range yAll;          // the y range that shows everything ("Показать всё")
    std::vector<Series> series;
    bool operator==(const Panel&) const = default;
};

struct Scene {
    // When not empty nothing is drawn but empty axes and this one line.
    std::string hint;
    // The hint says why the plot cannot be drawn: a picture of this scene
    // is refused with the hint as the reason.
    bool failed = false;
    Range x;  // the x range of every view's start
    std::vector<Panel> panels;
    bool operator==(const Scene&) const = default;
};

// What a plot shows before there is anything to draw: one panel with the
// axes' titles and empty [0; 1] ranges, and the hint saying what to do.
Scene hintScene(std::string hint, std::string xTitle, std::string yTitle);

// The ranges on screen: the shared x range and one y range per panel.
struct View {
    Range x;
    std::vector<Range> y;
    bool operator==(const View&) const = default;
};

// Whether an axis can show [from; to]: both ends finite and inside the
// doubles' comfortable range, and far enough apart for rounding to tell
// its ticks apart.
bool drawableRange(double from, double to);

// The view a scene opens with: its x range and each panel's default (or,
// with `all`, its show-everything) y range.
View startView(const Scene& scene, bool all);

// A range scaled by `factor` (< 1 zooms in) about the value `at`, which keeps
// its place on screen; on a logarithmic axis in the logarithm of the values.
Range zoomed(Range range, double at, double factor, bool log);

// A range moved so that the value `from` comes to where `to` was.
Range panned(Range range, double from, double to, bool log);

// A range between two values in either order; a range narrower than the
// numbers can tell apart is refused (the old one is returned).
Range spanned(Range old, double a, double b, bool log);

// The scene with every curve cut at the edges of the view's plot areas
// (pieces split where they leave and come back) and the markers outside
// dropped: what a painter without clipping (an SVG file) must be given.
Scene clippedToView(const Scene& scene, const View& view);

// The polyline without the points that lie within `tolerance` of the line
// through their neighbours (Douglas-Peucker), distances measured after x is
// divided by `xScale` and y (or, with `log`, its logarithm) by `yScale`.  The
// first and the last point stay.  A curve sampled for accuracy has far more
// points than a screen can show; drawing them all costs time and shows
// nothing more.
Polyline simplified(const Polyline& line, double xScale, double yScale, bool log, double tolerance);

// A number in a short text for readouts and marks: `digits` significant
// digits, the decimal comma, trailing zeros dropped, a power of ten in the
// workbench's form "·(10^(-7))" below 0,0001 and from 10^15 up.  Not finite:
// "∞", "-∞" or "—".
std::string shortNumber(double value, int digits = 5);

// The label of a decade on a logarithmic axis: "10⁻⁵", "10⁰", "10¹²".
std::string powerOfTen(int exponent);

}  // namespace platform::plot
