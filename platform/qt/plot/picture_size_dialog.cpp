/*
 * Builds a modal form in which a preset combo box and two spin boxes for width and height are kept
 * in step. The presets are two fixed sizes, the plot window's size and a final "other" entry whose
 * data is an invalid QSize. Picking a preset writes its size into both boxes with their signals
 * blocked. Editing either box selects the preset equal to both values, or the last entry when none
 * is. The boxes start at the last chosen size, clamped, or else at the window's size.
 */
#include "picture_size_dialog.h"

#include <plot/scene.h>
#include <plot/texts.h>
#include <qt/error_guard.h>

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QSignalBlocker>
#include <QSpinBox>

#include <algorithm>

namespace platform::plot {

namespace {

// Each box runs from the given minimum to kPictureMaxSide in steps of 10.
QSpinBox* sideBox(int minimum)
{
    auto* box = new QSpinBox;
    box->setRange(minimum, kPictureMaxSide);
    box->setSingleStep(10);
    return box;
}

// Clamps each side into the spin boxes' ranges, so a preset's data equals what setValue stores and
// matchPreset can find it again; a width above kPictureMaxSide becomes kPictureMaxSide.
QSize bounded(QSize size)
{
    return {std::clamp(size.width(), kPictureMinWidth, kPictureMaxSide),
            std::clamp(size.height(), kPictureMinHeight, kPictureMaxSide)};
}

}  // namespace

PictureSizeDialog::PictureSizeDialog(QWidget* parent, QSize window, QSize last)
    : QDialog(parent), preset(new QComboBox), width(sideBox(kPictureMinWidth)), height(sideBox(kPictureMinHeight))
{
    setWindowTitle(QString::fromStdString(texts::tr(texts::kSizeDialogTitle)));
    window = bounded(window);
    for (const QSize size : {QSize(1280, 720), QSize(1920, 1080)})
        preset->addItem(QStringLiteral("%1 × %2").arg(size.width()).arg(size.height()), size);
    preset->addItem(QString::fromStdString(texts::tr(texts::kSizeWindow)).arg(window.width()).arg(window.height()), window);
    // The invalid QSize marks "other"; it must stay last, because matchPreset skips the last item
    // and falls back to it.
    preset->addItem(QString::fromStdString(texts::tr(texts::kSizeOther)), QSize());

    auto* form = new QFormLayout(this);
    form->addRow(QString::fromStdString(texts::tr(texts::kSizePreset)), preset);
    form->addRow(QString::fromStdString(texts::tr(texts::kSizeWidth)), width);
    form->addRow(QString::fromStdString(texts::tr(texts::kSizeHeight)), height);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    form->addRow(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    // A default QSize is invalid, so no earlier choice means the window's size.
    const QSize first = last.isValid() ? bounded(last) : window;
    width->setValue(first.width());
    height->setValue(first.height());
    // Runs before the handlers are connected, so the combo box shows the starting values without
    // any handler firing.
    matchPreset();
    connectGuarded(preset, &QComboBox::activated, this, [this](int index) { showPreset(index); });
    connectGuarded(width, &QSpinBox::valueChanged, this, [this](int) { matchPreset(); });
    connectGuarded(height, &QSpinBox::valueChanged, this, [this](int) { matchPreset(); });
}

QSize PictureSizeDialog::chosen() const { return {width->value(), height->value()}; }

void PictureSizeDialog::showPreset(int index)
{
    // For "other" the data is invalid and the boxes keep the user's values.
    const QSize size = preset->itemData(index).toSize();
    if (!size.isValid())
        return;
    // Without the blockers, setting the width would run matchPreset against the new width and the
    // old height before the height is set.
    const QSignalBlocker quietWidth(width);
    const QSignalBlocker quietHeight(height);
    width->setValue(size.width());
    height->setValue(size.height());
}

// The preset the two fields spell, or "другой".
void PictureSizeDialog::matchPreset()
{
    // Starts at "other" (the last item); the loop checks only the items before it.
    int match = preset->count() - 1;
    for (int i = 0; i + 1 < preset->count(); ++i)
        if (preset->itemData(i).toSize() == chosen()) {
            match = i;
            break;
        }
    const QSignalBlocker quiet(preset);
    preset->setCurrentIndex(match);
}

}  // namespace platform::plot
