/*
 * Wraps a chart canvas with a row of buttons above it and a status line with scale buttons below
 * it. The frame keeps its own copy of the scene and gives it to the canvas, and it builds views
 * with plot::startView, whose "show all" flag comes from a check box kept in QSettings. Callbacks
 * set on the canvas write the pointer text into the status line, restore the start view on Home,
 * and clear "show all" when the mouse changes the view. Saving a picture goes through the size
 * dialog, a file dialog and pictureBytes; saving data writes the text given by the data source.
 * Both report through report() and remember the folder.
 */
#include "plot_frame.h"

#include "canvas.h"
#include "picture_file.h"
#include "picture_size_dialog.h"

#include <plot/file_write.h>
#include <plot/texts.h>
#include <qt/error_guard.h>
#include <qt/message_box.h>
#include <qt/popups.h>
#include <qt/settings.h>
#include <qt/view_scale.h>

#include <QCheckBox>
#include <QEvent>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <utility>

namespace platform::plot {

namespace {

QString translated(const char* text) { return QString::fromStdString(texts::tr(text)); }

// What the plot windows keep between runs.
const char* const kFolderKey = "plot";
const char* const kShowAllKey = "plot/showAll";

}  // namespace

PlotFrame::PlotFrame(QWidget* parent)
    : QWidget(parent), showAll(new QCheckBox), larger(new QToolButton), smaller(new QToolButton),
      resetView(new QPushButton), savePictureButton(new QPushButton), saveDataButton(new QPushButton),
      status(new QLabel),
      m_canvas(makeChartCanvas()), m_controls(new QHBoxLayout), m_lastFolder(settings::folder(kFolderKey))
{
    translateControls();
    // The options as they were left in the last run.
    const QSettings kept;
    // Unchecked when no value was stored.
    showAll->setChecked(kept.value(QLatin1String(kShowAllKey), false).toBool());
    followScale();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 6, 8, 4);
    layout->setSpacing(4);
    m_controls->setSpacing(12);
    m_controls->addStretch(1);
    for (QWidget* w : {static_cast<QWidget*>(showAll), static_cast<QWidget*>(resetView),
                       static_cast<QWidget*>(savePictureButton), static_cast<QWidget*>(saveDataButton)})
        m_controls->addWidget(w);
    // Stays hidden until setDataSource is given a non-empty function.
    saveDataButton->hide();
    layout->addLayout(m_controls);
    layout->addWidget(m_canvas->widget(), 1);
    status->setTextInteractionFlags(Qt::TextSelectableByMouse);
    status->setMinimumHeight(status->fontMetrics().height() + 4);
    auto* bottom = new QHBoxLayout;
    bottom->setSpacing(4);
    bottom->addWidget(status, 1);
    bottom->addWidget(larger);
    bottom->addWidget(smaller);
    layout->addLayout(bottom);
    idleStatus();

    connectGuarded(showAll, &QCheckBox::toggled, this, [this](bool checked) {
        // Stored at once, so the next run starts with the same choice, and then the view is
        // restarted under the new flag.
        QSettings().setValue(QLatin1String(kShowAllKey), checked);
        startView();
    });
    connectGuarded(resetView, &QPushButton::clicked, this, [this](bool) { startView(); });
    // The scale is program-wide; this frame follows it through the ScaleChanges signal, which
    // calls followScale.
    connectGuarded(larger, &QPushButton::clicked, this, [](bool) { view::changeScale(1); });
    connectGuarded(smaller, &QPushButton::clicked, this, [](bool) { view::changeScale(-1); });
    view::addScaleKeys(this);
    connectGuarded(&view::ScaleChanges::instance(), &view::ScaleChanges::changed, this, [this] { followScale(); });
    connectGuarded(savePictureButton, &QPushButton::clicked, this, [this](bool) { pickPicture(); });
    connectGuarded(saveDataButton, &QPushButton::clicked, this, [this](bool) { pickData(); });
    // The canvas calls these from its own guarded event handlers.
    m_canvas->pointerMoved = [this](std::optional<double> x) {
        // Pointer text is shown only when the canvas has an x, a text function is set and the
        // scene is plotted (empty hint); otherwise the navigation help is shown.
        if (x && m_pointerText && m_scene.hint.empty())
            status->setText(QString::fromStdString(m_pointerText(*x)));
        else
            idleStatus();
    };
    m_canvas->homeRequested = [this] { startView(); };
    // A view the mouse made is no longer "everything".
    m_canvas->viewChanged = [this](const View&) {
        // The blocker keeps the toggled handler from storing the setting and resetting the view
        // the mouse has just made.
        const QSignalBlocker quiet(showAll);
        showAll->setChecked(false);
    };
}

PlotFrame::~PlotFrame() = default;

void PlotFrame::followScale()
{
    // The window itself is drawn at the scale the program started with; the
    // view and the scene stay.
    m_canvas->setTextScale(view::changeSinceStart());
    // Each button is disabled at its end of the step range, so the scale cannot pass
    // view::kLeastSteps or view::kMostSteps.
    const int steps = view::scaleSteps();
    smaller->setEnabled(steps > view::kLeastSteps);
    larger->setEnabled(steps < view::kMostSteps);
}

void PlotFrame::translateControls()
{
    showAll->setText(translated(texts::kShowAll));
    resetView->setText(translated(texts::kResetView));
    savePictureButton->setText(translated(texts::kSavePicture));
    saveDataButton->setText(translated(texts::kSaveData));
    larger->setText(translated(texts::kLarger));
    larger->setToolTip(translated(texts::kLargerTip));
    smaller->setText(translated(texts::kSmaller));
    smaller->setToolTip(translated(texts::kSmallerTip));
}

void PlotFrame::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // The status line goes back to the navigation text in the new language, replacing any
    // saved-file message.
    if (event->type() == QEvent::LanguageChange) {
        translateControls();
        idleStatus();
    }
}

// The keys of the plot (+, −, the arrows, Home, Tab among the nodes) work
// from the moment the window opens: the canvas takes the focus on the
// first showing; later showings keep the control the user left focused.
void PlotFrame::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // std::exchange returns false only on the first showing and sets the flag for later ones.
    if (!std::exchange(m_shownBefore, true))
        m_canvas->widget()->setFocus(Qt::OtherFocusReason);
}

// Program controls go in at index 0, 1, … in the order they are added, so they stay ahead of the
// stretch and the frame's own buttons.
void PlotFrame::addControl(QWidget* control) { m_controls->insertWidget(m_programControls++, control); }

void PlotFrame::setDataSource(std::function<std::string()> csv)
{
    m_csv = std::move(csv);
    // An empty function hides the button again.
    saveDataButton->setVisible(static_cast<bool>(m_csv));
}

void PlotFrame::setPointerText(std::function<std::string(double)> text) { m_pointerText = std::move(text); }

void PlotFrame::idleStatus()
{
    status->setText(translated(texts::kNavigation));
}

View PlotFrame::view() const { return m_canvas->view(); }

void PlotFrame::showScene(const Scene& scene, bool keepView)
{
    const View old = m_canvas->view();
    // The old scene is kept to compare its panel count, hint and log flags with the new one.
    const Scene previous = std::move(m_scene);
    m_scene = scene;
    m_canvas->setScene(m_scene);
    View next = plot::startView(m_scene, showAll->isChecked());
    // The old view is kept only when both scenes are plotted, they have the same number of panels
    // and the views have the same number of y ranges. x is always taken over then; a panel whose
    // logY flag changed keeps the new start range.
    if (keepView && previous.panels.size() == m_scene.panels.size() && previous.hint.empty() && m_scene.hint.empty()
        && old.y.size() == next.y.size()) {
        next.x = old.x;
        for (std::size_t i = 0; i < next.y.size(); ++i)
            if (previous.panels[i].logY == m_scene.panels[i].logY)
                next.y[i] = old.y[i];
    }
    m_canvas->setView(next);
    // A message about the last picture or data saved belongs to the plot before.
    idleStatus();
    // A non-empty hint means nothing was plotted, so reset and both saves are disabled.
    const bool plotted = m_scene.hint.empty();
    for (QWidget* w : {static_cast<QWidget*>(resetView), static_cast<QWidget*>(savePictureButton),
                       static_cast<QWidget*>(saveDataButton)})
        w->setEnabled(plotted);
}

void PlotFrame::startView() { m_canvas->setView(plot::startView(m_scene, showAll->isChecked())); }

std::optional<std::string> PlotFrame::savePicture(const QString& path, QSize size)
{
    std::optional<std::string> message;
    const std::string name = path.toStdString();
    if (const auto type = pictureTypeOf(name)) {
        // An empty size, such as a default QSize, means the canvas's size on screen.
        if (size.isEmpty())
            size = m_canvas->widget()->size();
        // A picture has the texts and lines of the program's whole scale.
        const double onScreen = m_canvas->textScale();
        // On screen the canvas uses only the change since start; the picture gets the full scale,
        // and the screen value is restored before the file is written.
        m_canvas->setTextScale(view::scale());
        const std::string bytes =
            pictureBytes(*m_canvas, m_scene, m_canvas->view(), *type, size.width(), size.height());
        m_canvas->setTextScale(onScreen);
        // Empty bytes become the not-made message; otherwise writeWholeFile's result is used, and
        // report treats no message as success.
        message = bytes.empty() ? std::optional<std::string>(texts::tr(texts::kPictureNotMade)) : writeWholeFile(name, bytes);
    } else {
        message = texts::tr(texts::kPictureType);
    }
    report(message, texts::kPictureSaved, path);
    return message;
}

std::optional<std::string> PlotFrame::saveData(const QString& path)
{
    // Without a data source, an empty string is written.
    const std::optional<std::string> message = writeWholeFile(path.toStdString(), m_csv ? m_csv() : std::string());
    report(message, texts::kDataSaved, path);
    return message;
}

void PlotFrame::report(const std::optional<std::string>& message, const char* saved, const QString& path)
{
    // A message means failure: the status returns to the navigation text and the message is shown
    // in a box. Otherwise the status names the saved path with native separators.
    if (message) {
        idleStatus();
        showMessage(this, QString::fromStdString(*message));
    } else {
        status->setText(translated(saved).arg(QDir::toNativeSeparators(path)));
    }
}

namespace {

// The name chosen in a save dialog; a name without an extension gets the
// one of the chosen filter ("(*.png)" -> ".png").
QString chosenName(QWidget* parent, const char* title, const QString& folder, const QStringList& filters)
{
    QString filter = filters.front();
    const QString name = QFileDialog::getSaveFileName(parent, translated(title), folder, filters.join(";;"),
                                                      &filter, QFileDialog::DontUseNativeDialog);
    platform::closeLeftoverPopups();
    // A cancelled dialog (empty name) or a name that already has a suffix comes back unchanged.
    if (name.isEmpty() || !QFileInfo(name).suffix().isEmpty())
        return name;
    const qsizetype star = filter.indexOf("*.");
    // For the filter "X (*.png)", star is 3 and ')' is at 8, so mid(4, 4) gives ".png" and "plot"
    // becomes "plot.png"; a filter without "*." leaves the name as it is.
    return star < 0 ? name : name + filter.mid(star + 1, filter.indexOf(')', star) - star - 1);
}

}  // namespace

void PlotFrame::pickPicture()
{
    // The canvas's size fills the window preset, and m_lastSize, once set, is shown first.
    PictureSizeDialog sizes(this, m_canvas->widget()->size(), m_lastSize);
    if (sizes.exec() != QDialog::Accepted)
        return;
    // Kept even when the file dialog is then cancelled.
    m_lastSize = sizes.chosen();
    const QString name = chosenName(this, texts::kPictureDialogTitle, m_lastFolder,
                                    {translated(texts::kPictureFilterPng), translated(texts::kPictureFilterSvg)});
    if (name.isEmpty())
        return;
    // The folder is kept for this frame's next dialog and in the settings for later runs.
    m_lastFolder = QFileInfo(name).absolutePath();
    settings::rememberFolderOf(kFolderKey, name);
    savePicture(name, m_lastSize);
}

void PlotFrame::pickData()
{
    const QString name = chosenName(this, texts::kDataDialogTitle, m_lastFolder, {translated(texts::kDataFilter)});
    if (name.isEmpty())
        return;
    m_lastFolder = QFileInfo(name).absolutePath();
    settings::rememberFolderOf(kFolderKey, name);
    saveData(name);
}

}  // namespace platform::plot
