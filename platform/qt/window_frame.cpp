/*
 * Sets a top-level window's size and its title-bar buttons, and places the window in the middle of
 * the primary screen.
 */
#include "window_frame.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace platform {

void fixClientSize(QWidget* window, int width, int height)
{
    window->setFixedSize(width, height);
    // CustomizeWindowHint replaces the default decorations with just these hints; setWindowFlags
    // hides a shown window, so call this before show().
    window->setWindowFlags((window->windowFlags() | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                            | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                            | Qt::WindowCloseButtonHint)
                           & ~Qt::WindowMaximizeButtonHint);
}

void growableClientSize(QWidget* window, int width, int height)
{
    window->setMinimumSize(width, height);
    window->resize(width, height);
    window->setWindowFlags(window->windowFlags() | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                           | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                           | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
}

void centreOnScreen(QWidget* window)
{
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        // Uses the current size: on an available area of 1920×1040 at the origin, an 800×600
        // window moves to (559, 219).
        window->move(area.center() - QPoint(window->width() / 2, window->height() / 2));
    }
}

}  // namespace platform
