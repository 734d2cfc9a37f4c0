// The two small error windows of the workbench, each with a fixed text and
// one button whose OK the workbench answers (its commands say what
// changes); the close box only closes them.
#pragma once

#include "core/workbench/messages.h"

#include <QDialog>

class QLabel;
class QPushButton;

namespace tabulon {
class Workbench;
}

namespace tabulon::shell {

// An "Ошибка" window: two bold lines and one button.
class ErrorWindow : public QDialog {
    Q_OBJECT
public:
    QLabel* Label1;
    QLabel* Label2;
    QPushButton* Button1;

protected:
    // `button` is the button's caption, marked for translation in this class.
    ErrorWindow(Workbench& workbench, QWidget* parent, QPoint position, QSize client, messages::WindowLines lines,
                const char* button, int buttonLeft, int buttonTop);
    virtual void Button1Click() = 0;
    void changeEvent(QEvent* event) override;

    Workbench& m_workbench;

private:
    void translateTexts();

    messages::WindowLines m_lines;
    const char* m_button;
};

// The abscissa is outside the test function's domain.  OK hides the
// difference table with its toggle and empties the polynomial.
class TForm5 : public ErrorWindow {
    Q_OBJECT
public:
    TForm5(Workbench& workbench, QWidget* parent);

protected:
    void Button1Click() override;
};

// The node count is not in 2..50.  OK forgets the count and shows the
// count panel again in place of the node table.
class TForm9 : public ErrorWindow {
    Q_OBJECT
public:
    TForm9(Workbench& workbench, QWidget* parent);

protected:
    void Button1Click() override;
};

}  // namespace tabulon::shell
