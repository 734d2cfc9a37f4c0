// The workbench without its windows: the shared state, the main window's
// screen and every command of the main window, each named after the handler
// the window calls.  The window forwards its events here and shows screen()
// whenever an observer is told; tabulon-cli drives the same commands.
//
// A command that opens another window (the chooser, the two error windows,
// a message box, the save dialog) asks WorkbenchWindows and goes on when
// that window has closed, so the order of what the user sees is the
// command's.  A text that is not a number throws numtext::ConversionError
// out of the command (Compute turns it into a message); what the command
// changed before stays.  The observers are told at the end of every
// command, also when it throws, and before every window a command opens.
#pragma once

#include "core/files/result_file.h"
#include "core/workbench/compute.h"
#include "core/workbench/table_history.h"
#include "core/workbench/workbench.h"

#include <optional>
#include <string>
#include <vector>

namespace tabulon {

struct NodeTable;
struct NodeTableReading;

// What a command asks of the windows around the main window while it runs.
// A call that opens a window returns when the window has closed; an answer
// given in it has reached the workbench by then (functionChosen,
// countErrorAcknowledged …).
class WorkbenchWindows {
public:
    virtual void chooseFunction() = 0;    // the chooser "Выбор функции"
    virtual void showDomainWindow() = 0;  // "Ошибка": an abscissa outside the function's domain
    virtual void showCountWindow() = 0;   // "Ошибка": a node count outside 2..50
    virtual void showMessage(const std::string& text) = 0;  // the message box
    // The save dialog opened on `name`: the file chosen, or nothing.
    virtual std::optional<std::string> chooseSaveFile(const std::string& name) = 0;
    // The formula picture of test function k into the main window; throws
    // FileError when its file cannot be read.
    virtual void showFormula(int k) = 0;
    // The value window starts afresh: no point, no result line.
    virtual void emptyValueWindow() = 0;

protected:
    ~WorkbenchWindows() = default;
};

// A block of node cells, columns and rows inclusive.
struct CellBlock {
    int firstCol = 0;
    int lastCol = 0;
    int firstRow = 0;
    int lastRow = 0;
};

class WorkbenchSession final : public Workbench {
public:
    // The state and the screen at the program's start: only the menu shown,
    // no task, the Lagrange form selected.
    explicit WorkbenchSession(WorkbenchWindows& windows);
    WorkbenchSession(const WorkbenchSession&) = delete;
    WorkbenchSession& operator=(const WorkbenchSession&) = delete;

    // ---- Workbench ----
    const WorkbenchState& state() const override { return m_state; }
    const WorkbenchScreen& screen() const override { return m_screen; }
    bool polynomialShown() const override;
    std::optional<long double> shownEstimate() const override;
    void functionChosen(std::optional<int> k) override;
    void functionChoiceCancelled() override;
    void domainErrorAcknowledged() override;
    void countErrorAcknowledged() override;
    void applyNodeTable(const NodeTable& table) override;
    void applyGeneratedGrid(const GridGeneration& grid) override;
    void setNode(int i, const std::string& text) override;
    void setNodeValue(int i, const std::string& text) override;
    void compute() override;
    void addObserver(WorkbenchObserver& observer) override;
    void removeObserver(WorkbenchObserver& observer) override;
    void applyFormulaGrid(const GridGeneration& grid, const std::string& formula) override;
    void noteTypedFormula(const std::string& formula) override;

    // ---- the main window's commands ----
    void N2Click();  // "Ввод количества точек"
    void N7Click();  // "Интерполирование функции"
    void N8Click();  // "Сохранить результат в файл"
    void N9Click();  // "Интерполирование таблицы"
    void RadioButton1Click();  // "Лагранжа" became the checked form
    void RadioButton2Click();  // "по степеням х"
    void RadioButton3Click();  // "Ньютона"

    // The count panel: its edit's text changed, "OK", "Отмена".
    void setCountText(const std::string& text);
    void Button1Click();
    void Button2Click();

    void Button3Click();  // "Вычислить"
    void Button4Click();  // the difference table's toggle
    void Button5Click();  // "Очистить таблицу"
    void Button6Click();  // the error estimate's "Вычислить"
    void Button7Click();  // the extended table's toggle

    // A cell editor opens on the node table; the text in it changed (the
    // typed text is the cell's from now on).
    void StringGrid1GetEditText();
    void StringGrid1SetEditText(int col, int row, const std::string& text);

    // ---- node tables in one step, and what is copied out ----
    // The table of a file in the table task, or a message and no change.
    void openNodeTableFile(const std::string& path);
    // Pasted text as the node table, or a message and no change.
    void pasteNodeTable(const std::string& text);
    // The texts of the node cells to copy: the selected block when it has
    // several cells, otherwise the whole table.
    std::string copiedNodeCells(const std::optional<CellBlock>& selected) const;
    // What the result file holds for the screen as it is.
    ResultContent resultContent() const;

    // ---- undo and redo of the node table's changes ----
    // A cell edit, a paste, an opened or generated table, "Очистить
    // таблицу", a count or task that emptied or hid the table: each is one
    // step.  A step back or forth restores the table's texts and its task
    // (its count confirmed, the results gone as after any edit); nothing
    // happens when there is no such step.
    void undoTableChange() override;
    void asOneChange(const std::function<void()>& change) override;
    void redoTableChange();
    bool canUndoTableChange() const { return m_history.canUndo(tableSnapshot()); }
    bool canRedoTableChange() const { return m_history.canRedo(tableSnapshot()); }

private:
    // Every command runs inside one: when it ends, also by an exception,
    // the observers are told.  When the outermost command ends, the table
    // history is shown the table, unless the command is one keystroke of a
    // cell edit (the edit becomes one step when the next command ends).
    class Command {
    public:
        explicit Command(WorkbenchSession& session, bool noted = true) : m_session(session), m_noted(noted)
        {
            ++m_session.m_commandDepth;
        }
        Command(const Command&) = delete;
        Command& operator=(const Command&) = delete;
        ~Command()
        {
            if (--m_session.m_commandDepth == 0 && m_noted)
                m_session.noteTable();
            m_session.notify();
        }

    private:
        WorkbenchSession& m_session;
        bool m_noted;
    };

    void Clear();
    void AllClear();
    void WriteResultFile();

    void emptyMemo();
    void showMemo(const std::vector<std::string>& lines);
    void layoutNodeTable(int left, int width);
    void selectForm(SelectedForm form, const char* heading);
    void applyComputeOutcome(const ComputeOutcome& outcome);
    void showExtendedTableToggle(bool shown);
    WorkbenchGrids grids();
    // The observers are shown the screen, then the message box opens.
    void showMessage(const std::string& text);
    // The reading has no table: its message shown.
    bool refused(const NodeTableReading& reading);
    void notify();
    TableSnapshot tableSnapshot() const;
    void noteTable() noexcept;
    void restoreTable(const TableSnapshot& table);

    WorkbenchWindows& m_windows;
    WorkbenchState m_state;
    WorkbenchScreen m_screen;
    std::vector<WorkbenchObserver*> m_observers;
    bool m_resultsChanged = false;  // since the observers were last told
    bool m_estimateShown = false;   // "e = …" computed for the polynomial in the memo
    std::string m_saveName;         // the save dialog's file name, kept between openings
    TableHistory m_history;
    int m_commandDepth = 0;  // commands running, the outermost first
};

}  // namespace tabulon
