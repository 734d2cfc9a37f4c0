// What every window of both programs shares in its look: the scale they are
// drawn at, the font beside the desktop's, and pictures on any palette.
#include "qt/form_look.h"
#include "qt/help_window.h"
#include "qt/settings.h"
#include "qt/testing/gui_driver.h"
#include "qt/view_scale.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <QTextBrowser>

#include <gtest/gtest.h>

#include <cstdlib>

namespace platform {
namespace {

TEST(ViewScale, StepsAreRememberedWithinTheirRangeAndTold)
{
    QSignalSpy told(&view::ScaleChanges::instance(), &view::ScaleChanges::changed);
    EXPECT_EQ(view::scaleSteps(), 0);
    view::changeScale(2);
    EXPECT_EQ(QSettings().value("view/scaleSteps").toInt(), 2);
    EXPECT_DOUBLE_EQ(view::scale(), 1.5625);
    EXPECT_DOUBLE_EQ(view::changeSinceStart(), 1.5625);  // the windows were drawn at 1
    view::changeScale(100);
    EXPECT_EQ(view::scaleSteps(), view::kMostSteps);
    view::changeScale(-100);
    EXPECT_EQ(view::scaleSteps(), view::kLeastSteps);
    view::normalScale();
    EXPECT_EQ(view::scaleSteps(), 0);
    EXPECT_FALSE(QSettings().contains("view/scaleSteps"));
    EXPECT_EQ(told.count(), 4);
    QSettings().setValue("view/scaleSteps", "много");  // a hand-edited file
    EXPECT_EQ(view::scaleSteps(), 0);
}

// The remembered scale becomes the toolkit's factor for the next start,
// times a factor the environment already asks for.
TEST(ViewScale, TheNextStartIsDrawnAtTheRememberedScale)
{
    const QByteArray before = qgetenv("QT_SCALE_FACTOR");
    const QString organisation = QCoreApplication::organizationName();
    QCoreApplication::setOrganizationName(QString::fromUtf8(settings::kOrganisation));  // as the programs start
    const QString program = QCoreApplication::applicationName();
    const struct {
        const char* environment;
        int steps;
        const char* factor;
    } cases[] = {{nullptr, 2, "1.5625"}, {"2", 1, "2.5"}, {"junk", -1, "0.8"}, {"1.5", 0, "1.5"}};
    for (const auto& c : cases) {
        if (c.environment)
            qputenv("QT_SCALE_FACTOR", c.environment);
        else
            qunsetenv("QT_SCALE_FACTOR");
        QSettings().setValue("view/scaleSteps", c.steps);
        view::startAtRememberedScale(program.toStdString());
        EXPECT_EQ(qgetenv("QT_SCALE_FACTOR"), c.factor) << c.steps;
        EXPECT_DOUBLE_EQ(view::changeSinceStart(), 1);  // the windows already have it
    }
    view::changeScale(1);
    EXPECT_DOUBLE_EQ(view::changeSinceStart(), 1.25);
    QSettings().clear();
    view::startAtRememberedScale(program.toStdString());
    QCoreApplication::setOrganizationName(organisation);
    if (before.isNull())
        qunsetenv("QT_SCALE_FACTOR");
    else
        qputenv("QT_SCALE_FACTOR", before);
}

// The menu comes after the window's own, whose captions stay; its keys
// step the scale, and its last line tells when the windows will follow.
TEST(ViewScale, MenuAfterTheWindowsOwnStepsTheScale)
{
    QMainWindow window;
    QAction* own = window.menuBar()->addMenu("Помощь")->addAction("Описание работы с программой");
    QMenu* menu = view::addViewMenu(&window);
    testing::activate(&window);
    const QList<QAction*> menus = window.menuBar()->actions();
    ASSERT_EQ(menus.size(), 2);
    EXPECT_EQ(menus[0]->text(), "Помощь");
    EXPECT_EQ(own->text(), "Описание работы с программой");
    EXPECT_EQ(menus[1]->menu(), menu);
    EXPECT_EQ(menu->title(), "Вид");
    const QList<QAction*> items = menu->actions();
    ASSERT_EQ(items.size(), 5);
    EXPECT_EQ(items[0]->text(), "Крупнее");
    EXPECT_EQ(items[0]->shortcut(), QKeySequence(QKeySequence::ZoomIn));
    EXPECT_EQ(items.back()->text(), "Масштаб 100 %");

    QTest::keyClick(&window, Qt::Key_Plus, Qt::ControlModifier);
    QTest::keyClick(&window, Qt::Key_Equal, Qt::ControlModifier);
    EXPECT_EQ(view::scaleSteps(), 2);
    EXPECT_EQ(items.back()->text(), "Масштаб 156 % (окна — со следующего запуска)");
    QTest::keyClick(&window, Qt::Key_Minus, Qt::ControlModifier);
    EXPECT_EQ(view::scaleSteps(), 1);
    QTest::keyClick(&window, Qt::Key_0, Qt::ControlModifier);
    EXPECT_EQ(view::scaleSteps(), 0);
    EXPECT_EQ(items.back()->text(), "Масштаб 100 %");
    EXPECT_FALSE(items[2]->isEnabled());  // already at the normal size
}

// A window without the menu, the manual, steps the same scale by the keys.
TEST(ViewScale, TheManualsKeysStepTheSameScale)
{
    HelpWindow manual;
    manual.resize(300, 200);
    testing::activate(&manual);
    QTest::keyClick(manual.browser(), Qt::Key_Plus, Qt::ControlModifier);
    EXPECT_EQ(view::scaleSteps(), 1);
    QTest::keyClick(manual.browser(), Qt::Key_Minus, Qt::ControlModifier);
    QTest::keyClick(manual.browser(), Qt::Key_Minus, Qt::ControlModifier);
    EXPECT_EQ(view::scaleSteps(), -1);
}

// The windows' font follows a desktop font larger than the ordinary one,
// in proportion, and never becomes smaller than designed.
TEST(FormFont, GrowsWithALargerDesktopFontOnly)
{
    const QFont desktop = QApplication::font();
    EXPECT_EQ(formFont().pixelSize(), kFormFontPixels);  // the test desktop's ordinary font
    const struct {
        double points;
        int pixels;  // a font set in pixels when positive
        int designed, expected;
    } cases[] = {{9, 0, 11, 11}, {6, 0, 11, 11}, {0, 8, 11, 11}, {15, 0, 11, 17}, {0, 20, 12, 18}, {0, 40, 11, 33}};
    for (const auto& c : cases) {
        QFont font = desktop;
        if (c.pixels > 0)
            font.setPixelSize(c.pixels);
        else
            font.setPointSizeF(c.points);
        QApplication::setFont(font);
        EXPECT_EQ(formFont(QFont::Bold, c.designed).pixelSize(), c.expected) << c.points << " pt, " << c.pixels << " px";
        EXPECT_EQ(formFont(QFont::Bold, c.designed).weight(), QFont::Bold);
    }
    QApplication::setFont(desktop);
}

// Ink on white paper: paper, a black stroke, a grey edge of the stroke and
// a red mark.
QPixmap inkOnPaper()
{
    QImage image(4, 1, QImage::Format_RGB32);
    image.setPixel(0, 0, qRgb(255, 255, 255));
    image.setPixel(1, 0, qRgb(0, 0, 0));
    image.setPixel(2, 0, qRgb(191, 191, 191));
    image.setPixel(3, 0, qRgb(255, 0, 0));
    return QPixmap::fromImage(image);
}

// Equal colours, but for the rounding of a picture's pixels (one step).
bool sameColour(QRgb a, QRgb b)
{
    return std::abs(qRed(a) - qRed(b)) <= 1 && std::abs(qGreen(a) - qGreen(b)) <= 1 && std::abs(qBlue(a) - qBlue(b)) <= 1;
}

TEST(TransparentPicture, PaperGoesAndInkTakesTheTextColour)
{
    for (const QColor text : {QColor(Qt::black), QColor(230, 230, 230)}) {
        QLabel picture;
        QPalette palette = picture.palette();
        palette.setColor(QPalette::WindowText, text);
        palette.setColor(QPalette::Window, text.lightness() > 128 ? QColor(40, 40, 40) : QColor(240, 240, 240));
        picture.setPalette(palette);
        picture.setPixmap(inkOnPaper());
        makeTransparent(&picture);
        const QImage shown = picture.pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
        EXPECT_EQ(qAlpha(shown.pixel(0, 0)), 0);  // no white box
        EXPECT_TRUE(sameColour(shown.pixel(1, 0), text.rgb()));
        EXPECT_EQ(qAlpha(shown.pixel(1, 0)), 255);
        // The edge is the text colour, a quarter covering: no light fringe on a dark window.
        EXPECT_TRUE(sameColour(shown.pixel(2, 0), text.rgb()));
        EXPECT_NEAR(qAlpha(shown.pixel(2, 0)), 64, 1);
        EXPECT_TRUE(sameColour(shown.pixel(3, 0), qRgb(255, 0, 0)));  // a colour stays
    }
}

}  // namespace
}  // namespace platform
