/*
 * Drives widgets for GUI tests: typing, activating, focusing, clicking and reading a window's
 * visible text. ModalWatcher polls every 10 ms for the active modal window. For each new one it
 * records the title and text, calls the optional inspector and queues the next answer from its
 * list, which is Ok once the list is empty. A window that stays open after its answer is rejected
 * or closed once the timeout has passed.
 */
#include "gui_driver.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

namespace platform::testing {

void typeText(QWidget* widget, const QString& text)
{
    for (const QChar c : text) {
        // The key code is the upper-case character ('a' gives Qt::Key_A), while the event text
        // keeps the original character, so case survives.
        const auto key = static_cast<Qt::Key>(c.toUpper().unicode());
        QTest::sendKeyEvent(QTest::Click, widget, key, QString(c), Qt::NoModifier);
    }
}

void activate(QWidget* window)
{
    window->show();
    window->activateWindow();
    QApplication::setActiveWindow(window);
    (void)QTest::qWaitForWindowActive(window, 1000);
}

void focusTo(QWidget* target)
{
    target->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
}

void click(QAbstractButton* button)
{
    focusTo(button);
    QTest::mouseClick(button, Qt::LeftButton);
    QApplication::processEvents();
}

QString windowText(QWidget* window)
{
    if (auto* box = qobject_cast<QMessageBox*>(window))
        return box->text();
    // Other windows give the texts of their visible, non-empty labels, one per line, in
    // findChildren order.
    QStringList lines;
    for (QLabel* label : window->findChildren<QLabel*>())
        if (label->isVisibleTo(window) && !label->text().isEmpty())
            lines << label->text();
    return lines.join(QLatin1Char('\n'));
}

namespace {

void answerModal(QWidget* modal, ModalAnswer answer)
{
    switch (answer) {
    case ModalAnswer::Ok: {
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            // A box without an Ok button is accepted directly.
            if (QAbstractButton* ok = box->button(QMessageBox::Ok))
                ok->click();
            else
                box->accept();
            break;
        }
        // A window of our own: its first button is its OK.
        const auto buttons = modal->findChildren<QPushButton*>();
        if (!buttons.isEmpty())
            buttons.front()->click();
        else
            modal->close();
        break;
    }
    case ModalAnswer::Cancel:
        // Dialogs are rejected so that their exec returns Rejected; other windows are only closed.
        if (auto* dialog = qobject_cast<QDialog*>(modal))
            dialog->reject();
        else
            modal->close();
        break;
    case ModalAnswer::CloseBox:
        modal->close();
        break;
    }
}

}  // namespace

ModalWatcher::ModalWatcher(std::deque<ModalAnswer> answers, int timeoutMs)
    : m_answers(std::move(answers)), m_timeoutMs(timeoutMs)
{
    // The 10 ms interval matches the step added to m_waitedMs, so a 1000 ms timeout is 100 polls
    // of the same window.
    m_timer.setInterval(10);
    QObject::connect(&m_timer, &QTimer::timeout, [this] { poll(); });
    m_timer.start();
}

ModalWatcher::~ModalWatcher() { m_timer.stop(); }

void ModalWatcher::poll()
{
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal) {
        // With no modal open, the next modal that appears counts as new, even if it is the same
        // window.
        m_current = nullptr;
        return;
    }
    if (modal == m_current) {
        // Answered but still open: give up after the timeout.
        m_waitedMs += 10;
        if (m_waitedMs >= m_timeoutMs) {
            if (auto* dialog = qobject_cast<QDialog*>(modal))
                dialog->reject();
            else
                modal->close();
        }
        return;
    }
    m_current = modal;
    m_waitedMs = 0;
    m_titles << modal->windowTitle();
    m_texts << windowText(modal);
    if (m_inspector)
        m_inspector(modal);
    const ModalAnswer answer = m_answers.empty() ? ModalAnswer::Ok : m_answers.front();
    if (!m_answers.empty())
        m_answers.pop_front();
    // Answered from the event loop, not from inside this timer callback, so
    // that a modal window opened by the answer can be answered in turn.
    // Once it has closed, the same window may open again and is answered anew.
    QMetaObject::invokeMethod(
        &m_context,
        [this, target = QPointer<QWidget>(modal), answer] {
            // The window may already be gone by the time the queued call runs.
            if (!target)
                return;
            answerModal(target, answer);
            // A window that is still visible stays current, so later polls count toward the
            // timeout instead of answering it again.
            if (!target->isVisible())
                m_current = nullptr;
        },
        Qt::QueuedConnection);
}

}  // namespace platform::testing
