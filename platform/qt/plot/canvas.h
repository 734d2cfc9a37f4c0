// The surface a plot is drawn on.  The windows and the picture files talk
// to this interface only, so the drawing library behind it can change
// without touching the sampling or the windows.
#pragma once

#include <plot/scene.h>

#include <functional>
#include <memory>
#include <optional>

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
    // Home was pressed: the program's start view is wanted.
    std::function<void()> homeRequested;
};

// The canvas drawn with Qt Charts.
std::unique_ptr<Canvas> makeChartCanvas(QWidget* parent = nullptr);

}  // namespace platform::plot
