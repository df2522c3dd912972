/*
 * Exercises StringGrid through its public interface: cell storage, resizing, searching, scroll
 * position, geometry, moving rows and change notifications. Each test builds its own grid, so no
 * state passes from one to the next. The constructor takes a name, the column and row counts, the
 * title column and row counts, and the default column width and row height. Cells are addressed
 * column first, then row, counted from 0 with the title rows and columns included.
 */
#include "tables/string_grid.h"

#include <gtest/gtest.h>

#include <stdexcept>

using vantrel::StringGrid;

TEST(StringGrid, ShrinkingDropsCellsAndGrowingStartsEmpty) {
    StringGrid grid("SeriesGridExp", 13, 40, 1, 3, 60, 18);
    for (int r = 0; r < 40; ++r) grid.setCell(1, r, QString::number(r));
    // Rows 0 to 17 survive, so row 17 still reads "17". Rows 18 to 24 held their numbers before
    // the shrink and must come back empty, not with the old texts.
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

TEST(StringGrid, ScrollPositionNeverEntersTheTitles) {
    // Shrinking to the title rows and growing again once left the top row in the
    // titles, and the first data row was then drawn two bands too low.
    StringGrid grid("SeriesGridExp", 13, 18, 1, 3, 60, 18);
    // One row is fewer than the three title rows, and one column is just the title column, so
    // there is no data cell left to scroll to until the grid grows again.
    grid.setRowCount(1);
    grid.setColumnCount(1);
    grid.setRowCount(18);
    grid.setColumnCount(13);
    EXPECT_EQ(grid.topRow(), 3);
    EXPECT_EQ(grid.leftColumn(), 1);
    // A line of one pixel follows each row and column: the left edge is 60 + 1 = 61 and the top is
    // 3 * (18 + 1) = 57. The right and bottom edges add the cell size of 60 by 18.
    EXPECT_EQ(grid.cellRect(1, 3), (vantrel::CellRect{61, 57, 121, 75}));
    EXPECT_EQ(grid.cellAt(65, 60), (vantrel::GridCell{1, 3}));
}

TEST(StringGrid, RowsAndColumnsAreReadWholeAndOutsideReadsAreRefused) {
    StringGrid grid("sg_AllReplays", 3, 3, 0, 1, 50, 17);
    grid.assignRow(1, {"a", "b", "c"});
    grid.assignRow(2, {"x"});  // an assignment replaces every text of the row
    grid.assignRow(1, {"a", "b"});
    EXPECT_EQ(grid.rowTexts(1), (QStringList{"a", "b", ""}));
    EXPECT_EQ(grid.rowTexts(2), (QStringList{"x", "", ""}));
    EXPECT_EQ(grid.columnTexts(0), (QStringList{"", "a", "x"}));
    // A search in a column that does not exist finds nothing, while reading a whole row or column
    // outside the grid throws.
    EXPECT_FALSE(grid.findInColumn(7, "a").has_value());
    EXPECT_FALSE(grid.findInColumn(-1, "a").has_value());
    EXPECT_THROW(grid.rowTexts(3), std::out_of_range);
    EXPECT_THROW(grid.columnTexts(3), std::out_of_range);

    StringGrid narrow("empty", 0, 2, 0, 0, 50, 17);
    EXPECT_TRUE(narrow.rowTexts(1).isEmpty());  // a row of no columns is still a row
}

TEST(StringGrid, HiddenColumnsTakeNoRoom) {
    StringGrid grid("AlliesGrid", 12, 16, 0, 1, 50, 16);
    grid.setColumnWidth(1, 0);
    // Column 0 takes 50 pixels and its line one, so column 2 starts at 51. The hidden column 1
    // adds neither a width nor a line of its own.
    EXPECT_EQ(grid.cellRect(2, 1), (vantrel::CellRect{51, 17, 101, 33}));
    EXPECT_EQ(grid.cellAt(55, 20), (vantrel::GridCell{2, 1}));
    EXPECT_EQ(grid.cellAt(49, 20), (vantrel::GridCell{0, 1}));
}

TEST(StringGrid, ReorderAndRemoveMoveWholeRowsWithOneNotification) {
    StringGrid grid("sg_AllReplays", 22, 5, 0, 1, 50, 17);
    for (int r = 1; r < 5; ++r) {
        grid.setCell(0, r, QString::number(r));
        grid.setCell(21, r, QString("path%1").arg(r));
    }
    int notifications = 0;
    grid.setChangeListener([&] { ++notifications; });
    // The list names the old rows in their new order: row 1 receives old row 3, row 2 old row 1,
    // and so on.
    grid.reorderRows(1, {3, 1, 4, 2});
    EXPECT_EQ(notifications, 1);
    const int order[] = {3, 1, 4, 2};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(grid.cell(0, i + 1), QString::number(order[i]));
        EXPECT_EQ(grid.cell(21, i + 1), QString("path%1").arg(order[i]));
    }
    // The list must name each moved row exactly once. Row 1 appears twice here, and in the next
    // call four rows starting at row 2 would reach row 5 of a grid that ends at row 4.
    EXPECT_THROW(grid.reorderRows(1, {1, 1, 2, 3}), std::invalid_argument);
    EXPECT_THROW(grid.reorderRows(2, {2, 3, 4, 5}), std::out_of_range);
    EXPECT_EQ(grid.cell(0, 1), "3");  // a refused order moves nothing

    // Row 1 holds old row 3 by now. Removing it moves old row 1 up, hence "path1" below.
    grid.removeRow(1);
    EXPECT_EQ(grid.rowCount(), 4);
    EXPECT_EQ(grid.cell(21, 1), "path1");
    EXPECT_EQ(grid.columnCount(), 22);
}

TEST(StringGrid, BatchesNotifyOnceAtTheEnd) {
    StringGrid grid("SeriesGridExp", 3, 5, 1, 3, 60, 18);
    int notifications = 0;
    grid.setChangeListener([&] { ++notifications; });
    {
        StringGrid::Batch outer(grid);
        grid.setCell(1, 3, "a");
        {
            StringGrid::Batch inner(grid);
            grid.setCell(1, 4, "b");
        }
        // Closing the inner batch reports nothing, because the outer one is still open. Both
        // writes are reported together when the outer one ends.
        EXPECT_EQ(notifications, 0);
    }
    EXPECT_EQ(notifications, 1);
    grid.setCell(1, 3, "c");
    EXPECT_EQ(notifications, 2);
}

TEST(StringGrid, OnlyFilledCellsAreStoredAndAnEmptyTextClearsOne) {
    StringGrid grid("SeriesGridExp", 2004, 30003, 1, 3, 60, 18);
    grid.setCell(1500, 20000, "b");
    // Filled out of column order on purpose of the check below: filledCells gives the cells by
    // rising column, 7 before 2003.
    grid.setCell(7, 20000, "a");
    grid.setCell(2003, 20000, "c");
    grid.setCell(1500, 20000, QString());
    const auto cells = grid.filledCells(20000);
    ASSERT_EQ(cells.size(), 2u);
    EXPECT_EQ(cells[0].column, 7);
    EXPECT_EQ(cells[0].text, "a");
    EXPECT_EQ(cells[1].column, 2003);
    EXPECT_TRUE(grid.cell(1500, 20000).isEmpty());
    EXPECT_TRUE(grid.filledCells(20001).empty());
    EXPECT_THROW(grid.filledCells(30003), std::out_of_range);

    grid.setColumnCount(1000);  // the cell beyond the new bounds goes
    ASSERT_EQ(grid.filledCells(20000).size(), 1u);
    grid.setColumnCount(2004);
    EXPECT_TRUE(grid.cell(2003, 20000).isEmpty());
}

TEST(StringGrid, ACellCopiedFromItsOwnRowSurvivesTheRowGrowing) {
    // Writing a row's cell into a new column of the same row may move the
    // row's cells; the text handed in must not be read from the moved place.
    StringGrid grid("SeriesGridExp", 40, 4, 1, 3, 60, 18);
    for (int c = 10; c <= 30; ++c) grid.setCell(c, 3, QString("t%1").arg(c));
    // These columns come before the filled ones and column 35 comes after them, so the row grows
    // at both ends while its own column 20 is the source.
    for (int c = 0; c < 10; ++c) grid.setCell(c, 3, grid.cell(20, 3));
    grid.setCell(35, 3, grid.cell(20, 3));
    for (int c : {0, 9, 20, 35}) EXPECT_EQ(grid.cell(c, 3), "t20") << c;
    EXPECT_EQ(grid.cell(19, 3), "t19");
}
