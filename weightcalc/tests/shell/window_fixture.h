// The calculator window as the window tests drive it: made and activated
// with a ModalWatcher armed first, typing into its fields and grid cells.
#pragma once

#include "calculator_window.h"

#include "qt/focus_edit.h"
#include "qt/string_grid.h"
#include "qt/testing/gui_driver.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace weightcalc::testing {

using platform::testing::activate;
using platform::testing::click;
using platform::testing::focusTo;
using platform::testing::ModalWatcher;
using platform::testing::typeText;

class Window : public ::testing::Test {
protected:
    Window()
    {
        QApplication::setApplicationName(QStringLiteral("Weightcalc"));
        form = std::make_unique<TForm1>();
        activate(form.get());
    }

    // Puts the focus into the field (leaving the one before) and types over its text.
    void type(platform::FocusEdit* edit, const QString& text)
    {
        focusTo(edit);
        edit->selectAll();
        if (text.isEmpty())
            QTest::keyClick(edit, Qt::Key_Backspace);
        typeText(edit, text);
    }
    void typeCell(int col, const QString& text)
    {
        platform::StringGrid* grid = form->StringGrid2;
        grid->setCurrentCell(1, col);
        grid->editItem(grid->item(1, col));
        QLineEdit* editor = grid->openEditor();
        ASSERT_TRUE(editor);
        editor->selectAll();
        typeText(editor, text);
    }
    // a = 0, b = 1, n = 2, x = 0,25 (typed with a point), then "Вычислить".
    void computeQuarter()
    {
        type(form->Edit1, "0");
        type(form->Edit2, "1");
        type(form->Edit4, "2");
        type(form->Edit5, "0.25");
        click(form->Button1);
    }
    QStringList row(platform::StringGrid* grid, int r) const
    {
        QStringList texts;
        for (int c = 0; c < grid->colCount(); ++c)
            texts << grid->cell(c, r);
        return texts;
    }

    ModalWatcher watcher;  // armed before the window: it answers every message
    std::unique_ptr<TForm1> form;
};

}  // namespace weightcalc::testing
