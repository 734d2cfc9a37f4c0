// The workbench's main window: menus, the point-count panel, the node
// table, the choice of form, the polynomial, the difference tables and the
// error estimate.  It decides nothing: its handlers hand each event to the
// workbench (core/workbench/workbench_session.h), and whenever the workbench
// tells its observers the window copies the workbench's screen onto its
// controls.  The other windows reach the workbench through workbench(),
// never through this window's controls.
#pragma once

#include "core/workbench/workbench_session.h"

#include <QMainWindow>
#include <QSize>
#include <QString>

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class QAction;
class QFileDialog;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace platform {
class GridClipboard;
class Languages;
class StringGrid;
class UpDownEdit;
}  // namespace platform

namespace tabulon::shell {

class NodeGridWindow;
class TForm5;
class TForm9;
class TForm11;
class TForm13;
class TForm14;

class TForm1 : public QMainWindow, private WorkbenchWindows, private WorkbenchObserver {
    Q_OBJECT
public:
    // The window's controls, named as the window's designer named them.
    struct Controls {
        QAction* N2;            // "Ввод количества точек"
        QAction* NodeGridItem;  // "Задать узлы…"
        QAction* OpenTableItem; // "Открыть таблицу…"
        QAction* N3;            // "Вычислить значение ИМ в точке"
        QAction* PlotMenuItem;  // "Построить график"
        QAction* N8;            // "Сохранить результат в файл"
        QAction* N10;           // "Выход"
        QAction* N7;            // "Интерполирование функции"
        QAction* N9;            // "Интерполирование таблицы"
        QAction* N5;            // "Описание работы с программой"

        QFrame* Panel1;  // point count
        QLabel* Label1;
        platform::UpDownEdit* UpDown1;
        QLineEdit* Edit1;  // the edit of UpDown1
        QPushButton* Button1;
        QPushButton* Button2;

        QLabel* Image1;  // formula of the test function
        QLabel* Label3;
        QLabel* Label4;
        QFrame* Panel2;
        platform::StringGrid* StringGrid1;  // node table
        platform::GridClipboard* NodeClipboard;  // Ctrl+C, Ctrl+V and the context menu of StringGrid1
        QAction* UndoItem;  // "Отменить" (Ctrl+Z): the node table's last change, in its context menu
        QAction* RedoItem;  // "Повторить" (Ctrl+Shift+Z)

        QGroupBox* RadioGroup1;
        QRadioButton* RadioButton1;
        QRadioButton* RadioButton2;
        QRadioButton* RadioButton3;
        QPushButton* Button3;  // Compute
        QPushButton* Button5;  // clear the table
        QLabel* Label2;
        QPlainTextEdit* Memo1;

        QPushButton* Button4;  // difference table toggle
        QLabel* Label5;
        QLabel* Label6;
        QLabel* Label7;
        platform::StringGrid* StringGrid3;

        QLabel* Label10;  // error estimate
        QPushButton* Button6;
        QLabel* Label8;
        QLabel* Label9;
        QLabel* Label11;
        QLabel* Label12;
        QLabel* Label13;
        QPushButton* Button7;  // extended table toggle
        QLineEdit* Edit2;
        platform::StringGrid* StringGrid2;

        QLabel* Label14;  // the path chosen in the save dialog
        QLabel* StartHint;  // what to do first, beside the menus while the client area is empty
        QFileDialog* SaveDialog1 = nullptr;  // made on first use
        QMenu* FileMenu;
        QMenu* TaskMenu;
        QMenu* HelpMenu;
        QMenu* EditMenu;  // "Правка", with UndoItem and RedoItem
    };

    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    // The secondary windows, created after this one.
    void attachWindows(TForm5* form5, TForm9* form9, TForm13* form13, TForm14* form14, TForm11* form11);

    Workbench& workbench() { return m_session; }
    QString AppDir;  // the program's folder with a trailing separator

    // The window tests reach the controls through here.
    Controls& controlsForTests() { return ui; }
    // The language of the program's windows, with the menu "Язык / Language".
    platform::Languages* languages() const { return m_languages; }

    // Puts `item` into "Файл" after "Сохранить результат в файл".
    void addFileMenuItem(QAction* item);

    // "Открыть таблицу…" with the file chosen.
    void openNodeTableFile(const QString& path);
    // The program's command line: a file named after the program is opened
    // as "Открыть таблицу…" opens it; its errors are shown as there.
    // "--lang ru|en" among the arguments is no file.
    void openArguments(const QStringList& arguments);
    // The node window of "Задать узлы…", made on first use.
    NodeGridWindow& nodeGridWindow();
    // The memo's context menu: the standard one and "Копировать многочлен
    // одной строкой"; the caller owns it.
    QMenu* createMemoMenu();

signals:
    // "Построить график" was chosen.
    void plotRequested();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // ---- the handlers: each hands its event to the workbench ----
    void N2Click();
    void N3Click();
    void N5Click();
    void N7Click();
    void N8Click();
    void N9Click();
    void N10Click();
    void NodeGridItemClick();
    void OpenTableItemClick();
    void RadioButton1Click();
    void RadioButton2Click();
    void RadioButton3Click();
    void Edit1Change();
    void Button1Click();
    void Button2Click();
    void Button3Click();
    void Button4Click();
    void Button5Click();
    void Button6Click();
    void Button7Click();
    void StringGrid1GetEditText();
    void StringGrid1SetEditText(int col, int row, const QString& text);
    void copyNodeTable();
    void pasteNodeTable(const QString& text);
    void copyPolynomialLine();

    // ---- WorkbenchWindows ----
    void chooseFunction() override;
    void showDomainWindow() override;
    void showCountWindow() override;
    void showMessage(const std::string& text) override;
    std::optional<std::string> chooseSaveFile(const std::string& name) override;
    void showFormula(int k) override;
    void emptyValueWindow() override;

    // ---- WorkbenchObserver ----
    void workbenchChanged(bool resultsChanged) override;

    void createControls(QWidget* client);
    void createMenus();
    // Every text of the window in the chosen language, with what a screen
    // reader says of the controls; at start and on every change of language.
    void translateTexts();
    void createNodeTableTools();
    void createShortcuts();
    void focusAfterCountPanel();
    bool countPanelKey(QEvent* event);
    void connectHandlers();
    void FormCreate();
    // Copies the workbench's screen onto the controls.
    void showScreen();
    void showVisibility(const WorkbenchScreen& screen);
    void showMemo(const WorkbenchScreen& screen);
    // The memo and the tables take the room of a window larger than its
    // least size; the controls below them move down with them.
    void layoutGrowth();
    void showNodeTablePlace(const NodeTablePlace& place);

    Controls ui;
    WorkbenchSession m_session;
    std::uint64_t m_memoShown = 0;  // the memo write the memo shows
    NodeGridWindow* m_nodeGrid = nullptr;      // "Задать узлы…", made on first use
    QFileDialog* m_openTableDialog = nullptr;  // "Открыть таблицу…", made on first use
    bool m_centred = false;
    QSize m_growth{0, 0};  // the client area beyond its least size
    std::vector<std::pair<QWidget*, int>> m_belowMemo;        // controls and their tops at the least size
    std::vector<std::pair<QWidget*, int>> m_belowDifferences;

    TForm5* m_form5 = nullptr;
    TForm9* m_form9 = nullptr;
    TForm13* m_form13 = nullptr;
    TForm14* m_form14 = nullptr;
    TForm11* m_form11 = nullptr;
    platform::Languages* m_languages;
    int m_formula = 0;  // the test function whose picture is shown
};

}  // namespace tabulon::shell
