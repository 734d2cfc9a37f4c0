// Helpers for window tests that drive the real widgets with real events.
#pragma once

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <deque>
#include <functional>

class QAbstractButton;
class QWidget;

namespace platform::testing {

// Types text into a widget one key event per character (works for
// Cyrillic, unlike QTest::keyClicks).
void typeText(QWidget* widget, const QString& text);

// Makes a top-level window active so that focus changes behave.
void activate(QWidget* window);

// Moves the focus to `target` as a Tab press or mouse click would.
void focusTo(QWidget* target);

// Left click in the middle of a button (press and release).
void click(QAbstractButton* button);

// The texts of a window as the user reads them: a message box's text, or
// the texts of the visible labels of a window of our own, joined by "\n".
QString windowText(QWidget* window);

enum class ModalAnswer { Ok, CloseBox, Cancel };

// Answers modal windows while it lives.  Arm it before the action that
// opens them.  Every 10 ms it looks for the active modal window, records its
// caption and text, and answers it with the next planned answer (Ok when
// none is left).  A window still open after `timeoutMs` is rejected, so a
// test that goes wrong fails instead of hanging.
class ModalWatcher {
public:
    explicit ModalWatcher(std::deque<ModalAnswer> answers = {}, int timeoutMs = 5000);
    ~ModalWatcher();
    ModalWatcher(const ModalWatcher&) = delete;
    ModalWatcher& operator=(const ModalWatcher&) = delete;

    const QStringList& texts() const { return m_texts; }
    const QStringList& titles() const { return m_titles; }
    int count() const { return static_cast<int>(m_texts.size()); }
    // Runs a function on each modal window before it is answered (to type
    // into it, for example).
    void setInspector(std::function<void(QWidget*)> inspector) { m_inspector = std::move(inspector); }

private:
    void poll();

    std::deque<ModalAnswer> m_answers;
    int m_timeoutMs;
    QTimer m_timer;
    QObject m_context;  // queued answers die with the watcher
    QPointer<QWidget> m_current;
    int m_waitedMs = 0;
    QStringList m_texts;
    QStringList m_titles;
    std::function<void(QWidget*)> m_inspector;
};

}  // namespace platform::testing
