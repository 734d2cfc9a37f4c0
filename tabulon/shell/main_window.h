// The workbench's main window: menus, the point-count panel, the node
// table, the choice of form, the polynomial, the difference tables and the
// error estimate.  It owns the shared state.  Every rule of what its
// controls show after an action lives in this class: the secondary windows
// never touch its controls, they tell it what the user did through the
// narrow methods below, and it asks them only through their own methods.
#pragma once

#include "grid_text.h"

#include "core/workbench/compute.h"
#include "core/workbench/workbench_state.h"

#include <QMainWindow>
#include <QString>

#include <optional>

class QAction;
class QFileDialog;
class QMenu;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace platform {
class GridClipboard;
class StringGrid;
class UpDownEdit;
}  // namespace platform

namespace tabulon {
struct NodeTable;
}

namespace tabulon::shell {

class NodeGridWindow;
class TForm5;
class TForm9;
class TForm11;
class TForm13;
class TForm14;

class TForm1 : public QMainWindow {
    Q_OBJECT
public:
    explicit TForm1(QWidget* parent = nullptr);

    // The secondary windows, created after this one.
    void attachWindows(TForm5* form5, TForm9* form9, TForm13* form13, TForm14* form14, TForm11* form11);

    WorkbenchState state;
    QString AppDir;  // the program's folder with a trailing separator

    // The grids as the core writes them.
    TextGrid& nodeGrid() { return m_nodes; }
    WorkbenchGrids grids() { return {m_nodes, m_differences, m_extended}; }

    // ---- controls ----
    QAction* N2;   // "Ввод количества точек"
    QAction* N3;   // "Вычислить значение ИМ в точке"
    QAction* PlotMenuItem;  // "Построить график", enabled exactly when N3 is
    QAction* N8;   // "Сохранить результат в файл"
    QAction* N10;  // "Выход"
    QAction* N7;   // "Интерполирование функции"
    QAction* N9;   // "Интерполирование таблицы"
    QAction* N5;   // "Описание работы с программой"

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

    QLabel* Label10;       // error estimate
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
    QFileDialog* SaveDialog1;

    // ---- commands ----
    void Clear();
    void AllClear();

    void N2Click();
    void N3Click();
    void N5Click();
    void N7Click();
    void N8Click();
    void N9Click();
    void N10Click();
    void RadioButton1Click();
    void RadioButton2Click();
    void RadioButton3Click();
    void Button1Click();
    void Button2Click();
    void Button3Click();
    void Button4Click();
    void Button5Click();
    void Button6Click();
    void Button7Click();
    void StringGrid1GetEditText();
    void StringGrid1SetEditText(int col);
    void WriteResultFile();

    // The memo's lines, none when it is empty.
    std::vector<std::string> memoLines() const;

    // ---- node tables in one step (main_window_nodes.cpp) ----
    QAction* NodeGridItem;   // "Задать узлы…", enabled with N2
    QAction* OpenTableItem;  // "Открыть таблицу…"
    NodeGridWindow& nodeGridWindow();  // made on first use, as the two file dialogs
    platform::GridClipboard* NodeClipboard;  // Ctrl+C, Ctrl+V and the context menu of StringGrid1

    // Confirms the table's count (2..50) as the count panel's OK does, then
    // writes its texts into the cells as typing them does.
    void applyNodeTable(const NodeTable& table);
    // The table of a file in the table task, or a message and no change.
    void openNodeTableFile(const QString& path);
    // Pasted text as the node table, or a message and no change.
    void pasteNodeTable(const QString& text);
    // The selected node cells (the whole table unless a block of several
    // cells is selected), tab-separated, to the clipboard.
    void copyNodeTable();
    // The memo's polynomial as one line to the clipboard.
    void copyPolynomialLine();
    // The memo's context menu: the standard one and "Копировать многочлен
    // одной строкой"; the caller owns it.
    QMenu* createMemoMenu();
    // PointCount when it is a valid count, else 0.
    int confirmedPointCount() const;

    // ---- what the secondary windows tell the main window ----
    // The bitmap file with the formula of test function k.
    QString formulaPicture(int k) const;
    // The chooser's "ОК" (after the chooser closed) with the function its
    // edit names, or none for any other text.  A picture that cannot be read
    // throws FileError after the node cells were emptied; the task stays.
    void functionChosen(std::optional<int> k);
    // The chooser's "Отмена" (its close box tells nothing).
    void functionChoiceCancelled();
    // The domain window's "OK": the difference table's controls hidden and
    // the polynomial emptied.
    void domainErrorAcknowledged();
    // The count window's "ОК": the count forgotten, the count panel shown in
    // place of the node table.
    void countErrorAcknowledged();

    // What the plot window reads besides the state: whether the polynomial
    // of the current nodes is shown (the core's PolynomialShown), and the
    // error estimate shown for that polynomial.
    bool polynomialShown() const;
    std::optional<long double> shownEstimate() const;

signals:
    // The polynomial or its estimate appeared or went (after the handler's
    // state change; the memo is emptied by every reset and filled by Compute).
    void resultsChanged();
    // "Построить график" was chosen.
    void plotRequested();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void createControls(QWidget* client);
    void createMenus();
    void createNodeTableTools();
    void NodeGridItemClick();
    void OpenTableItemClick();
    void connectHandlers();
    void FormCreate();
    void emptyValueWindow();
    void layoutNodeTable(int left, int width);
    void applyComputeOutcome(const ComputeOutcome& outcome);
    void showExtendedTableToggle(bool shown);

    GridText m_nodes;
    GridText m_differences;
    GridText m_extended;
    QString m_saveName;  // the save dialog's remembered file name
    NodeGridWindow* m_nodeGrid = nullptr;      // "Задать узлы…", made on first use
    QFileDialog* m_openTableDialog = nullptr;  // "Открыть таблицу…", made on first use
    bool m_estimateShown = false;  // Button6 computed "e = …" for the polynomial in the memo
    bool m_centred = false;

    TForm5* m_form5 = nullptr;
    TForm9* m_form9 = nullptr;
    TForm13* m_form13 = nullptr;
    TForm14* m_form14 = nullptr;
    TForm11* m_form11 = nullptr;
};

}  // namespace tabulon::shell
