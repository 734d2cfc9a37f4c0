// The body of a plot window, shared by both programs: a row of controls
// (the program's own first, then "Показать всё", "Исходный вид" and the
// two save buttons), the canvas, and a status line with the values under
// the pointer and "Крупнее" / "Мельче" at its end.  The program gives it scenes and, optionally, the texts of
// the status line and of the data file.
#pragma once

#include <plot/scene.h>

#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <string>

class QCheckBox;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QToolButton;

namespace platform::plot {

class Canvas;

class PlotFrame : public QWidget {
    Q_OBJECT
public:
    explicit PlotFrame(QWidget* parent = nullptr);
    ~PlotFrame() override;

    // A control of the program, placed before the shared ones.
    void addControl(QWidget* control);
    // The text of the data file ("Сохранить данные…" is shown only with one).
    void setDataSource(std::function<std::string()> csv);
    // The status line for the pointer at x.
    void setPointerText(std::function<std::string(double)> text);

    // Shows a scene.  With `keepView` the x range and the y range of every
    // panel that keeps its kind of axis stay as the user left them;
    // otherwise the view starts afresh ("Показать всё" decides the y ranges).
    void showScene(const Scene& scene, bool keepView = false);
    const Scene& scene() const { return m_scene; }
    View view() const;
    Canvas& canvas() { return *m_canvas; }

    // What the save buttons do after their dialogs: write the picture (PNG
    // or SVG by the extension) at `size` pixels (empty: the plot's size on
    // screen) or the data.  The message is shown in a box and returned;
    // nothing is returned on success, which the status line reports.
    std::optional<std::string> savePicture(const QString& path, QSize size = {});
    std::optional<std::string> saveData(const QString& path);

    QCheckBox* showAll;
    // "Крупнее" / "Мельче" (Ctrl++ / Ctrl+−) step the program's scale (see
    // qt/view_scale.h): the plot's texts and lines follow it at once, and
    // its pictures have them at the whole scale.
    QToolButton* larger;  // at the right of the status line, where the row of controls has no room
    QToolButton* smaller;
    QPushButton* resetView;
    QPushButton* savePictureButton;
    QPushButton* saveDataButton;
    QLabel* status;

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void translateControls();
    void startView();
    void pickPicture();
    void pickData();
    void report(const std::optional<std::string>& message, const char* saved, const QString& path);
    void idleStatus();
    void followScale();

    std::unique_ptr<Canvas> m_canvas;
    QHBoxLayout* m_controls;
    int m_programControls = 0;
    Scene m_scene;
    std::function<std::string()> m_csv;
    std::function<std::string(double)> m_pointerText;
    QString m_lastFolder;
    QSize m_lastSize;  // the picture size chosen last; empty: the window's
    bool m_shownBefore = false;
};

}  // namespace platform::plot
