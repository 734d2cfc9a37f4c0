// The two languages of the windows, and what a screen reader finds in them.
#include "basis_plot_window.h"
#include "calculator_window.h"
#include "manual_window.h"
#include "window_fixture.h"

#include "qt/language.h"
#include "qt/plot/plot_frame.h"
#include "qt/grid_clipboard.h"
#include "qt/string_grid.h"
#include "qt/testing/accessibility.h"
#include "qt/testing/shown_texts.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QTextBrowser>

#include <gtest/gtest.h>

namespace weightcalc {
namespace {

using platform::Language;
using platform::testing::click;
using platform::testing::focusTo;
using weightcalc::testing::Window;

// Each test here may store a menu choice in the settings, and the next test expects to start in
// Russian. The destructor therefore puts the remembered language back to Russian.
class Languages : public Window {
protected:
    ~Languages() override { platform::rememberLanguage(Language::Russian); }

    // a = 0, b = 1, n = 2, x = 0,25, the weights and the value of 1, 2, 3, the plot open.
    void computeEverything()
    {
        // The grid has nodes 0, 0,5 and 1. At x = 0,25 the weights are 0,375, 0,75 and -0,125, so
        // the values 1, 2, 3 give 0,375 + 1,5 - 0,375 = 1,5, the line later checked as
        // "L2(0,25)=1,5".
        computeQuarter();
        typeCell(0, "1");
        typeCell(1, "2");
        typeCell(2, "3");
        // Button2 computes the value from the weights that the previous press of "Вычислить" left.
        click(form->Button2);
        // The plot item is enabled only after a successful compute; processEvents lets the plot
        // window show before its texts are read.
        form->BasisPlotItem->trigger();
        QApplication::processEvents();
    }
    // Chooses a language in the menu "Язык / Language", as a user does.
    void choose(const QString& item)
    {
        // The language menu is the last menu-bar action. A failed ASSERT here returns only from
        // this helper, not from the test.
        QMenu* languages = form->menuBar()->actions().back()->menu();
        ASSERT_TRUE(languages);
        // Every action whose text matches is triggered. A text with no match changes nothing.
        for (QAction* action : languages->actions())
            if (action->text() == item)
                action->trigger();
        QApplication::processEvents();  // the LanguageChange events
    }
    // Every text the windows show or give a screen reader.
    QStringList texts() const
    {
        // The help window is always collected; the plot window only once it exists.
        QList<QObject*> windows{form.get(), form->helpWindow()};
        if (form->basisPlot())
            windows << form->basisPlot();
        QStringList all = platform::testing::shownTexts(windows);
        // The plot's panel titles and legends live in its scene model, so they are appended beside
        // the widget texts.
        if (form->basisPlot()) {
            const platform::plot::Scene& scene = form->basisPlot()->frame->scene();
            for (const auto& panel : scene.panels) {
                all << QString::fromStdString(panel.title);
                for (const auto& series : panel.series)
                    all << QString::fromStdString(series.legend);
            }
        }
        // The list is compared as a whole further down, so its order must come out the same on
        // each call.
        return all;
    }
};

TEST_F(Languages, EnglishAndBackLeavesEveryRussianTextAsItWas)
{
    computeEverything();
    const QStringList russian = texts();
    // Entries come as "Class.property=text"; this one proves the snapshot holds the Russian button
    // text.
    ASSERT_TRUE(russian.contains(QStringLiteral("QPushButton.text=Вычислить значение ИМЛ")));

    choose("English");
    EXPECT_EQ(form->languages()->current(), Language::English);
    EXPECT_EQ(form->Button1->text(), "Compute");
    EXPECT_EQ(form->Label2->text(), "Start of interval (a):");
    EXPECT_EQ(form->menuBar()->actions()[0]->text(), "Help");
    EXPECT_TRUE(form->Label13->text().startsWith("To compute the value of the Lagrange interpolation polynomial\n"));
    EXPECT_EQ(form->Label14->text(), "L2(0,25)=1,5");  // numbers keep their comma
    EXPECT_EQ(form->WeightsClipboard->copyAction()->text(), "Copy");
    EXPECT_EQ(form->helpWindow()->windowTitle(), "Weightcalc: how to use the program");
    EXPECT_EQ(form->basisPlot()->windowTitle(), "Lagrange basis polynomials");
    EXPECT_EQ(form->basisPlot()->frame->resetView->text(), "Original view");
    const std::string title = form->basisPlot()->frame->scene().panels.at(0).title;
    EXPECT_EQ(title.substr(0, title.find('\n')), "Lagrange basis polynomials lᵢ(x) of the grid of 2 subintervals on [0; 1], h = 0,5");
    // No Cyrillic letter is left anywhere but in the language menu.
    EXPECT_EQ(platform::testing::cyrillicIn(texts()).join('\n').toStdString(), "");

    // Switching back must restore each Russian text exactly and in the same order as the snapshot
    // taken before English.
    choose("Русский");
    EXPECT_EQ(texts(), russian);

    // The checks speak the language chosen, from the first message on.
    platform::testing::activate(form.get());
    // 61 exceeds the limit of 60, so leaving Edit4 shows a message. This is done once in English
    // and once in Russian.
    choose("English");
    type(form->Edit4, "61");
    focusTo(form->Edit5);
    choose("Русский");
    // After the first message box the window is activated again so that typing reaches Edit4.
    platform::testing::activate(form.get());
    type(form->Edit4, "61");
    focusTo(form->Edit5);
    // The watcher keeps the messages in order, one per language.
    EXPECT_EQ(watcher.texts().join('|').toStdString(),
              "Enter a number of subintervals not greater than 60|Введите количество точек не большее 60");
}

TEST_F(Languages, TheManualComesInTheChosenLanguage)
{
    QString page;
    // The manual is shown as a modal window. The inspector copies its text each time, so `page`
    // holds the latest showing.
    watcher.setInspector([&](QWidget* window) {
        if (auto* manual = qobject_cast<TForm2*>(window))
            page = manual->browser()->toPlainText();
    });
    choose("English");
    form->N2->trigger();
    // With English chosen, the manual shown is the "-en" page.
    EXPECT_TRUE(form->helpWindow()->shownFile().endsWith("/Weighthelp-en.html")) << form->helpWindow()->shownFile().toStdString();
    EXPECT_TRUE(page.contains("Compute the value")) << page.toStdString();
    EXPECT_FALSE(page.contains("Вычислить"));
    choose("Русский");
    form->N2->trigger();
    // Back in Russian, the plain page is shown and `page` is overwritten by this second showing.
    EXPECT_TRUE(form->helpWindow()->shownFile().endsWith("/Weighthelp.html"));
    EXPECT_TRUE(page.contains("Вычислить значение ИМЛ"));
}

TEST_F(Languages, TheMenuChoiceIsRememberedAndTheCommandLineOutranksIt)
{
    // Without `--lang` and with nothing chosen yet, the start language is Russian.
    EXPECT_EQ(platform::startLanguage({"Weightcalc"}), Language::Russian);
    choose("English");
    // QSettings() opens the store under the application name the fixture set, so the menu choice
    // is read back from there.
    EXPECT_EQ(QSettings().value("language").toString(), "en");
    EXPECT_EQ(platform::startLanguage({"Weightcalc"}), Language::English);
    // `--lang` wins over the stored English choice.
    EXPECT_EQ(platform::startLanguage({"Weightcalc", "--lang", "ru"}), Language::Russian);
    choose("Русский");
    EXPECT_EQ(platform::startLanguage({"Weightcalc"}), Language::Russian);
    EXPECT_EQ(platform::startLanguage({"Weightcalc", "--lang", "en"}), Language::English);
    // An unknown code such as "fr" gives Russian here, where the stored choice is also Russian.
    EXPECT_EQ(platform::startLanguage({"Weightcalc", "--lang", "fr"}), Language::Russian);
}

// Every control named, every field with its label, in both languages.
TEST_F(Languages, AScreenReaderNamesEveryControl)
{
    // The value grid and the plot exist only after computing, so they are included in the check.
    computeEverything();
    for (const QString& item : {QStringLiteral("Русский"), QStringLiteral("English")}) {
        choose(item);
        // An empty joined list means the form and the plot window reported no problem in this
        // language.
        for (QWidget* window : {static_cast<QWidget*>(form.get()), static_cast<QWidget*>(form->basisPlot())})
            EXPECT_EQ(platform::testing::accessibilityProblems(window).join('\n').toStdString(), "") << item.toStdString();
    }
    choose("Русский");
    // Edit4's accessible name is the first line of its caption.
    QAccessibleInterface* field = QAccessible::queryAccessibleInterface(form->Edit4);
    EXPECT_EQ(field->text(QAccessible::Name), "Количество частичных отрезков (n):");
    EXPECT_EQ(field->relations(QAccessible::Label).size(), 2);  // both lines of its caption
    EXPECT_EQ(QAccessible::queryAccessibleInterface(form->Edit1)->text(QAccessible::Name), "Начало отрезка (т.a):");
    // The manual's text is read under the name of its menu item.
    EXPECT_EQ(QAccessible::queryAccessibleInterface(form->helpWindow()->browser())->text(QAccessible::Name),
              "Описание работы с программой");
    // A cell is read by its text, an empty one as empty.
    QAccessibleTableInterface* values = QAccessible::queryAccessibleInterface(form->StringGrid2)->tableInterface();
    ASSERT_TRUE(values);
    // cellAt takes (row, column) while setCell takes (column, row). Both address the value grid's
    // first cell, where computeEverything typed "1".
    EXPECT_EQ(values->cellAt(1, 0)->text(QAccessible::Name), "1");
    form->StringGrid2->setCell(0, 1, QString());
    EXPECT_EQ(values->cellAt(1, 0)->text(QAccessible::Name), "пусто");

    // A message box is read out with its text.
    QString read;
    // The inspector records the box's role in hex, its name, its description and each child's
    // name, all joined by '|'.
    watcher.setInspector([&](QWidget* box) {
        QAccessibleInterface* node = QAccessible::queryAccessibleInterface(box);
        read = QString::number(node->role(), 16) + QLatin1Char(' ') + node->text(QAccessible::Name) + QLatin1Char('|')
               + node->text(QAccessible::Description);
        for (int i = 0; i < node->childCount(); ++i)
            read += QLatin1Char('|') + node->child(i)->text(QAccessible::Name);
    });
    platform::testing::activate(form.get());
    // With x emptied, pressing "Вычислить" shows the missing-data message. The test only requires
    // that the text appears somewhere in what was read.
    type(form->Edit5, "");
    click(form->Button1);
    EXPECT_TRUE(read.contains("Введены не все данные.")) << read.toStdString();
}

}  // namespace
}  // namespace weightcalc
