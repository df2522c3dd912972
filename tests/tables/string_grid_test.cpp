#include "tables/string_grid.h"

#include <gtest/gtest.h>

using vantrel::StringGrid;

TEST(StringGrid, ShrinkingDropsCellsAndGrowingStartsEmpty) {
    StringGrid grid("SeriesGridExp", 13, 40, 1, 3, 60, 18);
    for (int r = 0; r < 40; ++r) grid.setCell(1, r, QString::number(r));
    grid.setRowCount(18);
    grid.setRowCount(25);
    EXPECT_EQ(grid.cell(1, 17), "17");
    for (int r = 18; r < 25; ++r) EXPECT_TRUE(grid.cell(1, r).isEmpty()) << r;
}

TEST(StringGrid, ColumnSearchIgnoresLetterCase) {
    StringGrid grid("SeriesGridExp", 3, 5, 1, 3, 60, 18);
    grid.setCell(0, 4, "Player");
    EXPECT_EQ(grid.findInColumn(0, "PLAYER"), 4);
    EXPECT_FALSE(grid.findInColumn(0, "other").has_value());
}

TEST(StringGrid, WritesOutsideTheBoundsAreRefused) {
    StringGrid grid("AlliesGrid", 12, 16, 0, 1, 50, 16);
    EXPECT_THROW(grid.setCell(12, 0, "x"), std::out_of_range);
    EXPECT_THROW(grid.setCell(0, 16, "x"), std::out_of_range);
}
