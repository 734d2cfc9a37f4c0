#include "main_window.h"

#include "chooser_window.h"
#include "help_form.h"
#include "look.h"
#include "message_windows.h"
#include "value_window.h"

#include "core/tables/diff_tables.h"
#include "core/tables/estimate.h"
#include "core/workbench/messages.h"
#include "core/nodes/node_entry.h"
#include "core/plot/plot_texts.h"
#include "core/files/result_file.h"
#include "core/workbench/workbench_commands.h"

#include <qt/app_dir.h>
#include <qt/error_guard.h>
#include <qt/focus_edit.h>
#include <qt/message_box.h>
#include <qt/picture.h>
#include <qt/popups.h>
#include <qt/string_grid.h>
#include <qt/up_down_edit.h>
#include <qt/window_frame.h>

#include <QAction>
#include <QFileDialog>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include <initializer_list>

namespace tabulon::shell {

namespace {

constexpr int kClientWidth = 719;
constexpr int kClientHeight = 479;
constexpr int kValueRowHeight = 22;  // the node table's row 1; row 0 is 24
constexpr int kToggleFontPixels = 13;  // the difference table's toggle caption

QLabel* newLabel(QWidget* parent, int left, int top, const QString& caption = {}, const QFont& font = formFont())
{
    auto* label = new QLabel(parent);
    label->setFont(font);
    label->move(left, top);
    setCaption(label, caption);
    return label;
}

QPushButton* newButton(QWidget* parent, const QString& text, const QRect& geometry)
{
    auto* button = new QPushButton(text, parent);
    button->setGeometry(geometry);
    return button;
}

QFrame* newPanel(QWidget* parent, const QRect& geometry)
{
    auto* panel = new QFrame(parent);
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setGeometry(geometry);
    return panel;
}

}  // namespace

TForm1::TForm1(QWidget* parent)
    : QMainWindow(parent), StringGrid1(new platform::StringGrid), StringGrid3(new platform::StringGrid),
      StringGrid2(new platform::StringGrid), m_nodes(StringGrid1, kValueRowHeight), m_differences(StringGrid3),
      m_extended(StringGrid2)
{
    setWindowTitle("Tabulon");
    setFont(formFont());
    auto* client = new QWidget(this);
    client->setFixedSize(kClientWidth, kClientHeight);
    setCentralWidget(client);
    createControls(client);
    // The count panel lies over the form choice and "Вычислить"; it must stay
    // usable, and opaque, when it is opened again after a Compute.
    Panel1->raise();
    Panel1->setAutoFillBackground(true);
    createMenus();
    platform::fixClientSize(this, kClientWidth, kClientHeight + menuBar()->sizeHint().height());
    FormCreate();
    connectHandlers();
    createNodeTableTools();
}

void TForm1::attachWindows(TForm5* form5, TForm9* form9, TForm13* form13, TForm14* form14, TForm11* form11)
{
    m_form5 = form5;
    m_form9 = form9;
    m_form13 = form13;
    m_form14 = form14;
    m_form11 = form11;
}

void TForm1::createControls(QWidget* client)
{
    // Point-count panel.
    Panel1 = newPanel(client, {224, 8, 209, 161});
    Label1 = newLabel(Panel1, 24, 24, "Введите количество точек:");
    UpDown1 = new platform::UpDownEdit(2, 50, 4, Panel1);
    UpDown1->setGeometry(64, 56, 65, 21);
    Edit1 = UpDown1->edit();
    Button1 = newButton(Panel1, "OK", {16, 112, 75, 25});
    Button2 = newButton(Panel1, "Отмена", {112, 112, 75, 25});

    // Formula of the test function.
    Image1 = new QLabel(client);
    Image1->setGeometry(1, 35, 176, 62);
    Image1->setAlignment(Qt::AlignCenter);
    Label3 = newLabel(client, 8, 4);

    // Node table.
    Label4 = newLabel(client, 177, 0, "Узлы интерполирования:");
    Label4->setGeometry(177, 0, 166, 22);
    Panel2 = newPanel(client, {176, 24, 538, 73});
    StringGrid1->setParent(Panel2);
    StringGrid1->setGeometry(0, 1, 537, 71);
    StringGrid1->setColCount(5);
    StringGrid1->setRowCount(2);
    StringGrid1->setRowHeight(1, kValueRowHeight);
    StringGrid1->setFixedCols(1);
    StringGrid1->setEditable(true);

    // Choice of form, Compute, the polynomial.  The radio buttons lie over
    // the group box, each shown and hidden on its own.
    RadioGroup1 = new QGroupBox("Вид многочлена:", client);
    RadioGroup1->setGeometry(9, 104, 337, 39);
    // The frame's top line runs through the middle of the title, so that the
    // buttons lying at the given places stand inside the frame.
    RadioGroup1->setStyleSheet("QGroupBox { border: 1px solid palette(mid); border-radius: 2px; margin-top: 6px; }"
                               "QGroupBox::title { subcontrol-origin: margin; left: 7px; padding: 0 2px; }");
    RadioButton1 = new QRadioButton("Лагранжа", client);
    RadioButton1->setGeometry(19, 119, 95, 17);
    RadioButton1->setChecked(true);
    RadioButton2 = new QRadioButton("по степеням х", client);
    RadioButton2->setGeometry(123, 119, 105, 17);
    RadioButton3 = new QRadioButton("Ньютона", client);
    RadioButton3->setGeometry(231, 119, 90, 17);
    Button3 = newButton(client, "Вычислить", {351, 111, 75, 25});
    Button5 = newButton(client, "Очистить таблицу", {536, 112, 121, 25});
    Label2 = newLabel(client, 9, 146, messages::kPolynomialHeading);
    Memo1 = new QPlainTextEdit(client);
    Memo1->setGeometry(8, 163, 705, 71);
    Memo1->setReadOnly(true);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    // Difference table and its toggle; Label6 is opaque and covers the first
    // line of Label5.
    Label5 = newLabel(client, 10, 242, {}, boldFont(kToggleFontPixels));
    Label6 = newLabel(client, 10, 242, messages::kShow, boldFont(kToggleFontPixels));
    Label6->setAutoFillBackground(true);
    Label7 = newLabel(client, 10, 242, messages::kHideUnderneath, boldFont(kToggleFontPixels));
    Button4 = newButton(client, "OK", {96, 280, 41, 25});
    StringGrid3->setParent(client);
    StringGrid3->setGeometry(192, 241, 521, 104);
    StringGrid3->setFont(tableFont());
    StringGrid3->setColCount(10);
    StringGrid3->setRowCount(10);
    StringGrid3->setFixedRows(1);

    // Error estimate and the extended table of finite differences.
    Label10 = newLabel(client, 8, 304, {}, boldFont());
    Label9 = newLabel(client, 8, 304);
    Button6 = newButton(client, "Вычислить", {8, 352, 75, 25});
    Label8 = newLabel(client, 8, 384, messages::kErrorAtStart);
    Label13 = newLabel(client, 8, 400, {}, boldFont());
    Label11 = newLabel(client, 8, 400, messages::kShow, boldFont());
    Label12 = newLabel(client, 8, 430);
    Edit2 = new QLineEdit(client);
    Edit2->setGeometry(96, 384, 89, 21);
    Edit2->setReadOnly(true);
    Button7 = newButton(client, "OK", {8, 456, 41, 23});
    StringGrid2->setParent(client);
    StringGrid2->setGeometry(192, 352, 521, 129);
    StringGrid2->setFont(tableFont());
    StringGrid2->setColCount(10);
    StringGrid2->setRowCount(10);
    StringGrid2->setFixedRows(1);

    Label14 = newLabel(client, 0, 0);
    SaveDialog1 = nullptr;  // made on first use, in N8Click

    for (QWidget* w : client->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        w->hide();
}

void TForm1::createMenus()
{
    QMenu* file = menuBar()->addMenu("Файл");
    N2 = file->addAction("Ввод количества точек");
    N3 = file->addAction("Вычислить значение ИМ в точке");
    PlotMenuItem = file->addAction(plot_texts::kMenuItem);
    N8 = file->addAction("Сохранить результат в файл");
    N10 = file->addAction("Выход");
    QMenu* task = menuBar()->addMenu("Задача");
    N7 = task->addAction("Интерполирование функции");
    N9 = task->addAction("Интерполирование таблицы");
    QMenu* help = menuBar()->addMenu("Помощь");
    N5 = help->addAction("Описание работы с программой");
    for (QAction* item : {N2, N3, PlotMenuItem, N8})
        item->setEnabled(false);
    // The plot is offered exactly when the value at a point is.
    connect(N3, &QAction::changed, PlotMenuItem, [this] { PlotMenuItem->setEnabled(N3->isEnabled()); });
}

void TForm1::connectHandlers()
{
    using platform::connectGuarded;
    const std::initializer_list<std::pair<QAction*, void (TForm1::*)()>> menu = {
        {N2, &TForm1::N2Click}, {N3, &TForm1::N3Click}, {N5, &TForm1::N5Click}, {N7, &TForm1::N7Click},
        {N8, &TForm1::N8Click}, {N9, &TForm1::N9Click}, {N10, &TForm1::N10Click}};
    for (const auto& [item, handler] : menu)
        connectGuarded(item, &QAction::triggered, this, [this, handler = handler](auto&&...) { (this->*handler)(); });

    const std::initializer_list<std::pair<QPushButton*, void (TForm1::*)()>> buttons = {
        {Button1, &TForm1::Button1Click}, {Button2, &TForm1::Button2Click}, {Button3, &TForm1::Button3Click},
        {Button4, &TForm1::Button4Click}, {Button5, &TForm1::Button5Click}, {Button6, &TForm1::Button6Click},
        {Button7, &TForm1::Button7Click}};
    for (const auto& [button, handler] : buttons)
        connectGuarded(button, &QPushButton::clicked, this, [this, handler = handler](auto&&...) { (this->*handler)(); });

    // A radio button's click handler runs when it becomes the checked one.
    const std::initializer_list<std::pair<QRadioButton*, void (TForm1::*)()>> radios = {
        {RadioButton1, &TForm1::RadioButton1Click},
        {RadioButton2, &TForm1::RadioButton2Click},
        {RadioButton3, &TForm1::RadioButton3Click}};
    for (const auto& [radio, handler] : radios)
        connectGuarded(radio, &QRadioButton::toggled, this, [this, handler = handler](bool checked) {
            if (checked)
                (this->*handler)();
        });

    connect(PlotMenuItem, &QAction::triggered, this, &TForm1::plotRequested);
    connect(Memo1, &QPlainTextEdit::textChanged, this, [this] {
        m_estimateShown = false;
        emit resultsChanged();
    });

    connectGuarded(StringGrid1, &platform::StringGrid::editorOpened, this,
                   [this](int, int) { StringGrid1GetEditText(); });
    connectGuarded(StringGrid1, &platform::StringGrid::editTextChanged, this,
                   [this](int col, int, const QString&) { StringGrid1SetEditText(col); });
}

void TForm1::FormCreate()
{
    AppDir = platform::appDir();
    StringGrid1->setCell(0, 0, messages::kAbscissaRow);
    StringGrid1->setCell(0, 1, messages::kValueRow);
    Memo1->clear();
    startWorkbench(state);
    setCaption(Label5, diffToggleCaption(Label6->text().toStdString(), false));
    setCaption(Label10, messages::kEstimateCaption);
    setCaption(Label3, messages::kFormulaCaption);
    loadStartPicture(Image1, formulaPicture(1));
}

void TForm1::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (!m_centred) {
        m_centred = true;
        platform::centreOnScreen(this);
    }
}

// ---- resets ----

void TForm1::Clear()
{
    setVisibleAll({Button4, Label5, Label6, Label7, StringGrid3}, false);
    Memo1->clear();
    setVisibleAll({Button6, Label10, Label11, Label12, Label8, Label9, Label13, Button7, StringGrid2}, false);
}

void TForm1::AllClear()
{
    resetToTaskChoice(state);
    N2->setEnabled(true);
    setVisibleAll({Panel1, Image1, Label3}, true);
    Button5->hide();
    Memo1->clear();
    Memo1->hide();
    setVisibleAll({Label2, Label4, Panel2, Label5, Label6, Button4, StringGrid3, Button3, RadioGroup1, RadioButton1,
                RadioButton2, RadioButton3, Label8, Label9, Label10, Label11, Label12, Label13, Button6, Button7, Edit2,
                StringGrid2},
               false);
}

void TForm1::emptyValueWindow() { m_form14->emptyPointAndResult(); }

void TForm1::layoutNodeTable(int left, int width)
{
    Panel2->setGeometry(left, Panel2->y(), width, Panel2->height());
    StringGrid1->setGeometry(0, StringGrid1->y(), width, StringGrid1->height());
    Label4->move(left, Label4->y());
}

// ---- menu ----

void TForm1::N7Click()
{
    if (state.TableTask)
        AllClear();
    Panel1->hide();
    m_form13->exec();
    N3->setEnabled(false);
    N8->setEnabled(false);
    emptyValueWindow();
    layoutNodeTable(176, 538);
}

void TForm1::N9Click()
{
    layoutNodeTable(8, 706);
    N3->setEnabled(false);
    N8->setEnabled(false);
    emptyValueWindow();
    enterTableTask(state, m_nodes);
    AllClear();
    Panel1->show();
    setVisibleAll({Image1, Label2, Label3}, false);
}

void TForm1::N2Click()
{
    reopenPointCount(state);
    setCaption(Label6, toggleCaption(false));
    Memo1->clear();
    if (state.FunctionTask)
        Label3->show();
    if (state.TableTask)
        Label3->hide();
    Panel1->show();
    Panel2->hide();
    N3->setEnabled(false);
    N8->setEnabled(false);
    emptyValueWindow();
    Clear();
}

void TForm1::N3Click() { m_form14->exec(); }

void TForm1::N5Click() { m_form11->exec(); }

void TForm1::N10Click() { close(); }

void TForm1::N8Click()
{
    if (const auto name = saveNameOffered(state))
        m_saveName = QString::fromStdString(*name);
    if (!SaveDialog1) {
        // Not made with the window: its icons and its view of the file
        // system took about half of the program's start-up.
        SaveDialog1 = new QFileDialog(this);
        SaveDialog1->setOption(QFileDialog::DontUseNativeDialog);
        SaveDialog1->setOption(QFileDialog::DontConfirmOverwrite);
        SaveDialog1->setAcceptMode(QFileDialog::AcceptSave);
        SaveDialog1->setFileMode(QFileDialog::AnyFile);
        SaveDialog1->setWindowTitle("Сохранить как");
    }
    SaveDialog1->selectFile(m_saveName);
    const int answer = SaveDialog1->exec();
    platform::closeLeftoverPopups();
    if (answer == QDialog::Accepted && !SaveDialog1->selectedFiles().isEmpty()) {
        m_saveName = SaveDialog1->selectedFiles().front();
        Label14->setText(m_saveName);
    } else {
        Label14->clear();
    }
    WriteResultFile();
}

void TForm1::WriteResultFile()
{
    if (Label14->text().isEmpty())
        return;
    SelectedForm form = SelectedForm::None;
    if (RadioButton1->isChecked())
        form = SelectedForm::Lagrange;
    else if (RadioButton2->isChecked())
        form = SelectedForm::Powers;
    else if (RadioButton3->isChecked())
        form = SelectedForm::Newton;
    const ResultContent content =
        resultContent(state.PointCount, m_nodes, memoLines(), form, state.NonUniformGrid, m_differences);
    writeResultFile(resultFileName(Label14->text().toStdString()), content, state.ComputeCount);
}

bool TForm1::polynomialShown() const { return !Memo1->document()->isEmpty(); }

std::optional<long double> TForm1::shownEstimate() const
{
    if (!m_estimateShown)
        return std::nullopt;
    return state.ErrorEstimate;
}

std::vector<std::string> TForm1::memoLines() const
{
    std::vector<std::string> lines;
    const QString text = Memo1->toPlainText();
    if (!text.isEmpty())
        for (const QString& line : text.split(QLatin1Char('\n')))
            lines.push_back(line.toStdString());
    return lines;
}

// ---- forms ----

void TForm1::RadioButton1Click()
{
    setCaption(Label2, messages::kLagrangeHeading);
    selectForm(state, SelectedForm::Lagrange);
    N8->setEnabled(false);
    Clear();
}

void TForm1::RadioButton2Click()
{
    setCaption(Label2, messages::kPowersHeading);
    selectForm(state, SelectedForm::Powers);
    Clear();
    N8->setEnabled(false);
}

void TForm1::RadioButton3Click()
{
    setCaption(Label2, messages::kNewtonHeading);
    selectForm(state, SelectedForm::Newton);
    Memo1->clear();
    N8->setEnabled(false);
}

// ---- point count ----

void TForm1::Button1Click()
{
    Panel1->hide();
    const CountOutcome outcome = confirmPointCount(state, m_nodes, Edit1->text().toStdString());
    if (!outcome.valid) {
        setVisibleAll({Panel2, Label4}, false);
        m_form9->exec();
        return;
    }
    setVisibleAll({StringGrid1, Button3, Button5, Panel2, Memo1, Label2, Label4, RadioGroup1, RadioButton3, RadioButton1},
               true);
    RadioButton2->setVisible(outcome.powersOffered);
    RadioButton1->move(outcome.powersOffered ? 19 : 59, RadioButton1->y());
    RadioButton3->move(outcome.powersOffered ? 239 : 191, RadioButton3->y());
}

void TForm1::Button2Click()
{
    Panel1->hide();
    switch (cancelPointCount(state, Edit1->text().toStdString())) {
    case CountCancelled::HideTableAndFormula: setVisibleAll({Panel2, Image1, Label3}, false); break;
    case CountCancelled::ShowTable: Panel2->show(); break;
    case CountCancelled::HideTable: Panel2->hide(); break;
    }
}

// ---- node table ----

void TForm1::StringGrid1GetEditText()
{
    Clear();
    N3->setEnabled(false);
    emptyValueWindow();
    startNodeEdit(state);
}

void TForm1::StringGrid1SetEditText(int col) { previewFunctionValue(state, m_nodes, col); }

void TForm1::Button5Click()
{
    clearNodeTable(state, m_nodes);
    Clear();
}

// ---- Compute ----

void TForm1::Button3Click()
{
    WorkbenchGrids all = grids();
    const ComputeOutcome outcome = computeCommand(state, all);
    if (outcome.stop == ComputeOutcome::Stop::CountWindow) {
        m_form9->exec();
        return;
    }
    // Done before any check in the command's own terms; nothing the core did
    // depends on them.
    N8->setEnabled(true);
    N3->setEnabled(true);
    Memo1->clear();
    setCaption(Label8, messages::kErrorPrefix);
    applyComputeOutcome(outcome);
}

void TForm1::applyComputeOutcome(const ComputeOutcome& outcome)
{
    if (outcome.heading)
        setCaption(Label2, *outcome.heading);
    if (outcome.diffToggleFirstLine)
        setCaption(Label6, *outcome.diffToggleFirstLine);
    if (outcome.diffToggleCaption)
        setCaption(Label5, *outcome.diffToggleCaption);
    if (outcome.polynomialShown) {
        QStringList lines;
        for (const std::string& line : outcome.memoLines)
            lines << QString::fromStdString(line);
        Memo1->setPlainText(lines.join(QLatin1Char('\n')));
        setVisibleAll({Label2, Memo1}, true);
    }
    if (outcome.diffToggleShown)
        setVisibleAll({Button4, Label5, Label6}, true);
    switch (outcome.estimate) {
    case ComputeOutcome::Estimate::Unchanged: break;
    case ComputeOutcome::Estimate::Hidden:
        setVisibleAll({Label8, Label9, Label10, Label11, Label12, Label13, Button6, Button7, StringGrid2}, false);
        break;
    case ComputeOutcome::Estimate::Offered: setVisibleAll({Button6, Label10, Label9}, true); break;
    }

    switch (outcome.stop) {
    case ComputeOutcome::Stop::Finished:
    case ComputeOutcome::Stop::CountWindow: break;
    case ComputeOutcome::Stop::Message: platform::showMessage(this, QString::fromStdString(outcome.message)); break;
    case ComputeOutcome::Stop::DomainWindow:
        m_form5->exec();
        m_nodes.setCell(outcome.domainNode + 1, 0, "");
        m_nodes.setCell(outcome.domainNode + 1, 1, "");
        break;
    }
}

// ---- the secondary windows' answers ----

QString TForm1::formulaPicture(int k) const { return AppDir + "Формула" + QString::number(k) + ".bmp"; }

void TForm1::functionChosen(std::optional<int> k)
{
    Label3->show();
    Button4->hide();
    Memo1->clear();
    setVisibleAll({Label5, Label6, StringGrid3, Label8, Label9, Label10, Label11, Label12, Label13, Button6, Button7,
                   Edit2, StringGrid2},
                  false);
    clearForFunctionChoice(state, m_nodes);
    if (k) {
        // A picture that cannot be read stops here: the task stays as it was.
        platform::loadPicture(Image1, formulaPicture(*k));
        makeTransparent(Image1);
        if (enterFunctionTask(state, *k))
            AllClear();
    } else {
        AllClear();
        setVisibleAll({Panel1, Image1, Label3}, false);
    }
}

void TForm1::functionChoiceCancelled()
{
    if (state.TableTask)
        setVisibleAll({Label3, Image1}, false);
}

void TForm1::domainErrorAcknowledged()
{
    setVisibleAll({Button4, Label5, Label6, Label7, StringGrid3}, false);
    Memo1->clear();
}

void TForm1::countErrorAcknowledged()
{
    forgetPointCount(state);
    Panel1->show();
    Panel2->hide();
}

// ---- difference tables and the estimate ----

void TForm1::Button4Click()
{
    const bool shown = clickToggle(state.DiffTableClicks[0]);
    StringGrid3->setVisible(shown);
    setCaption(Label6, toggleCaption(shown));
}

void TForm1::showExtendedTableToggle(bool shown)
{
    StringGrid2->setVisible(shown);
    setCaption(Label11, toggleCaption(shown));
    setCaption(Label13, extendedTableCaption(shown));
}

void TForm1::Button6Click()
{
    Label8->hide();
    const EstimateOutcome estimate = estimateError(state);
    if (!estimate.ok) {
        platform::showMessage(this, QString::fromStdString(estimate.message));
        return;
    }
    setCaption(Label8, estimate.caption);
    Label8->show();
    m_estimateShown = true;
    emit resultsChanged();
    const bool shown = shownAfter(state.DiffTableClicks[1]);
    showExtendedTableToggle(shown);
    if (!shown)
        setVisibleAll({Label13, Button7}, true);
}

void TForm1::Button7Click() { showExtendedTableToggle(clickToggle(state.DiffTableClicks[1])); }

}  // namespace tabulon::shell
