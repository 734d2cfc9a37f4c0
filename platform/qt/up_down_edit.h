#pragma once

#include <QWidget>

#include <initializer_list>

class QLabel;
class QLineEdit;
class QToolButton;

namespace platform {

// An edit with up-down arrows bound to it.  The arrows step the number in
// the edit through [minimum, maximum], wrapping around at both ends; the
// user may still type any text into the edit.  An arrow starts from the
// number in the edit when it is a whole number in range, otherwise from the
// last position the arrows set.  The Up and Down keys in the edit press the
// arrows.
//
// A screen reader meets it as one spin button: named by the label whose
// buddy it is, reporting its number, minimum and maximum, and stepped
// through its value.  The arrows are named too, for a reader that walks into
// the control.
class UpDownEdit : public QWidget {
    Q_OBJECT
public:
    UpDownEdit(int minimum, int maximum, int position, QWidget* parent = nullptr);

    QLineEdit* edit() const { return m_edit; }
    QToolButton* upButton() const { return m_up; }
    QToolButton* downButton() const { return m_down; }
    QString text() const;
    void setText(const QString& text);
    int position() const { return m_position; }
    int minimum() const { return m_minimum; }
    int maximum() const { return m_maximum; }

    // Makes the caption's labels the buddies of this control and names it,
    // and its edit, after their words.  Called again when the captions'
    // texts change.
    void nameAfter(std::initializer_list<QLabel*> caption);

    void stepUp() { step(+1); }
    void stepDown() { step(-1); }

signals:
    // An arrow was pressed; the edit already shows the new number.
    void arrowClicked();

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void step(int delta);
    void nameArrows();

    int m_minimum;
    int m_maximum;
    int m_position;
    QLineEdit* m_edit;
    QToolButton* m_up;
    QToolButton* m_down;
};

}  // namespace platform
