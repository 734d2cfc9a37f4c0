// The calculator window.  All checks and computations are the core's
// Calculator; the window hands it what the user typed and did, and shows
// its screen after every action and before every message.
#pragma once

#include "core/calculator.h"

#include <QMainWindow>

#include <array>
#include <functional>
#include <memory>

class QAction;
class QFrame;
class QLabel;
class QMenu;
class QPushButton;

namespace platform {
class FocusEdit;
class Languages;
class GridClipboard;
class StringGrid;
}  // namespace platform

namespace weightcalc {

class BasisPlotWindow;
class TForm2;

class TForm1 : public QMainWindow, private MessageSink {
    Q_OBJECT
public:
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    TForm2* helpWindow() const { return m_form2.get(); }
    // The basis plot, once it has been opened.
    BasisPlotWindow* basisPlot() const { return m_basisPlot.get(); }
    // The language of the program's windows, with the menu "Язык / Language".
    platform::Languages* languages() const { return m_languages; }

    // The controls, under their design names.
    QFrame* Panel1;
    QLabel* Image1;
    QLabel *Label1, *Label2, *Label3, *Label4, *Label5, *Label6, *Label8, *Label9, *Label10, *Label11;
    QLabel *Label13, *Label14;
    QLabel* StartHint;  // what to do first, where the results appear later
    platform::FocusEdit *Edit1, *Edit2, *Edit3, *Edit4, *Edit5;
    QPushButton *Button1, *Button2;
    platform::StringGrid *StringGrid1, *StringGrid2;
    QAction* N2;
    // Ctrl+C (and "Копировать") on the weights, Ctrl+V (and "Вставить") on the values.
    platform::GridClipboard* WeightsClipboard;
    platform::GridClipboard* ValuesClipboard;
    QAction* BasisPlotItem;  // "График базисных многочленов", after a successful "Вычислить"

protected:
    void changeEvent(QEvent* event) override;
    // A window larger than its least size widens the two grids.
    bool eventFilter(QObject* watched, QEvent* event) override;
    // The window's size is kept for the next run.
    void closeEvent(QCloseEvent* event) override;

private:
    void createControls();
    // Every text of the window in the chosen language, with what a screen
    // reader says of the controls.
    void translateTexts();
    void connectHandlers();
    void connectClipboard();
    void FormCreate();
    void N2Click();
    void BasisPlotItemClick();

    // Runs one action of the calculator inside the default error handler;
    // the screen is shown afterwards, also when the action failed.
    void handle(const std::function<void()>& action);
    void showMessage(const std::string& text) override;
    void showScreen();
    std::array<platform::FocusEdit*, kFieldCount> edits() const { return {Edit1, Edit2, Edit3, Edit4, Edit5}; }

    Calculator m_calculator{*this};
    QString m_appDir;  // folder of the program with a trailing separator
    std::unique_ptr<TForm2> m_form2;
    std::unique_ptr<BasisPlotWindow> m_basisPlot;
    platform::Languages* m_languages;
    QMenu* m_helpMenu = nullptr;
    QMenu* m_plotMenu = nullptr;
};

}  // namespace weightcalc
