/*
 * Drives a GridWidget over a StringGrid with hand-made mouse, wheel and context-menu events and
 * checks what reaches the callbacks, the grid and the painted pixels. The grid holds the column
 * widths, the scroll position and the sort mark, while the widget turns viewport positions into
 * cells and paints them. Event positions come from grid.cellRect, which depends on scrolling and
 * widths, so a rectangle has to be asked for after those are set. Painting is checked by grabbing
 * the widget, which runs the draw callback at once. The column menu is filled and checked
 * separately, without a grid.
 */
#include "app/grid_widget.h"
#include "app/column_menu_popup.h"
#include "model/control_names.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QImage>
#include <QMouseEvent>
#include <QScrollBar>
#include <QWheelEvent>
#include <vector>

namespace vantrel {
namespace {

QPoint centre(const CellRect& r) { return {(r.left + r.right) / 2, (r.top + r.bottom) / 2}; }

// A move also reports the left button as held, so press, move and release together make a drag. A
// release reports no button held, as Qt does once the last one is up.
void mouse(QWidget* target, QEvent::Type type, QPoint at, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    const Qt::MouseButtons buttons = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, at, target->mapToGlobal(at), Qt::LeftButton, buttons, modifiers);
    QApplication::sendEvent(target, &event);
}

void click(QWidget* target, QPoint at, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    mouse(target, QEvent::MouseButtonPress, at, modifiers);
    mouse(target, QEvent::MouseButtonRelease, at, modifiers);
}

class GridWidgetTest : public ::testing::Test {
protected:
    // Six columns and 30 rows, of which column 0 and rows 0 to 2 are titles, so data starts at row
    // 3. Columns are 60 pixels wide and rows 18 high; the grid line adds one pixel to each.
    GridWidgetTest() : grid(ctl::SeriesGridExp, 6, 30, 1, 3, 60, 18) {}
    // Each call replaces the view, so a reference from an earlier call is no longer valid, while
    // the grid and its settings carry over.
    GridWidget& widget(GridWidget::Options options) {
        view = std::make_unique<GridWidget>(grid, options);
        view->resize(400, 300);
        view->show();
        return *view;
    }
    // Declared before the view so that it is destroyed after it: the view works on this grid.
    StringGrid grid;
    std::unique_ptr<GridWidget> view;
};

TEST_F(GridWidgetTest, TitleClicksReportTheCellOfATitleRowOnly) {
    grid.setColumnWidth(1, 0);  // hidden: the next column sits where it would be
    GridWidget& w = widget({});
    std::vector<GridCell> clicks;
    w.onTitleClick = [&](StringGrid& sender, int column, int row) {
        EXPECT_EQ(&sender, &grid);
        clicks.push_back({column, row});
    };
    click(w.viewport(), centre(grid.cellRect(2, 1)));
    // The corner counts as a title row, so column 0 is reported here although it is also the title
    // column.
    click(w.viewport(), centre(grid.cellRect(0, 2)));
    click(w.viewport(), centre(grid.cellRect(0, 5)));  // title column, data row: no title click
    click(w.viewport(), centre(grid.cellRect(3, 7)));
    ASSERT_EQ(clicks.size(), 2u);
    EXPECT_EQ(clicks[0], (GridCell{2, 1}));
    EXPECT_EQ(clicks[1], (GridCell{0, 2}));
}

TEST_F(GridWidgetTest, DoubleClickAndWheelCarryCellAndModifiers) {
    GridWidget& w = widget({});
    grid.setTopRow(10);
    std::optional<GridCell> clicked;
    w.onDoubleClick = [&](StringGrid&, std::optional<GridCell> cell) { clicked = cell; };
    // Computed after setTopRow(10): row 12 is now the third data row in view.
    const QPoint at = centre(grid.cellRect(4, 12));
    mouse(w.viewport(), QEvent::MouseButtonDblClick, at);
    EXPECT_EQ(clicked, (GridCell{4, 12}));

    std::vector<std::pair<bool, KeyModifiers>> wheels;
    w.onWheel = [&](StringGrid&, bool down, KeyModifiers m) {
        wheels.emplace_back(down, m);
        return true;
    };
    // A delta of -120 is one wheel notch towards the user and must arrive as down = true. The
    // expected values below show that the first KeyModifiers flag is Shift and the second Control.
    QWheelEvent down(at, w.mapToGlobal(at), {}, {0, -120}, Qt::NoButton, Qt::ShiftModifier, Qt::NoScrollPhase,
                     false);
    QApplication::sendEvent(w.viewport(), &down);
    QWheelEvent up(at, w.mapToGlobal(at), {}, {0, 120}, Qt::NoButton, Qt::ControlModifier, Qt::NoScrollPhase,
                   false);
    QApplication::sendEvent(w.viewport(), &up);
    ASSERT_EQ(wheels.size(), 2u);
    EXPECT_TRUE(wheels[0].first);
    EXPECT_EQ(wheels[0].second, (KeyModifiers{true, false, false}));
    EXPECT_FALSE(wheels[1].first);
    EXPECT_EQ(wheels[1].second, (KeyModifiers{false, true, false}));
    EXPECT_EQ(grid.topRow(), 10);  // handled: the table itself did not scroll

    // Returning false hands the notch back to the table, which scrolls by one row, from 10 to 11,
    // even though this event carries Shift.
    w.onWheel = [](StringGrid&, bool, KeyModifiers) { return false; };
    QApplication::sendEvent(w.viewport(), &down);
    EXPECT_EQ(grid.topRow(), 11);
}

TEST_F(GridWidgetTest, ColumnBordersDragOnlyWhereAllowed) {
    for (bool resizable : {false, true}) {
        // Both passes start from 60, so the second does not depend on what the first drag did.
        grid.setColumnWidth(2, 60);
        GridWidget& w = widget({.resizableColumns = resizable});
        const CellRect title = grid.cellRect(2, 0);
        // The right edge of a cell's rectangle is the pixel column of the grid line, so the press
        // lands on the border itself. Dragging it 25 pixels gives 60 + 25 = 85.
        const QPoint border(title.right, (title.top + title.bottom) / 2);
        mouse(w.viewport(), QEvent::MouseButtonPress, border);
        mouse(w.viewport(), QEvent::MouseMove, border + QPoint(25, 0));
        mouse(w.viewport(), QEvent::MouseButtonRelease, border + QPoint(25, 0));
        EXPECT_EQ(grid.columnWidth(2), resizable ? 85 : 60) << resizable;
    }
}

TEST_F(GridWidgetTest, RowRangesAreSelectedByDragAndShiftClick) {
    GridWidget& w = widget({.rowSelection = true});
    // Before any click the selection is the first data row, just below the three title rows.
    EXPECT_EQ(w.selectedRows(), (std::pair{3, 3}));
    mouse(w.viewport(), QEvent::MouseButtonPress, centre(grid.cellRect(2, 6)));
    mouse(w.viewport(), QEvent::MouseMove, centre(grid.cellRect(2, 4)));
    mouse(w.viewport(), QEvent::MouseButtonRelease, centre(grid.cellRect(2, 4)));
    // The drag went upwards from 6 to 4, yet the pair comes back with the smaller row first.
    EXPECT_EQ(w.selectedRows(), (std::pair{4, 6}));
    click(w.viewport(), centre(grid.cellRect(1, 9)), Qt::ShiftModifier);
    // The range grows from the row where the drag was pressed, 6, and not from its upper end, so
    // the result is 6 to 9 and not 4 to 9. The plain click after it starts a new range at 5.
    EXPECT_EQ(w.selectedRows(), (std::pair{6, 9}));
    click(w.viewport(), centre(grid.cellRect(1, 5)));
    EXPECT_EQ(w.selectedRows(), (std::pair{5, 5}));
}

TEST_F(GridWidgetTest, ASelectionDrawnByTheHandlerGetsEveryPickWithItsKeysAndNoRangeAfter) {
    GridWidget& w = widget({.rowSelection = true, .selectionDrawnByHandler = true});
    QStringList picks;
    w.onRowPick = [&](StringGrid&, int row, KeyModifiers keys, bool dragging) {
        // A pick is written as its row followed by c for Control, s for Shift and d for dragging,
        // so "6d" is row 6 reached by a drag with no keys.
        picks.append(QStringLiteral("%1%2%3%4")
                         .arg(row)
                         .arg(keys.control ? "c" : "")
                         .arg(keys.shift ? "s" : "")
                         .arg(dragging ? "d" : ""));
    };
    int ranges = 0;
    QObject::connect(&w, &GridWidget::selectionChanged, [&] { ++ranges; });
    click(w.viewport(), centre(grid.cellRect(2, 5)), Qt::ControlModifier);
    click(w.viewport(), centre(grid.cellRect(2, 8)), Qt::ShiftModifier);
    mouse(w.viewport(), QEvent::MouseButtonPress, centre(grid.cellRect(2, 4)));
    mouse(w.viewport(), QEvent::MouseMove, centre(grid.cellRect(2, 6)));
    mouse(w.viewport(), QEvent::MouseButtonRelease, centre(grid.cellRect(2, 6)));
    // A click gives one pick, from the press, and the release adds none. The move jumps straight
    // from row 4 to row 6, so row 5 is not reported.
    EXPECT_EQ(picks, (QStringList{"5c", "8s", "4", "6d"}));
    // With the handler drawing the selection, the widget must not announce a range of its own as
    // well.
    EXPECT_EQ(ranges, 0);
}

TEST_F(GridWidgetTest, EveryShownCellIsPaintedThenHandedToTheDrawCallback) {
    grid.setColumnWidth(3, 0);
    grid.setCell(2, 4, "1234;+1;true");
    GridWidget& w = widget({.scrollBars = false, .titleGradient = true});
    std::vector<GridCell> drawn;
    w.onDrawCell = [&](StringGrid&, int column, int row, const CellRect& rect, Canvas& canvas) {
        drawn.push_back({column, row});
        if (column == 2 && row == 4) canvas.fillRect(rect, {216, 255, 216});
    };
    // The grab paints synchronously, so the list of drawn cells is filled when it returns.
    const QImage image = w.viewport()->grab().toImage();

    auto wasDrawn = [&](GridCell cell) { return std::find(drawn.begin(), drawn.end(), cell) != drawn.end(); };
    EXPECT_TRUE(wasDrawn({0, 0}));
    EXPECT_TRUE(wasDrawn({5, 15}));
    EXPECT_FALSE(wasDrawn({3, 4}));  // hidden column
    // A row takes 18 + 1 = 19 pixels, and the added one stands for a last row cut off by the edge.
    // With a frame of 1 this is 298 / 19 + 1 = 16, so rows 0 to 15 can show, and row 17 is the one
    // checked as absent.
    const int shownRows = (300 - 2 * w.frameWidth()) / 19 + 1;
    EXPECT_FALSE(wasDrawn({0, shownRows + 1}));  // below the view

    const CellRect cell = grid.cellRect(2, 4);
    // The callback's colour is what remains, so the widget's own painting of the cell came before
    // the callback.
    EXPECT_EQ(image.pixelColor(cell.right - 2, cell.bottom - 2), QColor(216, 255, 216));
    // The rectangle excludes its right edge, so filling it leaves the grid line intact.
    EXPECT_EQ(image.pixelColor(cell.right, cell.top + 3), QColor(192, 192, 192));  // grid line
    const CellRect data = grid.cellRect(4, 8);
    EXPECT_EQ(image.pixelColor(data.right - 2, data.bottom - 2), QColor(Qt::white));
    const CellRect title = grid.cellRect(4, 1);
    // Two heights of the same pixel column in a title without text differ only through the
    // gradient.
    EXPECT_NE(image.pixelColor(title.right - 2, title.top + 1),
              image.pixelColor(title.right - 2, title.bottom - 1));
}

TEST_F(GridWidgetTest, AColumnTheUserHidesTakesNoRoomAndComesBackAtItsWidth) {
    grid.setColumnWidth(3, 90);
    const CellRect before = grid.cellRect(4, 5);
    GridWidget& w = widget({.scrollBars = false});
    std::vector<bool> hidden(6, false);
    // The rule reads the vector by reference, but the grid has to be told of a change through
    // hiddenColumnsChanged() before its rectangles follow.
    grid.setHiddenColumnsRule([&](const StringGrid&) { return hidden; });
    hidden[3] = true;
    grid.hiddenColumnsChanged();
    // A hidden column gives up its grid line too, so its neighbour moves left by 90 plus the line
    // width.
    EXPECT_EQ(grid.cellRect(4, 5).left, before.left - 90 - grid.gridLineWidth());
    EXPECT_EQ(w.cellAtViewport(centre(grid.cellRect(4, 5))), (GridCell{4, 5}));
    std::vector<GridCell> drawn;
    w.onDrawCell = [&](StringGrid&, int column, int row, const CellRect&, Canvas&) {
        drawn.push_back({column, row});
    };
    w.viewport()->grab();
    EXPECT_EQ(std::count_if(drawn.begin(), drawn.end(), [](GridCell c) { return c.column == 3; }), 0);
    EXPECT_GT(std::count_if(drawn.begin(), drawn.end(), [](GridCell c) { return c.column == 4; }), 0);

    hidden[3] = false;
    grid.hiddenColumnsChanged();
    EXPECT_EQ(grid.cellRect(4, 5), before);
    // Hiding by the rule leaves the stored width alone, unlike setColumnWidth(3, 0), which would
    // overwrite the 90.
    EXPECT_EQ(grid.columnWidth(3), 90);
}

TEST_F(GridWidgetTest, ARightClickOnTheTitlesAsksForTheColumnMenu) {
    GridWidget& w = widget({});
    int asked = 0;
    w.onTitleMenu = [&](StringGrid& sender, const QPoint&) {
        EXPECT_EQ(&sender, &grid);
        ++asked;
    };
    // Two title cells, one of them in the corner, and one data cell.
    for (const QPoint at :
         {centre(grid.cellRect(2, 0)), centre(grid.cellRect(0, 2)), centre(grid.cellRect(3, 6))}) {
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, w.viewport()->mapToGlobal(at));
        QApplication::sendEvent(w.viewport(), &event);
    }
    EXPECT_EQ(asked, 2) << "the data rows have no menu";
}

TEST(ColumnMenuPopup, EveryLineIsACheckableActionOfItsColumn) {
    QMenu menu;
    FillColumnMenu(menu,
                   {{"map", "Карта", true, true}, {"tank", "Танк", false, true}, {"time", "Время", true, false}});
    const QList<QAction*> actions = menu.actions();
    ASSERT_EQ(actions.size(), 3);
    const struct {
        const char* id;
        const char* title;
        bool checked, enabled;
    } expected[] = {{"map", "Карта", true, true}, {"tank", "Танк", false, true}, {"time", "Время", true, false}};
    // Compared by position, so the actions must keep the order of the input. The "time" line is
    // checked but disabled, which shows that the two flags are independent, and the id travels in
    // the action's data.
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(actions[i]->isCheckable());
        EXPECT_EQ(actions[i]->data().toString(), expected[i].id);
        EXPECT_EQ(actions[i]->text(), QString::fromUtf8(expected[i].title));
        EXPECT_EQ(actions[i]->isChecked(), expected[i].checked);
        EXPECT_EQ(actions[i]->isEnabled(), expected[i].enabled);
    }
}

TEST_F(GridWidgetTest, TheSortedColumnsLastTitleRowShowsTheDirection) {
    GridWidget& w = widget({.scrollBars = false});
    // Dark pixels per line at the right end of a title: a triangle wide at
    // the top points down (descending), wide at the bottom points up.
    const auto profile = [&](int row) {
        const CellRect title = grid.cellRect(2, row);
        const QImage image = w.viewport()->grab().toImage();
        QList<int> widths;
        for (int y = title.top; y < title.bottom; ++y) {
            int dark = 0;
            for (int x = title.right - 12; x < title.right; ++x) dark += image.pixelColor(x, y).lightness() < 128;
            // Lines without dark pixels are dropped, so the first and last entries are the top and
            // bottom of the triangle.
            if (dark > 0) widths.append(dark);
        }
        return widths;
    };
    // No dark pixels before a mark is set, so whatever is counted later belongs to the triangle.
    EXPECT_TRUE(profile(2).isEmpty());
    grid.setSortMark({2, true});
    const QList<int> down = profile(2);
    // With at least three lines, comparing the first with the last says something about the shape.
    ASSERT_GE(down.size(), 3);
    EXPECT_GT(down.first(), down.last());
    EXPECT_TRUE(profile(0).isEmpty()) << "only the last title row carries it";
    grid.setSortMark({2, false});
    const QList<int> up = profile(2);
    ASSERT_GE(up.size(), 3);
    EXPECT_LT(up.first(), up.last());
}

TEST_F(GridWidgetTest, ScrollBarsFollowTheGridAndMoveIt) {
    GridWidget& w = widget({});
    grid.setTopRow(12);
    QApplication::processEvents();  // the scroll bars follow when events are processed
    EXPECT_EQ(w.verticalScrollBar()->value(), 12);
    w.verticalScrollBar()->setValue(5);
    // The other direction needs no event processing: the grid follows the bar's value at once.
    EXPECT_EQ(grid.topRow(), 5);
    EXPECT_GT(grid.visibleRowCount(), 5);
    // The bar's value is a row number, and its largest puts the last row at the bottom. With 12
    // rows visible, for example, it is 18, and rows 18 to 29 are shown.
    EXPECT_EQ(w.verticalScrollBar()->maximum(), 30 - grid.visibleRowCount());
}

TEST(GridWidgetPaint, AWideThinTableDrawsOnlyTheCellsInView) {
    // A series of 2,000 battles with new players in each: 30,000 rows, 2,004 columns.
    StringGrid wide(ctl::SeriesGridExp, 2004, 30003, 1, 3, 60, 18);
    // Fifteen rows share a column: rows 3 to 17 fill column 2 and row 30002 fills column 2001. Row
    // 15000 falls in column 2 + 14997 / 15 = 1001, so the scroll position below has filled cells
    // in view.
    for (int r = 3; r < wide.rowCount(); ++r) wide.setCell(2 + (r - 3) / 15, r, QStringLiteral("1234;0;true"));
    wide.setTopRow(15000);
    wide.setLeftColumn(1000);
    GridWidget view(wide, {});
    view.resize(400, 300);
    int drawn = 0;
    std::vector<GridCell> cells;
    view.onDrawCell = [&](StringGrid&, int column, int row, const CellRect&, Canvas&) {
        ++drawn;
        cells.push_back({column, row});
    };
    view.grab();
    // 400 x 300 pixels hold at most 7 columns of 61 and 17 rows of 19 pixels.
    EXPECT_GT(drawn, 0);
    // This counts callback calls, so a cell painted twice counts twice. The limit is 119, against
    // about 60 million cells in the table.
    EXPECT_LE(drawn, 7 * 17);
    for (const GridCell& cell : cells) {
        // Title column 0 and title rows 0 to 2 stay in view however far the table is scrolled;
        // other cells must lie within the scrolled part.
        EXPECT_TRUE(cell.column == 0 || (cell.column >= 1000 && cell.column < 1007)) << cell.column;
        EXPECT_TRUE(cell.row < 3 || (cell.row >= 15000 && cell.row < 15017)) << cell.row;
    }
}

}  // namespace
}  // namespace vantrel
