// The size every window of the program is drawn at, one for all of them,
// for a projector or a reader far from the screen ("Вид → Крупнее /
// Мельче / Обычный размер", Ctrl++ / Ctrl+− / Ctrl+0).
//
// The toolkit draws the program at the scale it was started with, as a
// screen of a higher resolution: every window, dialog, font, picture and
// line grows alike, and the layouts in pixels hold.  A change made while
// the program runs is remembered (QSettings, "view/scaleSteps") and reaches
// the windows at the next start; the plot's texts and lines follow it at
// once, since the plot lays itself out for any size.
#pragma once

#include <QObject>

#include <string_view>

class QMainWindow;
class QMenu;
class QWidget;

namespace platform::view {

// One step is 1,25 times; from about half to about four times the size.
inline constexpr double kStep = 1.25;
inline constexpr int kLeastSteps = -3;
inline constexpr int kMostSteps = 6;

// Called before the application object is made: the scale remembered for
// `program` becomes the toolkit's scale factor (times the one the
// environment may already ask for, QT_SCALE_FACTOR).
void startAtRememberedScale(std::string_view program);

// The remembered scale, in steps and as a factor.
int scaleSteps();
double scale();
// The remembered scale over the one the windows are drawn at: what the
// plot multiplies its texts and lines by.
double changeSinceStart();

// Changes the remembered scale by `steps` (kept within its range), or back
// to 1, and tells every listener.
void changeScale(int steps);
void normalScale();

// Tells of every change of the scale.
class ScaleChanges : public QObject {
    Q_OBJECT
public:
    static ScaleChanges& instance();
signals:
    void changed();
};

// Appends the "Вид" menu to the window's menu bar, after its own menus,
// which keep their places and captions.  It follows a change of language.
QMenu* addViewMenu(QMainWindow* window);

// Ctrl++ (and Ctrl+=, where "+" needs Shift), Ctrl+− and Ctrl+0 in a
// window without the menu.
void addScaleKeys(QWidget* window);

}  // namespace platform::view
