#include "up_down_edit.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QToolButton>

namespace platform {

namespace {
constexpr int kArrowWidth = 17;
}

UpDownEdit::UpDownEdit(int minimum, int maximum, int position, QWidget* parent)
    : QWidget(parent), m_minimum(minimum), m_maximum(maximum), m_position(position),
      m_edit(new QLineEdit(this)), m_up(new QToolButton(this)), m_down(new QToolButton(this))
{
    m_edit->setText(QString::number(position));
    m_up->setArrowType(Qt::UpArrow);
    m_down->setArrowType(Qt::DownArrow);
    m_up->setFocusPolicy(Qt::NoFocus);
    m_down->setFocusPolicy(Qt::NoFocus);
    m_up->setAutoRepeat(true);
    m_down->setAutoRepeat(true);
    setFocusProxy(m_edit);
    m_edit->installEventFilter(this);
    connect(m_up, &QToolButton::clicked, this, [this] { stepUp(); });
    connect(m_down, &QToolButton::clicked, this, [this] { stepDown(); });
}

QString UpDownEdit::text() const { return m_edit->text(); }

void UpDownEdit::setText(const QString& text) { m_edit->setText(text); }

void UpDownEdit::step(int delta)
{
    bool ok = false;
    const int typed = m_edit->text().trimmed().toInt(&ok);
    if (ok && typed >= m_minimum && typed <= m_maximum)
        m_position = typed;
    m_position += delta;
    if (m_position > m_maximum)
        m_position = m_minimum;
    else if (m_position < m_minimum)
        m_position = m_maximum;
    m_edit->setText(QString::number(m_position));
    emit arrowClicked();
}

bool UpDownEdit::event(QEvent* event)
{
    // A modal window opened while an arrow is held (by a handler of the
    // arrow's own repeated clicks) takes the mouse, and the arrow would never
    // see its release: it would go on stepping, and opening that window
    // again, behind it.  The arrows let go instead.
    if (event->type() == QEvent::WindowBlocked) {
        m_up->setDown(false);
        m_down->setDown(false);
    }
    return QWidget::event(event);
}

bool UpDownEdit::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_edit && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool plain = (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
        if (plain && (key->key() == Qt::Key_Up || key->key() == Qt::Key_Down)) {
            step(key->key() == Qt::Key_Up ? +1 : -1);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void UpDownEdit::resizeEvent(QResizeEvent*)
{
    const int w = width();
    const int h = height();
    m_edit->setGeometry(0, 0, w - kArrowWidth, h);
    m_up->setGeometry(w - kArrowWidth, 0, kArrowWidth, h / 2);
    m_down->setGeometry(w - kArrowWidth, h / 2, kArrowWidth, h - h / 2);
}

}  // namespace platform
