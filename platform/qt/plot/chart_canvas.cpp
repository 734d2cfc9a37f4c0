// The canvas drawn with Qt Charts: one QChart per panel, stacked in one
// graphics scene, so that the window and a picture file are painted by
// the same code.  Navigation (wheel, drag, rubber band) is done here
// because it needs the charts' pixel mapping; the range arithmetic is the
// Qt-free part in scene.h.
#include "canvas.h"

#include <qt/error_guard.h>

#include <QApplication>
#include <QCategoryAxis>
#include <QGraphicsLayout>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsView>
#include <QLegendMarker>
#include <QLineSeries>
#include <QLogValueAxis>
#include <QMouseEvent>
#include <QPainter>
#include <QRubberBand>
#include <QScatterSeries>
#include <QValueAxis>
#include <QWheelEvent>
#include <QtCharts/QChart>

#include <cmath>
#include <limits>
#include <tuple>

namespace platform::plot {

namespace {

QColor colourOf(Colour colour)
{
    switch (colour) {
    case Colour::Black: return QColor(0x22, 0x22, 0x22);
    case Colour::Blue: return QColor(0x1f, 0x5f, 0xb4);
    case Colour::Red: return QColor(0xd6, 0x27, 0x28);
    case Colour::Green: return QColor(0x2c, 0xa0, 0x2c);
    case Colour::Orange: return QColor(0xff, 0x7f, 0x0e);
    case Colour::Purple: return QColor(0x94, 0x67, 0xbd);
    case Colour::Brown: return QColor(0x8c, 0x56, 0x4b);
    case Colour::Teal: return QColor(0x17, 0xa2, 0xb8);
    case Colour::Grey: return QColor(0x7f, 0x7f, 0x7f);
    }
    return Qt::black;
}

QFont fontOf(int pixels, bool bold = false)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

// Ticks at round numbers: 1, 2 or 5 times a power of ten, at most `most`
// steps over the span.
double niceStep(double span, int most)
{
    const double raw = span / most;
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    const double unit = raw / power;
    return (unit <= 1 ? 1 : unit <= 2 ? 2 : unit <= 5 ? 5 : 10) * power;
}

// How many steps an axis of this many pixels has room for: labels closer
// than that are elided by the chart.
int roomForSteps(double pixels, double perStep) { return std::clamp(static_cast<int>(pixels / perStep), 2, 6); }
constexpr double kPixelsPerStepX = 110;  // the widest labels ("-1000000000") fit
constexpr double kPixelsPerStepY = 24;   // well over a line of label text

QString qt(const std::string& text) { return QString::fromStdString(text); }

// Ticks at round multiples of the step, labelled in the programs' number
// text (decimal comma, just the digits the step needs).  Each tick is
// computed from its index, so zero is exactly zero.
void setTicks(QCategoryAxis* axis, double from, double to, int most)
{
    for (const QString& label : axis->categoriesLabels())
        axis->remove(label);
    axis->setRange(from, to);
    axis->setStartValue(from);
    const double step = niceStep(to - from, most);
    if (!(step > 0) || !std::isfinite(step))
        return;
    const double largest = std::max(std::fabs(from), std::fabs(to));
    const int digits =
        std::clamp(static_cast<int>(std::floor(std::log10(largest)) - std::floor(std::log10(step))) + 1, 1, 15);
    for (double k = std::ceil(from / step); k * step <= to; ++k) {
        double value = k * step;
        if (std::fabs(value) < step * 1e-9)
            value = 0;
        axis->append(QString::fromStdString(shortNumber(value, digits)), value);
    }
}

QCategoryAxis* newLinearAxis()
{
    auto* axis = new QCategoryAxis;
    axis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    return axis;
}

// One panel: its chart, axes and the texts beside its markers.
struct PanelChart {
    QChart* chart = nullptr;
    QCategoryAxis* x = nullptr;
    QAbstractAxis* y = nullptr;
    bool log = false;
    double height = 1;
    QAbstractSeries* anchor = nullptr;  // a series that maps values to positions
    int stepsX = 6;  // the most ticks each axis was given room for
    int stepsY = 6;
    bool aligned = false;  // its plot area is set to line up with the others'?
    struct Label {
        QGraphicsRectItem* item;  // a pale box holding the text
        QPointF value;
        QAbstractSeries* series;
        bool right;
    };
    std::vector<Label> labels;
};

class ChartCanvas : public QGraphicsView, public Canvas {
public:
    explicit ChartCanvas(QWidget* parent) : QGraphicsView(parent)
    {
        setScene(&m_scene);
        setRenderHint(QPainter::Antialiasing);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setFrameShape(QFrame::NoFrame);
        setMouseTracking(true);
        setBackgroundBrush(Qt::white);
        setMinimumSize(320, 240);
    }

    QWidget* widget() override { return this; }

    void setScene(const Scene& scene) override;
    void setView(const View& view) override;
    View view() const override { return m_view; }
    void render(QPainter& painter, const QSize& size) override;

protected:
    // Every event handler runs under the error guard: the program's
    // callbacks (the status line, the view's listeners) run inside them.
    void resizeEvent(QResizeEvent* event) override
    {
        QGraphicsView::resizeEvent(event);
        guarded(this, [&] { layoutCharts(viewport()->size()); });
    }
    void wheelEvent(QWheelEvent* event) override
    {
        guarded(this, [&] { onWheel(event); });
    }
    void mousePressEvent(QMouseEvent* event) override
    {
        guarded(this, [&] { onPress(event); });
    }
    void mouseMoveEvent(QMouseEvent* event) override
    {
        guarded(this, [&] { onMove(event); });
        QGraphicsView::mouseMoveEvent(event);
    }
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        guarded(this, [&] { onRelease(event); });
    }
    void leaveEvent(QEvent* event) override
    {
        QGraphicsView::leaveEvent(event);
        guarded(this, [&] {
            if (pointerMoved)
                pointerMoved(std::nullopt);
        });
    }

private:
    void onWheel(QWheelEvent* event);
    void onPress(QMouseEvent* event);
    void onMove(QMouseEvent* event);
    void onRelease(QMouseEvent* event);
    using QGraphicsView::setScene;
    void clearCharts();
    // `scale`: the width of the start view and the height of the panel's
    // default range, to which curves are simplified.
    void addSeries(PanelChart& panel, const Series& series, const Range& yAll, QSizeF scale);
    // The charts' places at `size`; layoutCharts() then arranges them.
    void placeCharts(const QSize& size);
    void layoutCharts(const QSize& size);
    void applyView();
    void setPanelTicks(std::size_t i);
    // Lays the charts out now (Qt would wait for the event loop, and a
    // picture painted before that would miss the new ticks), gives all
    // plot areas one left and one right edge, and places the labels.
    void arrange(bool placed = false);
    void placeLabels();
    void endDrag();
    // The panel whose plot area holds the viewport position, and the value there.
    int panelAt(const QPoint& pos, QPointF* value = nullptr);
    void changeView(const View& view)
    {
        setView(view);
        if (viewChanged)
            viewChanged(m_view);
    }

    QGraphicsScene m_scene;
    std::vector<PanelChart> m_panels;
    View m_view;
    QSize m_laidOut;

    enum class Drag { None, Pan, Band };
    Drag m_drag = Drag::None;
    int m_dragPanel = -1;
    QPoint m_dragStart;
    QPointF m_dragValue;  // the value under the pointer when the pan started
    View m_dragView;
    QRubberBand* m_band = nullptr;
};

void ChartCanvas::clearCharts()
{
    for (PanelChart& panel : m_panels) {
        m_scene.removeItem(panel.chart);
        delete panel.chart;  // its series, axes and label items with it
    }
    m_panels.clear();
}

void ChartCanvas::endDrag()
{
    if (m_band)
        m_band->hide();
    if (m_drag == Drag::Pan)
        viewport()->unsetCursor();
    m_drag = Drag::None;
    m_dragPanel = -1;
}

void ChartCanvas::setScene(const Scene& scene)
{
    // A drag belongs to the panels it started on.
    endDrag();
    // The room for ticks measured last time, as a first guess for the panel
    // in the same place: usually right, which saves a layout.
    std::vector<std::pair<int, int>> room;
    for (const PanelChart& panel : m_panels)
        room.emplace_back(panel.stepsX, panel.stepsY);
    clearCharts();
    for (const plot::Panel& source : scene.panels) {
        PanelChart panel;
        if (m_panels.size() < room.size())
            std::tie(panel.stepsX, panel.stepsY) = room[m_panels.size()];
        panel.chart = new QChart;
        panel.chart->setAnimationOptions(QChart::NoAnimation);
        panel.chart->setBackgroundRoundness(0);
        panel.chart->setMargins(QMargins(6, 4, 10, 4));
        QLocale locale(QLocale::Russian, QLocale::Russia);
        locale.setNumberOptions(QLocale::OmitGroupSeparator);
        panel.chart->setLocale(locale);
        panel.chart->setLocalizeNumbers(true);
        panel.chart->setTitleFont(fontOf(15, true));
        panel.chart->setTitle(qt(scene.hint.empty() ? source.title : scene.hint).toHtmlEscaped().replace('\n', "<br>"));
        panel.chart->legend()->setFont(fontOf(13));
        panel.chart->legend()->setAlignment(Qt::AlignTop);
        panel.chart->legend()->setMarkerShape(QLegend::MarkerShapeFromSeries);
        panel.chart->legend()->setVisible(scene.hint.empty());
        panel.height = source.height;
        panel.log = source.logY;

        panel.x = newLinearAxis();
        panel.x->setTitleText(qt(source.xTitle));
        if (source.logY) {
            auto* y = new QLogValueAxis;
            y->setBase(10);
            y->setLabelFormat(QStringLiteral("%.0e"));
            y->setMinorTickCount(-1);
            panel.y = y;
        } else {
            panel.y = newLinearAxis();
        }
        panel.y->setTitleText(qt(source.yTitle));
        for (QAbstractAxis* axis : {static_cast<QAbstractAxis*>(panel.x), panel.y}) {
            axis->setLabelsFont(fontOf(12));
            axis->setTitleFont(fontOf(13));
            axis->setGridLineColor(QColor(0xdd, 0xdd, 0xdd));
        }
        panel.chart->addAxis(panel.x, Qt::AlignBottom);
        panel.chart->addAxis(panel.y, Qt::AlignLeft);
        if (scene.hint.empty())
            for (const Series& series : source.series)
                addSeries(panel, series, source.yAll, {scene.x.to - scene.x.from, source.yDefault.to - source.yDefault.from});
        m_scene.addItem(panel.chart);
        m_panels.push_back(panel);
    }
    // Placed and laid out by setView(), which always follows: the new axes
    // have no ticks yet, and a chart given its place lays itself out.
    m_laidOut = {};
}

void ChartCanvas::addSeries(PanelChart& panel, const Series& series, const Range& yAll, QSizeF scale)
{
    QPen pen(colourOf(series.colour));
    pen.setWidthF(series.thick ? 2.5 : 1.5);
    if (series.dashed)
        pen.setStyle(Qt::DashLine);
    const auto attach = [&](QXYSeries* s, bool first) {
        panel.chart->addSeries(s);
        s->attachAxis(panel.x);
        s->attachAxis(panel.y);
        if (!panel.anchor)
            panel.anchor = s;
        const auto markers = panel.chart->legend()->markers(s);
        for (QLegendMarker* marker : markers)
            marker->setVisible(first && !series.legend.empty());
    };

    switch (series.kind) {
    case Series::Kind::Line: {
        bool first = true;
        // A tenth of a pixel of a 1000-pixel start view: the drawn curve is
        // the sampled one, also when zoomed in tenfold.
        double yScale = scale.height();
        if (panel.log)
            yScale = std::log10(yAll.to / yAll.from);
        for (const Polyline& full : series.pieces) {
            const Polyline piece = simplified(full, scale.width(), yScale, panel.log, 1e-4);
            auto* s = new QLineSeries;
            s->setName(qt(series.legend));
            s->setPen(pen);
            QList<QPointF> points;
            points.reserve(static_cast<qsizetype>(piece.size()));
            for (const Point& p : piece)
                points.append({p.x, p.y});
            s->replace(points);
            attach(s, first);
            first = false;
        }
        // A series without any piece still has its line in the legend.
        if (series.pieces.empty() && !series.legend.empty()) {
            auto* s = new QLineSeries;
            s->setName(qt(series.legend));
            s->setPen(pen);
            attach(s, true);
        }
        break;
    }
    case Series::Kind::Markers: {
        auto* s = new QScatterSeries;
        s->setName(qt(series.legend));
        s->setColor(colourOf(series.colour));
        s->setBorderColor(Qt::white);
        s->setMarkerSize(series.colour == Colour::Red ? 9 : 11);
        s->setMarkerShape(series.colour == Colour::Red ? QScatterSeries::MarkerShapeRectangle
                                                       : QScatterSeries::MarkerShapeCircle);
        if (!series.pieces.empty())
            for (const Point& p : series.pieces[0])
                s->append(p.x, p.y);
        attach(s, true);
        if (!series.pieces.empty())
            for (std::size_t i = 0; i < series.labels.size() && i < series.pieces[0].size(); ++i) {
                // The text on a pale box, readable over the curves.
                auto* box = new QGraphicsRectItem(panel.chart);
                auto* text = new QGraphicsSimpleTextItem(qt(series.labels[i]), box);
                text->setFont(fontOf(12));
                text->setBrush(colourOf(series.colour).darker(130));
                text->setPos(2, 0);
                box->setRect(text->boundingRect().adjusted(0, 0, 4, 0));
                box->setBrush(QColor(255, 255, 255, 210));
                box->setPen(Qt::NoPen);
                box->setZValue(10);
                panel.labels.push_back({box, {series.pieces[0][i].x, series.pieces[0][i].y}, s, series.labelsRight});
            }
        break;
    }
    case Series::Kind::VerticalLine: {
        auto* s = new QLineSeries;
        s->setName(qt(series.legend));
        s->setPen(pen);
        if (!series.pieces.empty() && !series.pieces[0].empty()) {
            const double x = series.pieces[0][0].x;
            // Far enough beyond the ranges for zooming out, near enough to
            // keep the dash pattern.
            const double reach = 20 * (yAll.to - yAll.from);
            const double low = panel.log ? yAll.from / 1e6 : yAll.from - reach;
            s->append(x, low);
            s->append(x, panel.log ? yAll.to * 1e6 : yAll.to + reach);
        }
        attach(s, true);
        break;
    }
    }
}

void ChartCanvas::layoutCharts(const QSize& size)
{
    if (size == m_laidOut || size.isEmpty())
        return;
    placeCharts(size);
    arrange();
}

void ChartCanvas::placeCharts(const QSize& size)
{
    if (size.isEmpty())
        return;
    m_laidOut = size;
    double total = 0;
    for (const PanelChart& panel : m_panels)
        total += panel.height;
    double top = 0;
    for (PanelChart& panel : m_panels) {
        const double height = size.height() * panel.height / total;
        panel.chart->setGeometry(QRectF(0, top, size.width(), height));
        top += height;
    }
    m_scene.setSceneRect(0, 0, size.width(), size.height());
}

void ChartCanvas::arrange(bool placed)
{
    const auto settle = [](QChart* chart) {
        if (QGraphicsLayout* layout = chart->layout()) {
            layout->invalidate();
            layout->activate();
        }
    };
    // Charts just given their places (`placed`) laid themselves out then.
    for (PanelChart& panel : m_panels) {
        if (panel.aligned) {
            panel.chart->setPlotArea({});  // where its own labels leave it
            panel.aligned = false;
        } else if (placed) {
            continue;
        }
        settle(panel.chart);
    }
    // As many ticks as the plot area has room for (the labels move its edges
    // a little, so the room is measured after a first layout).
    for (std::size_t i = 0; i < m_panels.size(); ++i) {
        PanelChart& panel = m_panels[i];
        const QRectF area = panel.chart->plotArea();
        const int stepsX = roomForSteps(area.width(), kPixelsPerStepX);
        const int stepsY = roomForSteps(area.height(), kPixelsPerStepY);
        if (stepsX != panel.stepsX || stepsY != panel.stepsY) {
            panel.stepsX = stepsX;
            panel.stepsY = stepsY;
            setPanelTicks(i);
            settle(panel.chart);
        }
    }
    if (m_panels.size() > 1) {
        // The widest labels decide the left edge, the narrowest the right;
        // the charts keep their own plot areas only where they agree.
        double left = -std::numeric_limits<double>::infinity();
        double right = std::numeric_limits<double>::infinity();
        for (const PanelChart& panel : m_panels) {
            left = std::max(left, panel.chart->plotArea().left());
            right = std::min(right, panel.chart->plotArea().right());
        }
        for (PanelChart& panel : m_panels) {
            const QRectF area = panel.chart->plotArea();
            if (area.left() != left || area.right() != right) {
                panel.chart->setPlotArea(QRectF(QPointF(left, area.top()), QPointF(right, area.bottom())));
                panel.aligned = true;
                settle(panel.chart);
            }
        }
    }
    placeLabels();
}

void ChartCanvas::setView(const View& view)
{
    m_view = view;
    applyView();
}

void ChartCanvas::applyView()
{
    for (std::size_t i = 0; i < m_panels.size(); ++i)
        setPanelTicks(i);
    const bool place = m_laidOut.isEmpty();
    if (place)
        placeCharts(viewport()->size());
    arrange(place);
}

void ChartCanvas::setPanelTicks(std::size_t i)
{
    PanelChart& panel = m_panels[i];
    setTicks(panel.x, m_view.x.from, m_view.x.to, panel.stepsX);
    if (i < m_view.y.size()) {
        const Range& y = m_view.y[i];
        if (auto* axis = qobject_cast<QCategoryAxis*>(panel.y))
            setTicks(axis, y.from, y.to, panel.stepsY);
        else
            panel.y->setRange(y.from, y.to);
    }
}

void ChartCanvas::placeLabels()
{
    for (PanelChart& panel : m_panels) {
        const QRectF area = panel.chart->plotArea();
        // Where each text would stand by itself.
        std::vector<std::pair<QRectF, PanelChart::Label*>> wanted;
        for (PanelChart::Label& label : panel.labels) {
            const QPointF at = panel.chart->mapToPosition(label.value, label.series);
            label.item->setVisible(area.contains(at));
            if (!label.item->isVisible())
                continue;
            const QRectF box = label.item->boundingRect();
            if (label.right) {
                wanted.push_back({QRectF(QPointF(at.x() + 9, at.y() - box.height() / 2), box.size()), &label});
                continue;
            }
            // Above the marker, kept inside the plot area.
            double left = at.x() - box.width() / 2;
            left = std::clamp(left, area.left(), std::max(area.left(), area.right() - box.width()));
            double top = at.y() - box.height() - 7;
            if (top < area.top())
                top = at.y() + 7;
            wanted.push_back({QRectF(QPointF(left, top), box.size()), &label});
        }
        // From the top down, a text that would cover one placed before it
        // goes just under that one; one pushed below the plot area (the
        // labels of nodes that meet on screen when zoomed out) is left out.
        std::stable_sort(wanted.begin(), wanted.end(),
                         [](const auto& a, const auto& b) { return a.first.top() < b.first.top(); });
        std::vector<QRectF> placed;
        for (auto& [where, label] : wanted) {
            for (bool moved = true; moved;) {
                moved = false;
                for (const QRectF& other : placed)
                    if (where.intersects(other)) {
                        where.moveTop(other.bottom() + 1);
                        moved = true;
                    }
            }
            if (where.bottom() > area.bottom()) {
                label->item->setVisible(false);
                continue;
            }
            placed.push_back(where);
            label->item->setPos(where.topLeft());
        }
    }
}

void ChartCanvas::render(QPainter& painter, const QSize& size)
{
    const QSize shown = m_laidOut;
    layoutCharts(size);
    painter.fillRect(QRect(QPoint(0, 0), size), Qt::white);
    m_scene.render(&painter, QRectF(0, 0, size.width(), size.height()), QRectF(0, 0, size.width(), size.height()));
    if (shown.isValid() && shown != size)
        layoutCharts(shown);
}

int ChartCanvas::panelAt(const QPoint& pos, QPointF* value)
{
    const QPointF scenePos = mapToScene(pos);
    for (std::size_t i = 0; i < m_panels.size(); ++i) {
        QChart* chart = m_panels[i].chart;
        const QPointF local = chart->mapFromScene(scenePos);
        if (!chart->plotArea().contains(local) || !m_panels[i].anchor)
            continue;
        if (value)
            *value = chart->mapToValue(local, m_panels[i].anchor);
        return static_cast<int>(i);
    }
    return -1;
}

void ChartCanvas::onWheel(QWheelEvent* event)
{
    QPointF value;
    const int panel = panelAt(event->position().toPoint(), &value);
    if (panel < 0 || event->angleDelta().y() == 0)
        return;
    const double factor = std::pow(0.85, event->angleDelta().y() / 120.0);
    View next = m_view;
    next.x = zoomed(next.x, value.x(), factor, false);
    next.y[static_cast<std::size_t>(panel)] =
        zoomed(next.y[static_cast<std::size_t>(panel)], value.y(), factor, m_panels[static_cast<std::size_t>(panel)].log);
    changeView(next);
    event->accept();
}

void ChartCanvas::onPress(QMouseEvent* event)
{
    QPointF value;
    const int panel = panelAt(event->position().toPoint(), &value);
    if (panel < 0 || m_view.y.size() <= static_cast<std::size_t>(panel))
        return;
    m_dragPanel = panel;
    m_dragStart = event->position().toPoint();
    m_dragValue = value;
    m_dragView = m_view;
    const bool band = event->button() == Qt::RightButton ||
                      (event->button() == Qt::LeftButton && (event->modifiers() & Qt::ShiftModifier));
    if (band) {
        m_drag = Drag::Band;
        if (!m_band)
            m_band = new QRubberBand(QRubberBand::Rectangle, viewport());
        m_band->setGeometry(QRect(m_dragStart, QSize()));
        m_band->show();
    } else if (event->button() == Qt::LeftButton) {
        m_drag = Drag::Pan;
        viewport()->setCursor(Qt::ClosedHandCursor);
    }
    event->accept();
}

void ChartCanvas::onMove(QMouseEvent* event)
{
    const QPoint pos = event->position().toPoint();
    if (m_drag == Drag::Pan) {
        // The value grabbed stays under the pointer.
        PanelChart& panel = m_panels[static_cast<std::size_t>(m_dragPanel)];
        setView(m_dragView);
        const QPointF now = panel.chart->mapToValue(panel.chart->mapFromScene(mapToScene(pos)), panel.anchor);
        View next = m_dragView;
        next.x = panned(next.x, now.x(), m_dragValue.x(), false);
        auto& y = next.y[static_cast<std::size_t>(m_dragPanel)];
        y = panned(y, now.y(), m_dragValue.y(), panel.log);
        changeView(next);
    } else if (m_drag == Drag::Band && m_band) {
        m_band->setGeometry(QRect(m_dragStart, pos).normalized());
    }
    if (pointerMoved) {
        QPointF value;
        pointerMoved(panelAt(pos, &value) >= 0 ? std::optional<double>(value.x()) : std::nullopt);
    }
}

void ChartCanvas::onRelease(QMouseEvent* event)
{
    if (m_drag == Drag::Band && m_band) {
        PanelChart& panel = m_panels[static_cast<std::size_t>(m_dragPanel)];
        const QPoint end = event->position().toPoint();
        // A click without a drag changes nothing.
        if ((end - m_dragStart).manhattanLength() > 4) {
            const QPointF to = panel.chart->mapToValue(panel.chart->mapFromScene(mapToScene(end)), panel.anchor);
            View next = m_view;
            next.x = spanned(next.x, m_dragValue.x(), to.x(), false);
            auto& y = next.y[static_cast<std::size_t>(m_dragPanel)];
            y = spanned(y, m_dragValue.y(), to.y(), panel.log);
            changeView(next);
        }
    }
    endDrag();
    event->accept();
}

}  // namespace

std::unique_ptr<Canvas> makeChartCanvas(QWidget* parent) { return std::make_unique<ChartCanvas>(parent); }

}  // namespace platform::plot
