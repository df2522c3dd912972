/*
 * Checks how a cell with a mark is painted, using a canvas that records fills and text writes
 * instead of drawing. The alive flag chooses the background and the mark the text colour, and the
 * cell's place follows from column widths, row heights and scrolling.
 */
#include "recording_canvas.h"
#include "tables/cell_encoding.h"
#include "tables/marked_cell.h"

#include <gtest/gtest.h>

using namespace vantrel;

namespace {

TEST(DrawMarkedCell, PaintsTheMarkColourOnTheAliveColour) {
    const Rgb untouched{1, 2, 3};  // RecordingCanvas's starting colour
    const struct {
        const char* text;
        Rgb colour, background;
    } cases[] = {
        {"1234;+1;true", {0, 128, 0}, {216, 255, 216}},
        {"1234;-1;false", {255, 0, 0}, {255, 216, 216}},
        {"error;0;true", {0, 0, 0}, {216, 255, 216}},
        {"350 / 120;0;TRUE", {0, 0, 0}, {216, 255, 216}},
        {"7;2;false", untouched, {255, 216, 216}},
        {"7;x;false", untouched, {255, 216, 216}},
        // No flag known: the table's own white, neither survived nor destroyed.
        {"15;+1;", {0, 128, 0}, {255, 255, 255}},
        {"15;-1;maybe", {255, 0, 0}, {255, 255, 255}},
    };
    // Marks 1, -1 and 0 give green, red and black. For any other mark here the colour already set
    // on the canvas stays, which is why the starting colour is a distinctive one.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        StringGrid grid("SeriesGridExp", 13, 18, 1, 3, 60, 18);
        grid.setCell(2, 3, c.text);
        RecordingCanvas canvas;
        DrawMarkedCell(grid, canvas, 2, 3, ReadCellAlive(c.text), TryReadCellMark(c.text));
        // Column 2 starts after two columns of 60 and their lines; row 3 after three rows of 18 + 1.
        const CellRect rect{122, 57, 182, 75};
        ASSERT_EQ(canvas.fills.size(), 1u);
        EXPECT_EQ(canvas.fills[0], (RecordingCanvas::Fill{rect, c.background}));
        ASSERT_EQ(canvas.writes.size(), 1u);
        // The text starts 5 to the right of the cell's edge, and the stored text is written whole,
        // with mark and flag.
        EXPECT_EQ(canvas.writes[0], (RecordingCanvas::Write{127, 57, c.text, c.colour}));
    }
}

TEST(DrawMarkedCell, FollowsTheScrolledPositionOfTheCell) {
    StringGrid grid("SeriesGridExp", 13, 30, 1, 3, 60, 18);
    grid.setCell(5, 10, "1;0;true");
    grid.setTopRow(8);
    grid.setLeftColumn(4);
    RecordingCanvas canvas;
    DrawMarkedCell(grid, canvas, 5, 10, true, 0);
    // Fixed column 0, then columns 4 and 5; fixed rows 0-2, then rows 8, 9, 10.
    ASSERT_EQ(canvas.fills.size(), 1u);
    // Two columns of 61 precede the cell, giving 122, and five rows of 19, giving 95.
    EXPECT_EQ(canvas.fills[0].rect, (CellRect{122, 95, 182, 113}));
    EXPECT_EQ(canvas.writes.at(0).x, 127);
    EXPECT_EQ(canvas.writes.at(0).y, 95);
}

}  // namespace
