/*
 * Builds the calculator window from controls at fixed places, passes each user action to the
 * Calculator through handle(), and after every action copies the Calculator's screen model back
 * into the controls with showScreen(). The window holds no calculator values of its own: fields,
 * grids, hint, button and value line are all taken from screen(), and the Plot menu item and the
 * basis plot window follow state().shownGrid. Texts are set in translateTexts() and again on every
 * language change, so the controls and clipboard helpers must exist before it runs. A message
 * raised during an action first brings the controls up to date, then opens its box.
 */
#include "calculator_window.h"

#include "basis_plot_window.h"
#include "core/plot_texts.h"
#include "focus_entry.h"
#include "manual_window.h"

#include "qt/app_dir.h"
#include "qt/error_guard.h"
#include "core/clipboard.h"
#include "core/messages.h"

#include "qt/focus_edit.h"
#include "qt/form_look.h"
#include "qt/language.h"
#include "qt/grid_clipboard.h"
#include "qt/keys.h"
#include "qt/message_box.h"
#include "qt/picture.h"
#include "qt/settings.h"
#include "qt/string_grid.h"
#include "qt/view_scale.h"
#include "qt/window_frame.h"

#include <QAction>
#include <QEvent>
#include <QClipboard>
#include <QCloseEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QKeySequence>
#include <QLabel>
#include <QMenuBar>
#include <QPixmap>
#include <QPushButton>
#include <QTextBrowser>

#include <algorithm>
#include <utility>
#include <vector>

namespace weightcalc {

namespace {

// The designed client area in pixels; the panel never gets smaller than this.
constexpr int kClientWidth = 449;
constexpr int kClientHeight = 463;
constexpr int kGridWidth = 433;  // both grids at the window's least size
// The key under which the window's size is remembered on close and restored on start.
const char* const kWindowKey = "main";
// The resource picture shown unless FormCreate loads the file from the program's folder.
const char* const kDesignPicture = ":/weightcalc/otrezok2.bmp";

// A label; its text comes with the window's other texts.
QLabel* label(QWidget* parent, int left, int top, bool bold = false)
{
    // The label is created with no text; translateTexts sizes it again after setting its caption.
    auto* l = new QLabel(parent);
    if (bold) {
        QFont font = l->font();
        font.setBold(true);
        l->setFont(font);
    }
    l->move(left, top);
    l->adjustSize();
    return l;
}

platform::FocusEdit* edit(QWidget* parent, int left, int top)
{
    auto* e = new platform::FocusEdit(parent);
    e->setGeometry(left, top, 65, 21);
    return e;
}

platform::StringGrid* grid(QWidget* parent, int top, bool editable)
{
    auto* g = new platform::StringGrid(parent);
    // Each grid starts 433 pixels wide at x = 8; eventFilter widens both as the panel grows.
    g->setGeometry(8, top, kGridWidth, 73);
    g->setColCount(5);
    g->setRowCount(2);
    // Row 0 is the fixed heading row (node numbers or y0..yn); row 1 holds the weights or the
    // typed values.
    g->setFixedRows(1);
    g->setEditable(editable);
    g->setTabKeyNavigation(editable);  // Tab moves between the cells of the value grid only
    return g;
}

void setTextIfChanged(QLabel* label, const QString& text)
{
    // Only a changed caption is set and sized again, so showScreen can run after every action
    // without touching unchanged labels.
    if (label->text() != text) {
        label->setText(text);
        label->adjustSize();
    }
}

void showGrid(platform::StringGrid* grid, const GridModel& model)
{
    // Column count, width and cells are each written only where the control differs from the
    // model; only two rows and the columns within the model's count are copied, so texts kept
    // beyond the count stay hidden.
    if (grid->colCount() != model.colCount())
        grid->setColCount(model.colCount());
    if (grid->defaultColWidth() != model.defaultColWidth())
        grid->setDefaultColWidth(model.defaultColWidth());
    for (int row = 0; row < 2; ++row)
        for (int col = 0; col < model.colCount(); ++col) {
            const QString text = QString::fromStdString(model.cell(col, row));
            if (grid->cell(col, row) != text)
                grid->setCell(col, row, text);
        }
    grid->setVisible(model.visible());
}

// Runs its function when it leaves scope, also while an exception unwinds.
struct ScopeExit {
    std::function<void()> run;
    ~ScopeExit() { run(); }
};

}  // namespace

TForm1::TForm1(QWidget* parent) : QMainWindow(parent)
{
    setWindowTitle(QStringLiteral("Weightcalc"));
    setFont(platform::formFont());
    m_languages = new platform::Languages({QStringLiteral("weightcalc"), QStringLiteral("platform")}, this);
    // The order is needed: connectHandlers creates the clipboard helpers whose item texts
    // translateTexts sets, and showScreen fills controls that must already exist.
    createControls();
    connectHandlers();
    translateTexts();
    showScreen();
    // The menu bar's height is added to the height passed, so the designed client height is left
    // for the panel below it.
    platform::growableClientSize(this, kClientWidth, kClientHeight + menuBar()->sizeHint().height());
    platform::settings::restoreWindowSize(this, kWindowKey);
    platform::centreOnScreen(this);
    Edit1->setFocus();
    FormCreate();
    // The manual window is made after translateTexts has run, which is why translateTexts checks
    // m_form2 and why its accessible name is set here.
    m_form2 = std::make_unique<TForm2>();
    m_form2->browser()->setAccessibleName(N2->text());
}

TForm1::~TForm1() = default;

void TForm1::createControls()
{
    // Menus and actions are created without text; translateTexts gives them their captions.
    m_helpMenu = menuBar()->addMenu(QString());
    N2 = m_helpMenu->addAction(QString());
    // A menu of its own after "Помощь", which keeps its place.
    m_plotMenu = menuBar()->addMenu(QString());
    BasisPlotItem = m_plotMenu->addAction(QString());
    // The item stays disabled until a successful "Вычислить" gives a grid; showScreen enables it
    // from shownGrid.
    BasisPlotItem->setEnabled(false);
    platform::view::addViewMenu(this);
    m_languages->addMenu(menuBar());  // the last, where a reader of either language looks for it

    Panel1 = new QFrame(this);
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Panel1->setMinimumSize(kClientWidth, kClientHeight);
    setCentralWidget(Panel1);
    // The window watches the panel's resizes so that eventFilter can widen the grids.
    Panel1->installEventFilter(this);

    Image1 = new QLabel(Panel1);
    Image1->setGeometry(8, 16, 217, 65);
    Image1->setPixmap(QPixmap(QString::fromLatin1(kDesignPicture)));

    Label1 = label(Panel1, 232, 8, true);
    Label2 = label(Panel1, 232, 24);
    Edit1 = edit(Panel1, 376, 24);
    Label4 = label(Panel1, 232, 64);
    Edit2 = edit(Panel1, 376, 64);
    Label6 = label(Panel1, 8, 96);
    Edit3 = edit(Panel1, 112, 104);
    Label3 = label(Panel1, 200, 96);
    Label5 = label(Panel1, 200, 112);
    Edit4 = edit(Panel1, 376, 104);
    Label8 = label(Panel1, 8, 144);
    Label9 = label(Panel1, 208, 144);
    Label10 = label(Panel1, 8, 160);
    Edit5 = edit(Panel1, 376, 152);
    Label11 = label(Panel1, 8, 192, true);

    Button1 = new QPushButton(Panel1);
    Button1->setGeometry(368, 192, 75, 25);
    StringGrid1 = grid(Panel1, 224, false);

    Label13 = label(Panel1, 8, 304);
    Label13->hide();
    StringGrid2 = grid(Panel1, 352, true);
    StringGrid2->hide();
    Button2 = new QPushButton(Panel1);
    Button2->setGeometry(8, 432, 145, 25);
    QFont narrower = Button2->font();  // the caption fits the designed width only a pixel smaller
    narrower.setPixelSize(10);
    Button2->setFont(narrower);
    Button2->hide();
    Label14 = label(Panel1, 171, 440);
    Label14->hide();
    // The hint takes Label13's place; showScreen shows it only while no part of the value section
    // is shown.
    StartHint = label(Panel1, 8, 304);
    StartHint->setObjectName(QStringLiteral("StartHint"));

    // Each field is read out with its label.
    for (const auto& [field, labels] : {std::pair{Edit1, std::vector{Label2}}, {Edit2, {Label4}}, {Edit3, {Label6}},
                                        {Edit4, {Label3, Label5}}, {Edit5, {Label8, Label9, Label10}}})
        for (QLabel* l : labels)
            l->setBuddy(field);
    Label11->setBuddy(StringGrid1);
    Label13->setBuddy(StringGrid2);

    // Tab goes through the fields in Field order, then through the buttons and grids from top to
    // bottom.
    QWidget* const tabOrder[] = {Edit1, Edit2, Edit3, Edit4, Edit5, Button1, StringGrid1, StringGrid2, Button2};
    for (std::size_t i = 1; i < std::size(tabOrder); ++i)
        setTabOrder(tabOrder[i - 1], tabOrder[i]);

    N2->setShortcut(QKeySequence(Qt::Key_F1));
    BasisPlotItem->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_G));
    // F9, Ctrl+Return and Ctrl with the keypad Enter all press "Вычислить".
    platform::pressOnKeys(this, {QKeySequence(Qt::Key_F9), QKeySequence(Qt::CTRL | Qt::Key_Return), QKeySequence(Qt::CTRL | Qt::Key_Enter)},
                          Button1);
    platform::openMenusOnF10(this);
}

bool TForm1::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Panel1 && event->type() == QEvent::Resize) {
        // The grids take whatever width the panel gains over its designed 449 pixels: at 549 they
        // become 433 + 100 = 533 wide, and a narrower panel leaves them at 433.
        const int width = kGridWidth + std::max(0, Panel1->width() - kClientWidth);
        for (platform::StringGrid* g : {StringGrid1, StringGrid2})
            g->resize(width, g->height());
    }
    return QMainWindow::eventFilter(watched, event);
}

void TForm1::closeEvent(QCloseEvent* event)
{
    // The size is stored under kWindowKey for restoreWindowSize in the constructor.
    platform::settings::rememberWindowSize(this, kWindowKey);
    QMainWindow::closeEvent(event);
}

void TForm1::translateTexts()
{
    m_helpMenu->setTitle(tr("Помощь"));
    N2->setText(tr("Описание работы с программой"));
    m_plotMenu->setTitle(QString::fromStdString(plot_texts::tr(plot_texts::kMenu)));
    BasisPlotItem->setText(QString::fromStdString(plot_texts::tr(plot_texts::kMenuItem)));

    const std::pair<QLabel*, QString> captions[] = {
        {Label1, tr("Введите:")},
        {Label2, tr("Начало отрезка (т.a):")},
        {Label4, tr("Конец отрезка (т.b):")},
        {Label6, tr("Шаг сетки (h):")},
        {Label3, tr("Количество частичных ")},
        {Label5, tr("отрезков (n):")},
        {Label8, tr("Точку из отрезка, в которой ")},
        {Label9, tr("следует вычислить")},
        {Label10, tr("коэффициенты Лагранжа:")},
        {Label11, tr("Коэффициенты Лагранжа:")},
        {StartHint, tr("Заполните поля и нажмите «Вычислить» (F9).")},
    };
    // Each caption is sized again after it is set, because the labels were created empty.
    for (const auto& [l, text] : captions) {
        l->setText(text);
        l->adjustSize();
    }
    Button1->setText(tr("Вычислить"));
    Button2->setText(tr("Вычислить значение ИМЛ"));
    // The clipboard helpers exist only after connectClipboard, so this must not run before
    // connectHandlers.
    WeightsClipboard->copyAction()->setText(QString::fromStdString(messages::tr(messages::kCopyItem)));
    ValuesClipboard->pasteAction()->setText(QString::fromStdString(messages::tr(messages::kPasteItem)));

    // What a screen reader says where the caption alone does not tell.
    Image1->setAccessibleName(tr("Рисунок: равномерная сетка на отрезке [a, b]"));
    Image1->setAccessibleDescription(
        tr("Отрезок от a = x0 до xn = b разбит узлами x0, x1, x2, …, xn на n частичных отрезков длины h."));
    Edit3->setAccessibleDescription(tr("Заданный шаг h даёт количество отрезков n, и наоборот."));
    Edit4->setAccessibleName(tr("Количество частичных отрезков (n):"));
    Edit4->setAccessibleDescription(tr("Целое число от 1 до 60; шаг h вычисляется по нему."));
    Edit5->setAccessibleName(tr("Точка x, в которой вычисляются коэффициенты Лагранжа:"));
    Edit5->setAccessibleDescription(tr("Точка должна лежать на отрезке [a, b]."));
    Button1->setAccessibleDescription(tr("Вычисляет коэффициенты Лагранжа сетки в точке x."));
    Button2->setAccessibleDescription(
        tr("Вычисляет значение интерполяционного многочлена Лагранжа в точке x по введённым значениям функции."));
    StringGrid1->setAccessibleName(tr("Коэффициенты Лагранжа"));
    StringGrid1->setAccessibleDescription(tr("Строка 0: номера узлов; строка 1: коэффициенты Лагранжа."));
    StringGrid2->setAccessibleName(tr("Значения функции в узлах сетки"));
    StringGrid2->setAccessibleDescription(
        tr("Строка 0: y0, y1, …, yn; в строку 1 вводятся значения функции в узлах, Tab переходит к следующей ячейке."));
    Label14->setAccessibleName(tr("Значение интерполяционного многочлена"));
    for (platform::StringGrid* grid : {StringGrid1, StringGrid2})
        grid->setEmptyCellName(tr("пусто"));
    if (m_form2)  // the manual is read out under the name of its menu item
        m_form2->browser()->setAccessibleName(N2->text());
}

void TForm1::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        // Captions are set again, and showScreen translates the hint anew, because the model keeps
        // the hint's untranslated text.
        translateTexts();
        showScreen();
    }
}

void TForm1::connectHandlers()
{
    // The cast to Field needs edits() to list the fields in Field's order, Edit1 as A through
    // Edit5 as X.
    const auto fields = edits();
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const auto field = static_cast<Field>(i);
        // textEdited fires only on the user's own edits, not on setText, so a field that
        // showScreen writes does not call typeField again.
        connect(fields[i], &QLineEdit::textEdited, this, [this, field](const QString& text) {
            handle([&] { m_calculator.typeField(field, text.toStdString()); });
        });
        connect(fields[i], &platform::FocusEdit::focusLeft, this,
                [this, field] { handle([&] { m_calculator.leaveField(field); }); });
    }
    connect(Button1, &QPushButton::clicked, this, [this] { handle([&] { m_calculator.Button1Click(); }); });
    connect(Button2, &QPushButton::clicked, this, [this] { handle([&] { m_calculator.Button2Click(); }); });
    connect(StringGrid2, &platform::StringGrid::editTextChanged, this, [this](int col, int row, const QString& text) {
        // Row 0 holds the y0..yn headings; only row 1 holds the values the calculator reads.
        if (row == 1)
            handle([&] { m_calculator.typeValue(col, text.toStdString()); });
    });
    // Entering the grid cuts the value line back to its heading, through StringGrid2Enter.
    auto* gridEntry = new FocusEntryWatcher(StringGrid2);
    connect(gridEntry, &FocusEntryWatcher::entered, this,
            [this] { handle([&] { m_calculator.StringGrid2Enter(); }); });
    connect(N2, &QAction::triggered, this, [this] { N2Click(); });
    connect(BasisPlotItem, &QAction::triggered, this, [this] { BasisPlotItemClick(); });
    connectClipboard();
}

void TForm1::connectClipboard()
{
    // The helpers are created with the untranslated item texts; translateTexts replaces them with
    // the chosen language's.
    WeightsClipboard = new platform::GridClipboard(StringGrid1, QString::fromUtf8(messages::kCopyItem), {});
    ValuesClipboard = new platform::GridClipboard(StringGrid2, {}, QString::fromUtf8(messages::kPasteItem));
    connect(WeightsClipboard, &platform::GridClipboard::copyRequested, this, [this] {
        // Nothing is copied while weightsText gives no text, which is before a successful
        // "Вычислить" or after the weights were emptied.
        if (const auto text = weightsText(m_calculator))
            QGuiApplication::clipboard()->setText(QString::fromStdString(*text));
    });
    connect(ValuesClipboard, &platform::GridClipboard::pasteRequested, this, [this](const QString& text) {
        handle([&] {
            // A refused paste leaves the cells as they were and shows the reason; a partial row
            // starts at the current column.
            if (const auto refusal = pasteValues(m_calculator, StringGrid2->currentColumn(), text.toStdString()))
                showMessage(*refusal);
        });
    });
}

// The grid picture comes from the program's folder; when it cannot be read
// the window keeps the picture it was designed with.
void TForm1::FormCreate()
{
    m_appDir = platform::appDir();
    platform::guarded(this, [&] { platform::loadPicture(Image1, m_appDir + QStringLiteral("otrezok2.bmp")); });
    platform::makeTransparent(Image1);
}

void TForm1::N2Click() { m_form2->exec(); }

void TForm1::BasisPlotItemClick()
{
    // The plot window is made on first use as a child of this window and kept for later opens.
    if (!m_basisPlot)
        m_basisPlot = std::make_unique<BasisPlotWindow>(this);
    // It gets the current grid before it is shown, because showScreen updates the plot only while
    // it is visible.
    m_basisPlot->showGrid(m_calculator.state().shownGrid);
    m_basisPlot->show();
    m_basisPlot->raise();
    m_basisPlot->activateWindow();
}

void TForm1::handle(const std::function<void()>& action)
{
    platform::guarded(this, [&] {
        // The refresh runs when the lambda is left, after a normal return or while an exception
        // such as numtext::ConversionError unwinds, so changes the action made before a throw are
        // shown.
        const ScopeExit refresh{[this] { showScreen(); }};
        action();
    });
}

void TForm1::showMessage(const std::string& text)
{
    // The controls are brought up to date before the box opens, so the message appears over the
    // state the action has reached so far.
    showScreen();
    platform::showMessage(this, QString::fromStdString(text));
}

void TForm1::showScreen()
{
    const CalculatorScreen& screen = m_calculator.screen();
    const auto fields = edits();
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const QString text = QString::fromStdString(screen.edits[i]);
        // Only changed fields are written, so a field whose text already matches is left
        // untouched, cursor included.
        if (fields[i]->text() != text)
            fields[i]->setText(text);
    }
    showGrid(StringGrid1, screen.StringGrid1);
    showGrid(StringGrid2, screen.StringGrid2);
    // Lines of a caption are separated by carriage returns.
    setTextIfChanged(Label13, QString::fromStdString(messages::tr(screen.Label13.text.c_str())).replace(QLatin1Char('\r'), QLatin1Char('\n')));
    // The model holds the hint's untranslated text, so translating it at this point shows it in
    // the language now chosen.
    Label13->setVisible(screen.Label13.visible);
    Button2->setVisible(screen.Button2Visible);
    // The value line holds the heading and the number as the calculator wrote them; it is not
    // translated.
    setTextIfChanged(Label14, QString::fromStdString(screen.Label14.text));
    Label14->setVisible(screen.Label14.visible);
    // The place of the value's table and button says what to do first until they appear.
    StartHint->setVisible(!screen.Label13.visible && !screen.Button2Visible && !screen.Label14.visible
                          && !screen.StringGrid2.visible());
    // The basis plot follows the weights on screen.
    const std::optional<WeightGrid>& grid = m_calculator.state().shownGrid;
    // The plot item can be used only while the grid of a successful "Вычислить" is on screen.
    BasisPlotItem->setEnabled(grid.has_value());
    // A hidden plot window is not redrawn; BasisPlotItemClick gives it the grid when it opens
    // again.
    if (m_basisPlot && m_basisPlot->isVisible())
        m_basisPlot->showGrid(grid);
}

}  // namespace weightcalc
