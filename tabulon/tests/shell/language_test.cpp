// The two languages of Tabulon's windows: English and back leaves every
// Russian text as it was, the messages and the manual follow the choice,
// and a screen reader finds every control named in English too.
#include "plot_workbench.h"

#include <qt/language.h>
#include <qt/plot/plot_frame.h>
#include <qt/testing/accessibility.h>
#include <qt/testing/shown_texts.h>

#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QTextBrowser>

namespace tabulon::shell::testing {

namespace {

using platform::Language;

class Languages : public PlotWorkbench {
protected:
    ~Languages() override { platform::rememberLanguage(Language::Russian); }

    // Chooses a language in the menu "Язык / Language", as a user does.
    void choose(const QString& item)
    {
        QMenu* languages = form.menuBar()->actions().back()->menu();
        ASSERT_TRUE(languages);
        for (QAction* action : languages->actions())
            if (action->text() == item)
                action->trigger();
        QApplication::processEvents();  // the LanguageChange events and the plot's rebuild
    }

    // The Runge lesson as far as every window has its texts: function 5 on
    // five nodes, Newton's form, both tables and the estimate shown, the
    // node window made and the plot open.
    void runTheLesson()
    {
        functionTask(5, 5);
        typeRow(0, {"-1", "-0,5", "0", "0,5", "1"});
        click(f.RadioButton3);
        compute();
        click(f.Button4);
        click(f.Button6);
        click(f.Button7);
        form.nodeGridWindow();
        menu(f.PlotMenuItem);
        QApplication::processEvents();
    }

    // Every text the windows show or give a screen reader, with the menus'
    // items, the grids' cells and the plot's titles and legends.
    QStringList texts() const
    {
        QStringList all =
            platform::testing::shownTexts({&form, &w->Form5, &w->Form9, &w->Form11, &w->Form13, &w->Form14, &w->plot()});
        for (const auto& panel : shown().panels) {
            all << QString::fromStdString(panel.title);
            for (const auto& series : panel.series)
                all << QString::fromStdString(series.legend);
        }
        return all;
    }
};

TEST_F(Languages, EnglishAndBackLeavesEveryRussianTextAsItWas)
{
    runTheLesson();
    const QStringList russian = texts();
    ASSERT_TRUE(russian.contains("QPushButton.text=Очистить таблицу"));
    const QString polynomial = memo();

    choose("English");
    EXPECT_EQ(form.languages()->current(), Language::English);
    EXPECT_EQ(f.Button3->text(), "Compute");
    EXPECT_EQ(f.RadioGroup1->title(), "Form of the polynomial:");
    EXPECT_EQ(f.Label2->text(), "Newton interpolation polynomial:");
    EXPECT_EQ(f.Label5->text(), "Show\nthe table of finite\ndifferences");
    EXPECT_EQ(f.Label10->text(), "Approximate estimate\nof the global\ninterpolation error:");
    EXPECT_EQ(form.menuBar()->actions()[0]->text(), "File");
    EXPECT_EQ(f.EditMenu->title(), "Edit");
    EXPECT_EQ(memo(), polynomial);  // numbers keep their comma
    EXPECT_EQ(w->Form9.Label2->text(), "not greater than 50");
    EXPECT_EQ(w->plot().windowTitle(), "Plot");
    EXPECT_EQ(shown().panels.at(0).title.rfind("Newton polynomial, 5 nodes on [-1; 1]", 0), 0u)
        << shown().panels.at(0).title;
    // No Cyrillic letter is left anywhere but in the language menu.
    EXPECT_EQ(platform::testing::cyrillicIn(texts()).join('\n').toStdString(), "");

    // The node markers, found by their legend, can still be stepped.
    plotView()->setFocus();
    QTest::keyClick(plotView(), Qt::Key_Tab);
    EXPECT_EQ(w->plot().frame->canvas().selectedMarker(), 0);

    choose("Русский");
    const QStringList back = texts();
    ASSERT_EQ(back.size(), russian.size());
    for (qsizetype i = 0; i < back.size(); ++i)
        EXPECT_EQ(back[i], russian[i]);
}

// The line beside the menus is shown whole in each language, also after a
// switch from the shorter English line back to the Russian one.
TEST_F(Languages, TheStartHintFitsAfterEachSwitch)
{
    for (const QString& item : {QStringLiteral("English"), QStringLiteral("Русский")}) {
        choose(item);
        ASSERT_TRUE(f.StartHint->isVisible());
        EXPECT_LE(f.StartHint->sizeHint().width(), f.StartHint->width()) << item.toStdString();
    }
}

TEST_F(Languages, MessagesSpeakTheLanguageChosen)
{
    choose("English");
    menu(f.N9);
    ModalWatcher watcher({ModalAnswer::Ok, ModalAnswer::Ok});
    confirmCount("51");
    confirmCount("3");
    compute();
    EXPECT_EQ(watcher.texts().join('|').toStdString(),
              "Enter a positive number\nnot greater than 50|Not all data are entered.");
}

TEST_F(Languages, TheManualComesInTheChosenLanguage)
{
    QString page;
    ModalWatcher watcher({ModalAnswer::CloseBox, ModalAnswer::CloseBox});
    watcher.setInspector([&](QWidget*) { page = w->Form11.browser()->toPlainText(); });
    choose("English");
    menu(f.N5);
    EXPECT_TRUE(w->Form11.shownFile().endsWith("/HTML/Программа-en.html")) << w->Form11.shownFile().toStdString();
    EXPECT_TRUE(page.contains("How to use Tabulon")) << page.left(200).toStdString();
    EXPECT_FALSE(page.contains("Вычислить"));
    choose("Русский");
    menu(f.N5);
    EXPECT_TRUE(w->Form11.shownFile().endsWith("/HTML/Программа.html"));
    EXPECT_TRUE(page.contains("Вычислить"));
}

// Every control named, every field with its label, in English as in Russian.
TEST_F(Languages, AScreenReaderNamesEveryControlInEnglish)
{
    choose("English");
    const auto name = [](QWidget* widget) { return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name); };
    menu(f.N9);
    EXPECT_EQ(name(f.Edit1), "Enter the number of points:");
    functionTask(3, 4);
    EXPECT_EQ(platform::testing::accessibilityProblems(&form).join('\n').toStdString(), "");
    EXPECT_EQ(name(f.StringGrid1), "Interpolation nodes:");
    EXPECT_EQ(name(f.Edit2), "Estimate e of the global error");
    EXPECT_EQ(name(f.Image1), "f(x) = tan²(1,5x) + 1/√x");  // the formula in English notation
}

}  // namespace

}  // namespace tabulon::shell::testing
