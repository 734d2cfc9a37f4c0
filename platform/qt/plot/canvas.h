// The surface a plot is drawn on.  The windows and the picture files talk
// to this interface only, so the drawing library behind it can change
// without touching the sampling or the windows.
#pragma once

#include <plot/scene.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>

class QPainter;
class QSize;
class QWidget;

namespace platform::plot {

class Canvas {
public:
    virtual ~Canvas() = default;

    // The widget that shows the plot (the canvas belongs to it).
    virtual QWidget* widget() = 0;

    // Replaces everything drawn.  The view is left to setView().
    virtual void setScene(const Scene& scene) = 0;
    virtual void setView(const View& view) = 0;
    virtual View view() const = 0;

    // Paints the picture as the widget shows it, laid out at `size` pixels
    // (the widget's own size when it is shown).  Texts and lines grow with
    // the size as sizeScale() says, so a picture of any size keeps the
    // proportions of the window.
    virtual void render(QPainter& painter, const QSize& size) = 0;

    // Texts and lines drawn `scale` times their size (a projector wants
    // them larger), on top of the growth with the size.
    virtual void setTextScale(double scale) = 0;
    virtual double textScale() const = 0;

    // The mouse or the keyboard changed the view (wheel zoom, drag, rubber
    // band; +, -, the arrows).
    std::function<void(const View&)> viewChanged;
    // The x under the pointer inside a panel's plot area; none elsewhere.
    std::function<void(std::optional<double>)> pointerMoved;

    // ---- markers the user moves ----
    // The markers of the first panel's series named `legend` can be grabbed
    // with the left button and selected with Tab / Shift+Tab (the canvas
    // then takes the keyboard focus); an empty name: none.  Kept across
    // scenes, as is the selection while the count of markers stays.
    virtual void setMovableMarkers(const std::string& legend) = 0;
    // The selected marker (-1: none).
    virtual int selectedMarker() const = 0;
    // A grabbed marker is at the pointer's value; `done` on release.  The
    // program decides where the marker really goes (the next scene shows it).
    struct MarkerMove {
        int marker = -1;
        double x = 0;
        double y = 0;
        bool shift = false;  // Shift held
        bool done = false;
    };
    std::function<void(const MarkerMove&)> markerMoved;
    // The arrow keys on the selected marker: `steps` to the right (negative:
    // left), ten at a time with Shift.
    std::function<void(int marker, int steps)> markerStepped;
    // Home was pressed: the program's start view is wanted.
    std::function<void()> homeRequested;
};

// The canvas drawn with Qt Charts.
std::unique_ptr<Canvas> makeChartCanvas(QWidget* parent = nullptr);

}  // namespace platform::plot
