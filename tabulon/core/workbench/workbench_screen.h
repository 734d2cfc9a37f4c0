// Everything the workbench's main window shows, as plain data: the enabled
// menu items, which controls are visible, every caption and text that a
// command changes, the places a command changes, and the three grids.  The
// workbench's commands write it; the window only copies it onto its
// controls, and tabulon-cli prints from it what the window would show.
//
// The comments name the window's control that shows each field.  Captions
// keep "\r" between their lines.  Controls whose look no command changes
// (fixed captions, the labels under others that are never shown) are the
// window's own and are not listed.
#pragma once

#include "core/files/result_file.h"
#include "core/nodes/text_grid.h"
#include "core/workbench/messages.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tabulon {

// A label: its caption and whether it is shown.
struct Caption {
    std::string text;
    bool visible = false;
};

// The menu items that are enabled and disabled by the commands.
struct MenuScreen {
    bool pointCount = false;    // N2 "Ввод количества точек"
    bool valueAtPoint = false;  // N3 "Вычислить значение ИМ в точке"
    bool saveResult = false;    // N8 "Сохранить результат в файл"

    // "Задать узлы…" needs a task, as the count does.
    bool nodeGrid() const { return pointCount; }
    // The plot is offered exactly when the value at a point is.
    bool plot() const { return valueAtPoint; }
};

// Where the node table stands: the table task widens it to the window's width.
struct NodeTablePlace {
    int left = 176;         // Panel2
    int width = 538;        // Panel2
    int gridWidth = 537;    // StringGrid1 inside Panel2
    int captionLeft = 177;  // Label4
};

// The three radio buttons of the form.
struct FormChoiceScreen {
    bool group = false;  // RadioGroup1, the frame "Вид многочлена:"
    bool lagrange = false;  // RadioButton1
    bool powers = false;    // RadioButton2 "по степеням х", offered up to 8 nodes
    bool newton = false;    // RadioButton3
    int lagrangeLeft = 19;
    int newtonLeft = 231;
    SelectedForm checked = SelectedForm::Lagrange;  // the radio button that is checked
};

// The difference table of the Newton form and its show/hide toggle.
struct DifferenceTableScreen {
    bool button = false;         // Button4 "OK"
    Caption caption;             // Label5: the toggle's three lines
    Caption firstLine{messages::kShow};  // Label6: drawn over the caption's first line
    bool tableShown = false;     // StringGrid3
    MemoryGrid table{10, 10};

    // Every control of the table and its toggle hidden.
    void hide();
};

// The error estimate and the extended table of finite differences.
struct EstimateScreen {
    Caption heading;              // Label10 "Приближенная оценка …"
    bool underHeading = false;    // Label9, an empty label beneath the heading
    bool button = false;          // Button6 "Вычислить"
    Caption value{messages::kErrorAtStart};  // Label8 "e = …"
    Caption toggle;               // Label13: the extended table's toggle, three lines
    Caption toggleFirstLine{messages::kShow};  // Label11, under the toggle, never shown
    bool toggleButton = false;    // Button7 "OK"
    bool tableShown = false;      // StringGrid2
    MemoryGrid table{10, 10};

    // Every control of the estimate and the extended table hidden.
    void hide();
};

struct WorkbenchScreen {
    MenuScreen menu;

    bool countPanel = false;     // Panel1, the point-count panel
    std::string countText = "4";  // its edit Edit1, as typed or as the arrows set it

    bool formulaPicture = false;  // Image1, the chosen test function's formula
    Caption formulaCaption;       // Label3 "Интерполируемая функция:"

    bool nodeTableCaption = false;  // Label4 "Узлы интерполирования:"
    bool nodeTable = false;         // Panel2 with the node table
    NodeTablePlace nodeTablePlace;
    MemoryGrid nodes{5, 2};         // StringGrid1: row 0 abscissas, row 1 values, column i+1 = node i

    FormChoiceScreen forms;
    bool computeButton = false;     // Button3 "Вычислить"
    bool clearTableButton = false;  // Button5 "Очистить таблицу"

    Caption heading{messages::kPolynomialHeading};  // Label2, the polynomial's heading
    bool memoShown = false;          // Memo1
    std::vector<std::string> memo;   // its lines; none when it is empty
    // Counts every write into the memo: a text written again moves the memo
    // back to its start, as any write does.
    std::uint64_t memoWrites = 0;

    DifferenceTableScreen differenceTable;
    EstimateScreen estimate;

    std::string savePath;  // Label14 (never shown): the file chosen in the save dialog
};

}  // namespace tabulon
