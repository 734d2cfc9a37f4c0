// A whole Compute through the real main window (offscreen): the click on
// "Вычислить" with the checks, the form, the memo and the tables shown.
#include "windows.h"

#include "core/nodes/node_table.h"

#include <qt/string_grid.h>
#include <qt/testing/gui_driver.h>
#include <qt/up_down_edit.h>

#include <QAction>
#include <QLabel>
#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace {

using tabulon::NodeTable;
using tabulon::shell::TForm1;
using tabulon::shell::Windows;

// The table task with N nodes given in one step: x_i and y_i from the given
// functions.
void typeTable(Windows& w, int n, const std::function<QString(int)>& x, const std::function<QString(int)>& y)
{
    w.Form1.controlsForTests().N9->trigger();
    NodeTable table{{}, std::vector<std::string>{}};
    for (int i = 0; i < n; ++i) {
        table.abscissas.push_back(x(i).toStdString());
        table.values->push_back(y(i).toStdString());
    }
    w.Form1.workbench().applyNodeTable(table);
}

void computeLoop(benchmark::State& loop, TForm1::Controls& f)
{
    for (auto _ : loop) {
        f.Button3->click();
        QApplication::processEvents();
    }
    if (f.Memo1->toPlainText().isEmpty())
        loop.SkipWithError("no polynomial in the memo");
}

// x^3 - 2x on the nodes 1..8, in powers of x: nine exact 8 x 8 determinants.
void BM_WindowComputePowersN8(benchmark::State& loop)
{
    Windows w;
    w.Form1.show();
    typeTable(w, 8, [](int i) { return QString::number(i + 1); },
              [](int i) { const int x = i + 1; return QString::number(x * x * x - 2 * x); });
    TForm1::Controls& f = w.Form1.controlsForTests();
    f.RadioButton2->click();
    computeLoop(loop, f);
}
BENCHMARK(BM_WindowComputePowersN8)->Unit(benchmark::kMillisecond);

// Test function 5 is not needed: a typed table of 50 nodes with long values.
void BM_WindowComputeLagrangeN50(benchmark::State& loop)
{
    Windows w;
    w.Form1.show();
    typeTable(w, 50, [](int i) { return QString::number(i - 25) + ",5"; },
              [](int i) { return QString::number(1.0 / (1.0 + i), 'g', 15).replace('.', ','); });
    TForm1::Controls& f = w.Form1.controlsForTests();
    f.RadioButton1->click();
    computeLoop(loop, f);
}
BENCHMARK(BM_WindowComputeLagrangeN50)->Unit(benchmark::kMillisecond);

// The Newton form at N = 50 with its difference table shown.
void BM_WindowComputeNewtonN50TableShown(benchmark::State& loop)
{
    Windows w;
    w.Form1.show();
    typeTable(w, 50, [](int i) { return QString::number(i) + ",5"; },
              [](int i) { return QString::number(1.0 / (3.0 + i), 'g', 15).replace('.', ','); });
    TForm1::Controls& f = w.Form1.controlsForTests();
    f.RadioButton3->click();
    f.Button3->click();
    f.Button4->click();  // show the difference table; later Computes keep it shown
    computeLoop(loop, f);
}
BENCHMARK(BM_WindowComputeNewtonN50TableShown)->Unit(benchmark::kMillisecond);

// Test function 5 on 14 equally spaced nodes, Newton form: the extended
// table is built by the Compute; the estimate is pressed after it.
void BM_WindowComputeNewtonN14WithEstimate(benchmark::State& loop)
{
    Windows w;
    TForm1::Controls& f = w.Form1.controlsForTests();
    w.Form1.show();
    {
        platform::testing::ModalWatcher chooserOk;  // the chooser opens with test function 1
        w.Form13.Edit1->setText("5");
        f.N7->trigger();
    }
    NodeTable table;
    for (int i = 0; i < 14; ++i)
        table.abscissas.push_back(QString::number(-1.0 + i / 6.5, 'g', 15).replace('.', ',').toStdString());
    w.Form1.workbench().applyNodeTable(table);
    f.RadioButton3->click();
    for (auto _ : loop) {
        f.Button3->click();
        f.Button6->click();
        QApplication::processEvents();
    }
    if (!f.Label8->isVisibleTo(&w.Form1) || !f.Label8->text().startsWith("e = ") || f.Label8->text().size() < 5)
        loop.SkipWithError("the estimate was not shown");
}
BENCHMARK(BM_WindowComputeNewtonN14WithEstimate)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    QApplication::setApplicationName("Tabulon");
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
