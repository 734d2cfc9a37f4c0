// Generated node grids: equally spaced nodes and Chebyshev nodes on [a, b],
// written as the general number texts of their abscissas.
#pragma once

#include "core/nodes/node_table.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace tabulon {

enum class NodeSpacing { Uniform, Chebyshev };

// What the user typed: a, b, N, and the kind of nodes.
struct GridRequest {
    std::string from;
    std::string to;
    std::string count;
    NodeSpacing spacing = NodeSpacing::Uniform;
};

enum class GridField { From, To, Count };

// The nodes, or the message and the field it is about.
struct GridGeneration {
    std::optional<NodeTable> table;  // abscissas only
    std::string message;
    GridField field = GridField::From;
    long double from = 0;  // the interval of the nodes made
    long double to = 0;
    NodeSpacing spacing = NodeSpacing::Uniform;
};

// Reads a and b as numbers (decimal comma or point) and N as an integer
// 2..50, and refuses a >= b; the texts are the general number texts of the
// nodes in increasing order.  An interval so short that two neighbouring
// texts read as the same number, or so long that its nodes are not finite,
// is refused too: Compute could not take such a table.
GridGeneration generateGrid(const GridRequest& request);

// The same for a, b and N already read (a < b, b − a finite, N in 2..50).
GridGeneration generateGrid(long double a, long double b, int n, NodeSpacing spacing);

// Remembers in the state the grid just written into the node table.
void noteGridWritten(WorkbenchState& state, const GridGeneration& grid);

// The interval of the last generated grid while the node table holds exactly
// the abscissa texts it wrote (nothing once any of them changed).
std::optional<std::pair<double, double>> heldGridInterval(const WorkbenchState& state, const TextGrid& nodes);

// The last generated grid's interval and kind with n nodes.
GridGeneration heldGridWithCount(const WorkbenchState& state, int n);

// The kind of the grid the node table holds, under the same condition.
std::optional<NodeSpacing> heldGridSpacing(const WorkbenchState& state, const TextGrid& nodes);

// a + i·(b − a)/(N − 1), i = 0..N−1, in extended precision; the last node is b.
std::vector<long double> uniformNodes(long double a, long double b, int n);

// The zeros of the Chebyshev polynomial T_N moved to [a, b], in increasing
// order: (a + b)/2 + (b − a)/2 · sin((2i − N + 1)π/(2N)), i = 0..N−1.  The
// sine of the symmetric angle (cos((2k+1)π/(2N)) read from the middle) makes
// the nodes exactly symmetric about the middle and the middle node of an
// odd N exactly (a + b)/2.
std::vector<long double> chebyshevNodes(long double a, long double b, int n);

}  // namespace tabulon
