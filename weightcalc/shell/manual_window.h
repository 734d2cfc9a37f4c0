// The help window: the program's manual, read afresh at every showing.
#pragma once

#include "qt/help_window.h"

namespace weightcalc {

class TForm2 : public platform::HelpWindow {
    Q_OBJECT
public:
    explicit TForm2(QWidget* parent = nullptr);

    // The manual beside the program, in the chosen language.
    static QString pagePath();

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void translateTexts();
};

}  // namespace weightcalc
