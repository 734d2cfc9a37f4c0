// The small dialog "Размер рисунка" that "Сохранить рисунок…" opens first:
// the picture's width and height in pixels, with presets for a projector
// (1280 × 720, 1920 × 1080) and the window's own size.
#pragma once

#include <QDialog>
#include <QSize>

class QComboBox;
class QSpinBox;

namespace platform::plot {

class PictureSizeDialog : public QDialog {
    Q_OBJECT
public:
    // `window`: the size of the plot on screen; `last`: the size chosen last
    // time (shown first), or an empty size for the window's.
    PictureSizeDialog(QWidget* parent, QSize window, QSize last);

    QSize chosen() const;

    QComboBox* preset;
    QSpinBox* width;
    QSpinBox* height;

private:
    void showPreset(int index);
    void matchPreset();
};

}  // namespace platform::plot
