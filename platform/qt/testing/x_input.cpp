/*
 * Feeds the program real input through the X server's XTest extension and sequences it as a timed
 * script. XInput holds one display connection, kept only on xcb when XTest is present; without it
 * every public call returns at once, and otherwise each ends with XSync. InputScript advances at
 * most one step per timer tick, so steps go on running inside the nested event loops of modal
 * dialogs their own input opens.
 */
#include "x_input.h"

#include <QApplication>
#include <QDialog>
#include <QTest>
#include <QWidget>

#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

namespace platform::testing {

XInput::XInput()
{
    // Elsewhere m_display stays null, so available() is false and every call below does nothing.
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    Display* display = XOpenDisplay(nullptr);
    int event = 0, error = 0, major = 0, minor = 0;
    // A display without XTest is closed again rather than kept.
    if (display && XTestQueryExtension(display, &event, &error, &major, &minor)) {
        m_display = display;
        return;
    }
    if (display)
        XCloseDisplay(display);
}

XInput::~XInput()
{
    if (m_display)
        XCloseDisplay(m_display);
}

void XInput::tap(unsigned keycode, bool shift)
{
    // Unchecked here: only callers that have already checked m_display reach this. Shift wraps the
    // key, going down before it and up after it.
    const unsigned shiftCode = XKeysymToKeycode(m_display, XK_Shift_L);
    if (shift)
        XTestFakeKeyEvent(m_display, shiftCode, True, CurrentTime);
    XTestFakeKeyEvent(m_display, keycode, True, CurrentTime);
    XTestFakeKeyEvent(m_display, keycode, False, CurrentTime);
    if (shift)
        XTestFakeKeyEvent(m_display, shiftCode, False, CurrentTime);
    XSync(m_display, False);
}

void XInput::key(const char* name)
{
    if (!m_display)
        return;
    const KeySym sym = XStringToKeysym(name);
    // An unknown name, or a symbol with no key in the current keymap, gives 0, and nothing is
    // sent.
    const KeyCode code = sym == NoSymbol ? 0 : XKeysymToKeycode(m_display, sym);
    if (code != 0)
        tap(code, false);
}

void XInput::chord(const char* modifier, const char* name)
{
    if (!m_display)
        return;
    const KeySym held = XStringToKeysym(modifier);
    const KeySym sym = XStringToKeysym(name);
    const KeyCode heldCode = held == NoSymbol ? 0 : XKeysymToKeycode(m_display, held);
    const KeyCode code = sym == NoSymbol ? 0 : XKeysymToKeycode(m_display, sym);
    if (heldCode == 0 || code == 0)
        return;
    XTestFakeKeyEvent(m_display, heldCode, True, CurrentTime);
    tap(code, false);
    XTestFakeKeyEvent(m_display, heldCode, False, CurrentTime);
    XSync(m_display, False);
}

void XInput::type(const QString& text)
{
    if (!m_display)
        return;
    for (const QChar c : text) {
        // Latin-1 characters are their own key symbols.
        const KeySym sym = c.unicode();
        const KeyCode code = XKeysymToKeycode(m_display, sym);
        // Example on a usual keymap: 'A' (0x41) sits on the key of 'a', whose unshifted symbol is
        // 0x61, so Shift is held; for 'a' the symbols match and it is not. A character with no key
        // is skipped.
        if (code != 0)
            tap(code, XkbKeycodeToKeysym(m_display, code, 0, 0) != sym);
    }
}

void XInput::click(QWidget* widget, QPoint local)
{
    if (!m_display)
        return;
    const QPoint global = widget->mapToGlobal(local);
    XTestFakeMotionEvent(m_display, -1, global.x(), global.y(), CurrentTime);
    XTestFakeButtonEvent(m_display, 1, True, CurrentTime);
    XTestFakeButtonEvent(m_display, 1, False, CurrentTime);
    XSync(m_display, False);
}

void XInput::press(QWidget* widget, QPoint local)
{
    if (!m_display)
        return;
    moveTo(widget, local);
    XTestFakeButtonEvent(m_display, 1, True, CurrentTime);
    XSync(m_display, False);
}

void XInput::moveTo(QWidget* widget, QPoint local)
{
    if (!m_display)
        return;
    const QPoint global = widget->mapToGlobal(local);
    XTestFakeMotionEvent(m_display, -1, global.x(), global.y(), CurrentTime);
    XSync(m_display, False);
}

void XInput::release()
{
    if (!m_display)
        return;
    XTestFakeButtonEvent(m_display, 1, False, CurrentTime);
    XSync(m_display, False);
}

void XInput::hold(const char* name, bool down)
{
    if (!m_display)
        return;
    const KeySym sym = XStringToKeysym(name);
    const KeyCode code = sym == NoSymbol ? 0 : XKeysymToKeycode(m_display, sym);
    if (code == 0)
        return;
    XTestFakeKeyEvent(m_display, code, down ? True : False, CurrentTime);
    XSync(m_display, False);
}

InputScript& InputScript::step(const QString& what, std::function<bool()> ready, std::function<void()> act)
{
    m_steps.push_back({what, std::move(ready), std::move(act)});
    return *this;
}

InputScript& InputScript::step(const QString& what, std::function<void()> act)
{
    return step(what, [] { return true; }, std::move(act));
}

void InputScript::tick()
{
    if (m_over)
        return;
    if (m_next == m_steps.size()) {
        m_over = true;
        return;
    }
    // The limit covers the whole script, measured from run(), not each step on its own.
    if (m_clock.elapsed() > m_timeoutMs) {
        m_over = true;
        m_stuckAt = m_steps[m_next].what;
        // Unwind every nested loop so that run() can return.
        while (QWidget* modal = QApplication::activeModalWidget()) {
            if (auto* dialog = qobject_cast<QDialog*>(modal))
                dialog->reject();
            else
                modal->close();
            // A modal window that outlives reject() or close() would stay active; stop instead of
            // looping on it forever.
            if (QApplication::activeModalWidget() == modal)
                break;
        }
        return;
    }
    Step& s = m_steps[m_next];
    if (!s.ready())
        return;
    // Advance before acting: act() may open a modal dialog whose nested loop keeps ticking, and
    // the same step must not act again inside it.
    ++m_next;
    s.act();
}

bool InputScript::run(int timeoutMs)
{
    m_timeoutMs = timeoutMs;
    m_clock.start();
    m_timer.setInterval(10);
    QObject::connect(&m_timer, &QTimer::timeout, [this] { tick(); });
    m_timer.start();
    (void)QTest::qWaitFor([this] { return m_over; }, timeoutMs + 5000);
    m_timer.stop();
    // False when a step timed out, or when the wait gave up before the script was over.
    return m_over && m_stuckAt.isEmpty() && m_next == m_steps.size();
}

}  // namespace platform::testing
