// The canvas drawn with Qt Charts: one QChart per panel, stacked in one
// graphics scene, so that the window and a picture file are painted by
// the same code.  Navigation (wheel, drag, rubber band) is done here
// because it needs the charts' pixel mapping; the range arithmetic is the
// Qt-free part in scene.h.
#include "canvas.h"

#include <qt/error_guard.h>

#include <QApplication>
#include <QCategoryAxis>
#include <QGraphicsEllipseItem>
#include <QGraphicsLayout>
#include <QKeyEvent>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsView>
#include <QFontMetricsF>
#include <QLegendMarker>
#include <QLineSeries>
#include <QLogValueAxis>
#include <QMouseEvent>
#include <QPainter>
#include <QRubberBand>
#include <QScatterSeries>
#include <QValueAxis>
#include <QKeyEvent>
#include <QWheelEvent>
#include <QtCharts/QChart>

#include <cmath>
#include <limits>
#include <map>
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
    case Colour::Pink: return QColor(0xe3, 0x77, 0xc2);
    case Colour::Olive: return QColor(0xa0, 0xa1, 0x1d);
    }
    return Qt::black;
}

// The font of a text `pixels` high at the reference size, drawn `scale`
// times larger.
QFont fontOf(double pixels, double scale, bool bold = false)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(pixels * scale))));
    font.setBold(bold);
    return font;
}

// The sizes of texts and lines at the reference size, in pixels.
constexpr double kTitlePixels = 15;
constexpr double kLegendPixels = 13;
constexpr double kAxisTitlePixels = 13;
constexpr double kLabelPixels = 12;
// The least part of the height the plot areas keep, however large the texts.
constexpr double kLeastPlotShare = 0.45;
constexpr double kThickLine = 2.5;
constexpr double kThinLine = 1.5;
constexpr int kLegendRow = 8;  // the most legend entries laid out in one row over a chart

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
// A logarithmic axis draws the minor grid lines 2 … 9 of each decade only
// where a decade is this tall: below it their last gaps shrink under 4 px
// and the lines merge into a grey band, each one painted antialiased.
constexpr double kPixelsPerMinorDecade = 80;

QString qt(const std::string& text) { return QString::fromStdString(text); }

// Ticks at round multiples of the step, labelled in the programs' number
// text (decimal comma, just the digits the step needs).  Each tick is
// computed from its index, so zero is exactly zero.
void setTicks(QCategoryAxis* axis, double from, double to, int most)
{
    std::vector<std::pair<QString, double>> ticks;
    const double step = niceStep(to - from, most);
    if (step > 0 && std::isfinite(step)) {
        const double largest = std::max(std::fabs(from), std::fabs(to));
        const int digits =
            std::clamp(static_cast<int>(std::floor(std::log10(largest)) - std::floor(std::log10(step))) + 1, 1, 15);
        for (double k = std::ceil(from / step); k * step <= to; ++k) {
            double value = k * step;
            if (std::fabs(value) < step * 1e-9)
                value = 0;
            ticks.emplace_back(QString::fromStdString(shortNumber(value, digits)), value);
        }
    }
    // Each label is a text item the axis lays out again on every change:
    // ticks as they are stay.
    const QStringList labels = axis->categoriesLabels();
    const bool same = axis->min() == from && axis->max() == to && axis->startValue() == from
                      && std::equal(labels.begin(), labels.end(), ticks.begin(), ticks.end(),
                                    [axis](const QString& label, const std::pair<QString, double>& tick) {
                                        return label == tick.first && axis->endValue(label) == tick.second;
                                    });
    if (same)
        return;
    for (const QString& label : labels)
        axis->remove(label);
    axis->setRange(from, to);
    axis->setStartValue(from);
    for (const auto& [label, value] : ticks)
        axis->append(label, value);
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
    double height = 1;  // its plot area's share of the height left by the texts
    // The height its title, legend and axis texts took at the last layout,
    // per unit of text scale; 0 before the first.
    double textsPerScale = 0;
    // What that room depends on besides the scale: the panel's place, its
    // kind of y axis and the lines of its title.
    std::tuple<std::size_t, bool, long> roomKey;
    QAbstractSeries* anchor = nullptr;  // a series that maps values to positions
    int stepsX = 6;  // the most ticks each axis was given room for
    int stepsY = 6;
    double areaHeight = 0;  // of the plot area at the last layout: the room for minor grid lines
    bool aligned = false;  // its plot area is set to line up with the others'?
    // What grows with the picture: each series with its line width or
    // marker size at the reference size.
    struct Sized {
        QAbstractSeries* series;
        double size;
    };
    std::vector<Sized> sized;
    // The decades of a logarithmic axis, written as powers of ten over the
    // axis' own labels (which are kept, invisible, for the room they take).
    std::vector<QGraphicsSimpleTextItem*> decades;
    struct Label {
        QGraphicsRectItem* item;  // a pale box holding the text
        QPointF value;
        QAbstractSeries* series;
        bool right;
        int pickable = -1;  // shown only while this pickable curve is picked
    };
    std::vector<Label> labels;
    // The curves the pointer can pick out: their pieces and their pens.
    struct Pickable {
        std::vector<QXYSeries*> pieces;
        QColor colour;
        double width;
    };
    std::vector<Pickable> pickables;
    // What each series of the panel's source was drawn as, and the QXYSeries
    // that draw it: a panel of the next scene drawn alike only moves points
    // and changes texts on the same chart.
    struct Drawn {
        Series::Kind kind;
        std::string legend;
        Colour colour;
        bool dashed;
        bool dotted;
        bool thick;
        bool pickable;
        std::size_t pieces;
        std::size_t labels;  // the label boxes the series made
        bool labelsRight;
        std::vector<QXYSeries*> series;
        // A line's pieces as given, and what they were simplified by: the
        // same pieces need no new simplification.
        std::vector<Polyline> given;
        QSizeF scale;
        Range yAll;
    };
    std::vector<Drawn> drawn;
    bool hint = false;  // made for a scene's hint: axes without series
    double styled = 0;  // the scale its fonts, lines and labels are drawn at; 0 before the first styling
};

// The label boxes a series makes: one beside each marker that has a text,
// and one for a picked curve's text.
std::size_t labelCount(const Series& series)
{
    if (series.pieces.empty())
        return 0;
    switch (series.kind) {
    case Series::Kind::Markers: return std::min(series.labels.size(), series.pieces[0].size());
    case Series::Kind::Line: return series.pickable && !series.pickedLabel.empty() ? 1 : 0;
    case Series::Kind::VerticalLine: return 0;
    }
    return 0;
}

PanelChart::Drawn drawnAs(const Series& series)
{
    return {series.kind,   series.legend,         series.colour,     series.dashed,
            series.dotted, series.thick,          series.pickable,   series.pieces.size(),
            labelCount(series), series.labelsRight, {}, {}, {}, {}};
}

bool drawsAlike(const PanelChart::Drawn& drawn, const Series& series)
{
    const PanelChart::Drawn next = drawnAs(series);
    return std::tie(drawn.kind, drawn.legend, drawn.colour, drawn.dashed, drawn.dotted, drawn.thick, drawn.pickable,
                    drawn.pieces, drawn.labels, drawn.labelsRight)
           == std::tie(next.kind, next.legend, next.colour, next.dashed, next.dotted, next.thick, next.pickable,
                       next.pieces, next.labels, next.labelsRight);
}

// The chart of `panel` can show `source` by new points and texts alone: the
// same kind of y axis, the same series under the same legend, as many
// pieces and labels.  (Qt Charts deletes the items of a removed axis or
// series only from the event loop, and paints them until then: a change of
// kind needs a new chart.)
bool drawsAlike(const PanelChart& panel, const plot::Panel& source)
{
    if (panel.hint || panel.log != source.logY || panel.height != source.height
        || panel.drawn.size() != source.series.size())
        return false;
    for (std::size_t k = 0; k < source.series.size(); ++k)
        if (!drawsAlike(panel.drawn[k], source.series[k]))
            return false;
    return true;
}

// The HTML title of a chart: "\n" starts a new line.
QString chartTitle(const std::string& text) { return qt(text).toHtmlEscaped().replace('\n', "<br>"); }

// The points handed to a line series: simplified to a tenth of a pixel of a
// 1000-pixel start view, so the drawn curve is the sampled one also when
// zoomed in tenfold.  `scale`: the width of the start view and the height
// of the panel's default range.
QList<QPointF> linePoints(const Polyline& full, QSizeF scale, const Range& yAll, bool log)
{
    const double yScale = log ? std::log10(yAll.to / yAll.from) : scale.height();
    const Polyline piece = simplified(full, scale.width(), yScale, log, 1e-4);
    QList<QPointF> points;
    points.reserve(static_cast<qsizetype>(piece.size()));
    for (const Point& p : piece)
        points.append({p.x, p.y});
    return points;
}

QList<QPointF> markerPoints(const Series& series)
{
    QList<QPointF> points;
    if (!series.pieces.empty()) {
        points.reserve(static_cast<qsizetype>(series.pieces[0].size()));
        for (const Point& p : series.pieces[0])
            points.append({p.x, p.y});
    }
    return points;
}

// A line across the panel: far enough beyond the ranges for zooming out,
// near enough to keep the dash pattern.
QList<QPointF> verticalLinePoints(const Series& series, const Range& yAll, bool log)
{
    if (series.pieces.empty() || series.pieces[0].empty())
        return {};
    const double x = series.pieces[0][0].x;
    const double reach = 20 * (yAll.to - yAll.from);
    return {{x, log ? yAll.from / 1e6 : yAll.from - reach}, {x, log ? yAll.to * 1e6 : yAll.to + reach}};
}

// A series given new points; the same points are left alone (each new set
// is stroked again for the series' outline).
void setPoints(QXYSeries* series, const QList<QPointF>& points)
{
    // Exactly the same: QPointF's own == forgives small differences.
    const QList<QPointF> drawn = series->points();
    if (!std::equal(drawn.begin(), drawn.end(), points.begin(), points.end(),
                    [](QPointF a, QPointF b) { return a.x() == b.x() && a.y() == b.y(); }))
        series->replace(points);
}

// The text of a label box, sized for its panel's current style.
void setLabelText(PanelChart::Label& label, const std::string& text, double scale)
{
    auto* item = static_cast<QGraphicsSimpleTextItem*>(label.item->childItems().constFirst());
    item->setText(qt(text));
    label.item->setRect(item->boundingRect().adjusted(0, 0, 4 * scale, 0));
}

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
        // Takes the keyboard for zooming and panning.
        setFocusPolicy(Qt::StrongFocus);
    }

    ~ChartCanvas() override
    {
        // The charts set aside are outside the graphics scene, which deletes the others.
        for (PanelChart& spare : m_spares)
            delete spare.chart;
    }

    QWidget* widget() override { return this; }

    void setScene(const Scene& scene) override;
    void setView(const View& view) override;
    View view() const override { return m_view; }
    void render(QPainter& painter, const QSize& size) override;
    void setTextScale(double scale) override;
    double textScale() const override { return m_textScale; }
    void setMovableMarkers(const std::string& legend) override { m_movableLegend = legend; }
    int selectedMarker() const override { return m_selected; }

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
    bool event(QEvent* event) override
    {
        // Tab and Shift+Tab select the movable markers before they move the focus on.
        if (event->type() == QEvent::KeyPress && !m_movable.empty()) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Tab || key == Qt::Key_Backtab) {
                const int n = static_cast<int>(m_movable.size());
                m_selected = key == Qt::Key_Tab ? (m_selected + 1) % n : (m_selected <= 0 ? n : m_selected) - 1;
                showSelection();
                return true;
            }
        }
        return QGraphicsView::event(event);
    }
    void keyPressEvent(QKeyEvent* event) override
    {
        const int key = event->key();
        if (m_selected >= 0 && (key == Qt::Key_Left || key == Qt::Key_Right)) {
            const int steps = (key == Qt::Key_Right ? 1 : -1) * (event->modifiers() & Qt::ShiftModifier ? 10 : 1);
            guarded(this, [&] {
                if (markerStepped)
                    markerStepped(m_selected, steps);
            });
            event->accept();
            return;
        }
        bool used = false;
        guarded(this, [&] { used = onKey(key); });
        if (used)
            event->accept();
        else
            QGraphicsView::keyPressEvent(event);
    }
    void leaveEvent(QEvent* event) override
    {
        QGraphicsView::leaveEvent(event);
        guarded(this, [&] {
            setHovered(-1, -1);
            if (pointerMoved)
                pointerMoved(std::nullopt);
        });
    }

private:
    void onWheel(QWheelEvent* event);
    // +, -, the arrows and Home; false for any other key.
    bool onKey(int key);
    void onPress(QMouseEvent* event);
    void onMove(QMouseEvent* event);
    void onRelease(QMouseEvent* event);
    using QGraphicsView::setScene;
    // A chart made for `source`, in the graphics scene, not yet placed.
    PanelChart newPanel(const plot::Panel& source, const Scene& scene);
    // The chart of `panel` brought to `source`, which it draws alike:
    // the series' points, the labels' texts and the titles that changed.
    void refill(PanelChart& panel, const plot::Panel& source, const Scene& scene);
    // `scale`: the width of the start view and the height of the panel's
    // default range, to which curves are simplified.
    void addSeries(PanelChart& panel, const Series& series, const Range& yAll, QSizeF scale);
    // The charts' places at `size`; layoutCharts() then arranges them.
    void placeCharts(const QSize& size);
    void layoutCharts(const QSize& size);
    // Measures what each panel's texts took in the layout just made; true
    // where it differs from what the panels were placed by.
    bool measureTexts();
    void applyView();
    void setPanelTicks(std::size_t i);
    // The minor grid lines of a logarithmic y axis where its decades have room
    // for them (the height of the last layout); true when they changed.
    bool setMinorLines(std::size_t i);
    // Lays the charts out now (Qt would wait for the event loop, and a
    // picture painted before that would miss the new ticks), gives all
    // plot areas one left and one right edge, and places the labels.
    void arrange(bool placed = false);
    void placeLabels();
    void placeDecades(PanelChart& panel, std::size_t i);
    // Fonts, lines, markers and margins drawn `scale` times their size, on
    // every chart not drawn at that scale yet.
    void restyle(double scale);
    // The label box of a text beside a value, on the chart of `panel`.
    void addLabel(PanelChart& panel, const std::string& text, QColor colour, QPointF value, QAbstractSeries* series,
                  bool right, int pickable = -1);
    // The pickable curve of the panel within a few pixels of `pos` (a scene
    // position), the nearest one; -1 for none.
    int pickableAt(std::size_t panel, QPointF pos) const;
    // The pens of the pickable curves and their labels for the current pick.
    void showPick();
    void setHovered(int panel, int index);
    // The pick in force: the curve under the pointer, else the one chosen in
    // the legend; {-1, -1} for none.
    std::pair<int, int> picked() const { return m_hovered.first >= 0 ? m_hovered : m_chosen; }
    void endDrag();
    // The movable marker within a few pixels of the viewport position; -1 for none.
    int movableAt(const QPoint& pos) const;
    // The ring around the selected marker, where the marker is drawn now.
    void showSelection();
    // The value under the viewport position on the first panel.
    QPointF firstPanelValue(const QPoint& pos) const;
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
    // The chart each panel had before the one it has now, outside the
    // graphics scene: a panel that goes back to drawing alike (the log box
    // clicked twice) refills it instead of making and laying out a new one.
    std::vector<PanelChart> m_spares;
    View m_view;
    QSize m_laidOut;
    double m_textScale = 1;
    // The room the texts of each kind of panel took when last measured: a
    // new chart is placed by it and needs no second layout (a panel that
    // alternates between two kinds, as the log box makes it, included).
    std::map<std::tuple<std::size_t, bool, long>, double> m_textsRoom;
    double m_styled = 0;  // the scale the charts are drawn at; 0 before the first
    std::pair<int, int> m_hovered{-1, -1};  // panel and pickable curve
    std::pair<int, int> m_chosen{-1, -1};
    bool m_overLegend = false;  // the pointer is on a pickable curve's legend entry

    enum class Drag { None, Pan, Band };
    Drag m_drag = Drag::None;
    int m_dragPanel = -1;
    QPoint m_dragStart;
    QPointF m_dragValue;  // the value under the pointer when the pan started
    View m_dragView;
    QRubberBand* m_band = nullptr;

    std::string m_movableLegend;
    std::vector<QPointF> m_movable;  // the movable markers' values
    int m_grabbed = -1;   // the marker the left button holds
    int m_selected = -1;  // the marker Tab or a grab selected
    QGraphicsEllipseItem* m_ring = nullptr;
};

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
    std::vector<PanelChart> previous = std::move(m_panels);
    m_panels.clear();
    bool refilled = false;
    for (std::size_t i = 0; i < scene.panels.size(); ++i) {
        const plot::Panel& source = scene.panels[i];
        PanelChart* kept = i < previous.size() ? &previous[i] : nullptr;
        const std::string& title = scene.hint.empty() ? source.title : scene.hint;
        const std::tuple<std::size_t, bool, long> roomKey{i, source.logY, std::count(title.begin(), title.end(), '\n')};
        if (kept && scene.hint.empty() && drawsAlike(*kept, source)) {
            refill(*kept, source, scene);
            kept->roomKey = roomKey;
            m_panels.push_back(std::move(*kept));
            kept->chart = nullptr;
            refilled = true;
            continue;
        }
        if (i < m_spares.size() && m_spares[i].chart && scene.hint.empty() && drawsAlike(m_spares[i], source)) {
            PanelChart& spare = m_spares[i];
            m_scene.addItem(spare.chart);
            refill(spare, source, scene);
            spare.roomKey = roomKey;
            m_panels.push_back(std::move(spare));
            spare.chart = nullptr;
            refilled = true;
            continue;
        }
        m_panels.push_back(newPanel(source, scene));
        PanelChart& panel = m_panels.back();
        // The room for ticks measured last time, as a first guess for the
        // panel in the same place: usually right, which saves a layout.
        // So is its plot area's height; the room its texts took is known
        // for the kind of panel.
        if (kept)
            std::tie(panel.stepsX, panel.stepsY, panel.areaHeight, panel.textsPerScale) =
                std::tuple(kept->stepsX, kept->stepsY, kept->areaHeight, kept->textsPerScale);
        panel.roomKey = roomKey;
        if (const auto known = m_textsRoom.find(panel.roomKey); known != m_textsRoom.end())
            panel.textsPerScale = known->second;
    }
    // A chart that drew a scene is set aside in its panel's place (the one
    // there before is deleted); a hint's is deleted.
    for (std::size_t i = 0; i < previous.size(); ++i) {
        PanelChart& panel = previous[i];
        if (!panel.chart)
            continue;
        m_scene.removeItem(panel.chart);
        if (panel.hint) {
            delete panel.chart;  // its series, axes and label items with it
            continue;
        }
        if (m_spares.size() <= i)
            m_spares.resize(i + 1);
        delete m_spares[i].chart;
        m_spares[i] = std::move(panel);
    }
    // Placed, styled and laid out by setView(), which always follows: the
    // new axes have no ticks yet, and a chart given its place lays itself out.
    m_laidOut = {};
    // A curve chosen in the legend stays chosen while the scene has it (a
    // picture file sets the scene again); the pointer picks afresh.
    m_hovered = {-1, -1};
    m_overLegend = false;
    if (m_chosen.first >= static_cast<int>(m_panels.size()) ||
        (m_chosen.first >= 0 &&
         m_chosen.second >= static_cast<int>(m_panels[static_cast<std::size_t>(m_chosen.first)].pickables.size())))
        m_chosen = {-1, -1};
    if (refilled)
        showPick();

    // The movable markers; a selection stays while their count does.
    const std::size_t before = m_movable.size();
    m_movable.clear();
    if (!m_movableLegend.empty() && !scene.panels.empty() && scene.hint.empty())
        for (const Series& series : scene.panels.front().series)
            if (series.kind == Series::Kind::Markers && series.legend == m_movableLegend && !series.pieces.empty()) {
                for (const Point& point : series.pieces.front())
                    m_movable.emplace_back(point.x, point.y);
                break;
            }
    if (m_movable.size() != before || m_selected >= static_cast<int>(m_movable.size()))
        m_selected = -1;
    if (m_grabbed >= static_cast<int>(m_movable.size()))
        m_grabbed = -1;
}

PanelChart ChartCanvas::newPanel(const plot::Panel& source, const Scene& scene)
{
    PanelChart panel;
    panel.chart = new QChart;
    panel.chart->setAnimationOptions(QChart::NoAnimation);
    panel.chart->setBackgroundRoundness(0);
    QLocale locale(QLocale::Russian, QLocale::Russia);
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    panel.chart->setLocale(locale);
    panel.chart->setLocalizeNumbers(true);
    panel.hint = !scene.hint.empty();
    panel.chart->setTitle(chartTitle(panel.hint ? scene.hint : source.title));
    panel.chart->legend()->setAlignment(Qt::AlignTop);
    panel.chart->legend()->setMarkerShape(QLegend::MarkerShapeFromSeries);
    panel.chart->legend()->setVisible(!panel.hint);
    panel.height = source.height;
    panel.log = source.logY;

    panel.x = newLinearAxis();
    panel.x->setTitleText(qt(source.xTitle));
    if (source.logY) {
        auto* y = new QLogValueAxis;
        y->setBase(10);
        y->setLabelFormat(QStringLiteral("%.0e"));
        y->setLabelsColor(Qt::transparent);
        y->setMinorTickCount(-1);
        panel.y = y;
    } else {
        panel.y = newLinearAxis();
    }
    panel.y->setTitleText(qt(source.yTitle));
    for (QAbstractAxis* axis : {static_cast<QAbstractAxis*>(panel.x), panel.y})
        axis->setGridLineColor(QColor(0xdd, 0xdd, 0xdd));
    panel.chart->addAxis(panel.x, Qt::AlignBottom);
    panel.chart->addAxis(panel.y, Qt::AlignLeft);
    if (!panel.hint)
        for (const Series& series : source.series)
            addSeries(panel, series, source.yAll, {scene.x.to - scene.x.from, source.yDefault.to - source.yDefault.from});
    // A legend of many entries does not fit one row (Qt would elide its
    // texts to nothing): it goes down the right side instead.
    if (std::count_if(source.series.begin(), source.series.end(),
                      [](const Series& series) { return !series.legend.empty(); }) > kLegendRow)
        panel.chart->legend()->setAlignment(Qt::AlignRight);
    m_scene.addItem(panel.chart);
    return panel;
}

void ChartCanvas::refill(PanelChart& panel, const plot::Panel& source, const Scene& scene)
{
    // Each text is set only when it changed: a chart's title is an HTML
    // document laid out again on every change.
    const QString title = chartTitle(source.title);
    if (panel.chart->title() != title)
        panel.chart->setTitle(title);
    for (auto [axis, text] : {std::pair{static_cast<QAbstractAxis*>(panel.x), &source.xTitle}, {panel.y, &source.yTitle}})
        if (axis->titleText() != qt(*text))
            axis->setTitleText(qt(*text));
    const QSizeF scale{scene.x.to - scene.x.from, source.yDefault.to - source.yDefault.from};
    // The label boxes lie in the order the series made them.
    auto label = panel.labels.begin();
    for (std::size_t k = 0; k < source.series.size(); ++k) {
        const Series& series = source.series[k];
        PanelChart::Drawn& as = panel.drawn[k];
        const std::vector<QXYSeries*>& drawn = as.series;
        switch (series.kind) {
        case Series::Kind::Line:
            if (as.given != series.pieces || as.scale.width() != scale.width() || as.scale.height() != scale.height()
                || !(as.yAll == source.yAll)) {
                for (std::size_t p = 0; p < series.pieces.size(); ++p)
                    setPoints(drawn[p], linePoints(series.pieces[p], scale, source.yAll, panel.log));
                std::tie(as.given, as.scale, as.yAll) = std::tuple(series.pieces, scale, source.yAll);
            }
            if (labelCount(series) > 0) {
                setLabelText(*label, series.pickedLabel, panel.styled);
                label++->value = {series.pickedAt.x, series.pickedAt.y};
            }
            break;
        case Series::Kind::Markers:
            setPoints(drawn[0], markerPoints(series));
            for (std::size_t t = 0; t < labelCount(series); ++t) {
                setLabelText(*label, series.labels[t], panel.styled);
                label++->value = {series.pieces[0][t].x, series.pieces[0][t].y};
            }
            break;
        case Series::Kind::VerticalLine:
            setPoints(drawn[0], verticalLinePoints(series, source.yAll, panel.log));
            break;
        }
    }
}

int ChartCanvas::movableAt(const QPoint& pos) const
{
    if (m_movable.empty() || m_panels.empty() || !m_panels.front().anchor)
        return -1;
    const PanelChart& panel = m_panels.front();
    const QPointF scenePos = mapToScene(pos);
    const double reach = 8 * std::max(1.0, m_styled);
    int nearest = -1;
    double best = reach * reach;
    for (std::size_t i = 0; i < m_movable.size(); ++i) {
        const QPointF at = panel.chart->mapToScene(panel.chart->mapToPosition(m_movable[i], panel.anchor));
        const QPointF d = at - scenePos;
        const double distance = d.x() * d.x() + d.y() * d.y();
        if (distance <= best) {
            best = distance;
            nearest = static_cast<int>(i);
        }
    }
    return nearest;
}

QPointF ChartCanvas::firstPanelValue(const QPoint& pos) const
{
    const PanelChart& panel = m_panels.front();
    return panel.chart->mapToValue(panel.chart->mapFromScene(mapToScene(pos)), panel.anchor);
}

void ChartCanvas::showSelection()
{
    if (!m_ring) {
        m_ring = new QGraphicsEllipseItem;
        m_ring->setZValue(100);
        m_ring->setPen(QPen(QColor(230, 120, 0), 2.5));
        m_scene.addItem(m_ring);
    }
    if (m_selected < 0 || m_panels.empty() || !m_panels.front().anchor) {
        m_ring->hide();
        return;
    }
    const PanelChart& panel = m_panels.front();
    const QPointF value = m_movable[static_cast<std::size_t>(m_selected)];
    const QPointF at = panel.chart->mapToScene(panel.chart->mapToPosition(value, panel.anchor));
    const double r = 9 * std::max(1.0, m_styled);
    m_ring->setRect(at.x() - r, at.y() - r, 2 * r, 2 * r);
    m_ring->setVisible(panel.chart->plotArea().contains(panel.chart->mapFromScene(at)));
}

void ChartCanvas::setTextScale(double scale)
{
    m_textScale = scale;
    if (m_laidOut.isValid()) {
        const QSize size = m_laidOut;
        m_laidOut = {};
        layoutCharts(size);
    }
}

void ChartCanvas::restyle(double scale)
{
    m_styled = scale;
    const QFont labels = fontOf(kLabelPixels, scale);
    bool restyled = false;
    for (PanelChart& panel : m_panels) {
        // A chart kept from the last scene is drawn at the scale already.
        if (panel.styled == scale)
            continue;
        panel.styled = scale;
        restyled = true;
        const double margin = scale;
        panel.chart->setMargins(QMargins(qRound(6 * margin), qRound(4 * margin), qRound(10 * margin), qRound(4 * margin)));
        panel.chart->setTitleFont(fontOf(kTitlePixels, scale, true));
        panel.chart->legend()->setFont(fontOf(kLegendPixels, scale));
        for (QAbstractAxis* axis : {static_cast<QAbstractAxis*>(panel.x), panel.y}) {
            axis->setLabelsFont(labels);
            axis->setTitleFont(fontOf(kAxisTitlePixels, scale));
        }
        for (const PanelChart::Sized& sized : panel.sized) {
            if (auto* markers = qobject_cast<QScatterSeries*>(sized.series)) {
                markers->setMarkerSize(sized.size * scale);
            } else if (auto* line = qobject_cast<QXYSeries*>(sized.series)) {
                QPen pen = line->pen();
                pen.setWidthF(sized.size * scale);
                line->setPen(pen);
            }
        }
        for (PanelChart::Label& label : panel.labels) {
            auto* text = static_cast<QGraphicsSimpleTextItem*>(label.item->childItems().front());
            text->setFont(labels);
            text->setPos(2 * scale, 0);
            label.item->setRect(text->boundingRect().adjusted(0, 0, 4 * scale, 0));
        }
        for (QGraphicsSimpleTextItem* decade : panel.decades)
            decade->setFont(labels);
    }
    if (restyled)
        showPick();
}

void ChartCanvas::showPick()
{
    const auto [pickedPanel, pickedCurve] = picked();
    const double scale = m_styled > 0 ? m_styled : 1;
    for (std::size_t p = 0; p < m_panels.size(); ++p) {
        PanelChart& panel = m_panels[p];
        const bool any = pickedPanel == static_cast<int>(p);
        for (std::size_t i = 0; i < panel.pickables.size(); ++i) {
            const PanelChart::Pickable& curve = panel.pickables[i];
            const bool chosen = any && pickedCurve == static_cast<int>(i);
            QColor colour = curve.colour;
            if (any && !chosen)
                colour.setAlpha(50);
            for (QXYSeries* piece : curve.pieces) {
                QPen pen = piece->pen();
                pen.setColor(colour);
                pen.setWidthF(curve.width * scale * (chosen ? 2.2 : 1));
                piece->setPen(pen);
            }
        }
    }
}

void ChartCanvas::setHovered(int panel, int index)
{
    const std::pair<int, int> next = index >= 0 ? std::pair{panel, index} : std::pair{-1, -1};
    if (next == m_hovered)
        return;
    m_hovered = next;
    showPick();
    placeLabels();
}

int ChartCanvas::pickableAt(std::size_t p, QPointF pos) const
{
    const PanelChart& panel = m_panels[p];
    if (panel.pickables.empty() || p >= m_view.y.size())
        return -1;
    const QPointF local = panel.chart->mapFromScene(pos);
    const QRectF area = panel.chart->plotArea();
    const Range& y = m_view.y[p];
    const auto level = [&](double v) { return panel.log ? std::log10(v) : v; };
    const double x0 = m_view.x.from;
    const double xSpan = m_view.x.to - m_view.x.from;
    const double y0 = level(y.from);
    const double ySpan = level(y.to) - y0;
    // The curves' points in the chart's pixels, as the axes map them.
    const auto pixel = [&](QPointF v) {
        return QPointF(area.left() + (v.x() - x0) / xSpan * area.width(),
                       area.bottom() - (level(v.y()) - y0) / ySpan * area.height());
    };
    const double reach = 6 * (m_styled > 0 ? m_styled : 1);
    int nearest = -1;
    double best = reach;
    for (std::size_t i = 0; i < panel.pickables.size(); ++i)
        for (const QXYSeries* piece : panel.pickables[i].pieces) {
            const QList<QPointF> points = piece->points();
            for (qsizetype k = 1; k < points.size(); ++k) {
                const QPointF a = pixel(points[k - 1]);
                const QPointF b = pixel(points[k]);
                if (std::min(a.x(), b.x()) > local.x() + best || std::max(a.x(), b.x()) < local.x() - best)
                    continue;
                // The distance to the segment a-b.
                const QPointF ab = b - a;
                const double length = QPointF::dotProduct(ab, ab);
                const double t =
                    length > 0 ? std::clamp(QPointF::dotProduct(local - a, ab) / length, 0.0, 1.0) : 0.0;
                const QPointF d = local - (a + t * ab);
                const double distance = std::hypot(d.x(), d.y());
                if (distance < best) {
                    best = distance;
                    nearest = static_cast<int>(i);
                }
            }
        }
    return nearest;
}

void ChartCanvas::addLabel(PanelChart& panel, const std::string& text, QColor colour, QPointF value,
                           QAbstractSeries* series, bool right, int pickable)
{
    // The text on a pale box, readable over the curves.
    auto* box = new QGraphicsRectItem(panel.chart);
    auto* item = new QGraphicsSimpleTextItem(qt(text), box);
    item->setBrush(colour.darker(130));
    box->setBrush(QColor(255, 255, 255, 210));
    box->setPen(Qt::NoPen);
    box->setZValue(10);
    panel.labels.push_back({box, value, series, right, pickable});
}

void ChartCanvas::addSeries(PanelChart& panel, const Series& series, const Range& yAll, QSizeF scale)
{
    QPen pen(colourOf(series.colour));
    const double width = series.thick ? kThickLine : kThinLine;
    pen.setWidthF(width);
    if (series.dashed || series.dotted)
        pen.setStyle(series.dashed && series.dotted ? Qt::DashDotLine : series.dashed ? Qt::DashLine : Qt::DotLine);
    panel.drawn.push_back(drawnAs(series));
    if (series.kind == Series::Kind::Line)
        std::tie(panel.drawn.back().given, panel.drawn.back().scale, panel.drawn.back().yAll) =
            std::tuple(series.pieces, scale, yAll);
    const auto attach = [&](QXYSeries* s, bool first, double size) {
        panel.drawn.back().series.push_back(s);
        panel.chart->addSeries(s);
        panel.sized.push_back({s, size});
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
        PanelChart::Pickable pickable{{}, pen.color(), width};
        for (const Polyline& full : series.pieces) {
            auto* s = new QLineSeries;
            s->setName(qt(series.legend));
            s->setPen(pen);
            s->replace(linePoints(full, scale, yAll, panel.log));
            attach(s, first, width);
            pickable.pieces.push_back(s);
            first = false;
        }
        if (series.pickable && !pickable.pieces.empty()) {
            // The panel is added to m_panels after its series.
            const int where = static_cast<int>(m_panels.size());
            const int index = static_cast<int>(panel.pickables.size());
            for (QLegendMarker* marker : panel.chart->legend()->markers(pickable.pieces.front())) {
                QObject::connect(marker, &QLegendMarker::hovered, panel.chart, [this, where, index](bool over) {
                    guarded(this, [&] {
                        m_overLegend = over;
                        setHovered(where, over ? index : -1);
                    });
                });
                QObject::connect(marker, &QLegendMarker::clicked, panel.chart, [this, where, index] {
                    guarded(this, [&] {
                        const std::pair<int, int> clicked{where, index};
                        m_chosen = m_chosen == clicked ? std::pair{-1, -1} : clicked;
                        showPick();
                        placeLabels();
                    });
                });
            }
            if (!series.pickedLabel.empty())
                addLabel(panel, series.pickedLabel, pen.color(), {series.pickedAt.x, series.pickedAt.y},
                         pickable.pieces.front(), true, index);
            panel.pickables.push_back(std::move(pickable));
        }
        // A series without any piece still has its line in the legend.
        if (series.pieces.empty() && !series.legend.empty()) {
            auto* s = new QLineSeries;
            s->setName(qt(series.legend));
            s->setPen(pen);
            attach(s, true, width);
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
        s->replace(markerPoints(series));
        attach(s, true, s->markerSize());
        if (!series.pieces.empty())
            for (std::size_t i = 0; i < series.labels.size() && i < series.pieces[0].size(); ++i)
                addLabel(panel, series.labels[i], colourOf(series.colour),
                         {series.pieces[0][i].x, series.pieces[0][i].y}, s, series.labelsRight);
        break;
    }
    case Series::Kind::VerticalLine: {
        auto* s = new QLineSeries;
        s->setName(qt(series.legend));
        s->setPen(pen);
        s->replace(verticalLinePoints(series, yAll, panel.log));
        attach(s, true, width);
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
    // The panels were placed by what their texts took before; where the
    // texts of this layout take other room, they are placed once more.
    if (measureTexts()) {
        placeCharts(size);
        arrange();
    }
}

bool ChartCanvas::measureTexts()
{
    bool changed = false;
    for (PanelChart& panel : m_panels) {
        const double texts = panel.chart->size().height() - panel.chart->plotArea().height();
        changed |= std::abs(texts - panel.textsPerScale * m_styled) > 2;
        panel.textsPerScale = texts / m_styled;
        m_textsRoom[panel.roomKey] = panel.textsPerScale;
    }
    return changed;
}

void ChartCanvas::placeCharts(const QSize& size)
{
    if (size.isEmpty())
        return;
    m_laidOut = size;
    double textsPerScale = 0;
    double total = 0;
    for (const PanelChart& panel : m_panels) {
        textsPerScale += panel.textsPerScale;
        total += panel.height;
    }
    // Texts grown past what the window holds would crowd the plot areas out
    // (and be cut short by the charts): they grow only as far as leaves the
    // plots their part of the height, and never shrink below the normal
    // size unless asked to.
    const double asked = m_textScale * sizeScale(size.width(), size.height());
    double scale = asked;
    if (textsPerScale > 0)
        scale = std::max(std::min(asked, 1.0), std::min(asked, (1 - kLeastPlotShare) * size.height() / textsPerScale));
    restyle(scale);
    // The plot areas share what the texts leave in the panels' proportions.
    const double room = std::max(0.0, size.height() - textsPerScale * scale);
    double top = 0;
    for (PanelChart& panel : m_panels) {
        const double height = panel.textsPerScale * scale + room * panel.height / total;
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
    restyle(m_styled > 0 ? m_styled : m_textScale);
    // Charts just given new places (`placed`) laid themselves out then; one
    // left in its place lays out its changed texts only from the event loop.
    for (PanelChart& panel : m_panels) {
        if (panel.aligned) {
            panel.chart->setPlotArea({});  // where its own labels leave it
            panel.aligned = false;
        } else if (placed && panel.chart->layout()->isActivated()) {
            continue;
        }
        settle(panel.chart);
    }
    // As many ticks as the plot area has room for (the labels move its edges
    // a little, so the room is measured after a first layout).
    for (std::size_t i = 0; i < m_panels.size(); ++i) {
        PanelChart& panel = m_panels[i];
        const QRectF area = panel.chart->plotArea();
        const int stepsX = roomForSteps(area.width(), kPixelsPerStepX * m_styled);
        const int stepsY = roomForSteps(area.height(), kPixelsPerStepY * m_styled);
        panel.areaHeight = area.height();
        if (stepsX != panel.stepsX || stepsY != panel.stepsY) {
            panel.stepsX = stepsX;
            panel.stepsY = stepsY;
            setPanelTicks(i);
            settle(panel.chart);
        } else if (setMinorLines(i)) {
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
    if (place && !m_laidOut.isEmpty() && measureTexts()) {
        placeCharts(m_laidOut);
        arrange();
    }
}

void ChartCanvas::setPanelTicks(std::size_t i)
{
    PanelChart& panel = m_panels[i];
    setTicks(panel.x, m_view.x.from, m_view.x.to, panel.stepsX);
    if (i < m_view.y.size()) {
        const Range& y = m_view.y[i];
        if (auto* axis = qobject_cast<QCategoryAxis*>(panel.y)) {
            setTicks(axis, y.from, y.to, panel.stepsY);
        } else {
            panel.y->setRange(y.from, y.to);
            setMinorLines(i);
        }
    }
}

bool ChartCanvas::setMinorLines(std::size_t i)
{
    PanelChart& panel = m_panels[i];
    auto* axis = qobject_cast<QLogValueAxis*>(panel.y);
    if (!axis || i >= m_view.y.size())
        return false;
    const double decades = std::log10(m_view.y[i].to / m_view.y[i].from);
    const double scale = m_styled > 0 ? m_styled : 1;
    const int count = decades > 0 && panel.areaHeight / decades >= kPixelsPerMinorDecade * scale ? -1 : 0;
    if (axis->minorTickCount() == count)
        return false;
    axis->setMinorTickCount(count);
    return true;
}

void ChartCanvas::placeDecades(PanelChart& panel, std::size_t i)
{
    for (QGraphicsSimpleTextItem* decade : panel.decades)
        delete decade;
    panel.decades.clear();
    if (!panel.log || !panel.anchor || i >= m_view.y.size())
        return;
    const Range& y = m_view.y[i];
    const int first = static_cast<int>(std::ceil(std::log10(y.from) - 1e-9));
    const int last = static_cast<int>(std::floor(std::log10(y.to) + 1e-9));
    if (first > last || last - first > 400)
        return;
    const QRectF area = panel.chart->plotArea();
    const QFont font = fontOf(kLabelPixels, m_styled);
    // Every decade when there is room, else every second, fifth …
    const double lineHeight = QFontMetricsF(font).height();
    const double perDecade = area.height() / std::max(1.0, std::log10(y.to / y.from));
    int stride = 1;
    while (stride * perDecade < 1.3 * lineHeight && stride < 1000)
        stride = stride == 1 ? 2 : stride == 2 ? 5 : stride * 2;
    const QBrush brush = panel.x->labelsBrush();
    for (int e = first; e <= last; ++e) {
        if (e % stride != 0)
            continue;
        auto* text = new QGraphicsSimpleTextItem(QString::fromStdString(powerOfTen(e)), panel.chart);
        text->setFont(font);
        text->setBrush(brush);
        const QPointF at = panel.chart->mapToPosition(QPointF(m_view.x.from, std::pow(10.0, e)), panel.anchor);
        const QRectF box = text->boundingRect();
        text->setPos(area.left() - box.width() - 5 * m_styled, at.y() - box.height() / 2);
        panel.decades.push_back(text);
    }
}

void ChartCanvas::placeLabels()
{
    showSelection();
    for (std::size_t i = 0; i < m_panels.size(); ++i)
        placeDecades(m_panels[i], i);
    const auto [pickedPanel, pickedCurve] = picked();
    for (std::size_t p = 0; p < m_panels.size(); ++p) {
        PanelChart& panel = m_panels[p];
        const QRectF area = panel.chart->plotArea();
        // Where each text would stand by itself.
        std::vector<std::pair<QRectF, PanelChart::Label*>> wanted;
        for (PanelChart::Label& label : panel.labels) {
            const QPointF at = panel.chart->mapToPosition(label.value, label.series);
            const bool shown =
                label.pickable < 0 || (pickedPanel == static_cast<int>(p) && pickedCurve == label.pickable);
            label.item->setVisible(shown && area.contains(at));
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
    // A picture shows the plot, not the marker selected on screen.
    if (m_ring)
        m_ring->hide();
    m_scene.render(&painter, QRectF(0, 0, size.width(), size.height()), QRectF(0, 0, size.width(), size.height()));
    if (shown.isValid() && shown != size)
        layoutCharts(shown);
    showSelection();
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

namespace {

// A tenth of the range's width further on (`steps` > 0) or back, in the
// logarithm of the values on a logarithmic axis.
Range steppedOn(Range range, int steps, bool log)
{
    const double tenth = log ? std::pow(range.to / range.from, 0.1) : 0.1 * (range.to - range.from);
    const double to = log ? range.from * std::pow(tenth, steps) : range.from + steps * tenth;
    return panned(range, range.from, to, log);
}

double middle(Range range, bool log) { return log ? std::sqrt(range.from * range.to) : 0.5 * (range.from + range.to); }

}  // namespace

bool ChartCanvas::onKey(int key)
{
    if (m_panels.empty() || m_view.y.size() != m_panels.size())
        return false;
    if (key == Qt::Key_Home) {
        if (homeRequested)
            homeRequested();
        return true;
    }
    View next = m_view;
    const auto zoomAll = [&](double factor) {
        next.x = zoomed(next.x, middle(next.x, false), factor, false);
        for (std::size_t i = 0; i < next.y.size(); ++i)
            next.y[i] = zoomed(next.y[i], middle(next.y[i], m_panels[i].log), factor, m_panels[i].log);
    };
    switch (key) {
    case Qt::Key_Plus:
    case Qt::Key_Equal:  // "+" without Shift
        zoomAll(0.8);
        break;
    case Qt::Key_Minus:
        zoomAll(1.25);
        break;
    case Qt::Key_Left:
    case Qt::Key_Right:
        next.x = steppedOn(next.x, key == Qt::Key_Right ? 1 : -1, false);
        break;
    case Qt::Key_Up:
    case Qt::Key_Down:
        for (std::size_t i = 0; i < next.y.size(); ++i)
            next.y[i] = steppedOn(next.y[i], key == Qt::Key_Up ? 1 : -1, m_panels[i].log);
        break;
    default:
        return false;
    }
    changeView(next);
    return true;
}

void ChartCanvas::onPress(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        const int marker = movableAt(event->position().toPoint());
        if (marker >= 0) {
            m_grabbed = marker;
            m_selected = marker;
            setFocus(Qt::MouseFocusReason);
            viewport()->setCursor(Qt::ClosedHandCursor);
            showSelection();
            event->accept();
            return;
        }
    }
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
    if (m_grabbed >= 0 && !m_panels.empty()) {
        const QPointF value = firstPanelValue(pos);
        if (markerMoved)
            markerMoved({m_grabbed, value.x(), value.y(), bool(event->modifiers() & Qt::ShiftModifier), false});
        if (pointerMoved)
            pointerMoved(value.x());
        return;
    }
    if (m_drag == Drag::None && !m_movable.empty()) {
        if (movableAt(pos) >= 0)
            viewport()->setCursor(Qt::OpenHandCursor);
        else
            viewport()->unsetCursor();
    }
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
    } else if (!m_overLegend) {
        const int panel = panelAt(pos);
        setHovered(panel, panel < 0 ? -1 : pickableAt(static_cast<std::size_t>(panel), mapToScene(pos)));
    }
    if (pointerMoved) {
        QPointF value;
        pointerMoved(panelAt(pos, &value) >= 0 ? std::optional<double>(value.x()) : std::nullopt);
    }
}

void ChartCanvas::onRelease(QMouseEvent* event)
{
    if (m_grabbed >= 0) {
        const int marker = m_grabbed;
        m_grabbed = -1;
        viewport()->setCursor(Qt::OpenHandCursor);
        if (markerMoved && !m_panels.empty()) {
            const QPointF value = firstPanelValue(event->position().toPoint());
            markerMoved({marker, value.x(), value.y(), bool(event->modifiers() & Qt::ShiftModifier), true});
        }
        event->accept();
        return;
    }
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
