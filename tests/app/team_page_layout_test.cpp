/*
 * Checks the geometry of the team page and the details page in a real window at several outer
 * sizes. The fixture fills the shared window state with long texts and two full tables,
 * resizeOuter gives the window a size, and faults() measures the laid-out page and returns a list
 * of complaints, empty when the layout holds. Geometry is read only after pending events have run,
 * since Qt applies layouts from the event loop. The later tests compare table sizes, column
 * positions and click hits directly.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QScrollBar>
#include <QTabWidget>

#include "app/grid_widget.h"
#include "support/control_text.h"
#include "window_fixture.h"
#include "model/control_names.h"
#include "model/table_columns.h"

namespace vantrel {
namespace {

using testing::WindowFixture;

// The labels below the two tables; faults() requires each to be visible, inside the page, uncut
// and lower than both tables.
const Control kBattleBlock[] = {ctl::Label_map_name,          ctl::Label_map,
                                ctl::Label_battle_time,       ctl::Label_time,
                                ctl::Label_battle_result,     ctl::Label_isWinner,
                                ctl::Label_battle_type,       ctl::Label_battleType,
                                ctl::Label_double_click_help, ctl::Label_replayVersionXml};

// A 15-against-15 battle with long names, as wide as a real one gets.
class TeamPageLayoutTest : public ::testing::Test, public WindowFixture {
protected:
    TeamPageLayoutTest() {
        const testing::ControlText texts[] = {
            {ctl::Label_map_name, "Карта:"},
            {ctl::Label_map, "Химмельсдорф, генеральное сражение"},
            {ctl::Label_battle_time, "Время:"},
            {ctl::Label_time, "21.11.2019 14:35:10"},
            {ctl::Label_battle_result, "Результат:"},
            {ctl::Label_isWinner, "Поражение"},
            {ctl::Label_battle_type, "Тип боя:"},
            {ctl::Label_battleType, "генеральное сражение"},
            {ctl::Label_double_click_help,
             "Двойной клик на имя игрока или клан для открытия профиля на оф. сайте"},
            {ctl::Label_replayVersionXml, "World of Tanks v.1.5.0.4 #1234"},
            {ctl::Label_exp_allies_pure, "Союзники (чистый опыт): 12345"},
            {ctl::Label_exp_enemies_pure, "Противники (чистый опыт): 12345"},
        };
        for (const auto& t : texts) window.setText(t.control, QString::fromUtf8(t.text));
        for (const auto name : {ctl::AlliesGrid, ctl::EnemiesGrid}) {
            StringGrid& g = window.grid(name);
            // Row 0 is the header, so sixteen rows hold fifteen players, filled from row 1.
            g.setRowCount(16);
            for (int r = 1; r < 16; ++r) {
                g.assignRow(r, {"", "A_Player_With_A_Long_Name", "CLAN", "Objekt 268 Version 4", "+", "2", "1234",
                                "4567", "890", "123", "0", "0"});
            }
            // The analysis' widths: columns 0 to 5 fitted to their texts, the
            // hidden ids at 0, the figures at the design width.
            const int widths[] = {30, 170, 45, 150, 32, 38};
            // Columns 6 to 9 get no width here and keep the one they had. With 10 and 11 at zero,
            // column 9 is the last one a user can see, which is why faults() looks for that one at
            // the far end.
            for (int c = 0; c < 6; ++c) g.setColumnWidth(c, widths[c]);
            g.setColumnWidth(10, 0);
            g.setColumnWidth(11, 0);
        }
    }

    QWidget* commands() { return find<QWidget>(ctl::Commands); }

    // What is wrong with the team page at the window's current size.
    QStringList faults() {
        QStringList found;
        // Lets queued resize and layout events take effect; without it the measurements below
        // could be those of the previous size.
        QApplication::processEvents();
        QWidget* page = commands();
        int tablesBottom = 0;
        for (const auto name : {ctl::AlliesGrid, ctl::EnemiesGrid}) {
            GridWidget* grid = form().gridWidget(name);
            // geometry() is relative to the grid's parent, so comparing it with the page's
            // rectangle relies on the grids being direct children of the page.
            if (!page->rect().contains(grid->geometry())) found.append(QString(name) + " outside the page");
            tablesBottom = std::max(tablesBottom, grid->geometry().bottom());
            // Every column is in view, or comes into view at the scroll bar's far end.
            QScrollBar* bar = grid->horizontalScrollBar();
            // The check scrolls to both ends, so the position is kept and put back before the next
            // table is measured.
            const int saved = bar->value();
            bar->setValue(bar->maximum());
            const CellRect last = grid->viewRect(9, 0);
            // An empty rectangle means the column is not shown at all; a right edge past the
            // viewport means it is cut even at full scroll.
            if (last.right <= last.left || last.right > grid->viewport()->width())
                found.append(QString(name) + " does not reach its last column");
            // A range without a visible bar would leave columns that the user has no visible way
            // to reach.
            if (bar->maximum() > bar->minimum() && !bar->isVisible())
                found.append(QString(name) + " scrolls without a scroll bar");
            bar->setValue(bar->minimum());
            const CellRect first = grid->viewRect(0, 0);
            if (first.left != 0) found.append(QString(name) + " does not start at its first column");
            bar->setValue(saved);
        }
        for (const Control name : kBattleBlock) {
            auto* label = find<QLabel>(name);
            // mapTo converts through any widgets in between, so a label nested deeper than the
            // page is still measured in page coordinates.
            const QRect onPage(label->mapTo(page, QPoint(0, 0)), label->size());
            if (!label->isVisible()) found.append(QString(name) + " hidden");
            if (!page->rect().contains(onPage)) found.append(QString(name) + " outside the page");
            // sizeHint is the room the text asks for; a label smaller than that in either
            // direction cannot show it whole.
            if (label->sizeHint().width() > label->width() || label->sizeHint().height() > label->height())
                found.append(QString(name) + " text cut");
            // QRect::bottom() is the last row inside the rectangle. A table at y 0 with height 300
            // has bottom 299, so a label starting at 299 overlaps it and one starting at 300 does
            // not.
            if (onPage.top() <= tablesBottom) found.append(QString(name) + " under the tables");
        }
        return found;
    }

    // resize() takes the size without the frame, so the frame is subtracted first: with a frame of
    // 16 by 39, an outer 869x510 becomes an inner 853x471.
    void resizeOuter(int width, int height) {
        TVantrelForm& f = form();
        const QSize frame = f.frameGeometry().size() - f.size();
        f.resize(width - frame.width(), height - frame.height());
        QApplication::processEvents();
    }
};

TEST_F(TeamPageLayoutTest, TablesReachEveryColumnAndTheBlockIsWholeAtEverySize) {
    // The smallest size comes back after the largest, so a layout that grows but does not shrink
    // again is caught as well.
    const QSize sizes[] = {{869, 510}, {1200, 800}, {2560, 1421}, {869, 510}, {1000, 600}, {1600, 520}};
    form().show();
    for (const QSize& size : sizes) {
        resizeOuter(size.width(), size.height());
        const QStringList found = faults();
        EXPECT_TRUE(found.isEmpty()) << size.width() << "x" << size.height() << ":\n"
                                     << found.join("\n").toStdString();
    }
}

TEST_F(TeamPageLayoutTest, TheBlockIsWholeWhenTheWindowStartsOnAnotherTab) {
    // Both resizes happen while the team page is hidden, so its layout has to catch up when the
    // tab is switched back.
    window.setCurrentTab(ctl::AnalyseType, ctl::ts_ReplaysList);
    form().show();
    resizeOuter(1100, 700);
    resizeOuter(900, 560);
    window.setCurrentTab(ctl::AnalyseType, ctl::SingleReplay);
    const QStringList found = faults();
    EXPECT_TRUE(found.isEmpty()) << found.join("\n").toStdString();
}

TEST_F(TeamPageLayoutTest, LargeWindowsGrowTheTablesInBothDirections) {
    form().show();
    resizeOuter(869, 510);
    GridWidget* allies = form().gridWidget(ctl::AlliesGrid);
    const QSize small = allies->size();
    const CellRect nameAtSmall = allies->viewRect(1, 0);
    resizeOuter(2560, 1421);
    // The window becomes about 2.9 times as wide (869 to 2560), so the table must take a real
    // share of the gain and more than double.
    EXPECT_GT(allies->width(), 2 * small.width());
    EXPECT_GT(allies->height(), small.height());
    // All sixteen rows in view, and the columns share the width.
    EXPECT_FALSE(allies->verticalScrollBar()->isVisible());
    EXPECT_FALSE(allies->horizontalScrollBar()->isVisible());
    const CellRect name = allies->viewRect(1, 0);
    EXPECT_GT(name.right - name.left, nameAtSmall.right - nameAtSmall.left);
    // The last column may end at most 12 pixels short of the viewport's right edge: in a viewport
    // 1200 wide, at 1188 or beyond.
    EXPECT_GE(allies->viewRect(kTeamColumns - 1, 0).right, allies->viewport()->width() - 12);
}

TEST_F(TeamPageLayoutTest, TheDetailsPageSpreadsItsTwoColumnsOverTheWidth) {
    window.setCurrentTab(ctl::SingleReplayResults, ctl::Details);
    form().show();
    for (int width : {869, 1600, 2560}) {
        resizeOuter(width, 800);
        QWidget* details = find<QWidget>(ctl::Details);
        const int right = find<QLabel>(ctl::Label_is_premium)->x();
        // The second column must start between 40% and 60% of the page's width; on a page 1000
        // wide, that is strictly between 400 and 600.
        EXPECT_GT(right, details->width() * 2 / 5) << width;
        EXPECT_LT(right, details->width() * 3 / 5) << width;
        EXPECT_GT(find<QLabel>(ctl::Label_premium)->x(), right) << width;
    }
}

TEST_F(TeamPageLayoutTest, ClicksFindTheColumnWhereItIsDrawn) {
    form().show();
    resizeOuter(2560, 1421);
    GridWidget* enemies = form().gridWidget(ctl::EnemiesGrid);
    // Only columns 0 to 9 can be hit, as the two after them have no width.
    for (int column = 0; column < 10; ++column) {
        const CellRect r = enemies->viewRect(column, 3);
        // The point lies two pixels inside the cell's right edge. On this stretched table, a
        // lookup by the unstretched widths would land in a later column.
        const auto hit = enemies->cellAtViewport(QPoint(r.right - 2, (r.top + r.bottom) / 2));
        ASSERT_TRUE(hit) << column;
        EXPECT_EQ(*hit, (GridCell{column, 3}));
    }
    // A point five pixels past the viewport belongs to no cell, not to the nearest column.
    EXPECT_FALSE(enemies->cellAtViewport(QPoint(enemies->viewport()->width() + 5, 30)));
}

}  // namespace
}  // namespace vantrel
