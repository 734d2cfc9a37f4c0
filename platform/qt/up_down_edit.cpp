/*
 * Builds a numeric edit from a line edit and two arrow buttons, and presents the whole to
 * assistive technology as one spin button. The arrows, their auto-repeat and the Up and Down keys
 * all go through step(). It reads the edit's text, updates the remembered position and writes the
 * new number back. Every text change is then announced as a value change, read through the adapter
 * that the factory maps this class to.
 */
#include "up_down_edit.h"

#include "captions.h"

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QAccessibleWidget>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QToolButton>

#include <algorithm>

namespace platform {

namespace {

// Width in pixels of the column the two arrows share at the right edge.
constexpr int kArrowWidth = 17;

// The control as assistive technology sees it: a spin button whose value is
// the number in the edit (a text that is no whole number reads as the
// position the arrows would step from).  Its name comes from its buddy
// label, as for any field.
class AccessibleUpDownEdit : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit AccessibleUpDownEdit(UpDownEdit* control) : QAccessibleWidget(control, QAccessible::SpinBox) {}

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return control()->text();
        return QAccessibleWidget::text(t);
    }

    QVariant currentValue() const override
    {
        bool ok = false;
        const int typed = control()->text().trimmed().toInt(&ok);
        // Example: the text "7" reads as 7; "abc" or an empty text reads as the remembered
        // position.
        return ok ? typed : control()->position();
    }
    void setCurrentValue(const QVariant& value) override
    {
        // With range 1..12, a request for 15 writes "12"; only the text changes, and the next
        // step() adopts it because it is in range.
        const int wanted = std::clamp(value.toInt(), control()->minimum(), control()->maximum());
        control()->setText(QString::number(wanted));
    }
    QVariant maximumValue() const override { return control()->maximum(); }
    QVariant minimumValue() const override { return control()->minimum(); }
    QVariant minimumStepSize() const override { return 1; }

private:
    UpDownEdit* control() const { return static_cast<UpDownEdit*>(object()); }
};

QAccessibleInterface* accessibleUpDownEdit(const QString& className, QObject* object)
{
    // The name is the one Q_OBJECT's meta-object reports, namespace included; any other class
    // falls through to the other factories.
    if (className == QLatin1String("platform::UpDownEdit") && object && object->isWidgetType())
        return new AccessibleUpDownEdit(static_cast<UpDownEdit*>(object));
    return nullptr;
}

}  // namespace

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
    // A function-local static, so the factory is installed once per process, when the first
    // control is built.
    static const bool accessible = (QAccessible::installFactory(accessibleUpDownEdit), true);
    Q_UNUSED(accessible);
    nameArrows();
    setFocusProxy(m_edit);
    m_edit->installEventFilter(this);
    connect(m_edit, &QLineEdit::textChanged, this, [this] {
        if (QAccessible::isActive()) {
            // The interface comes from the factory above, so currentValue() is the number
            // AccessibleUpDownEdit reads from the edit.
            QAccessibleValueChangeEvent changed(this, QAccessible::queryAccessibleInterface(this)->valueInterface()->currentValue());
            QAccessible::updateAccessibility(&changed);
        }
    });
    connect(m_up, &QToolButton::clicked, this, [this] { stepUp(); });
    connect(m_down, &QToolButton::clicked, this, [this] { stepDown(); });
}

QString UpDownEdit::text() const { return m_edit->text(); }

void UpDownEdit::setText(const QString& text) { m_edit->setText(text); }

void UpDownEdit::nameAfter(std::initializer_list<QLabel*> caption)
{
    relateCaption(this, caption);
    // The edit is the focus proxy, so it is what a reader lands on; it takes the same name the
    // control got from its caption.
    m_edit->setAccessibleName(accessibleName());
}

void UpDownEdit::step(int delta)
{
    bool ok = false;
    const int typed = m_edit->text().trimmed().toInt(&ok);
    // Example with range 1..12 and position 5: the text "12" and +1 give 13, which wraps to 1; the
    // text "40" or "abc" is ignored, and +1 gives 6.
    if (ok && typed >= m_minimum && typed <= m_maximum)
        m_position = typed;
    m_position += delta;
    if (m_position > m_maximum)
        m_position = m_minimum;
    else if (m_position < m_minimum)
        m_position = m_maximum;
    m_edit->setText(QString::number(m_position));
    // Emitted after the text is set, for the keys as well as the arrows.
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
    if (event->type() == QEvent::LanguageChange)
        nameArrows();
    return QWidget::event(event);
}

void UpDownEdit::nameArrows()
{
    m_up->setAccessibleName(tr("На единицу больше"));
    m_down->setAccessibleName(tr("На единицу меньше"));
}

bool UpDownEdit::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_edit && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Keypad arrows carry KeypadModifier and still count; with Shift, Ctrl or Alt held, the
        // key goes on to the edit.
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
    // The down arrow takes the odd pixel: at a height of 25 the up arrow is 12 high and the down
    // arrow 13, starting at y 12.
    m_down->setGeometry(w - kArrowWidth, h / 2, kArrowWidth, h - h / 2);
}

}  // namespace platform
