// Generated node grids: their texts and their refusals.
#include "core/nodes/node_grid.h"
#include "core/nodes/node_table_texts.h"

#include <numtext/numtext.h>

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using namespace tabulon;

namespace {

using Texts = std::vector<std::string>;

// Runs generateGrid and returns its abscissa texts. When no table is produced, it records a
// failure with the refusal message and returns an empty list, so later comparisons fail instead of
// dereferencing an empty table.
Texts texts(const GridRequest& request)
{
    const GridGeneration generation = generateGrid(request);
    EXPECT_TRUE(generation.table) << generation.message;
    return generation.table ? generation.table->abscissas : Texts{};
}

// Node texts use a comma separator with no exponent, as in "1E3" becoming "1000"; the inputs may
// use "." or "," and may carry surrounding spaces.
TEST(GenerateGrid, UniformNodesAreGeneralTextsEndingAtB)
{
    EXPECT_EQ(texts({"0", "1", "11", NodeSpacing::Uniform}),
              (Texts{"0", "0,1", "0,2", "0,3", "0,4", "0,5", "0,6", "0,7", "0,8", "0,9", "1"}));
    EXPECT_EQ(texts({"-1.5", "1E3", "2", NodeSpacing::Uniform}), (Texts{"-1,5", "1000"}));
    EXPECT_EQ(texts({" 0,1", "0,7 ", "7", NodeSpacing::Uniform}), (Texts{"0,1", "0,2", "0,3", "0,4", "0,5", "0,6", "0,7"}));

    // The last node is b itself, not a + (N − 1)·h.
    int rounded = 0;
    // For counts 3 to 50 on [0,1; n+0,7], the last node must equal b exactly. rounded counts the
    // cases where a + (n-1)·h misses b, so the check is shown not to be vacuous.
    for (int n = 3; n <= 50; ++n) {
        const long double a = 0.1L;
        const long double b = 0.7L + n;
        const auto nodes = uniformNodes(a, b, n);
        ASSERT_EQ(nodes.size(), static_cast<std::size_t>(n));
        EXPECT_EQ(nodes.front(), a);
        EXPECT_EQ(nodes.back(), b);
        rounded += a + (n - 1) * ((b - a) / (n - 1)) != b;
    }
    EXPECT_GT(rounded, 0) << "no count where the step alone misses b";
}

TEST(GenerateGrid, ChebyshevNodesIncreaseAndAreSymmetric)
{
    const Texts eleven = texts({"-1", "1", "11", NodeSpacing::Chebyshev});
    ASSERT_EQ(eleven.size(), 11u);
    EXPECT_EQ(eleven.front(), numtext::generalText(-std::cos(std::numbers::pi_v<long double> / 22)));
    EXPECT_EQ(eleven.front(), "-0,989821441880933");
    EXPECT_EQ(eleven[5], "0");  // cos(π/2) written as 6,1E-17 would be no help to anyone
    // For the first five indices, node i must be the negation of node 10-i, and every node must be
    // larger than the one before when read back.
    for (std::size_t i = 0; i < 11; ++i) {
        EXPECT_EQ(eleven[i], i < 5 ? "-" + eleven[10 - i] : eleven[i]) << i;
        if (i > 0) {
            EXPECT_LT(numtext::readExtended(eleven[i - 1]), numtext::readExtended(eleven[i]));
        }
    }
    // Moved to [2; 5]: the middle of the interval, the ends never reached.
    const Texts three = texts({"2", "5", "3", NodeSpacing::Chebyshev});
    // Three Chebyshev nodes on [2; 5] are 3,5 ± 1,5·cos(π/6) and 3,5, so the middle node is 3,5
    // and the first is 3,5 − 1,5·√3/2.
    EXPECT_EQ(three[1], "3,5");
    EXPECT_EQ(three.front(), numtext::generalText(3.5L - 1.5L * std::sqrt(3.0L) / 2));
}

TEST(GenerateGrid, RefusesWhatCannotBeATable)
{
    struct Case {
        GridRequest request;
        const char* message;
        GridField field;
    };
    // Each refusal names the field to focus. Equal or reversed ends go to From, as do the span
    // -1E4932 to 1E4932 (too long) and a 50-node Chebyshev grid on a span of 1E-14 (too short).
    const Case cases[] = {
        {{"abc", "1", "5"}, nodetexts::kFromNotNumber, GridField::From},
        {{"", "1", "5"}, nodetexts::kFromNotNumber, GridField::From},
        {{"0", "1,2.3", "5"}, nodetexts::kToNotNumber, GridField::To},
        {{"0", "1", "2,5"}, nodetexts::kCountNotInteger, GridField::Count},
        {{"0", "1", "1"}, nodetexts::kCountOutOfRange, GridField::Count},
        {{"0", "1", "51"}, nodetexts::kCountOutOfRange, GridField::Count},
        {{"1", "1", "5"}, nodetexts::kIntervalOrder, GridField::From},
        {{"2", "1", "5"}, nodetexts::kIntervalOrder, GridField::From},
        {{"-1E4932", "1E4932", "5"}, nodetexts::kIntervalTooLong, GridField::From},
        {{"1", "1,00000000000001", "50", NodeSpacing::Chebyshev}, nodetexts::kIntervalTooShort, GridField::From},
    };
    for (const Case& c : cases) {
        const GridGeneration generation = generateGrid(c.request);
        // The request texts are printed with each failure so the failing case can be identified.
        EXPECT_FALSE(generation.table) << c.request.from << " " << c.request.to << " " << c.request.count;
        EXPECT_EQ(generation.message, c.message) << c.request.from << " " << c.request.to;
        EXPECT_EQ(generation.field, c.field) << c.message;
    }
}

}  // namespace
