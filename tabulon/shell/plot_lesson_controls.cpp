/*
 * Holds the plot window's row of lesson controls: a view choice, a lower-panel choice, spline and
 * broken-line boxes and a node-count slider. Changes leave as panelChanged, curvesChanged and
 * countChosen. The owner reads the state back through options, convergence, errorPanel and
 * logLabel, and says what is available through offer and offerCount.
 */
#include "plot_lesson_controls.h"

#include "core/plot/plot_texts.h"
#include "core/workbench/workbench_state.h"

#include <qt/error_guard.h>

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QSlider>

namespace tabulon::shell {

namespace {

QString text(const char* utf8) { return QString::fromStdString(plot_texts::tr(utf8)); }

// The order of these entries is the index order that options, convergence and logLabel read;
// reordering one means changing those.
constexpr const char* kViews[] = {plot_texts::kViewPlot, plot_texts::kViewConvergence};
constexpr const char* kLowerPanels[] = {plot_texts::kPanelError, plot_texts::kPanelLebesgue, plot_texts::kPanelOmega};

}  // namespace

PlotLessonControls::PlotLessonControls(QWidget* parent)
    : QWidget(parent), view(new QComboBox), lower(new QComboBox), spline(new QCheckBox), brokenLine(new QCheckBox),
      countLabel(new QLabel), count(new QSlider(Qt::Horizontal)), countValue(new QLabel), m_viewLabel(new QLabel),
      m_lowerLabel(new QLabel)
{
    count->setRange(kMinPoints, kMaxPoints);
    count->setPageStep(5);
    count->setFixedWidth(160);
    countLabel->setBuddy(count);
    // Wide enough for two digits, so the row does not shift as the value changes.
    countValue->setMinimumWidth(countValue->fontMetrics().horizontalAdvance(QStringLiteral("50")));
    // Items start empty; translateTexts fills them by index.
    for (std::size_t i = 0; i < std::size(kViews); ++i)
        view->addItem(QString());
    for (std::size_t i = 0; i < std::size(kLowerPanels); ++i)
        lower->addItem(QString());
    translateTexts();
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(6, 4, 6, 0);
    m_viewLabel->setBuddy(view);
    m_lowerLabel->setBuddy(lower);
    row->addWidget(m_viewLabel);
    row->addWidget(view);
    row->addSpacing(12);
    row->addWidget(m_lowerLabel);
    row->addWidget(lower);
    row->addSpacing(12);
    row->addWidget(spline);
    row->addWidget(brokenLine);
    row->addSpacing(12);
    row->addWidget(countLabel);
    row->addWidget(count);
    row->addWidget(countValue);
    row->addStretch(1);
    // The count parts start hidden until the owner offers a count.
    offerCount(std::nullopt);

    for (QComboBox* box : {view, lower})
        platform::connectGuarded(box, &QComboBox::currentIndexChanged, this, [this](int) { emit panelChanged(); });
    for (QCheckBox* box : {spline, brokenLine})
        platform::connectGuarded(box, &QCheckBox::toggled, this, [this](bool) { emit curvesChanged(); });
    platform::connectGuarded(count, &QSlider::valueChanged, this, [this](int n) {
        countValue->setNum(n);
        emit countChosen(n);
    });
}

void PlotLessonControls::translateTexts()
{
    for (int i = 0; i < static_cast<int>(std::size(kViews)); ++i)
        view->setItemText(i, text(kViews[i]));
    for (int i = 0; i < static_cast<int>(std::size(kLowerPanels)); ++i)
        lower->setItemText(i, text(kLowerPanels[i]));
    m_viewLabel->setText(text(plot_texts::kView));
    m_lowerLabel->setText(text(plot_texts::kLowerPanel));
    spline->setText(text(plot_texts::kSplineBox));
    brokenLine->setText(text(plot_texts::kBrokenLineBox));
    countLabel->setText(text(plot_texts::kGridCount));
}

void PlotLessonControls::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        translateTexts();
}

void PlotLessonControls::offerCount(std::optional<int> n)
{
    for (QWidget* part : {static_cast<QWidget*>(countLabel), static_cast<QWidget*>(count),
                          static_cast<QWidget*>(countValue)})
        part->setVisible(n.has_value());
    // While the user drags, an outside value is not pushed, so the drag is not undone.
    if (!n || count->isSliderDown())
        return;
    // Blocked so that setting the value does not emit countChosen; that is why countValue is set
    // by hand below.
    const QSignalBlocker quiet(count);
    count->setValue(*n);
    countValue->setNum(*n);
}

plot::PlotOptions PlotLessonControls::options(plot::PlotOptions base) const
{
    static constexpr plot::LowerPanel kPanels[] = {plot::LowerPanel::Error, plot::LowerPanel::Lebesgue,
                                                   plot::LowerPanel::Omega};
    // The clamp maps an empty box's index -1 to the error panel; the order matches kLowerPanels.
    base.lower = kPanels[std::clamp(lower->currentIndex(), 0, 2)];
    base.spline = spline->isChecked();
    base.brokenLine = brokenLine->isChecked();
    return base;
}

// The convergence view counts only while view is enabled, that is, when offer last got a function
// task.
bool PlotLessonControls::convergence() const { return view->currentIndex() == 1 && view->isEnabled(); }

bool PlotLessonControls::errorPanel() const { return lower->currentIndex() == 0; }

const char* PlotLessonControls::logLabel() const
{
    // Index 0, and the -1 of an empty box, fall to the error label.
    switch (lower->currentIndex()) {
    case 1:
        return plot_texts::kLogLebesgue;
    case 2:
        return plot_texts::kLogOmega;
    default:
        return plot_texts::kLogError;
    }
}

void PlotLessonControls::offer(bool plotted, bool functionTask)
{
    view->setEnabled(functionTask);
    // convergence() depends on view's enabled state, so view must be set first, as on the line
    // above. In the convergence view, or with nothing plotted, the lower panel and both curve
    // boxes are off.
    lower->setEnabled(plotted && !convergence());
    spline->setEnabled(plotted && !convergence());
    brokenLine->setEnabled(plotted && !convergence());
}

}  // namespace tabulon::shell
