// "Сохранить решение…" and "Копировать многочлен как" in the real window.
#include "workbench_fixture.h"

#include "solution_export.h"

#include "core/solution/solution_texts.h"

#include <QClipboard>
#include <QFile>
#include <QFileDialog>
#include <QMenu>
#include <QTemporaryDir>

using namespace tabulon::shell;
using namespace tabulon::shell::testing;

namespace {

namespace texts = tabulon::solution::texts;

// The save item belongs to the SolutionExport object found among the main window's children.
// saveItem() is null without one, which the first test asserts against.
class Solution : public Workbench {
protected:
    QAction* saveItem() const
    {
        auto* exporter = form.findChild<SolutionExport*>();
        return exporter ? exporter->SaveSolutionItem : nullptr;
    }

    // The item's place and state after the handler that ran last.
    bool saveOffered() const
    {
        // Pending events are processed before the enabled state is read, so the reading follows
        // every handler run so far.
        QApplication::processEvents();
        return saveItem()->isEnabled();
    }

    // "Сохранить решение…" with `path` typed into the dialog, then "Save";
    // the message shown, if any.
    QString saveAs(const QString& path)
    {
        QString shown;
        // The dialog is answered by its own Save button, the message by its OK.
        ModalWatcher watcher({ModalAnswer::CloseBox, ModalAnswer::Ok});
        // One inspector serves both modals. In the file dialog it fills the name field and calls
        // accept directly. In a message box it copies the label text, and the Ok answer then
        // closes that box.
        watcher.setInspector([&](QWidget* modal) {
            if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
                dialog->findChild<QLineEdit*>("fileNameEdit")->setText(path);
                QMetaObject::invokeMethod(dialog, "accept", Qt::DirectConnection);
            } else if (auto* label = modal->findChild<QLabel*>("qt_msgbox_label")) {
                shown = label->text();
            }
        });
        menu(saveItem());
        return shown;
    }

    // The caption is first matched against the submenu titled kCopyMenu, then against that
    // submenu's choices. A missing submenu or choice gives null.
    QAction* copyItem(QMenu& memoMenu, const char* caption) const
    {
        for (QAction* item : memoMenu.actions())
            if (item->menu() && item->text() == texts::kCopyMenu)
                for (QAction* choice : item->menu()->actions())
                    if (choice->text() == caption)
                        return choice;
        return nullptr;
    }
};

TEST_F(Solution, OfferedWhileThePolynomialIsOnTheScreen)
{
    ASSERT_TRUE(saveItem());
    QList<QAction*> file = f.N8->associatedObjects().isEmpty()
                               ? QList<QAction*>{}
                               : qobject_cast<QMenu*>(f.N8->associatedObjects().front())->actions();
    EXPECT_EQ(file.indexOf(saveItem()), file.indexOf(f.N8) + 1);  // after "Сохранить результат в файл"
    EXPECT_FALSE(saveOffered());

    typedTable({"1", "2", "3"}, {"1", "3", "6"});
    EXPECT_FALSE(saveOffered());
    compute();
    EXPECT_TRUE(saveOffered());
    typeCell(2, 1, "4");  // new data: the polynomial on the screen is gone
    EXPECT_FALSE(saveOffered());
    compute();
    EXPECT_TRUE(saveOffered());
    click(f.RadioButton3);  // another form
    EXPECT_FALSE(saveOffered());
}

TEST_F(Solution, SavesTheDocumentWithTheValueAndTheEstimate)
{
    functionTask(5, 5);
    typeRow(0, {"-1", "-0,5", "0", "0,5", "1"});
    click(f.RadioButton3);
    compute();
    click(f.Button6);  // the error estimate
    // A point typed into the value window before saving, so the document carries P(0,3) and
    // L_4(0,3) next to e.
    typeText(w->Form14.Edit1, "0.3");
    QTemporaryDir dir;
    const QString path = dir.filePath("runge");
    EXPECT_EQ(saveAs(path), "");

    QFile file(path + ".tex");  // the dialog adds the extension
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString document = QString::fromUtf8(file.readAll());
    for (const char* part : {"\\usepackage[T2A]{fontenc}", "f(x) = \\dfrac{1}{1 + 25x^{2}}",
                             "P(0{,}3) = 0{,}641909814323607592.", "L_{4}(0{,}3) = 0{,}641909814323608.",
                             "e = 0{,}271477882153985."})
        EXPECT_TRUE(document.contains(QString::fromUtf8(part))) << part;
}

TEST_F(Solution, SayWhyNoDocumentIsMadeOrSaved)
{
    // Abscissas that are the same number to 15 digits reach the Newton form
    // as different doubles and come back written alike.
    typedTable({"0,1000000000000001", "0,1000000000000002", "1"}, {"1", "2", "3"});
    click(f.RadioButton3);
    compute();
    ASSERT_TRUE(saveOffered());
    EXPECT_EQ(saveAs("unused").toStdString(),
              "Решение не составлено: в таблице узлов два узла записаны одним и тем же числом «0,1».");

    typedTable({"1", "2", "3"}, {"1", "3", "6"});
    compute();
    QTemporaryDir dir;
    // A path inside a folder that does not exist gives the message naming the full path in
    // guillemets.
    const QString missing = dir.filePath("no-folder/s.tex");
    EXPECT_EQ(saveAs(missing), "Файл «" + missing + "» не сохранён: нет такой папки.");
}

TEST_F(Solution, CopiesThePolynomialInEachSyntax)
{
    {
        // The menu is owned by the unique_ptr. With no polynomial yet, its copy submenu exists but
        // is disabled.
        std::unique_ptr<QMenu> memoMenu(form.createMemoMenu());
        QAction* latex = copyItem(*memoMenu, texts::kCopyLatex);
        ASSERT_TRUE(latex);
        EXPECT_FALSE(qobject_cast<QMenu*>(latex->parent())->isEnabled());
    }
    typedTable({"0", "0,1", "0,2"}, {"1", "1,1", "1,3"});
    click(f.RadioButton2);
    compute();
    // The data fit 5x²+x/2+1: at 0,1 it gives 0,05+0,05+1 = 1,1, and at 0,2 it gives 0,2+0,1+1 =
    // 1,3. The memo shows 4,99999999999999 for the leading coefficient, while each copy is
    // expected to write it as 5.
    ASSERT_EQ(memo(), "4,99999999999999x^2+(1/2)x+1");
    std::unique_ptr<QMenu> memoMenu(form.createMemoMenu());
    for (const auto& [caption, line] : {std::pair{texts::kCopyLatex, "5x^{2}+\\frac{1}{2}x+1"},
                                        std::pair{texts::kCopyPython,
                                                  "from fractions import Fraction; P = lambda x: 5*x**2 + Fraction(1, 2)*x + 1"},
                                        std::pair{texts::kCopyAscii, "5*x^2+0.5*x+1"}}) {
        QAction* item = copyItem(*memoMenu, caption);
        ASSERT_TRUE(item);
        EXPECT_TRUE(qobject_cast<QMenu*>(item->parent())->isEnabled());
        // Triggering the choice puts its line on the system clipboard, which is then compared with
        // the expected syntax.
        item->trigger();
        EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), line) << caption;
    }
}

}  // namespace
