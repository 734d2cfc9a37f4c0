/*
 * The main window is the Qt face of a workbench session. It builds the controls at fixed designed
 * places and hides the client area's controls. After that, it redraws everything from the
 * session's screen description on each session notification and on each language change. User
 * actions reach guarded handlers, most of which pass straight on to the session. The session calls
 * back into the window to open the attached dialogs, show messages, pick a save file or show a
 * formula. Extra client space beyond the designed size is shared out by layoutGrowth, and the node
 * table's place comes from the screen.
 */
#include "main_window.h"

#include "chooser_window.h"
#include "help_form.h"
#include "look.h"
#include "message_windows.h"
#include "value_window.h"

#include "shown_grid.h"

#include "core/nodes/node_table_texts.h"
#include "core/plot/plot_texts.h"
#include "core/workbench/messages.h"

#include <qt/app_dir.h>
#include <qt/error_guard.h>
#include <qt/grid_clipboard.h>
#include <qt/language.h>
#include <qt/message_box.h>
#include <qt/picture.h>
#include <qt/popups.h>
#include <qt/settings.h>
#include <qt/string_grid.h>
#include <qt/up_down_edit.h>
#include <qt/view_scale.h>
#include <qt/window_frame.h>

#include <QAction>
#include <QCloseEvent>
#include <QEvent>
#include <QFileDialog>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>

#include <algorithm>
#include <initializer_list>

namespace tabulon::shell {

namespace {

// This is the designed client size. Anything above it is growth that layoutGrowth hands to the
// memo and the tables.
constexpr int kClientWidth = 719;
constexpr int kClientHeight = 479;
constexpr int kValueRowHeight = 22;  // the node table's row 1; row 0 is 24
constexpr int kToggleFontPixels = 13;  // the difference table's toggle caption
const char* const kResultFolderKey = "result";  // the folder the result file was last saved in
// This settings key stores the window's size between runs.
const char* const kWindowKey = "main";

// The font is set before the caption, so the adjustSize in setCaption measures the text in that
// font.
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

QString text(const std::string& utf8) { return QString::fromStdString(utf8); }

QFrame* newPanel(QWidget* parent, const QRect& geometry)
{
    auto* panel = new QFrame(parent);
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setGeometry(geometry);
    return panel;
}

// A difference table: 10 x 10 cells at the start, a heading row.
platform::StringGrid* newTableGrid(QWidget* parent, const QRect& geometry)
{
    auto* grid = new platform::StringGrid(parent);
    grid->setGeometry(geometry);
    grid->setFont(tableFont());
    grid->setColCount(10);
    grid->setRowCount(10);
    grid->setFixedRows(1);
    return grid;
}

}  // namespace

TForm1::TForm1(QWidget* parent) : QMainWindow(parent), m_session(*this)
{
    setWindowTitle("Tabulon");
    setFont(formFont());
    auto* client = new QWidget(this);
    client->setMinimumSize(kClientWidth, kClientHeight);
    setCentralWidget(client);
    // These are translation names for the language chooser. Its menu is added to the bar only
    // after the other menus exist.
    m_languages = new platform::Languages({QStringLiteral("tabulon"), QStringLiteral("platform")}, this);
    createControls(client);
    // The filter is installed only after the controls exist, because its resize handling moves and
    // resizes them.
    client->installEventFilter(this);
    // The count panel lies over the form choice and "Вычислить"; it must stay
    // usable, and opaque, when it is opened again after a Compute.
    ui.Panel1->raise();
    ui.Panel1->setAutoFillBackground(true);
    createMenus();
    createNodeTableTools();
    m_languages->addMenu(menuBar());
    // This runs after createMenus and createNodeTableTools, since it sets the texts of the actions
    // and tools they make. The save and open dialogs may still be null here, and translateTexts
    // checks for that.
    translateTexts();
    // The size given counts the menu bar's height, measured once its translated texts are in.
    platform::growableClientSize(this, kClientWidth, kClientHeight + menuBar()->sizeHint().height());
    platform::settings::restoreWindowSize(this, kWindowKey);
    createShortcuts();
    FormCreate();
    // Handlers are connected after the controls are filled and checked, so this set-up starts none
    // of them.
    connectHandlers();
    m_session.addObserver(*this);
    // This is the first drawing of the session's screen; later ones come through workbenchChanged
    // and changeEvent.
    showScreen();
}

// The controls outlive the workbench (they go with the window's base), so
// none of them may reach it any more.
TForm1::~TForm1()
{
    // The observer is removed first, so no screen change reaches a window that is being torn down.
    m_session.removeObserver(*this);
    for (QObject* control : findChildren<QObject*>())
        QObject::disconnect(control, nullptr, this, nullptr);
}

// This only stores the pointers. The handlers that open these windows use them directly, so it
// must be called before any of those handlers can run.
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
    ui.Panel1 = newPanel(client, {224, 8, 209, 161});
    ui.Label1 = newLabel(ui.Panel1, 24, 24);
    ui.UpDown1 = new platform::UpDownEdit(2, 50, 4, ui.Panel1);
    ui.UpDown1->setGeometry(64, 56, 65, 21);
    // Edit1 is the spin control's own line edit, and its textChanged drives Edit1Change.
    ui.Edit1 = ui.UpDown1->edit();
    ui.Button1 = newButton(ui.Panel1, "OK", {16, 112, 75, 25});
    // Controls made with an empty caption get their text in translateTexts.
    ui.Button2 = newButton(ui.Panel1, {}, {112, 112, 75, 25});

    // Formula of the test function.
    ui.Image1 = new QLabel(client);
    ui.Image1->setGeometry(1, 35, 176, 62);
    ui.Image1->setAlignment(Qt::AlignCenter);
    ui.Label3 = newLabel(client, 8, 4);

    // Node table.
    ui.Label4 = newLabel(client, 177, 0);
    // The fixed 166 x 22 box set here is kept because translateTexts uses setText rather than
    // setCaption for Label4, so the label is never shrunk to its text.
    ui.Label4->setGeometry(177, 0, 166, 22);
    ui.Panel2 = newPanel(client, {176, 24, 538, 73});
    ui.StringGrid1 = new platform::StringGrid(ui.Panel2);
    ui.StringGrid1->setGeometry(0, 1, 537, 71);
    ui.StringGrid1->setColCount(5);
    ui.StringGrid1->setRowCount(2);
    ui.StringGrid1->setRowHeight(1, kValueRowHeight);
    ui.StringGrid1->setFixedCols(1);
    ui.StringGrid1->setEditable(true);

    // Choice of form, Compute, the polynomial.  The radio buttons lie over
    // the group box, each shown and hidden on its own.
    ui.RadioGroup1 = new QGroupBox(client);
    ui.RadioGroup1->setGeometry(9, 104, 337, 39);
    // The frame's top line runs through the middle of the title, so that the
    // buttons lying at the given places stand inside the frame.
    ui.RadioGroup1->setStyleSheet(
        "QGroupBox { border: 1px solid palette(mid); border-radius: 2px; margin-top: 6px; }"
        "QGroupBox::title { subcontrol-origin: margin; left: 7px; padding: 0 2px; }");
    // The three radio buttons are children of the client, not of the group box. Being
    // auto-exclusive with the same parent, they still exclude one another, and no other radio
    // button shares that parent.
    ui.RadioButton1 = new QRadioButton(client);
    ui.RadioButton1->setGeometry(19, 119, 95, 17);
    // It is checked before connectHandlers, so no RadioButton1Click runs for it.
    ui.RadioButton1->setChecked(true);
    ui.RadioButton2 = new QRadioButton(client);
    ui.RadioButton2->setGeometry(123, 119, 105, 17);
    ui.RadioButton3 = new QRadioButton(client);
    ui.RadioButton3->setGeometry(231, 119, 90, 17);
    ui.Button3 = newButton(client, {}, {351, 111, 75, 25});
    ui.Button5 = newButton(client, {}, {536, 112, 121, 25});
    ui.Label2 = newLabel(client, 9, 146);  // its caption comes with the screen
    ui.Memo1 = new QPlainTextEdit(client);
    ui.Memo1->setGeometry(8, 163, 705, 71);
    ui.Memo1->setReadOnly(true);
    ui.Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    // Difference table and its toggle; Label6 is opaque and covers the first
    // line of Label5.
    ui.Label5 = newLabel(client, 10, 242, {}, formFont(QFont::Bold, kToggleFontPixels));
    ui.Label6 = newLabel(client, 10, 242, {}, formFont(QFont::Bold, kToggleFontPixels));
    ui.Label6->setAutoFillBackground(true);
    ui.Label7 = newLabel(client, 10, 242, {}, formFont(QFont::Bold, kToggleFontPixels));
    ui.Button4 = newButton(client, "OK", {96, 280, 41, 25});
    ui.StringGrid3 = newTableGrid(client, {192, 241, 521, 104});

    // Error estimate and the extended table of finite differences.
    ui.Label10 = newLabel(client, 8, 304, {}, formFont(QFont::Bold));
    ui.Label9 = newLabel(client, 8, 304);
    ui.Button6 = newButton(client, {}, {8, 352, 75, 25});
    ui.Label8 = newLabel(client, 8, 384);
    ui.Label13 = newLabel(client, 8, 400, {}, formFont(QFont::Bold));
    ui.Label11 = newLabel(client, 8, 400, {}, formFont(QFont::Bold));
    ui.Label12 = newLabel(client, 8, 430);
    ui.Edit2 = new QLineEdit(client);
    ui.Edit2->setGeometry(96, 384, 89, 21);
    ui.Edit2->setReadOnly(true);
    ui.Button7 = newButton(client, "OK", {8, 456, 41, 23});
    ui.StringGrid2 = newTableGrid(client, {192, 352, 521, 129});

    ui.Label14 = newLabel(client, 0, 0);

    // Each control's designed top is stored, so layoutGrowth always moves from it. When the window
    // shrinks back, the controls return exactly to their places.
    for (QWidget* w : {static_cast<QWidget*>(ui.Label5), static_cast<QWidget*>(ui.Label6),
                       static_cast<QWidget*>(ui.Label7), static_cast<QWidget*>(ui.Button4),
                       static_cast<QWidget*>(ui.StringGrid3)})
        m_belowMemo.emplace_back(w, w->y());
    // These lie below both the memo and the difference table, so they move down by both shares.
    for (QWidget* w : {static_cast<QWidget*>(ui.Label10), static_cast<QWidget*>(ui.Label9),
                       static_cast<QWidget*>(ui.Button6), static_cast<QWidget*>(ui.Label8),
                       static_cast<QWidget*>(ui.Label13), static_cast<QWidget*>(ui.Label11),
                       static_cast<QWidget*>(ui.Label12), static_cast<QWidget*>(ui.Edit2),
                       static_cast<QWidget*>(ui.Button7), static_cast<QWidget*>(ui.StringGrid2)})
        m_belowDifferences.emplace_back(w, w->y());

    // Every direct child of the client starts hidden, the count panel included; showVisibility
    // shows what the screen asks for. Controls inside Panel1 and Panel2 are hidden along with
    // their panel.
    for (QWidget* w : client->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        w->hide();
    // A buddy ties a caption to its control, so a mnemonic in the caption moves the focus there.
    ui.Label2->setBuddy(ui.Memo1);
    ui.Label8->setBuddy(ui.Edit2);
}

// This runs at construction and on every language change. Any text a control shows must be set
// here, or it keeps the old language.
void TForm1::translateTexts()
{
    ui.FileMenu->setTitle(tr("Файл"));
    ui.N2->setText(tr("Ввод количества точек"));
    ui.NodeGridItem->setText(text(nodetexts::tr(nodetexts::kGridItem)));
    ui.OpenTableItem->setText(text(nodetexts::tr(nodetexts::kOpenItem)));
    ui.N3->setText(tr("Вычислить значение ИМ в точке"));
    ui.PlotMenuItem->setText(text(plot_texts::tr(plot_texts::kMenuItem)));
    ui.N8->setText(tr("Сохранить результат в файл"));
    ui.N10->setText(tr("Выход"));
    ui.TaskMenu->setTitle(tr("Задача"));
    ui.N7->setText(tr("Интерполирование функции"));
    ui.N9->setText(tr("Интерполирование таблицы"));
    ui.HelpMenu->setTitle(tr("Помощь"));
    ui.N5->setText(tr("Описание работы с программой"));
    ui.EditMenu->setTitle(text(nodetexts::tr(nodetexts::kEditMenu)));
    ui.UndoItem->setText(text(nodetexts::tr(nodetexts::kUndoItem)));
    ui.RedoItem->setText(text(nodetexts::tr(nodetexts::kRedoItem)));
    ui.NodeClipboard->copyAction()->setText(text(nodetexts::tr(nodetexts::kCopyItem)));
    ui.NodeClipboard->pasteAction()->setText(text(nodetexts::tr(nodetexts::kPasteItem)));
    ui.StartHint->setText(text(messages::tr(messages::kStartHint)));
    // The bar sizes its corner only when the corner is set: set again, the
    // line of another language is shown whole.
    menuBar()->setCornerWidget(ui.StartHint, Qt::TopRightCorner);

    // setCaption resizes the label to the translated text, unlike Label4 two lines below.
    setCaption(ui.Label1, tr("Введите количество точек:"));
    ui.Button2->setText(tr("Отмена"));
    ui.Label4->setText(tr("Узлы интерполирования:"));  // in its designed box
    ui.RadioGroup1->setTitle(tr("Вид многочлена:"));
    ui.RadioButton1->setText(tr("Лагранжа"));
    ui.RadioButton2->setText(tr("по степеням х"));
    ui.RadioButton3->setText(tr("Ньютона"));
    ui.Button3->setText(tr("Вычислить"));
    ui.Button5->setText(tr("Очистить таблицу"));
    setCaption(ui.Label7, text(messages::tr(messages::kHideUnderneath)));
    ui.Button6->setText(tr("Вычислить"));
    // chooseSaveFile makes this dialog lazily, so it may not exist yet; when it is made, it takes
    // the same title there.
    if (ui.SaveDialog1)
        ui.SaveDialog1->setWindowTitle(tr("Сохранить как"));
    // This dialog may also not exist yet. It then gets its title and filter when it is made.
    if (m_openTableDialog) {
        m_openTableDialog->setWindowTitle(text(nodetexts::tr(nodetexts::kOpenCaption)));
        m_openTableDialog->setNameFilter(text(nodetexts::tr(nodetexts::kOpenFilter)));
    }

    // A caption beside its control names it for a screen reader (and relates
    // the two); the controls inside panels, the tables, the estimate's field
    // and the formula's picture get names of their own.
    ui.UpDown1->nameAfter({ui.Label1});
    // The grid takes Label4's text, which has already been translated above.
    ui.StringGrid1->setAccessibleName(ui.Label4->text());
    ui.StringGrid1->setEmptyCellName(text(messages::tr(messages::kEmptyCellName)));
    ui.StringGrid3->setAccessibleName(text(messages::tr(messages::kDifferenceTableName)));
    ui.StringGrid2->setAccessibleName(text(messages::tr(messages::kExtendedTableName)));
    ui.Edit2->setAccessibleName(text(messages::tr(messages::kEstimateName)));
    // m_formula is the formula last shown, so the picture's spoken name follows the language too.
    nameAsFormula(ui.Image1, m_formula);
}

// Qt tells every window of a change of language; the screen's captions
// are shown again in the new one.
void TForm1::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        translateTexts();
        // Workbench captions are translated in showCaption on each redraw, and only labels whose
        // text differs are reset. Without this redraw they would keep the old language.
        showScreen();
    }
}

// Actions are made with empty texts, and translateTexts names them. N10 (exit) is added last to
// the File menu, and addFileMenuItem inserts before it.
void TForm1::createMenus()
{
    ui.FileMenu = menuBar()->addMenu(QString());
    ui.N2 = ui.FileMenu->addAction(QString());
    ui.N3 = ui.FileMenu->addAction(QString());
    ui.PlotMenuItem = ui.FileMenu->addAction(QString());
    ui.N8 = ui.FileMenu->addAction(QString());
    ui.N10 = ui.FileMenu->addAction(QString());
    ui.TaskMenu = menuBar()->addMenu(QString());
    ui.N7 = ui.TaskMenu->addAction(QString());
    ui.N9 = ui.TaskMenu->addAction(QString());
    ui.HelpMenu = menuBar()->addMenu(QString());
    ui.N5 = ui.HelpMenu->addAction(QString());
    platform::view::addViewMenu(this);
    // The client area of the start window is empty; the line beside the
    // menus leaves it so and keeps the menu bar's height.
    ui.StartHint = new QLabel(menuBar());
    ui.StartHint->setContentsMargins(0, 0, 8, 0);
    ui.StartHint->setAlignment(Qt::AlignVCenter | Qt::AlignRight);
    menuBar()->setCornerWidget(ui.StartHint, Qt::TopRightCorner);
}

// A QAction's associated objects include the menus that hold it, and the cast keeps only those.
// The item is inserted just above N10, between saving and exit, in each menu that holds N8.
void TForm1::addFileMenuItem(QAction* item)
{
    for (QObject* owner : ui.N8->associatedObjects())
        if (auto* file = qobject_cast<QMenu*>(owner))
            file->insertAction(ui.N10, item);
}

void TForm1::connectHandlers()
{
    using platform::connectGuarded;
    // The init-capture "handler = handler" copies the member pointer into the lambda, because a
    // structured binding cannot be captured before C++20. The lambdas drop the signal's arguments.
    const std::initializer_list<std::pair<QAction*, void (TForm1::*)()>> menu = {
        {ui.N2, &TForm1::N2Click}, {ui.N3, &TForm1::N3Click}, {ui.N5, &TForm1::N5Click},
        {ui.N7, &TForm1::N7Click}, {ui.N8, &TForm1::N8Click}, {ui.N9, &TForm1::N9Click},
        {ui.N10, &TForm1::N10Click}, {ui.NodeGridItem, &TForm1::NodeGridItemClick},
        {ui.OpenTableItem, &TForm1::OpenTableItemClick}};
    for (const auto& [item, handler] : menu)
        connectGuarded(item, &QAction::triggered, this, [this, handler = handler](auto&&...) { (this->*handler)(); });

    const std::initializer_list<std::pair<QPushButton*, void (TForm1::*)()>> buttons = {
        {ui.Button1, &TForm1::Button1Click}, {ui.Button2, &TForm1::Button2Click},
        {ui.Button3, &TForm1::Button3Click}, {ui.Button4, &TForm1::Button4Click},
        {ui.Button5, &TForm1::Button5Click}, {ui.Button6, &TForm1::Button6Click},
        {ui.Button7, &TForm1::Button7Click}};
    for (const auto& [button, handler] : buttons)
        connectGuarded(button, &QPushButton::clicked, this, [this, handler = handler](auto&&...) { (this->*handler)(); });

    // A radio button's click handler runs when it becomes the checked one.
    const std::initializer_list<std::pair<QRadioButton*, void (TForm1::*)()>> radios = {
        {ui.RadioButton1, &TForm1::RadioButton1Click},
        {ui.RadioButton2, &TForm1::RadioButton2Click},
        {ui.RadioButton3, &TForm1::RadioButton3Click}};
    for (const auto& [radio, handler] : radios)
        connectGuarded(radio, &QRadioButton::toggled, this, [this, handler = handler](bool checked) {
            if (checked)
                (this->*handler)();
        });

    // Typed or set by the arrows.
    connectGuarded(ui.Edit1, &QLineEdit::textChanged, this, [this](const QString&) { Edit1Change(); });
    // The plot item is not guarded: it only forwards to plotRequested for whoever builds the plot.
    connect(ui.PlotMenuItem, &QAction::triggered, this, &TForm1::plotRequested);
    // Opening a cell editor and each edit of its text both go to the session, the latter with the
    // cell's column and row.
    connectGuarded(ui.StringGrid1, &platform::StringGrid::editorOpened, this,
                   [this](int, int) { StringGrid1GetEditText(); });
    connectGuarded(ui.StringGrid1, &platform::StringGrid::editTextChanged, this,
                   [this](int col, int row, const QString& text) { StringGrid1SetEditText(col, row, text); });
}

void TForm1::FormCreate()
{
    // AppDir is set here, before any formula path is built from it; function 1's picture is the
    // one shown at the start.
    AppDir = platform::appDir();
    loadStartPicture(ui.Image1, formulaPicturePath(AppDir, 1));
}

void TForm1::closeEvent(QCloseEvent* event)
{
    // The size is remembered on each close, before the base class handles the event.
    platform::settings::rememberWindowSize(this, kWindowKey);
    QMainWindow::closeEvent(event);
}

void TForm1::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // The window is centred on its first show only; later shows keep it where the user left it.
    if (!m_centred) {
        m_centred = true;
        platform::centreOnScreen(this);
    }
}

// ---- a larger window ----

bool TForm1::eventFilter(QObject* watched, QEvent* event)
{
    // Each resize of the client shares out the growth again.
    if (watched == centralWidget() && event->type() == QEvent::Resize)
        layoutGrowth();
    // A Panel1 event that countPanelKey handles is consumed and goes no further.
    if (watched == ui.Panel1 && countPanelKey(event))
        return true;
    return QMainWindow::eventFilter(watched, event);
}

// The extra width goes to the node table, the memo and the two difference
// tables; the extra height in three equal parts to the memo and the two
// tables, the rows of controls below each moving down with it.
void TForm1::layoutGrowth()
{
    const QSize client = centralWidget()->size();
    // max(0, …) keeps a client below the designed size from shrinking the controls. For example, a
    // height of 510 gives 31 extra pixels: the memo and the difference table get 10 each, and the
    // extended table gets the remaining 11.
    m_growth = QSize(std::max(0, client.width() - kClientWidth), std::max(0, client.height() - kClientHeight));
    const int wider = m_growth.width();
    const int memo = m_growth.height() / 3;
    const int differences = m_growth.height() / 3;
    const int extended = m_growth.height() - memo - differences;

    ui.Memo1->setGeometry(8, 163, 705 + wider, 71 + memo);
    for (const auto& [control, top] : m_belowMemo)
        control->move(control->x(), top + memo);
    for (const auto& [control, top] : m_belowDifferences)
        control->move(control->x(), top + memo + differences);
    ui.StringGrid3->resize(521 + wider, 104 + differences);
    ui.StringGrid2->resize(521 + wider, 129 + extended);
    // The node table's width depends on the growth, so it is placed again from the current screen.
    showNodeTablePlace(m_session.screen().nodeTablePlace);
}

void TForm1::showNodeTablePlace(const NodeTablePlace& place)
{
    const int wider = m_growth.width();
    // The screen gives the left edge and width for the designed size. The extra width goes to both
    // the panel and its grid, while the top and height are kept.
    ui.Panel2->setGeometry(place.left, ui.Panel2->y(), place.width + wider, ui.Panel2->height());
    ui.StringGrid1->setGeometry(0, ui.StringGrid1->y(), place.gridWidth + wider, ui.StringGrid1->height());
    ui.Label4->move(place.captionLeft, ui.Label4->y());
}

// ---- the screen ----

void TForm1::workbenchChanged(bool) { showScreen(); }

// The whole window is drawn from the session's screen. Setters compare first or block signals, so
// a redraw neither sends values back to the session nor disturbs editing.
void TForm1::showScreen()
{
    const WorkbenchScreen& s = m_session.screen();
    ui.N2->setEnabled(s.menu.pointCount);
    ui.NodeGridItem->setEnabled(s.menu.nodeGrid());
    ui.N3->setEnabled(s.menu.valueAtPoint);
    ui.PlotMenuItem->setEnabled(s.menu.plot());
    ui.N8->setEnabled(s.menu.saveResult);
    ui.UndoItem->setEnabled(m_session.canUndoTableChange());
    ui.RedoItem->setEnabled(m_session.canRedoTableChange());

    const QString count = QString::fromStdString(s.countText);
    // The comparison keeps the user's own typing, when it comes back unchanged, from resetting the
    // cursor. The blocker keeps Edit1Change from sending the session's value back to it.
    if (ui.Edit1->text() != count) {
        const QSignalBlocker quiet(ui.Edit1);  // the workbench set it
        ui.Edit1->setText(count);
    }

    showNodeTablePlace(s.nodeTablePlace);
    showGrid(ui.StringGrid1, s.nodes, kValueRowHeight);

    ui.RadioButton1->move(s.forms.lagrangeLeft, ui.RadioButton1->y());
    ui.RadioButton3->move(s.forms.newtonLeft, ui.RadioButton3->y());
    // Powers maps to RadioButton2, Newton to RadioButton3, and any other form to RadioButton1.
    QRadioButton* checked = s.forms.checked == SelectedForm::Powers   ? ui.RadioButton2
                            : s.forms.checked == SelectedForm::Newton ? ui.RadioButton3
                                                                      : ui.RadioButton1;
    if (!checked->isChecked()) {
        // Only the checked button is blocked, so no click handler reports the workbench's own
        // choice back. The buttons it unchecks emit toggled(false), which the handlers ignore.
        const QSignalBlocker quiet(checked);
        checked->setChecked(true);
    }

    showCaption(ui.Label3, s.formulaCaption.text);
    showCaption(ui.Label2, s.heading.text);
    showMemo(s);
    showCaption(ui.Label5, s.differenceTable.caption.text);
    showCaption(ui.Label6, s.differenceTable.firstLine.text);
    showGrid(ui.StringGrid3, s.differenceTable.table);
    showCaption(ui.Label10, s.estimate.heading.text);
    showCaption(ui.Label8, s.estimate.value.text);
    showCaption(ui.Label13, s.estimate.toggle.text);
    showCaption(ui.Label11, s.estimate.toggleFirstLine.text);
    showGrid(ui.StringGrid2, s.estimate.table);
    const QString savePath = QString::fromStdString(s.savePath);
    if (ui.Label14->text() != savePath)
        ui.Label14->setText(savePath);

    // Visibility comes last, once every control holds its new content.
    showVisibility(s);
}

// The count panel first, then what is shown, then what is hidden: a control
// with the focus that goes hands it on to the next control still shown, as
// in the order the commands change them.
void TForm1::showVisibility(const WorkbenchScreen& s)
{
    const DifferenceTableScreen& differences = s.differenceTable;
    const EstimateScreen& estimate = s.estimate;
    const std::initializer_list<std::pair<QWidget*, bool>> controls = {
        {ui.Image1, s.formulaPicture},
        {ui.Label3, s.formulaCaption.visible},
        {ui.Label4, s.nodeTableCaption},
        {ui.Panel2, s.nodeTable},
        {ui.RadioGroup1, s.forms.group},
        {ui.RadioButton1, s.forms.lagrange},
        {ui.RadioButton2, s.forms.powers},
        {ui.RadioButton3, s.forms.newton},
        {ui.Button3, s.computeButton},
        {ui.Button5, s.clearTableButton},
        {ui.Label2, s.heading.visible},
        {ui.Memo1, s.memoShown},
        {ui.Label5, differences.caption.visible},
        {ui.Label6, differences.firstLine.visible},
        {ui.Button4, differences.button},
        {ui.StringGrid3, differences.tableShown},
        {ui.Label10, estimate.heading.visible},
        {ui.Label9, estimate.underHeading},
        {ui.Button6, estimate.button},
        {ui.Label8, estimate.value.visible},
        {ui.Label13, estimate.toggle.visible},
        {ui.Label11, estimate.toggleFirstLine.visible},
        {ui.Button7, estimate.toggleButton},
        {ui.StringGrid2, estimate.tableShown}};
    // The count panel that appears takes the keyboard: a number typed
    // replaces the one shown.
    const bool countAppears = s.countPanel && ui.Panel1->isHidden();
    // countAppears was read before this line, so the focus is taken only when the panel goes from
    // hidden to shown, not on every redraw.
    ui.Panel1->setVisible(s.countPanel);
    if (countAppears) {
        ui.Edit1->setFocus(Qt::OtherFocusReason);
        ui.Edit1->selectAll();
    }
    for (const auto& [control, visible] : controls)
        if (visible)
            control->setVisible(true);
    for (const auto& [control, visible] : controls)
        if (!visible)
            control->setVisible(false);
    // The start window, where only the menus can be used, says where to begin.
    ui.StartHint->setVisible(!s.countPanel && std::none_of(controls.begin(), controls.end(),
                                                           [](const auto& control) { return control.second; }));
}

// Every write moves the memo back to its start, even of the same text.
void TForm1::showMemo(const WorkbenchScreen& s)
{
    // memoWrites counts the workbench's writes, so an unchanged count means no write since the
    // last redraw. The memo and its scroll place are then left alone.
    if (m_memoShown == s.memoWrites)
        return;
    m_memoShown = s.memoWrites;
    if (s.memo.empty()) {
        ui.Memo1->clear();
        return;
    }
    QStringList lines;
    for (const std::string& line : s.memo)
        lines << QString::fromStdString(line);
    // Lines are joined with "\n", so {"a", "b"} shows as two lines, "a" then "b".
    ui.Memo1->setPlainText(lines.join(QLatin1Char('\n')));
}

// ---- the windows a command opens ----

void TForm1::chooseFunction() { m_form13->exec(); }

// These open the attached windows modally through exec and return once they close. Their pointers
// come from attachWindows.
void TForm1::showDomainWindow() { m_form5->exec(); }

void TForm1::showCountWindow() { m_form9->exec(); }

void TForm1::showMessage(const std::string& text) { platform::showMessage(this, QString::fromStdString(text)); }

std::optional<std::string> TForm1::chooseSaveFile(const std::string& name)
{
    if (!ui.SaveDialog1) {
        // Not made with the window: its icons and its view of the file
        // system took about half of the program's start-up.
        ui.SaveDialog1 = new QFileDialog(this);
        ui.SaveDialog1->setOption(QFileDialog::DontUseNativeDialog);
        // With this option the dialog itself asks nothing when an existing file is chosen.
        ui.SaveDialog1->setOption(QFileDialog::DontConfirmOverwrite);
        ui.SaveDialog1->setAcceptMode(QFileDialog::AcceptSave);
        ui.SaveDialog1->setFileMode(QFileDialog::AnyFile);
        ui.SaveDialog1->setWindowTitle(tr("Сохранить как"));
        // This only happens the first time. Later calls reuse the dialog as it was left.
        platform::settings::openInRememberedFolder(ui.SaveDialog1, kResultFolderKey);
    }
    // The proposed file name is set again on each call.
    ui.SaveDialog1->selectFile(QString::fromStdString(name));
    const int answer = ui.SaveDialog1->exec();
    platform::closeLeftoverPopups();
    // Cancel, or an accept with no file, gives nullopt. Otherwise the first selected file is
    // returned as UTF-8 and its folder is remembered.
    if (answer == QDialog::Accepted && !ui.SaveDialog1->selectedFiles().isEmpty()) {
        platform::settings::rememberFolderOf(kResultFolderKey, ui.SaveDialog1->selectedFiles().front());
        return ui.SaveDialog1->selectedFiles().front().toStdString();
    }
    return std::nullopt;
}

void TForm1::showFormula(int k)
{
    platform::loadPicture(ui.Image1, formulaPicturePath(AppDir, k));
    makeTransparent(ui.Image1);
    // The number is kept so that translateTexts can name the picture again in a new language.
    m_formula = k;
    nameAsFormula(ui.Image1, m_formula);
}

void TForm1::emptyValueWindow() { m_form14->emptyPointAndResult(); }

// ---- the handlers ----

void TForm1::N2Click() { m_session.N2Click(); }

void TForm1::N3Click() { m_form14->exec(); }

void TForm1::N5Click() { m_form11->exec(); }

void TForm1::N7Click() { m_session.N7Click(); }

void TForm1::N8Click() { m_session.N8Click(); }

void TForm1::N9Click() { m_session.N9Click(); }

void TForm1::N10Click() { close(); }

void TForm1::RadioButton1Click() { m_session.RadioButton1Click(); }

void TForm1::RadioButton2Click() { m_session.RadioButton2Click(); }

void TForm1::RadioButton3Click() { m_session.RadioButton3Click(); }

// Every text change, typed or set by the arrows, goes to the session as it stands.
void TForm1::Edit1Change() { m_session.setCountText(ui.Edit1->text().toStdString()); }

void TForm1::Button1Click()
{
    m_session.Button1Click();
    // The focus is placed only after the session has handled the panel's OK.
    focusAfterCountPanel();
}

void TForm1::Button2Click()
{
    m_session.Button2Click();
    focusAfterCountPanel();
}

void TForm1::Button3Click() { m_session.Button3Click(); }

void TForm1::Button4Click() { m_session.Button4Click(); }

void TForm1::Button5Click() { m_session.Button5Click(); }

void TForm1::Button6Click() { m_session.Button6Click(); }

void TForm1::Button7Click() { m_session.Button7Click(); }

void TForm1::StringGrid1GetEditText() { m_session.StringGrid1GetEditText(); }

void TForm1::StringGrid1SetEditText(int col, int row, const QString& text)
{
    // Column and row are passed as the grid gives them, and the text goes as UTF-8.
    m_session.StringGrid1SetEditText(col, row, text.toStdString());
}

}  // namespace tabulon::shell
