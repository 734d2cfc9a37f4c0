// The shared state of the workbench: everything one command leaves for the
// next.  Owned by the main window (or by the command-line driver); the core
// routines read and write it.  Names follow the workbench's own vocabulary.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace tabulon {

inline constexpr int kMaxIndex = 60;           // arrays hold entries 0..60
inline constexpr int kArraySize = kMaxIndex + 1;
inline constexpr int kMinPoints = 2;
inline constexpr int kMaxPoints = 50;
inline constexpr int kMaxPowersPoints = 8;     // the form in powers of x is offered up to this count
inline constexpr int kMaxEstimatePoints = 14;  // the error estimate is offered up to this count

using ExtendedArray = std::array<long double, kArraySize>;
using DoubleArray = std::array<double, kArraySize>;
using DoubleTable = std::array<DoubleArray, kArraySize>;  // [row][column]

struct WorkbenchState {
    int PointCount = 0;               // N, 2..50 after a valid count
    int PointCountConfirmations = 0;  // OK presses on the count panel since the last reset
    bool FunctionTask = false;
    bool TableTask = false;
    int FormulaIndex = 0;             // test function 1..5, 0 = none
    bool LagrangeMode = true;
    bool PowersMode = false;
    bool NewtonMode = false;

    ExtendedArray NodeX{};                    // abscissas of the last Compute
    std::array<ExtendedArray, 5> FormulaY{};  // FormulaY[k-1] = values of test function k

    DoubleArray CoefNum{};  // Lagrange and Newton coefficients
    DoubleArray CoefDen{};
    DoubleArray LagrangeX{};
    DoubleArray LagrangeY{};
    std::array<double, kMaxIndex> PowNum{};  // index = power of x
    std::array<double, kMaxIndex> PowDen{};

    DoubleTable DiffTable{};     // row i: x_i, y_i, then the differences from node i
    DoubleTable ExtDiffTable{};  // extended table of finite differences
    bool NonUniformGrid = false;
    long double NewtonStep = 0;
    std::array<std::string, kArraySize> NodeText{};

    // The memo shows the polynomial that a Compute built from the node data
    // and the form as they are now.  Set when a Compute builds a polynomial
    // (a memo text that is empty or holds INF or NAN is none);
    // cleared when a Compute starts and by every command that empties the
    // memo or changes the node data, the node count, the task or the form.
    // Whatever works on "the polynomial on the screen" (the value at a point)
    // asks this first: the coefficient arrays outlive the polynomial shown.
    bool PolynomialShown = false;

    // The last grid generated into the node table: its interval, its kind and
    // the abscissa texts it wrote.  While the table holds exactly these texts,
    // the plot is about [GridFrom; GridTo] (Chebyshev nodes lie inside it).
    long double GridFrom = 0;
    long double GridTo = 0;
    bool GridChebyshev = false;
    std::vector<std::string> GridAbscissas;

    // The formula f(x) whose values were last written into the node table,
    // with the texts of both rows as written.  While the table task's table
    // holds exactly these texts, f is this formula (the plot draws it).
    std::string TypedFormula;
    std::vector<std::string> TypedFormulaAbscissas;
    std::vector<std::string> TypedFormulaValues;

    std::array<int, 2> DiffTableClicks{};  // [0] difference table, [1] extended table; odd = shown
    // The points of the largest triangle whose cells the grid of [0] the
    // difference table, [1] the extended table may still hold.
    std::array<int, 2> TrianglesWritten{};
    int ComputeCount = 0;
    long double ErrorEstimate = 0;

    // At most one form is selected (none after "по степеням х" was hidden
    // while selected); Compute's dispatch and the value at a point rely on it.
    int selectedForms() const { return int(LagrangeMode) + int(PowersMode) + int(NewtonMode); }

    // A test function is chosen (the function task after the chooser's OK):
    // its values, not the table's, are the node values.
    bool testFunctionChosen() const { return FormulaIndex >= 1 && FormulaIndex <= 5; }

    ExtendedArray& valuesOf(int formulaIndex) { return FormulaY.at(formulaIndex - 1); }
    const ExtendedArray& valuesOf(int formulaIndex) const { return FormulaY.at(formulaIndex - 1); }
};

}  // namespace tabulon
