// Input through the X server, for window tests on a real display.
#pragma once

#include <QElapsedTimer>
#include <QPoint>
#include <QString>
#include <QTimer>

#include <functional>
#include <vector>

class QWidget;
struct _XDisplay;  // Xlib's display connection

namespace platform::testing {

// Sends key presses and mouse clicks to the X server (XTest extension), so
// that they reach the program as a user's do: through the server's input
// focus, window activation and Qt's own event queue, with modal windows
// and their nested event loops running as on a desktop.  Only on the xcb
// platform; elsewhere available() is false.  Each call returns once the
// server has the input; the program handles it later, in its event loop.
class XInput {
public:
    XInput();
    ~XInput();
    XInput(const XInput&) = delete;
    XInput& operator=(const XInput&) = delete;

    bool available() const { return m_display != nullptr; }

    // One key by its X key name: "Return", "Tab", "Up", "BackSpace"...
    void key(const char* name);
    // A key with a modifier held down, both by X key name ("Control_L", "z").
    void chord(const char* modifier, const char* name);
    // Printable Latin-1 characters, one key each (with Shift where needed).
    void type(const QString& text);
    // The left button pressed and released at a point of a widget.
    void click(QWidget* widget, QPoint local);
    // A drag in parts: the pointer to a point of a widget and the left
    // button pressed there, the pointer moved with the button held, the
    // button released where the pointer is.
    void press(QWidget* widget, QPoint local);
    void moveTo(QWidget* widget, QPoint local);
    void release();
    // A key held down or let go by its X key name ("Shift_L"), for a drag
    // with a modifier.
    void hold(const char* name, bool down);

private:
    void tap(unsigned keycode, bool shift);

    _XDisplay* m_display = nullptr;
};

// A user's session as steps: each waits until what it needs is on the
// screen, then acts (sends input, checks what it sees) and returns at once.
// The steps run from a timer, so they go on inside the nested event loops of
// modal windows that their own input opened.
class InputScript {
public:
    // `ready` decides when the step may act; `what` names it in failures.
    InputScript& step(const QString& what, std::function<bool()> ready, std::function<void()> act);
    // A step that acts as soon as the one before it has.
    InputScript& step(const QString& what, std::function<void()> act);

    // Runs all steps; false when one of them was not ready within timeoutMs.
    // Then every modal window still open is closed, so the test ends.
    bool run(int timeoutMs = 15000);
    // The step that was not ready, when run() failed.
    const QString& stuckAt() const { return m_stuckAt; }

private:
    struct Step {
        QString what;
        std::function<bool()> ready;
        std::function<void()> act;
    };
    void tick();

    std::vector<Step> m_steps;
    std::size_t m_next = 0;
    QTimer m_timer;
    QElapsedTimer m_clock;
    int m_timeoutMs = 0;
    bool m_over = false;
    QString m_stuckAt;
};

}  // namespace platform::testing
