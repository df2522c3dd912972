/*
 * Checks the operations that clear, shrink, measure and rearrange a StringGrid in place. The
 * tables are built with a number of title rows on top, which clearing and deleting must leave
 * alone, while measuring and column exchange include them. A column of width 0 counts as hidden:
 * its texts take part in clearing and row moves, but the sizing functions must not give it a
 * width. Widths are computed with a fixed number of pixels per character, so the expected values
 * can be worked out by hand.
 */
#include "tables/grid_operations.h"

#include <gtest/gtest.h>

using namespace vantrel;

namespace {

// Each cell holds its own "column:row", so a text that was moved or lost can be told from its
// neighbours. Rows 0 to 2 are titles.
StringGrid SeriesTable() {
    StringGrid grid("SeriesGridExp", 5, 6, 1, 3, 60, 18);
    for (int c = 0; c < 5; ++c)
        for (int r = 0; r < 6; ++r) grid.setCell(c, r, QString("%1:%2").arg(c).arg(r));
    return grid;
}

// A catalogue table whose column 21 (the path) is hidden, one row per replay.
StringGrid Catalogue(int replays) {
    StringGrid grid("sg_AllReplays", 22, replays + 1, 0, 1, 50, 17);
    grid.setColumnWidth(21, 0);
    for (int r = 1; r <= replays; ++r) {
        grid.setCell(9, r, QString::number(r * 100));
        grid.setCell(21, r, QString("/replays/%1.wotreplay").arg(r));
    }
    return grid;
}

// The fixed column 0 is emptied below the titles too. The listener is set after the table is
// filled, so the single notification counted belongs to the clearing as a whole, not to each cell.
TEST(ClearGridData, EmptiesNamesAndDataButKeepsTitleRows) {
    StringGrid grid = SeriesTable();
    int notifications = 0;
    grid.setChangeListener([&] { ++notifications; });
    ClearGridData(grid);
    EXPECT_EQ(notifications, 1);
    EXPECT_EQ(grid.columnCount(), 5);
    EXPECT_EQ(grid.rowCount(), 6);
    for (int c = 0; c < 5; ++c) {
        for (int r = 0; r < 3; ++r) EXPECT_EQ(grid.cell(c, r), QString("%1:%2").arg(c).arg(r));
        for (int r = 3; r < 6; ++r) EXPECT_TRUE(grid.cell(c, r).isEmpty()) << c << "," << r;
    }
}

// Column 21 has width 0, and a path left behind there would not be seen on screen.
TEST(ClearGridData, EmptiesHiddenColumnsToo) {
    StringGrid grid = Catalogue(3);
    ClearGridData(grid);
    for (int r = 1; r <= 3; ++r) {
        EXPECT_TRUE(grid.cell(9, r).isEmpty());
        EXPECT_TRUE(grid.cell(21, r).isEmpty());
    }
}

TEST(DeleteGridRow, MovesTheRowsBelowUpWithTheirPaths) {
    StringGrid grid = Catalogue(4);
    DeleteGridRow(grid, 2);
    ASSERT_EQ(grid.rowCount(), 4);
    // Replay numbers left after row 2 goes: old rows 3 and 4 are now rows 2 and 3, each with its
    // figure and path.
    const int kept[] = {1, 3, 4};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(grid.cell(9, i + 1), QString::number(kept[i] * 100));
        EXPECT_EQ(grid.cell(21, i + 1), QString("/replays/%1.wotreplay").arg(kept[i]));
    }
    DeleteGridRow(grid, 3);  // the last row
    EXPECT_EQ(grid.rowCount(), 3);
    EXPECT_EQ(grid.cell(21, 2), "/replays/3.wotreplay");
    // With three rows left the valid data rows are 1 and 2, so both calls are ignored without an
    // error.
    DeleteGridRow(grid, 0);  // a title row stays
    DeleteGridRow(grid, 3);  // outside the table
    EXPECT_EQ(grid.rowCount(), 3);
}

// The width is the longest stored text plus 1 plus 7: 16 characters give 120, 20 give 148, and an
// empty column gives 8.
TEST(GridColumnWidth, MeasuresWholeStoredTextsTitlesIncluded) {
    StringGrid grid("SeriesGridExp", 4, 5, 1, 3, 60, 18);
    grid.setMeasurer(std::make_shared<FixedTextMeasurer>(7));
    grid.setCell(2, 0, "21.11.2019;14:35");  // 16 characters
    grid.setCell(2, 3, "1234;+1;true");      // 12: the visible value alone would be 4
    EXPECT_EQ(GridColumnWidth(grid, 2), 16 * 7 + 1 + 7);
    grid.setCell(2, 4, "12345678901234567890");
    EXPECT_EQ(GridColumnWidth(grid, 2), 20 * 7 + 1 + 7);
    EXPECT_EQ(GridColumnWidth(grid, 3), 0 + 1 + 7);
    EXPECT_EQ(grid.columnWidth(2), 60);  // measuring sets nothing
}

// Here the margin is 10 instead of 7: nine characters need 74, "100" needs 32 and an empty column
// shrinks from 300 to 11.
TEST(AutoSizeGridColumns, SizesShownColumnsToTheirWidestText) {
    StringGrid grid = Catalogue(2);
    grid.setMeasurer(std::make_shared<FixedTextMeasurer>(7));
    grid.setCell(1, 0, "Карта");
    grid.setCell(1, 2, "Малиновка");
    grid.setColumnWidth(2, 300);
    AutoSizeGridColumns(grid);
    EXPECT_EQ(grid.columnWidth(1), 9 * 7 + 1 + 10);
    EXPECT_EQ(grid.columnWidth(9), 3 * 7 + 1 + 10);
    EXPECT_EQ(grid.columnWidth(2), 0 + 1 + 10);  // narrowed as well
    EXPECT_EQ(grid.columnWidth(21), 0);          // the hidden path stays hidden
}

TEST(FitColumnsToRow, WidensNarrowColumnsOnly) {
    StringGrid grid = Catalogue(2);
    grid.setMeasurer(std::make_shared<FixedTextMeasurer>(7));
    grid.setCell(0, 1, "2019.11.21 14:05:09");  // 19 characters: 144 needed
    grid.setCell(1, 1, "Прохоровка");           // 10: 81 needed
    grid.setColumnWidth(1, 200);
    // These 36 characters would need 263, but only the row passed in is measured, so column 0 ends
    // at 144.
    grid.setCell(0, 2, "much much longer text in another row");
    FitColumnsToRow(grid, 1);
    EXPECT_EQ(grid.columnWidth(0), 19 * 7 + 1 + 10);
    EXPECT_EQ(grid.columnWidth(1), 200);
    EXPECT_EQ(grid.columnWidth(9), 50);  // "100" needs 32
    EXPECT_EQ(grid.columnWidth(21), 0);  // a long path does not show the column
}

// Title rows are exchanged with the data, while a width belongs to the position and stays where it
// is.
TEST(SwapGridColumns, ExchangesTextsOfAllRowsButNotWidths) {
    StringGrid grid = SeriesTable();
    grid.setColumnWidth(1, 33);
    grid.setColumnWidth(3, 77);
    SwapGridColumns(grid, 1, 3);
    for (int r = 0; r < 6; ++r) {
        EXPECT_EQ(grid.cell(1, r), QString("3:%1").arg(r));
        EXPECT_EQ(grid.cell(3, r), QString("1:%1").arg(r));
        EXPECT_EQ(grid.cell(2, r), QString("2:%1").arg(r));
    }
    EXPECT_EQ(grid.columnWidth(1), 33);
    EXPECT_EQ(grid.columnWidth(3), 77);
}

TEST(SwapGridColumns, TwoExchangesRotateThreeColumns) {
    // A series of one replay: battle 2, total 3, average 4; exchanging 2 with 3
    // and then 3 with 4 gives total, average, battle.
    StringGrid grid("SeriesGridExp", 5, 4, 1, 3, 60, 18);
    grid.setCell(2, 3, "battle");
    grid.setCell(3, 3, "total");
    grid.setCell(4, 3, "average");
    SwapGridColumns(grid, 2, 3);
    // The first exchange left total, battle, average; this one relies on battle now being in
    // column 3.
    SwapGridColumns(grid, 3, 4);
    EXPECT_EQ(grid.rowTexts(3), (QStringList{"", "", "total", "average", "battle"}));
}

}  // namespace
