// The contract of a TextGrid, run against the core's MemoryGrid and against
// that grid as a window shows it: the window and the command line agree
// only while a window grid shows every cell the core's grid holds, also
// after the grid has shrunk and grown.  The shown variants read the cells
// back from the window's grid, one of them after the window grid was also
// resized through QTableWidget's own (non-virtual) setColumnCount and
// setRowCount, which bypass StringGrid's functions of the same purpose.
#include "shown_grid.h"

#include "core/nodes/text_grid.h"

#include <qt/string_grid.h>

#include <gtest/gtest.h>

#include <memory>

using namespace tabulon;

namespace {

struct MemoryGridMaker {
    static std::unique_ptr<TextGrid> make(int cols, int rows) { return std::make_unique<MemoryGrid>(cols, rows); }
};

// A MemoryGrid shown in a window grid after every change, read from the window.
class ShownGrid : public TextGrid {
public:
    ShownGrid(int cols, int rows) : m_model(cols, rows) { show(); }
    std::string cell(int col, int row) const override { return m_grid.cell(col, row).toStdString(); }
    void setCell(int col, int row, std::string_view text) override
    {
        m_model.setCell(col, row, text);
        show();
    }
    int colCount() const override { return m_grid.colCount(); }
    void setColCount(int count) override
    {
        m_model.setColCount(count);
        show();
    }
    int rowCount() const override { return m_grid.rowCount(); }
    void setRowCount(int count) override
    {
        m_model.setRowCount(count);
        show();
    }
    int defaultColWidth() const override { return m_grid.defaultColWidth(); }
    void setDefaultColWidth(int pixels) override
    {
        m_model.setDefaultColWidth(pixels);
        show();
    }

protected:
    virtual void show() { shell::showGrid(&m_grid, m_model); }

    MemoryGrid m_model;
    platform::StringGrid m_grid;
};

// The same, the window grid first resized through the base class.
class BaseResizedShownGrid : public ShownGrid {
public:
    using ShownGrid::ShownGrid;

protected:
    void show() override
    {
        static_cast<QTableWidget&>(m_grid).setColumnCount(m_model.colCount());
        static_cast<QTableWidget&>(m_grid).setRowCount(m_model.rowCount());
        ShownGrid::show();
    }
};

template <typename Grid>
struct GridMaker {
    static std::unique_ptr<TextGrid> make(int cols, int rows) { return std::make_unique<Grid>(cols, rows); }
};

template <typename Maker>
class GridContract : public ::testing::Test {
protected:
    std::unique_ptr<TextGrid> grid = Maker::make(4, 2);
};

using Grids = ::testing::Types<MemoryGridMaker, GridMaker<ShownGrid>, GridMaker<BaseResizedShownGrid>>;
TYPED_TEST_SUITE(GridContract, Grids);

TYPED_TEST(GridContract, CellsInsideTheSizeReadBack)
{
    TextGrid& g = *this->grid;
    EXPECT_EQ(g.colCount(), 4);
    EXPECT_EQ(g.rowCount(), 2);
    EXPECT_EQ(g.cell(3, 1), "");
    g.setCell(3, 1, "1,5·(10^(-7))");
    g.setCell(0, 0, "   X");
    EXPECT_EQ(g.cell(3, 1), "1,5·(10^(-7))");
    EXPECT_EQ(g.cell(0, 0), "   X");
    g.setCell(-1, 0, "x");  // no such cell: nothing happens
    EXPECT_EQ(g.cell(-1, 0), "");
    g.setDefaultColWidth(88);
    EXPECT_EQ(g.defaultColWidth(), 88);
}

TYPED_TEST(GridContract, DroppedCellsComeBackWhenTheGridGrowsAgain)
{
    TextGrid& g = *this->grid;
    g.setCell(3, 0, "c");
    g.setCell(1, 1, "r");
    g.setCell(3, 1, "both");

    g.setColCount(2);
    g.setRowCount(1);
    EXPECT_EQ(g.colCount(), 2);
    EXPECT_EQ(g.rowCount(), 1);
    for (auto [col, row] : {std::pair{3, 0}, {1, 1}, {3, 1}})
        EXPECT_EQ(g.cell(col, row), "") << col << "," << row;

    g.setColCount(4);  // the columns are back, row 1 is still dropped
    EXPECT_EQ(g.cell(3, 0), "c");
    EXPECT_EQ(g.cell(3, 1), "");
    g.setRowCount(2);
    EXPECT_EQ(g.cell(1, 1), "r");
    EXPECT_EQ(g.cell(3, 1), "both");
}

TYPED_TEST(GridContract, CellsWrittenOutsideWaitForTheGridToGrow)
{
    TextGrid& g = *this->grid;
    g.setCell(6, 3, "kept");
    g.setCell(5, 0, "emptied");
    EXPECT_EQ(g.cell(6, 3), "");
    g.setCell(5, 0, "");  // an empty text written outside forgets the kept one

    g.setColCount(7);
    g.setRowCount(4);
    EXPECT_EQ(g.cell(6, 3), "kept");
    EXPECT_EQ(g.cell(5, 0), "");
}

TYPED_TEST(GridContract, CellsEmptiedBeforeAShrinkStayEmpty)
{
    // The workbench empties dropped node columns so that they do not come back.
    TextGrid& g = *this->grid;
    g.setCell(3, 0, "x");
    g.setCell(3, 0, "");
    g.setColCount(3);
    g.setCell(3, 0, "");
    g.setColCount(4);
    EXPECT_EQ(g.cell(3, 0), "");
}

}  // namespace
