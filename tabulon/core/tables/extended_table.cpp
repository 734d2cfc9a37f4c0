#include "core/tables/extended_table.h"

#include "core/tables/diff_tables.h"
#include "numtext/numtext.h"
#include "core/functions/test_functions.h"

#include <algorithm>
#include <string>

namespace tabulon {

namespace {

constexpr int kAddedPoints = 4;

// The four points next to the nodes, in extended precision (R1 as a double).
struct Neighbours {
    long double left2;   // x_0 - 2h
    long double left1;   // x_0 - h
    long double right2;  // x_{N-1} + 2h
    long double right1;  // x_{N-1} + h
};

struct Start {
    long double at;  // the first point of the extended grid
    int label;       // its row label; the node x_0 is always labelled 0
};

// The two terms of a neighbour cancel when their decimal texts read as the
// same double: the neighbour is then exactly 0.
bool cancelsInText(long double a, long double b)
{
    const auto asDouble = [](long double v) { return static_cast<double>(numtext::readExtended(numtext::generalText(v))); };
    return asDouble(a) == asDouble(b);
}

Neighbours neighboursOf(long double first, long double last, long double h)
{
    Neighbours p;
    p.left2 = cancelsInText(first, 2 * h) ? 0 : first - 2 * h;
    p.left1 = cancelsInText(first, h) ? 0 : first - h;
    p.right2 = cancelsInText(-last, 2 * h) ? 0 : last + 2 * h;
    p.right1 = cancelsInText(-last, h) ? 0 : static_cast<double>(last + h);
    return p;
}

// A point is the whole number k when its text has neither a comma nor an
// exponent and reads as k.
bool isWholeNumber(long double point, int k)
{
    const std::string text = numtext::generalText(point);
    if (text.find(',') != std::string::npos || text.find('E') != std::string::npos)
        return false;
    return numtext::readExtended(text) == k;
}

bool outsideRadicand(long double point) { return PromFrml(static_cast<double>(point)) < 0; }

Start startOf(int formulaIndex, const Neighbours& p, long double first, long double h)
{
    const Start twoEachSide{first - 2 * h, -2};
    const Start fourRight{first, 0};
    const Start fourLeft{first - 4 * h, -4};
    const auto leftIs = [&p](int k) { return isWholeNumber(p.left2, k) || isWholeNumber(p.left1, k); };
    const auto rightIs = [&p](int k) { return isWholeNumber(p.right2, k) || isWholeNumber(p.right1, k); };

    switch (formulaIndex) {
    case 1:  // not defined at 1; a hit on the right wins
        if (rightIs(1))
            return fourLeft;
        if (leftIs(1))
            return fourRight;
        return twoEachSide;
    case 2:  // not defined at 0 nor where the radicand is negative
        if (leftIs(0) || outsideRadicand(p.left2) || outsideRadicand(p.left1))
            return fourRight;
        if (rightIs(0) || outsideRadicand(p.right2) || outsideRadicand(p.right1))
            return fourLeft;
        return twoEachSide;
    case 3:  // defined for x > 0
        return leftIs(0) ? fourRight : twoEachSide;
    default:
        return twoEachSide;
    }
}

}  // namespace

void buildExtendedTable(WorkbenchState& state, TextGrid& grid)
{
    const int n = state.PointCount;
    const int points = n + kAddedPoints;
    const long double h = state.NewtonStep;
    const auto nodes = state.NodeX.begin();
    const auto [first, last] = std::minmax_element(nodes, nodes + n);

    sizeDiffGrid(grid, n + 3, n + 5, points, state.TrianglesWritten[1]);
    const Start start = startOf(state.FormulaIndex, neighboursOf(*first, *last, h), *first, h);
    writeDiffHeadings(grid, n, points, start.label);

    auto& table = state.ExtDiffTable;
    for (int k = 0; k < points; ++k)
        std::fill_n(table[k].begin(), n + 1, 0.0);
    long double point = start.at;
    for (int k = 0; k < points; ++k) {
        if (k > 0)
            point += h;  // the points accumulate the step
        const double x = static_cast<double>(point);
        table[k][0] = x;
        table[k][1] = testFunction(state.FormulaIndex, x);
    }
    for (int j = 2; j <= points; ++j)
        for (int i = 0; i <= points - j; ++i)
            table[i][j] = static_cast<double>(static_cast<long double>(table[i + 1][j - 1]) - table[i][j - 1]);

    writeDiffTriangle(grid, table, points);
}

}  // namespace tabulon
