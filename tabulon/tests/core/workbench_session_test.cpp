// The main window's screen without the window: what is shown and enabled
// after each sequence of actions, the windows a command opens in between,
// and what the observers are told.
#include "core/workbench/workbench_session.h"

#include "core/functions/formula.h"
#include "core/functions/formula_table.h"
#include "core/nodes/node_grid.h"
#include "core/nodes/node_table.h"
#include "core/plot/plot_model.h"
#include "core/workbench/exploring.h"
#include "core/workbench/node_drag.h"
#include "core/workbench/workbench_commands.h"

#include <errors/errors.h>
#include <numtext/numtext.h>

#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <string>
#include <utility>
#include <vector>

using namespace tabulon;

namespace {

// The visible controls by their names in the window, then the enabled menu
// items, e.g. "Panel1 Image1 Label3 | N2".
std::string shown(const WorkbenchScreen& s)
{
    // The two sub-screens get short names so that the control table below fits in columns.
    const DifferenceTableScreen& d = s.differenceTable;
    const EstimateScreen& e = s.estimate;
    // The pairs run in a fixed order, and each expected string in steps() depends on it. The "|
    // N2" entry carries the separator in its own name, so the bar comes before the menu items only
    // when that item is enabled.
    const std::vector<std::pair<bool, const char*>> controls = {
        {s.countPanel, "Panel1"},       {s.formulaPicture, "Image1"},        {s.formulaCaption.visible, "Label3"},
        {s.nodeTableCaption, "Label4"}, {s.nodeTable, "Panel2"},             {s.forms.group, "RadioGroup1"},
        {s.forms.lagrange, "RB1"},      {s.forms.powers, "RB2"},             {s.forms.newton, "RB3"},
        {s.computeButton, "Button3"},   {s.clearTableButton, "Button5"},     {s.heading.visible, "Label2"},
        {s.memoShown, "Memo1"},         {d.button, "Button4"},               {d.caption.visible, "Label5"},
        {d.firstLine.visible, "Label6"}, {d.tableShown, "StringGrid3"},      {e.heading.visible, "Label10"},
        {e.underHeading, "Label9"},     {e.button, "Button6"},               {e.value.visible, "Label8"},
        {e.toggle.visible, "Label13"},  {e.toggleFirstLine.visible, "Label11"}, {e.toggleButton, "Button7"},
        {e.tableShown, "StringGrid2"},  {s.menu.pointCount, "| N2"},         {s.menu.valueAtPoint, "N3"},
        {s.menu.saveResult, "N8"}};
    // Names are joined by single spaces. For example, Panel1 shown with N2 enabled gives "Panel1 |
    // N2".
    std::string text;
    for (const auto& [visible, name] : controls)
        if (visible)
            text += (text.empty() ? "" : " ") + std::string(name);
    // The bar must appear even when N2 is disabled. A screen with nothing shown and no menu item
    // enabled then reads "|", which the "start" step and NothingToUndoAtTheStart expect.
    if (!s.menu.pointCount)
        text += text.empty() ? "|" : " |";
    return text;
}

// The main window's commands on a session whose other windows are answered
// as a script says; every window that opens is written down together with
// what the observers had been shown at that moment.
class Bench : public WorkbenchWindows, public WorkbenchObserver {
public:
    // The bench observes its own session, so that workbenchChanged records the screen in seen
    // after every change the session reports.
    Bench() { session.addObserver(*this); }
    // Copying is removed because the session and the observer registration were both set up with
    // this very object.
    Bench(const Bench&) = delete;
    Bench& operator=(const Bench&) = delete;

    // Ok calls the session's acknowledgement or choice. Cancel calls functionChoiceCancelled, but
    // only in the chooser. CloseBox calls nothing, like a window closed by its box. In the error
    // windows, Cancel also calls nothing.
    enum class Answer { Ok, Cancel, CloseBox };

    // ---- what the person does ----
    void tableTask(int n)
    {
        // N9 starts the table task and opens the count panel, which is then answered with n.
        session.N9Click();
        confirm(std::to_string(n));
    }

    // The chooser's "ОК" with `typed` in its edit.
    void chooseFunction(const std::string& typed, Answer answer = Answer::Ok)
    {
        // The script is stored before N7Click because the chooser callback reads it while N7Click
        // is still running.
        chooserText = typed;
        chooserAnswer = answer;
        session.N7Click();
    }

    // This is a test function k chosen in the chooser, followed by n nodes confirmed in the count
    // panel.
    void functionTask(int k, int n)
    {
        chooseFunction(std::to_string(k));
        confirm(std::to_string(n));
    }

    // The text is set first because Button1Click reads the count from it.
    void confirm(const std::string& count)
    {
        session.setCountText(count);
        session.Button1Click();
    }

    // A cell editor opens on the cell and the text is typed into it.
    void type(int col, int row, const std::string& text)
    {
        // Typing is modelled as opening the editor and then setting the text. Opening alone has
        // effects of its own: the "a cell editor opens" step shows the memo emptied and N8
        // enabled.
        session.StringGrid1GetEditText();
        session.StringGrid1SetEditText(col, row, text);
    }

    void typeRow(int row, const std::vector<std::string>& texts)
    {
        // Columns start at 1 because column 0 holds the row captions; cell(0, 1) is "   Y".
        for (std::size_t i = 0; i < texts.size(); ++i)
            type(static_cast<int>(i) + 1, row, texts[i]);
    }

    void typedTable(const std::vector<std::string>& xs, const std::vector<std::string>& ys)
    {
        // The node count is the number of abscissas. Row 0 takes the abscissas and row 1 the
        // values.
        tableTask(static_cast<int>(xs.size()));
        typeRow(0, xs);
        typeRow(1, ys);
    }

    // A Newton Compute on a uniform grid of test function 5: the difference
    // table's toggle and the estimate's button are shown.
    void newtonResults()
    {
        // Three nodes at -1, 0 and 1 are equally spaced. With Newton checked before Compute, the
        // difference table's and the estimate's controls appear in the expected screens.
        functionTask(5, 3);
        typeRow(0, {"-1", "0", "1"});
        session.RadioButton3Click();
        session.Button3Click();
    }

    // This renders the session's current screen through shown(), in the same form the step table
    // uses.
    std::string screen() const { return shown(session.screen()); }
    const WorkbenchState& state() const { return session.state(); }
    std::string cell(int col, int row) const { return session.screen().nodes.cell(col, row); }

    // ---- WorkbenchWindows ----
    void chooseFunction() override
    {
        // Each window writes down its name with seen, the screen the observers had at the moment
        // it opened. The answer is then given from inside the callback, before the command that
        // opened the window returns.
        opened.push_back("chooser: " + seen);
        // The chosen number goes through formulaChoice. The "chooser OK with no function's number"
        // step types "7" and ends on a bare "| N2".
        if (chooserAnswer == Answer::Ok)
            session.functionChosen(formulaChoice(chooserText));
        else if (chooserAnswer == Answer::Cancel)
            session.functionChoiceCancelled();
    }
    void showDomainWindow() override
    {
        // Only Ok acknowledges. With CloseBox the acknowledgement is never called, which the
        // CloseBoxEmptiesTheNodeOnly test relies on.
        opened.push_back("domain window: " + seen);
        if (errorAnswer == Answer::Ok)
            session.domainErrorAcknowledged();
    }
    void showCountWindow() override
    {
        // As with the domain window, a close box leaves the count error unacknowledged. The count
        // tests read the screen that results from this.
        opened.push_back("count window: " + seen);
        if (errorAnswer == Answer::Ok)
            session.countErrorAcknowledged();
    }
    // A message has no answer, so only its text and the screen under it are recorded.
    void showMessage(const std::string& text) override { opened.push_back(text + ": " + seen); }
    std::optional<std::string> chooseSaveFile(const std::string& name) override
    {
        // The file name handed back is savedAs; leaving it empty answers the dialog as cancelled.
        opened.push_back("save dialog on \"" + name + "\"");
        return savedAs;
    }
    void showFormula(int k) override
    {
        // An unreadable picture throws out of the session's command.
        // UnreadablePictureLeavesTheTaskAsItWas checks the state left behind.
        if (!pictureReadable)
            throw platform::FileError("no picture");
        // This keeps the number of the last formula picture shown.
        formula = k;
    }
    // This counts the commands that empty the value window;
    // ValueWindowIsEmptiedByTheTaskCountAndEditCommands expects 4.
    void emptyValueWindow() override { ++valueWindowEmptied; }

    // ---- WorkbenchObserver ----
    void workbenchChanged(bool resultsChanged) override
    {
        // The snapshot is taken here, so a window's record and the check bench.seen ==
        // bench.screen() both compare against what observers were last told.
        seen = shown(session.screen());
        ++changes;
        // Only notifications flagged as changing results are counted.
        // ResultsChangeWithTheMemoAndTheEstimate shows that a toggle is not one of them.
        if (resultsChanged)
            ++resultChanges;
    }

    // The session is given this bench as its windows, so every window call lands in the overrides
    // above.
    WorkbenchSession session{*this};

    // By default the chooser answers OK with test function 1.
    std::string chooserText = "1";
    Answer chooserAnswer = Answer::Ok;
    // By default the count and domain windows are acknowledged with OK.
    Answer errorAnswer = Answer::Ok;
    bool pictureReadable = true;
    // An empty value makes the save dialog come back cancelled.
    std::optional<std::string> savedAs;

    std::vector<std::string> opened;
    int formula = 0;
    int valueWindowEmptied = 0;
    std::string seen;  // the screen as the observers were last shown it
    int changes = 0;
    int resultChanges = 0;
};

// ---- the effect of each action ----

struct Step {
    // The action text names the step in failure messages and, stripped to letters and digits, in
    // the test name.
    const char* action;
    // This is empty for the start step and for the Newton Compute step, which both begin on a
    // fresh bench.
    std::function<void(Bench&)> before;  // brings the window to where the action starts
    // This is empty only for "start". There, no notification arrives, seen stays "", and the test
    // skips its observer check.
    std::function<void(Bench&)> act;
    const char* expected;  // shown() afterwards
};

const std::vector<Step>& steps()
{
    // The table is static, so the test body and the name generator index the same vector.
    static const std::vector<Step> table = {
        {"start", {}, {}, "|"},
        {"table task", {}, [](Bench& s) { s.session.N9Click(); }, "Panel1 | N2"},
        {"function task from the start", {},
         [](Bench& s) { s.chooseFunction("1"); }, "Panel1 Image1 Label3 | N2"},
        {"function task from the table task",
         [](Bench& s) {
                          // Results from a computed table come before the chooser. The expected
                          // screen shows them cleared and the count panel open for the new
                          // function.
                          s.typedTable({"1", "2", "3"}, {"1", "4", "9"});
             s.session.Button3Click();
         },
         [](Bench& s) { s.chooseFunction("2"); }, "Panel1 Image1 Label3 | N2"},
        {"another function in the function task", [](Bench& s) { s.newtonResults(); },
         [](Bench& s) { s.chooseFunction("4"); },
         "Image1 Label3 Label4 Panel2 RadioGroup1 RB1 RB2 RB3 Button3 Button5 Label2 Memo1 | N2"},
        {"chooser cancelled in the table task",
         [](Bench& s) { s.typedTable({"1", "2"}, {"3", "4"}); },
         [](Bench& s) { s.chooseFunction("1", Bench::Answer::Cancel); }, "| N2"},
        {"chooser cancelled in the function task", [](Bench& s) { s.newtonResults(); },
         [](Bench& s) { s.chooseFunction("1", Bench::Answer::Cancel); },
         "Image1 Label3 Label4 Panel2 RadioGroup1 RB1 RB2 RB3 Button3 Button5 Label2 Memo1 Button4 Label5 Label6 "
         "Label10 Label9 Button6 | N2"},
        {"chooser closed by its close box in the table task",
         [](Bench& s) { s.typedTable({"1", "2"}, {"3", "4"}); },
         [](Bench& s) { s.chooseFunction("1", Bench::Answer::CloseBox); },
         "Image1 Label3 | N2"},
        {"chooser OK with no function's number", [](Bench& s) { s.newtonResults(); },
         [](Bench& s) { s.chooseFunction("7"); }, "| N2"},
        {"count OK, 8 nodes", [](Bench& s) { s.session.N9Click(); },
         [](Bench& s) { s.confirm("8"); },
         "Label4 Panel2 RadioGroup1 RB1 RB2 RB3 Button3 Button5 Label2 Memo1 | N2"},
        {"count OK, 9 nodes", [](Bench& s) { s.chooseFunction("3"); },
         [](Bench& s) { s.confirm("9"); },
         "Image1 Label3 Label4 Panel2 RadioGroup1 RB1 RB3 Button3 Button5 Label2 Memo1 | N2"},
        {"count OK, 51 nodes, acknowledged", [](Bench& s) { s.tableTask(3); },
         [](Bench& s) {
             // N2 reopens the count panel on a typed 3-node table. The refused 51 opens the count
             // window, and its default OK brings Panel1 back while the node table stays hidden.
             s.session.N2Click();
             s.confirm("51");
         },
         "Panel1 RadioGroup1 RB1 RB2 RB3 Button3 Button5 Label2 Memo1 | N2"},
        {"count OK, 1 node, closed by the close box",
         [](Bench& s) {
             // The close box is set before the act, so the count window opened by the refused "1"
             // goes unanswered and Panel1 does not come back.
             s.tableTask(3);
             s.errorAnswer = Bench::Answer::CloseBox;
         },
         [](Bench& s) { s.confirm("1"); },
         "RadioGroup1 RB1 RB2 RB3 Button3 Button5 Label2 Memo1 | N2"},
        {"count menu item in the function task", [](Bench& s) { s.newtonResults(); },
         [](Bench& s) { s.session.N2Click(); },
         "Panel1 Image1 Label3 Label4 RadioGroup1 RB1 RB2 RB3 Button3 Button5 Label2 Memo1 | N2"},
        {"count menu item in the table task",
         [](Bench& s) {
                          // This is a computed two-node table, so N2 opens the count panel over
                          // the results with Label4 still shown.
                          s.typedTable({"1", "2"}, {"3", "4"});
             s.session.Button3Click();
         },
         [](Bench& s) { s.session.N2Click(); },
         "Panel1 Label4 RadioGroup1 RB1 RB2 RB3 Button3 Button5 Label2 Memo1 | N2"},
        {"count panel cancelled before any OK", [](Bench& s) { s.chooseFunction("1"); },
         [](Bench& s) { s.session.Button2Click(); }, "| N2"},
        {"count panel cancelled with 60 typed", [](Bench& s) { s.tableTask(3); },
         [](Bench& s) {
                          // Cancelling with 60 typed leaves Panel2 hidden, while cancelling with 0
                          // typed in the next step leaves it shown.
                          s.session.N2Click();
             s.session.setCountText("60");
             s.session.Button2Click();
         },
         "Label4 RadioGroup1 RB1 RB2 RB3 Button3 Button5 Label2 Memo1 | N2"},
        {"count panel cancelled with 0 typed", [](Bench& s) { s.tableTask(3); },
         [](Bench& s) {
                          s.session.N2Click();
             s.session.setCountText("0");
             s.session.Button2Click();
         },
         "Label4 Panel2 RadioGroup1 RB1 RB2 RB3 Button3 Button5 Label2 Memo1 | N2"},
        {"Lagrange after the Newton results", [](Bench& s) { s.newtonResults(); },
         [](Bench& s) { s.session.RadioButton1Click(); },
         "Image1 Label3 Label4 Panel2 RadioGroup1 RB1 RB2 RB3 Button3 Button5 Label2 Memo1 | N2 N3"},
        {"powers after the Newton results", [](Bench& s) { s.newtonResults(); },
         [](Bench& s) { s.session.RadioButton2Click(); },
         "Image1 Label3 Label4 Panel2 RadioGroup1 RB1 RB2 RB3 Button3 Button5 Label2 Memo1 | N2 N3"},
        {"Newton after the Newton results", [](Bench& s) { s.newtonResults(); },
         [](Bench& s) { s.session.RadioButton3Click(); },
         "Image1 Label3 Label4 Panel2 RadioGroup1 RB1 RB2 RB3 Button3 Button5 Label2 Memo1 Button4 Label5 Label6 "
         "Label10 Label9 Button6 | N2 N3"},
        {"a cell editor opens", [](Bench& s) { s.newtonResults(); },
         [](Bench& s) { s.session.StringGrid1GetEditText(); },
         "Image1 Label3 Label4 Panel2 RadioGroup1 RB1 RB2 RB3 Button3 Button5 Label2 Memo1 | N2 N8"},
        {"clear the table", [](Bench& s) { s.newtonResults(); },
         [](Bench& s) { s.session.Button5Click(); },
         "Image1 Label3 Label4 Panel2 RadioGroup1 RB1 RB2 RB3 Button3 Button5 Label2 Memo1 | N2 N3 N8"},
        {"Compute, Lagrange form",
         [](Bench& s) {
                          // A typed 3-node table is computed in Lagrange form, the form checked
                          // when nothing else was clicked.
                          s.typedTable({"1", "2", "3"}, {"1", "4", "9"});
         },
         [](Bench& s) { s.session.Button3Click(); },
         "Label4 Panel2 RadioGroup1 RB1 RB2 RB3 Button3 Button5 Label2 Memo1 | N2 N3 N8"},
        {"Compute, Newton form on a uniform grid of a test function", {},
         [](Bench& s) { s.newtonResults(); },
         "Image1 Label3 Label4 Panel2 RadioGroup1 RB1 RB2 RB3 Button3 Button5 Label2 Memo1 Button4 Label5 Label6 "
         "Label10 Label9 Button6 | N2 N3 N8"},
        {"Compute, Newton form on other nodes hides the estimate",
         [](Bench& s) {
                          // The estimate is formed first. Moving node 1 from -1 to -0.5 then makes
                          // the grid uneven, so the Newton Compute in the act leaves the estimate
                          // controls out of the expected screen.
                          s.newtonResults();
             s.session.Button6Click();
             s.type(1, 0, "-0.5");
         },
         [](Bench& s) { s.session.Button3Click(); },
         "Image1 Label3 Label4 Panel2 RadioGroup1 RB1 RB2 RB3 Button3 Button5 Label2 Memo1 Button4 Label5 Label6 "
         "| N2 N3 N8"},
        {"Compute with an empty table", [](Bench& s) { s.tableTask(2); },
         [](Bench& s) { s.session.Button3Click(); },
         "Label4 Panel2 RadioGroup1 RB1 RB2 RB3 Button3 Button5 Label2 Memo1 | N2 N3 N8"},
        {"estimate", [](Bench& s) { s.newtonResults(); },
         [](Bench& s) { s.session.Button6Click(); },
         "Image1 Label3 Label4 Panel2 RadioGroup1 RB1 RB2 RB3 Button3 Button5 Label2 Memo1 Button4 Label5 Label6 "
         "Label10 Label9 Button6 Label8 Label13 Button7 | N2 N3 N8"},
        {"both tables shown",
         [](Bench& s) {
                          // Both tables need the estimate to exist first. The act then opens the
                          // difference table and the extended table, adding StringGrid3 and
                          // StringGrid2.
                          s.newtonResults();
             s.session.Button6Click();
         },
         [](Bench& s) {
             s.session.Button4Click();
             s.session.Button7Click();
         },
         "Image1 Label3 Label4 Panel2 RadioGroup1 RB1 RB2 RB3 Button3 Button5 Label2 Memo1 Button4 Label5 Label6 "
         "StringGrid3 Label10 Label9 Button6 Label8 Label13 Button7 StringGrid2 | N2 N3 N8"},
    };
    return table;
}

// The parameter is an index into steps().
class ActionTable : public ::testing::TestWithParam<int> {};

TEST_P(ActionTable, ShowsWhatTheWindowShows)
{
    // Each step runs on a fresh bench, so no step depends on another's leftovers.
    const Step& step = steps()[GetParam()];
    Bench bench;
    if (step.before)
        step.before(bench);
    if (step.act)
        step.act(bench);
    EXPECT_EQ(bench.screen(), step.expected) << step.action;
    // The observers have been shown the screen as it is now.
    if (step.act) {
        // When an act ran, the last notification must carry the final screen; a command that
        // changed the screen after notifying would fail here.
        EXPECT_EQ(bench.seen, bench.screen()) << step.action;
    }
}

// One test runs per step. The generated name keeps only letters and digits, so "count OK, 8 nodes"
// becomes countOK8nodes.
INSTANTIATE_TEST_SUITE_P(Steps, ActionTable, ::testing::Range(0, static_cast<int>(steps().size())),
                         [](const ::testing::TestParamInfo<int>& param) {
                             std::string name;
                             // The cast to unsigned char keeps isalnum defined for characters
                             // outside ASCII.
                             for (const char* c = steps()[param.param].action; *c; ++c)
                                 if (std::isalnum(static_cast<unsigned char>(*c)))
                                     name += *c;
                             return name;
                         });

// ---- the windows a command opens, and what they see of the screen ----

class Session : public ::testing::Test {
protected:
    // Each test gets a fresh bench through this fixture.
    Bench b;
};

TEST_F(Session, ChooserOpensOverTheResetWindowAndItsAnswerComesFirst)
{
    // A computed table comes first, so the chooser has results to clear.
    b.typedTable({"1", "2"}, {"3", "4"});
    b.session.Button3Click();
    b.chooseFunction("3");
    // The chooser saw the screen already reset to the picture and caption, with N3 and N8 still
    // enabled. The reset came before the chooser opened; the new function's count panel followed
    // after it.
    EXPECT_EQ(b.opened, std::vector<std::string>{"chooser: Image1 Label3 | N2 N3 N8"});
    EXPECT_EQ(b.formula, 3);
    EXPECT_TRUE(b.state().FunctionTask);
    EXPECT_EQ(b.screen(), "Panel1 Image1 Label3 | N2");
    // The table is placed back at left 176 with grid width 538.
    EXPECT_EQ(b.session.screen().nodeTablePlace.left, 176);
    EXPECT_EQ(b.session.screen().nodeTablePlace.gridWidth, 538);
    // The typed abscissa is gone after the task change.
    EXPECT_EQ(b.cell(1, 0), "");
}

TEST_F(Session, TasksPlaceTheNodeTable)
{
    // At the start the node table sits at left 176. Its grid is 537 wide and its caption at 177.
    const NodeTablePlace start = b.session.screen().nodeTablePlace;
    EXPECT_EQ((std::vector<int>{start.left, start.width, start.gridWidth, start.captionLeft}),
              (std::vector<int>{176, 538, 537, 177}));
    // The table task widens the table to 706 from left 8.
    b.session.N9Click();
    const NodeTablePlace table = b.session.screen().nodeTablePlace;
    EXPECT_EQ((std::vector<int>{table.left, table.width, table.gridWidth, table.captionLeft}),
              (std::vector<int>{8, 706, 706, 8}));
    EXPECT_EQ(b.cell(0, 1), "   Y");
    // The table task carries no formula, so FormulaIndex is 0.
    EXPECT_EQ(b.state().FormulaIndex, 0);
}

TEST_F(Session, UnreadablePictureLeavesTheTaskAsItWas)
{
    // The chooser is skipped, and functionChosen is called directly so that its throw reaches the
    // test.
    b.typedTable({"1", "2"}, {"3", "4"});
    b.pictureReadable = false;
    const int before = b.changes;
    EXPECT_THROW(b.session.functionChosen(2), platform::FileError);
    EXPECT_TRUE(b.state().TableTask);
    EXPECT_EQ(b.state().FormulaIndex, 0);
    // This emptied cell and the notification counted below show that work done before the throw is
    // kept and already reported.
    EXPECT_EQ(b.cell(1, 0), "");  // emptied before the picture was looked for
    EXPECT_GT(b.changes, before);  // and shown, with the error still to come
    EXPECT_EQ(b.seen, b.screen());
}

TEST_F(Session, CountFormsOfferedAndPlaced)
{
    // Powers is checked, and its heading is shown, before the count changes.
    b.tableTask(3);
    b.session.RadioButton2Click();
    EXPECT_EQ(b.session.screen().heading.text, "Интерполяционный многочлен по степеням х:");
    b.session.N2Click();
    // With 9 nodes, the powers button (RB2) is hidden and the other two move to 59 and 191. The
    // check stays on Powers, but no mode flag is set.
    b.confirm("9");
    // forms is read through a reference, so the checks after the second confirm see the screen as
    // it is then.
    const FormChoiceScreen& forms = b.session.screen().forms;
    EXPECT_EQ((std::pair{forms.lagrangeLeft, forms.newtonLeft}), (std::pair{59, 191}));
    EXPECT_FALSE(forms.powers);
    EXPECT_EQ(forms.checked, SelectedForm::Powers);  // hidden, still checked
    EXPECT_FALSE(b.state().PowersMode || b.state().LagrangeMode || b.state().NewtonMode);
    b.session.N2Click();
    // Going back to 8 nodes brings RB2 back and returns the buttons to 19 and 239.
    b.confirm("8");
    EXPECT_EQ((std::pair{forms.lagrangeLeft, forms.newtonLeft}), (std::pair{19, 239}));
    EXPECT_TRUE(forms.powers);
}

TEST_F(Session, RefusedCountOpensTheCountWindowOverTheHiddenTable)
{
    // The count panel is reopened on a typed 3-node table.
    b.tableTask(3);
    b.session.N2Click();
    b.confirm("51");
    // The count window opened with the node table already hidden, as its recorded screen shows.
    EXPECT_EQ(b.opened, std::vector<std::string>{
                            "count window: RadioGroup1 RB1 RB2 RB3 Button3 Button5 Label2 Memo1 | N2"});
    // The refused count clears PointCount to 0, while the panel keeps the typed "51".
    EXPECT_EQ(b.state().PointCount, 0);
    EXPECT_EQ(b.session.screen().countText, "51");
}

TEST_F(Session, CountThatIsNoIntegerFailsWithThePanelHiddenAndShown)
{
    b.tableTask(3);
    b.session.N2Click();
    // "3,5" is not an integer, so Button1Click throws a ConversionError.
    b.session.setCountText("3,5");
    EXPECT_THROW(b.session.Button1Click(), numtext::ConversionError);
    // The failed OK still counted as the second confirmation after tableTask's, but the count
    // stays 3.
    EXPECT_EQ(b.state().PointCount, 3);
    EXPECT_EQ(b.state().PointCountConfirmations, 2);
    EXPECT_FALSE(b.session.screen().countPanel);
    EXPECT_EQ(b.seen, b.screen());  // the observers were told on the way out
    // "Отмена" reads the same text after an OK.
    EXPECT_THROW(b.session.Button2Click(), numtext::ConversionError);
}

TEST_F(Session, ComputeMessageComesAfterTheMenusAndTheEmptyMemo)
{
    // "1" and "1.0" are the same abscissa, so Compute refuses with a message.
    b.typedTable({"1", "2", "1.0"}, {"1", "2", "3"});
    b.session.Button3Click();
    // The message opened after N3 and N8 were enabled and the memo emptied.
    EXPECT_EQ(b.opened, std::vector<std::string>{"Введите различные знаечния аргументов.: Label4 Panel2 RadioGroup1 "
                                                 "RB1 RB2 RB3 Button3 Button5 Label2 Memo1 | N2 N3 N8"});
    // The typed "1.0" is shown with a decimal comma.
    EXPECT_EQ(b.cell(3, 0), "1,0");
    EXPECT_TRUE(b.session.screen().memo.empty());
}

TEST_F(Session, RefusedCountIsRefusedAgainByComputeWithoutTouchingTheMenus)
{
    // The refused 70 is closed by its box, so PointCount is left unacknowledged.
    b.typedTable({"1", "2"}, {"1", "4"});
    b.session.N2Click();
    b.errorAnswer = Bench::Answer::CloseBox;
    b.confirm("70");
    // Compute meets the same refused count and reopens the count window instead of computing. The
    // menus stay at N2 alone.
    b.session.Button3Click();
    ASSERT_EQ(b.opened.size(), 2u);
    EXPECT_EQ(b.opened[1].substr(0, 13), "count window:");
    EXPECT_EQ(b.state().ComputeCount, 0);
    EXPECT_EQ(b.screen(), "RadioGroup1 RB1 RB2 RB3 Button3 Button5 Label2 Memo1 | N2");
    // Once the count window is acknowledged with OK, Compute shows the count panel again.
    b.errorAnswer = Bench::Answer::Ok;
    b.session.Button3Click();
    EXPECT_EQ(b.screen(), "Panel1 RadioGroup1 RB1 RB2 RB3 Button3 Button5 Label2 Memo1 | N2");
}

// Test function 1 on 0, 1, 2 after a Newton Compute left the difference
// table's toggle on the screen: Newton writes the sorted abscissas back
// rounded to 15 digits, so 1,000000000000001 comes back as 1.
class DomainWindow : public Session {
protected:
    // Test function 1 has its pole at 1, as DraggedNodeSnaps notes. The fixture leaves the middle
    // node exactly at the pole after the first Compute.
    void SetUp() override
    {
        b.functionTask(1, 3);
        b.session.RadioButton3Click();
        b.typeRow(0, {"0", "1,000000000000001", "2"});
        b.session.Button3Click();
        ASSERT_TRUE(b.session.screen().differenceTable.button);
        // This is the rounding the class comment describes: the stored abscissa is now exactly 1.
        ASSERT_EQ(b.cell(2, 0), "1");
    }
};

TEST_F(DomainWindow, OkHidesTheDifferenceTableThenTheNodeIsEmptied)
{
    // The second Compute meets the node at the pole and opens the domain window over the full
    // Newton screen.
    b.session.Button3Click();
    EXPECT_EQ(b.opened.back(), "domain window: Image1 Label3 Label4 Panel2 RadioGroup1 RB1 RB2 RB3 Button3 Button5 "
                               "Label2 Memo1 Button4 Label5 Label6 Label10 Label9 Button6 | N2 N3 N8");
    // After OK, the difference table's controls (Button4, Label5, Label6) are gone. The estimate's
    // heading, label and button stay.
    EXPECT_EQ(b.screen(), "Image1 Label3 Label4 Panel2 RadioGroup1 RB1 RB2 RB3 Button3 Button5 Label2 Memo1 Label10 "
                          "Label9 Button6 | N2 N3 N8");
    // Both cells of the offending node are emptied, while the next node keeps its "2".
    EXPECT_EQ(b.cell(2, 0), "");
    EXPECT_EQ(b.cell(2, 1), "");
    EXPECT_EQ(b.cell(3, 0), "2");
}

TEST_F(DomainWindow, CloseBoxEmptiesTheNodeOnly)
{
    // With the close box, nothing is acknowledged. The difference table stays, and only the node's
    // cells are emptied.
    b.errorAnswer = Bench::Answer::CloseBox;
    b.session.Button3Click();
    EXPECT_EQ(b.screen(), "Image1 Label3 Label4 Panel2 RadioGroup1 RB1 RB2 RB3 Button3 Button5 Label2 Memo1 Button4 "
                          "Label5 Label6 Label10 Label9 Button6 | N2 N3 N8");
    EXPECT_EQ(b.cell(2, 0), "");
}

// ---- captions ----

TEST_F(Session, CaptionsFollowTheFormsAndTheToggles)
{
    // s refers to the session's screen, so each check below sees the captions as they are at that
    // moment.
    const WorkbenchScreen& s = b.session.screen();
    // The "\r" characters break the captions into lines.
    EXPECT_EQ(s.differenceTable.caption.text, "Показать\rтаблицу конечных\rразностей");
    EXPECT_EQ(s.estimate.heading.text, "Приближенная оценка\rглобальной погрешности\rинтерполирования:");
    EXPECT_EQ(s.formulaCaption.text, "Интерполируемая\rфункция:");
    EXPECT_EQ(s.estimate.value.text, "e=");

    // The abscissas 1, 2 and 4 are unevenly spaced. With values 1, 4 and 9, the divided
    // differences are 3 and (9 − 4)/2 = 2,5, then (2,5 − 3)/(4 − 1) = −1/6. That gives the memo
    // line below.
    b.typedTable({"1", "2", "4"}, {"1", "4", "9"});
    b.session.RadioButton3Click();
    EXPECT_EQ(s.heading.text, "Интерполяционный многочлен Ньютона:");
    b.session.Button3Click();
    EXPECT_EQ(s.memo, std::vector<std::string>{"1+3(x-1)-0,166666666666667(x-1)(x-2)"});
    // On uneven nodes, the caption names divided differences rather than the finite differences of
    // the start.
    EXPECT_EQ(s.differenceTable.caption.text, "Показать\rтаблицу разделённых\rразностей");
    EXPECT_EQ(s.estimate.value.text, "e = ");
    // Button4 opens the difference table; the toggle's first line is padded with spaces.
    b.session.Button4Click();
    EXPECT_TRUE(s.differenceTable.tableShown);
    EXPECT_EQ(s.differenceTable.firstLine.text, "Убрать    ");
    b.session.N2Click();  // the toggle's first line back to "Показать"
    EXPECT_EQ(s.differenceTable.firstLine.text, "Показать");

    // The same bench moves on to function 5 on an even grid, where the estimate can be formed.
    b.newtonResults();
    b.session.Button6Click();
    EXPECT_EQ(s.estimate.value.text.substr(0, 6), "e = 0,");
    EXPECT_EQ(s.estimate.toggle.text, "Показать\rрасширенную таблицу\rконечных разностей");
    // Button7 toggles the extended table. The first line of its caption changes, and the rest
    // stays.
    b.session.Button7Click();
    EXPECT_EQ(s.estimate.toggle.text, "Убрать    \rрасширенную таблицу\rконечных разностей");
    EXPECT_EQ(s.estimate.toggleFirstLine.text, "Убрать    ");
}

TEST_F(Session, EstimateThatCannotBeFormedShowsItsMessageWithTheValueHidden)
{
    // Function 3 on two nodes, 0,4 and 0,7, computed in Newton form. The estimate's button is
    // offered, but the estimate cannot be formed.
    b.functionTask(3, 2);
    b.session.RadioButton3Click();
    b.typeRow(0, {"0,4", "0,7"});
    b.session.Button3Click();
    b.session.Button6Click();
    ASSERT_EQ(b.opened.size(), 2u);  // the chooser, then the message
    EXPECT_EQ(b.opened[1].find("Оценку погрешности нельзя вычислить"), 0u);
    // Button4, Label5 and Label6 stay, and Label8 and the estimate's toggle are never shown.
    EXPECT_EQ(b.screen(), "Image1 Label3 Label4 Panel2 RadioGroup1 RB1 RB2 RB3 Button3 Button5 Label2 Memo1 Button4 "
                          "Label5 Label6 Label10 Label9 Button6 | N2 N3 N8");
    EXPECT_FALSE(b.session.shownEstimate());
}

// ---- what the observers are told ----

TEST_F(Session, ResultsChangeWithTheMemoAndTheEstimate)
{
    // The observers get a result change for the polynomial; this test counts the changes after it.
    b.newtonResults();
    EXPECT_TRUE(b.session.polynomialShown());
    int results = b.resultChanges;
    b.session.Button4Click();  // a toggle is no result
    EXPECT_EQ(b.resultChanges, results);
    b.session.Button6Click();
    EXPECT_EQ(b.resultChanges, ++results);
    EXPECT_TRUE(b.session.shownEstimate());
    // The editor opening here empties the memo, which counts once. Setting the text adds nothing
    // more, and both the polynomial and the estimate are gone.
    b.type(1, 0, "-1");  // the editor's opening empties the memo; the text alone changes no result
    EXPECT_EQ(b.resultChanges, ++results);
    EXPECT_FALSE(b.session.shownEstimate());
    EXPECT_FALSE(b.session.polynomialShown());
}

TEST_F(Session, ValueWindowIsEmptiedByTheTaskCountAndEditCommands)
{
    // The chooser, the table task, the count menu item and the editor's opening each empty the
    // value window once, making 4.
    b.chooseFunction("1");
    b.session.N9Click();
    b.session.N2Click();
    b.session.StringGrid1GetEditText();
    EXPECT_EQ(b.valueWindowEmptied, 4);
    // Clearing the table and switching the form leave the count at 4.
    b.session.Button5Click();
    b.session.RadioButton3Click();
    EXPECT_EQ(b.valueWindowEmptied, 4);
}

// The plot and the solution ask whether a polynomial is shown: a memo that
// holds an overflowed value shows none, though it is not empty.
TEST_F(Session, MemoWithAnOverflowedValueShowsNoPolynomial)
{
    // 1e400 overflows a double. The memo then holds a line with "INF" and is not empty.
    b.typedTable({"1e400", "2"}, {"3", "1e400"});
    b.session.RadioButton3Click();
    b.session.Button3Click();
    ASSERT_FALSE(b.session.screen().memo.empty());
    EXPECT_NE(b.session.screen().memo.front().find("INF"), std::string::npos);
    // polynomialShown goes by more than an empty memo: this memo holds text, yet it shows no
    // polynomial.
    EXPECT_FALSE(b.session.polynomialShown());
    EXPECT_TRUE(b.session.screen().menu.valueAtPoint);  // the window offers it and refuses there
}

// ---- node tables in one step, saving ----

TEST_F(Session, NodeTableIsConfirmedAndTypedInOneStep)
{
    // The function task opens with 2 nodes. applyNodeTable sets the count to 3 and writes the
    // abscissas in one call.
    b.functionTask(5, 2);
    b.session.applyNodeTable(NodeTable{{"-1", "0", "1"}, std::nullopt});
    EXPECT_EQ(b.session.screen().countText, "3");
    EXPECT_EQ(b.state().PointCount, 3);
    EXPECT_EQ(b.cell(3, 0), "1");
    // "abc" in the second line is refused with a message naming its line. The earlier table and
    // count are kept.
    b.session.pasteNodeTable("1;2\nabc;4");
    EXPECT_EQ(b.opened.back().find("Строка 2: «abc» — не число.: "), 0u);
    EXPECT_EQ(b.state().PointCount, 3);
    EXPECT_EQ(b.cell(1, 0), "-1");

    // Compute fills the value row from function 5, so the node at 0 gets 1.
    b.session.Button3Click();  // the value row appears
    ASSERT_EQ(b.cell(2, 1), "1");
    // setNode refills the node's value without a Compute. 0,137931034482759 is 1/(1 + 25·0,25) =
    // 1/7,25, the Runge value that function 5 is compared with later.
    b.session.setNode(0, "-0.5");
    EXPECT_EQ(b.cell(1, 0), "-0.5");
    EXPECT_EQ(b.cell(1, 1), "0,137931034482759");
    EXPECT_EQ(b.state().ComputeCount, 0);
    // A non-number throws a ConversionError but stays in its cell.
    EXPECT_THROW(b.session.setNode(1, "x"), numtext::ConversionError);
    EXPECT_EQ(b.cell(2, 0), "x");
}

TEST_F(Session, GeneratedGridIsAppliedAndKeptWhileItsTextsStay)
{
    b.chooseFunction("5");
    // Three Chebyshev nodes on [−1, 1] are generated apart from the session and then applied.
    const GridGeneration grid = generateGrid({"-1", "1", "3", NodeSpacing::Chebyshev});
    ASSERT_TRUE(grid.table);
    b.session.applyGeneratedGrid(grid);
    EXPECT_EQ(b.state().PointCount, 3);
    EXPECT_EQ(b.cell(3, 0), grid.table->abscissas[2]);
    // The grid's interval is held as long as the applied texts are unchanged. Editing node 0 to
    // −0,9 ends it.
    const auto interval = heldGridInterval(b.state(), b.session.screen().nodes);
    ASSERT_TRUE(interval);
    EXPECT_EQ(*interval, std::make_pair(-1.0, 1.0));
    b.session.setNode(0, "-0,9");
    EXPECT_FALSE(heldGridInterval(b.state(), b.session.screen().nodes));
}

TEST_F(Session, FormulaGridIsATableWhosePlotDrawsTheFormulaWhileItsTextsStay)
{
    b.chooseFunction("5");
    // Eleven evenly spaced nodes on [−1, 1] give a spacing of 0,2.
    GridGeneration grid = generateGrid({"-1", "1", "11", NodeSpacing::Uniform});
    ASSERT_TRUE(grid.table);
    const std::string runge = "1/(1+25*x^2)";
    const FormulaReading reading = readFormula(runge);
    ASSERT_TRUE(reading.formula);
    // The value row is computed from the typed Runge formula, and applyFormulaGrid then turns the
    // session into a table task holding that formula.
    grid.table->values = formulaValues(*reading.formula, grid.table->abscissas).texts;
    ASSERT_TRUE(grid.table->values);
    b.session.applyFormulaGrid(grid, runge);
    EXPECT_TRUE(b.state().TableTask);
    // Column 6 is node 5, at −1 + 5·0,2 = 0, where the formula gives 1.
    EXPECT_EQ(b.cell(6, 1), "1");
    EXPECT_EQ(b.cell(11, 1), (*grid.table->values)[10]);
    b.session.Button3Click();
    ASSERT_TRUE(b.session.polynomialShown());

    // The typed Runge function is drawn and read out as test function 5 is.
    const plot::PlotModel typed =
        plot::buildPlot(b.state(), b.session.screen().nodes, {true, std::nullopt}, {});
    ASSERT_TRUE(typed.input.function.present());
    EXPECT_EQ(typed.scene.panels.at(0).series.at(0).legend, "f(x) = " + runge);
    ASSERT_TRUE(typed.maximum);
    EXPECT_NEAR(typed.maximum->value, 1.91566, 1e-5);  // Runge's 11 equally spaced nodes
    // The plot has two panels here; the drawn function and its maximum come from the held formula.
    EXPECT_EQ(typed.scene.panels.size(), 2u);

    // A value typed over the formula's makes it a table of its own.
    b.session.setNodeValue(5, "0,5");
    EXPECT_FALSE(heldFormula(b.state(), b.session.screen().nodes));
    b.session.Button3Click();
    const plot::PlotModel table = plot::buildPlot(b.state(), b.session.screen().nodes, {true, std::nullopt}, {});
    EXPECT_FALSE(table.input.function.present());
}

TEST_F(Session, HeldGridCountChangesAsTheGridWindowAndComputeWould)
{
    // The count slider's step against the same grid made by hand.
    for (const NodeSpacing spacing : {NodeSpacing::Uniform, NodeSpacing::Chebyshev}) {
        // Each spacing is tried on its own pair of benches: one changes the held grid's count, the
        // other builds the same grid directly.
        Bench slid;
        slid.chooseFunction("5");
        slid.session.applyGeneratedGrid(generateGrid({"-1", "1", "5", spacing}));
        slid.session.Button3Click();
        EXPECT_EQ(heldGridCount(slid.session), 5);
        // A nullopt answer means the new count of 12 was accepted.
        EXPECT_FALSE(setHeldGridCount(slid.session, 12));

        Bench typed;
        typed.chooseFunction("5");
        typed.session.applyGeneratedGrid(generateGrid({"-1", "1", "12", spacing}));
        typed.session.Button3Click();
        // The slid grid computes the same polynomial as the one typed at 12 nodes and keeps its
        // spacing.
        EXPECT_EQ(slid.session.screen().memo, typed.session.screen().memo);
        EXPECT_TRUE(slid.session.polynomialShown());
        EXPECT_EQ(heldGridCount(slid.session), 12);
        EXPECT_EQ(heldGridSpacing(slid.state(), slid.session.screen().nodes), spacing);
    }
}

TEST_F(Session, HeldGridCountKeepsTheFormulaOrIsRefusedWhereItHasNoValue)
{
    const std::string reciprocal = "1/x";
    // Two nodes at −1 and 1 get the values of 1/x typed by hand, −1 and 1.
    GridGeneration grid = generateGrid({"-1", "1", "2", NodeSpacing::Uniform});
    grid.table->values = std::vector<std::string>{"-1", "1"};
    b.session.applyFormulaGrid(grid, reciprocal);
    b.session.Button3Click();
    // Four even nodes are −1, −1/3, 1/3 and 1, so node 2 gets 1/(−1/3) = −3 from the held formula.
    EXPECT_FALSE(setHeldGridCount(b.session, 4));  // -1, -1/3, 1/3, 1
    EXPECT_EQ(b.cell(2, 1), "-3");
    EXPECT_EQ(heldFormula(b.state(), b.session.screen().nodes), reciprocal);
    EXPECT_TRUE(b.session.polynomialShown());

    // Three nodes put one at 0.
    const std::optional<std::string> refused = setHeldGridCount(b.session, 3);
    EXPECT_EQ(refused, "f(x) не определена в точке x = 0 (узел 2).");
    EXPECT_EQ(b.state().PointCount, 4);
    EXPECT_TRUE(b.session.polynomialShown());

    // A node dragged and dropped, then undone: the texts and the formula
    // behind them come back together, and a redo takes both forward again.
    dropNode(b.session, {1, "-0,5", {}});
    EXPECT_EQ(b.cell(2, 0), "-0,5");
    EXPECT_EQ(b.cell(2, 1), "-2");
    EXPECT_EQ(heldFormula(b.state(), b.session.screen().nodes), reciprocal);
    b.session.undoTableChange();
    EXPECT_EQ(b.cell(2, 1), "-3");
    EXPECT_EQ(heldFormula(b.state(), b.session.screen().nodes), reciprocal);
    b.session.redoTableChange();
    EXPECT_EQ(b.cell(2, 0), "-0,5");
    EXPECT_EQ(heldFormula(b.state(), b.session.screen().nodes), reciprocal);
}

// A dragged node's drop writes the text typing would and computes the same
// polynomial; the copy the drag is drawn from holds that polynomial too.
TEST_F(Session, DroppedNodeIsTheTypedNode)
{
    // Six evenly spaced abscissas on [−1, 1].
    const std::vector<std::string> xs{"-1", "-0,6", "-0,2", "0,2", "0,6", "1"};
    // Each case pairs the task and the form with a move. An empty x leaves the abscissa alone, and
    // an empty y leaves the value to the task.
    const struct {
        bool functionTask;
        bool newton;
        NodeMove move;
    } cases[] = {
        {true, false, {2, "-0,1", {}}},
        {true, true, {2, "-0,1", {}}},
        {false, false, {3, "0,3", "1,5"}},
        {false, true, {3, {}, "-2"}},  // Shift: the value alone
    };
    for (const auto& c : cases) {
        // The trace reads, for example, "11" for the function task in Newton form, since to_string
        // of a bool gives 1 or 0.
        SCOPED_TRACE(std::to_string(c.functionTask) + std::to_string(c.newton));
        // Both benches reach the computed starting point by the same steps.
        const auto prepared = [&](Bench& bench) {
            if (c.functionTask) {
                bench.functionTask(5, 6);
                bench.typeRow(0, xs);
            } else {
                bench.typedTable(xs, {"1", "0", "2", "-1", "3", "0,5"});
            }
            if (c.newton)
                bench.session.RadioButton3Click();
            bench.session.Button3Click();
        };
        Bench dragged;
        prepared(dragged);
        // The preview copy is taken before the drop, from the same starting point.
        const MovedWorkbench preview = movedCopy(dragged.session, c.move);
        dropNode(dragged.session, c.move);

        Bench typed;
        prepared(typed);
        // The typed bench makes the same change cell by cell and then computes. The dragged bench
        // must match it in memo, cells and coefficients.
        if (c.move.x)
            typed.session.setNode(c.move.node, *c.move.x);
        if (c.move.y)
            typed.session.setNodeValue(c.move.node, *c.move.y);
        typed.session.Button3Click();

        ASSERT_TRUE(typed.session.polynomialShown());
        EXPECT_TRUE(dragged.session.polynomialShown());
        EXPECT_EQ(dragged.session.screen().memo, typed.session.screen().memo);
        EXPECT_EQ(dragged.cell(c.move.node + 1, 0), typed.cell(c.move.node + 1, 0));
        EXPECT_EQ(dragged.cell(c.move.node + 1, 1), typed.cell(c.move.node + 1, 1));
        EXPECT_TRUE(preview.polynomialShown);
        EXPECT_EQ(preview.state.CoefNum, typed.state().CoefNum);
        EXPECT_EQ(preview.state.CoefDen, typed.state().CoefDen);
    }
}

TEST_F(Session, DraggedNodeSnapsAndNeitherCrossesANeighbourNorLeavesTheDomain)
{
    // The three pairs show a step of about a hundredth of the span: 2,2 gives 0,02, 500 gives 5,
    // and 0,1 gives 0,001.
    EXPECT_EQ(dragStep(-1.1, 1.1), 0.02);
    EXPECT_EQ(dragStep(0, 500), 5.0);
    EXPECT_EQ(dragStep(0, 0.1), 0.001);

    b.functionTask(1, 4);  // e^(x+1)/(x − 1)², its pole at 1
    b.typeRow(0, {"0", "0,5", "1,5", "2"});
    // state and nodes are references, so the second table of cases below reads them after
    // applyFormulaGrid has replaced the table.
    const WorkbenchState& state = b.state();
    const TextGrid& nodes = b.session.screen().nodes;
    const struct {
        int node;
        double x;
        std::optional<std::string> text;
    } cases[] = {
        {1, 0.2337, "0,23"},  // snapped to the step 0.01
        {1, -0.3, {}},        // past the node below
        {1, 0.001, {}},       // onto it once snapped
        {1, 0.99, "0,99"},
        {1, 1.001, {}},       // the pole, once snapped
        {1, 1.2, {}},         // past the pole: the node stops before it
        {2, 1.2, "1,2"},      // beyond the pole: the neighbours are 0,5 and 2
        {3, 7.3, "7,3"},      // the last node has nothing above it
    };
    // Each proposed x is snapped to 0,01 and refused if it falls on or beyond a neighbour or the
    // pole. The refusal is an empty optional, and an accepted x comes back as its text.
    for (const auto& c : cases)
        EXPECT_EQ(draggedAbscissa(state, nodes, c.node, c.x, 0.01), c.text) << c.node << " " << c.x;

    // A typed formula's domain holds as a test function's does: 1/(x − 0,75)
    // at 0,5, 1, 1,5 and 2.
    GridGeneration grid = generateGrid({"0,5", "2", "4", NodeSpacing::Uniform});
    ASSERT_TRUE(grid.table);
    const std::string formula = "1/(x-0,75)";
    // Node 0 may go down to 0,2, since nothing lies below it, but not up to the pole. Node 1 may
    // go down to 0,8, but 0,6 would take it past the pole.
    grid.table->values = formulaValues(*readFormula(formula).formula, grid.table->abscissas).texts;
    ASSERT_TRUE(grid.table->values);
    b.session.applyFormulaGrid(grid, formula);
    const struct {
        int node;
        double x;
        std::optional<std::string> text;
    } onFormula[] = {
        {0, 0.2, "0,2"}, {0, 0.7, "0,7"}, {0, 0.75, {}},  // the pole
        {0, 0.8, {}},                                     // past it
        {1, 0.8, "0,8"}, {1, 0.6, {}},
    };
    for (const auto& c : onFormula)
        EXPECT_EQ(draggedAbscissa(state, nodes, c.node, c.x, 0.01), c.text) << c.node << " " << c.x;
    // While it is dragged, the formula still gives the table its values, so
    // the plot of the drag draws f as the plot after the drop does.
    const MovedWorkbench preview = movedCopy(b.session, {0, std::string("0,7"), std::nullopt});
    EXPECT_EQ(heldFormula(preview.state, preview.nodes), formula);
}

TEST_F(Session, CopiedCellsAreTheBlockOfSeveralCellsOrTheWholeTable)
{
    b.typedTable({"1", "2", "3"}, {"4", "5", "6"});
    // With no block, the whole table is copied, tab-separated, one line per row.
    EXPECT_EQ(b.session.copiedNodeCells(std::nullopt), "1\t2\t3\n4\t5\t6");
    // The expected texts show that a one-cell block copies the whole table, while {2, 3, 1, 1}
    // gives the value row's cells 5 and 6.
    EXPECT_EQ(b.session.copiedNodeCells(CellBlock{2, 2, 1, 1}), "1\t2\t3\n4\t5\t6");
    EXPECT_EQ(b.session.copiedNodeCells(CellBlock{2, 3, 1, 1}), "5\t6");
}

TEST_F(Session, SaveDialogOffersIMAfterAComputeElseTheLastName)
{
    b.typedTable({"1", "2"}, {"1", "4"});
    b.session.Button3Click();
    // After a Compute the dialog offers "IM". Here it is cancelled, so no path is kept.
    b.session.N8Click();  // cancelled: nothing is written
    EXPECT_EQ(b.opened.back(), "save dialog on \"IM\"");
    EXPECT_EQ(b.session.screen().savePath, "");
    // The path is kept even though writing to it throws.
    b.savedAs = "/nonexistent-folder/result";
    EXPECT_THROW(b.session.N8Click(), platform::FileError);
    EXPECT_EQ(b.session.screen().savePath, "/nonexistent-folder/result");
    // After an edit, the next dialog offers the last path instead of "IM".
    b.type(1, 1, "5");
    b.savedAs.reset();
    b.session.N8Click();
    EXPECT_EQ(b.opened.back(), "save dialog on \"/nonexistent-folder/result\"");
}

TEST_F(Session, ResultFileTakesTheCheckedFormEvenWhenItIsHidden)
{
    b.typedTable({"1", "2", "3"}, {"1", "4", "9"});
    // Powers is checked and computed, so the result file's heading names the powers form.
    b.session.RadioButton2Click();
    b.session.Button3Click();
    EXPECT_EQ(b.session.resultContent().heading, "Вид ИМ по степеням х:");
    // With 9 nodes, the powers button is hidden but still checked, and the file keeps its heading.
    b.session.N2Click();
    b.confirm("9");
    EXPECT_EQ(b.session.resultContent().heading, "Вид ИМ по степеням х:");
}

}  // namespace

// ---- undo and redo of the node table ----

namespace {

// The node cells of columns 1..n, row by row: "x1 x2 | y1 y2".
std::string tableTexts(const Bench& b, int n)
{
    // Each cell is preceded by a space, and " |" separates the rows. For example, 3 columns give "
    // 1 2 3 | 4 5 6".
    std::string text;
    for (int row = 0; row < 2; ++row) {
        if (row == 1)
            text += " |";
        for (int col = 1; col <= n; ++col)
            text += " " + b.cell(col, row);
    }
    return text;
}

struct UndoCase {
    const char* action;
    std::function<void(Bench&)> act;
};

}  // namespace

// Each change of a typed table, undone, gives back its texts, its task and
// the table on the screen (the results gone, "Вычислить" offered); redone,
// the change again.
TEST(TableUndo, EachChangeOfTheTableIsOneStepBackAndForth)
{
    // Each case is one kind of table change, applied to the same computed 3-node table.
    const std::vector<UndoCase> cases = {
        {"cell edit", [](Bench& b) { b.type(2, 0, "7"); }},
        {"paste", [](Bench& b) { b.session.pasteNodeTable("5\t6\t7\n1\t2\t3\n"); }},
        {"generated grid",
         [](Bench& b) { b.session.applyGeneratedGrid(generateGrid({"-1", "1", "3", NodeSpacing::Uniform})); }},
        {"clear table", [](Bench& b) { b.session.Button5Click(); }},
        {"smaller count",
         [](Bench& b) {
             b.session.N2Click();
             b.confirm("2");
         }},
        {"table task again", [](Bench& b) { b.session.N9Click(); }},
        {"function task chosen", [](Bench& b) { b.chooseFunction("2"); }},
        {"function task cancelled", [](Bench& b) { b.chooseFunction("2", Bench::Answer::Cancel); }},
    };
    for (const UndoCase& c : cases) {
        SCOPED_TRACE(c.action);
        Bench b;
        // Every case starts from the same texts, which the undo must bring back.
        b.typedTable({"1", "2", "3"}, {"4", "5", "6"});
        b.session.Button3Click();
        ASSERT_FALSE(b.session.screen().memo.empty());
        c.act(b);
        const std::string changed = tableTexts(b, 3);
        const std::string changedScreen = b.screen();
        // The change must leave one undo step, or the rest of the case means nothing.
        ASSERT_TRUE(b.session.canUndoTableChange());

        b.session.undoTableChange();
        EXPECT_EQ(tableTexts(b, 3), " 1 2 3 | 4 5 6");
        EXPECT_TRUE(b.state().TableTask);
        EXPECT_EQ(b.state().PointCount, 3);
        // Only the part before the bar is compared, so the enabled menu items after an undo are
        // not checked here.
        EXPECT_EQ(b.screen().substr(0, b.screen().find('|')), "Label4 Panel2 RadioGroup1 RB1 RB2 RB3 Button3 Button5 Label2 Memo1 ");
        EXPECT_FALSE(b.state().PolynomialShown);
        EXPECT_TRUE(b.session.screen().memo.empty());

        ASSERT_TRUE(b.session.canRedoTableChange());
        // A redo repeats the change's texts, and it is the last step forward.
        b.session.redoTableChange();
        EXPECT_EQ(tableTexts(b, 3), changed);
        EXPECT_FALSE(b.session.canRedoTableChange());
        // Only for a cell edit must the redone screen equal the screen right after the edit.
        if (std::string(c.action) == "cell edit") {
            EXPECT_EQ(b.screen(), changedScreen);  // a redone edit is the edit
        }
    }
}

// Keystrokes in one cell are one step; the steps go back to the start, and
// a new change forgets the steps forward.
TEST(TableUndo, ACellEditIsOneStepAndANewChangeEndsTheRedo)
{
    Bench b;
    b.functionTask(5, 2);
    // type() opens the editor on cell 1 and sets "1". The second set, without a new opening,
    // belongs to the same step. type() on cell 2 opens a new editor and so starts a second step.
    b.type(1, 0, "1");
    b.session.StringGrid1SetEditText(1, 0, "12");
    b.type(2, 0, "3");
    // The first undo removes only the second cell's edit, and the formula index set by the chooser
    // stays 5.
    b.session.undoTableChange();
    EXPECT_EQ(b.cell(1, 0), "12");
    EXPECT_EQ(b.cell(2, 0), "");
    EXPECT_EQ(b.state().FormulaIndex, 5);
    b.session.undoTableChange();
    EXPECT_EQ(b.cell(1, 0), "");
    EXPECT_TRUE(b.session.canRedoTableChange());
    // A new edit after an undo drops the redo step. The redo that follows then does nothing, and
    // the cell keeps "9".
    b.type(2, 0, "9");
    EXPECT_FALSE(b.session.canRedoTableChange());
    b.session.redoTableChange();  // nothing to redo
    EXPECT_EQ(b.cell(2, 0), "9");
}

// Without a change there is nothing to undo, and Ctrl+Z changes nothing.
TEST(TableUndo, NothingToUndoAtTheStart)
{
    // A fresh session has no step to undo. An undo leaves the screen at "|" and opens no window.
    Bench b;
    EXPECT_FALSE(b.session.canUndoTableChange());
    b.session.undoTableChange();
    EXPECT_EQ(b.screen(), "|");
    EXPECT_EQ(b.opened, std::vector<std::string>{});
}
