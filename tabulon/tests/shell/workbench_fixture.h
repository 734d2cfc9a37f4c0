// The real windows of Tabulon, driven by real events: menu commands, typing,
// clicks, and modal windows answered by a ModalWatcher.
#pragma once

#include "windows.h"

#include <qt/focus_edit.h>
#include <qt/string_grid.h>
#include <qt/testing/gui_driver.h>
#include <qt/up_down_edit.h>

#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

// Readable texts in test failures.
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

namespace tabulon::shell::testing {

using platform::testing::ModalAnswer;
using platform::testing::ModalWatcher;
using platform::testing::activate;
using platform::testing::click;
using platform::testing::focusTo;
using platform::testing::typeText;

class Workbench : public ::testing::Test {
protected:
    void SetUp() override
    {
        QApplication::setApplicationName("Tabulon");
        activate(&form);
    }

    // A menu command, as chosen from the menu.
    static void menu(QAction* item)
    {
        item->trigger();
        QApplication::processEvents();
    }

    // "Интерполирование функции" with `typed` in the chooser's edit, then
    // the chooser's "ОК" (or whatever `answer` does).
    void chooseFunction(const QString& typed, ModalAnswer answer = ModalAnswer::Ok)
    {
        ModalWatcher watcher({answer});
        watcher.setInspector([&](QWidget* modal) {
            if (modal == &w->Form13)
                replaceText(w->Form13.Edit1, typed);
        });
        menu(f.N7);
    }

    // Answers the modal window that opens during `action` by clicking one
    // of its own buttons (the watcher's own answer then finds it closed).
    template <typename Action>
    void clickInModal(QPushButton* button, Action action)
    {
        ModalWatcher watcher({ModalAnswer::CloseBox});
        watcher.setInspector([&](QWidget*) { button->click(); });
        action();
    }

    static void replaceText(QLineEdit* edit, const QString& text)
    {
        focusTo(edit);
        edit->selectAll();
        if (text.isEmpty())
            QTest::keyClick(edit, Qt::Key_Backspace);
        else
            typeText(edit, text);
    }

    // The count panel's edit, then its "OK".
    void confirmCount(const QString& typed)
    {
        replaceText(f.Edit1, typed);
        click(f.Button1);
    }

    void tableTask(int n)
    {
        menu(f.N9);
        confirmCount(QString::number(n));
    }

    void functionTask(int k, int n)
    {
        chooseFunction(QString::number(k));
        confirmCount(QString::number(n));
    }

    // Clicks a node cell and types into it: the first key opens the cell's
    // editor, Return ends the edit.
    void typeCell(int col, int row, const QString& text)
    {
        platform::StringGrid* grid = f.StringGrid1;
        const QModelIndex index = grid->model()->index(row, col);
        grid->scrollTo(index);
        const QRect rect = grid->visualRect(index);
        ASSERT_TRUE(rect.isValid()) << "cell " << col << "," << row << " is not on the grid";
        // A click on the current cell would open its editor only after a
        // delay; the key alone opens it at once there.
        if (grid->currentIndex() != index)
            QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, rect.center());
        typeText(grid, text.left(1));
        ASSERT_TRUE(grid->openEditor()) << "no editor opened on " << col << "," << row;
        typeText(grid->openEditor(), text.mid(1));
        QTest::keyClick(grid->openEditor(), Qt::Key_Return);
        QApplication::processEvents();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);  // the closed editor
    }

    void typeRow(int row, const QStringList& texts)
    {
        for (int i = 0; i < texts.size(); ++i)
            typeCell(i + 1, row, texts[i]);
    }

    // The table task with its nodes and values typed.
    void typedTable(const QStringList& xs, const QStringList& ys)
    {
        tableTask(static_cast<int>(xs.size()));
        typeRow(0, xs);
        typeRow(1, ys);
    }

    void compute() { click(f.Button3); }

    // "Сохранить результат в файл" choosing `path`, or cancelling when it is
    // empty; returns the name the dialog offered.  The texts of later
    // windows (an error message, answered with OK) go to `messages`.
    QString saveAs(const QString& path, QStringList* messages = nullptr)
    {
        QString offered;
        ModalWatcher watcher({ModalAnswer::CloseBox});
        watcher.setInspector([&](QWidget* modal) {
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            if (!dialog)
                return;
            offered = dialog->selectedFiles().value(0);
            if (path.isEmpty()) {
                dialog->reject();
            } else {
                // typed into its name field, then its Save button
                dialog->findChild<QLineEdit*>("fileNameEdit")->setText(path);
                QMetaObject::invokeMethod(dialog, "accept", Qt::DirectConnection);
            }
        });
        menu(f.N8);
        if (messages)
            *messages = watcher.texts().mid(1);
        return offered;
    }

    QString cell(int col, int row) const { return f.StringGrid1->cell(col, row); }
    QString memo() const { return f.Memo1->toPlainText(); }
    const WorkbenchState& state() const { return form.workbench().state(); }
    const std::vector<std::string>& memoLines() const { return form.workbench().screen().memo; }

    std::unique_ptr<Windows> w = std::make_unique<Windows>();
    TForm1& form = w->Form1;
    TForm1::Controls& f = form.controlsForTests();
};

}  // namespace tabulon::shell::testing
