// The column chooser in the main window's model: tanks.ini across restarts,
// damaged and unknown values, and the catalogue's sort and selection.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <memory>

#include "catalogue/catalogue_row.h"
#include "refdata/ini_store.h"
#include "support/catalogue_battle.h"
#include "support/fake_desktop.h"
#include "window/vantrel_model.h"
#include "model/control_names.h"

namespace vantrel::testing {
namespace {

// Grid calls take a column's index, while the menu and tanks.ini take its id. These two indexes
// belong to the ids "map" and "damage" and must stay in step with them.
constexpr int kMapColumn = 1;
constexpr int kDamageColumn = 11;

// Starts the program's model, possibly several times, over one temporary folder that holds
// tanks.ini and three replays. Choices go in through the title menu's handlers and are checked
// both in the grid and in the file on disk. writeIni() has to come before start().
class ColumnChoiceWindowTest : public ::testing::Test {
protected:
    ColumnChoiceWindowTest() {
        QDir(home.path()).mkpath("replays");
        // In file order the damages neither rise nor fall, so a sort by damage has to move rows.
        const int damages[] = {1500, 300, 2700};
        for (int i = 0; i < 3; ++i) {
            BattleBuilder battle = CatalogueBattle();
            battle.authorFigures().set("damageDealt", damages[i]);
            // The ids must differ, and they are passed as digits because they lie above 2^53.
            // Doubles of this size stand 16 apart: the ids ending in 281 and 282 would both become
            // 288.
            battle.results().set("arenaUniqueID", TestJson::raw(QString::number(107541233567124280ll + i)));
            EXPECT_TRUE(battle.file().writeTo(home.filePath(QString("replays/%1.wotreplay").arg(i))));
        }
    }
    // Replaces the whole file. The extra lines land in [options], after LangLast, so each needs
    // its own line end. The file is closed when ini goes out of scope, before start() reads it.
    void writeIni(const QByteArray& extra = QByteArray()) {
        QFile ini(home.filePath("tanks.ini"));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write("[options]\r\nAutoProcessReplays=-1\r\nAllReplaysFolder=" + home.filePath("replays").toUtf8() +
                  "\r\nLangLast=ru\r\n" + extra);
    }
    QString stored(const char* key) const {
        return IniStore(home.filePath("tanks.ini")).readString("options", key, "<none>");
    }
    // A start of the program: a new window model over the same folder.
    VantrelModel& start() {
        window = std::make_unique<WindowState>();
        model = std::make_unique<VantrelModel>(*window, desktop, home.path());
        model->handlers().FormCreate();
        return *model;
    }
    StringGrid& all() { return window->grid(ctl::sg_AllReplays); }
    std::vector<ColumnMenuItem> menu(StringGrid& grid) { return model->handlers().TitlesMenu(grid); }
    void choose(StringGrid& grid, const QString& id, bool shown) {
        model->handlers().TitlesMenuChoose(grid, id, shown);
    }
    // An id missing from the menu is reported as a failure; a bare false would let
    // EXPECT_FALSE(checked(...)) pass for a column that is not offered at all.
    static bool checked(const std::vector<ColumnMenuItem>& items, const QString& id) {
        for (const ColumnMenuItem& item : items)
            if (item.id == id) return item.checked;
        ADD_FAILURE() << id.toStdString() << " not in the menu";
        return false;
    }

    // Declared first and so destroyed last: the folder outlives the model that works in it.
    QTemporaryDir home;
    // Shared by all starts within a test, so a check for no messages covers every run so far.
    FakeDesktop desktop;
    std::unique_ptr<WindowState> window;
    std::unique_ptr<VantrelModel> model;
};

TEST_F(ColumnChoiceWindowTest, ARestartKeepsTheChoiceAndTheFileHoldsOnlyWhatDiffers) {
    writeIni();
    start();
    ASSERT_EQ(all().rowCount(), 4);
    EXPECT_TRUE(all().columnShown(kMapColumn));
    const int mapWidth = all().columnWidth(kMapColumn);
    choose(all(), "map", false);
    EXPECT_FALSE(all().columnShown(kMapColumn));
    EXPECT_EQ(all().shownWidth(kMapColumn), 0);
    EXPECT_EQ(all().columnWidth(kMapColumn), mapWidth) << "its width waits for it";
    // A leading minus marks a hidden column; shown columns are not listed, as that is their
    // default.
    EXPECT_EQ(stored("ColumnsCatalogue"), "-map");
    EXPECT_EQ(stored("ColumnsFavourites"), "<none>") << "the other tables keep their default";
    model->handlers().FormClose();

    start();
    EXPECT_FALSE(all().columnShown(kMapColumn));
    EXPECT_FALSE(checked(menu(all()), "map"));
    EXPECT_TRUE(window->grid(ctl::sg_FavoriteReplays).columnShown(kMapColumn));

    choose(all(), "map", true);
    EXPECT_TRUE(all().columnShown(kMapColumn));
    EXPECT_EQ(stored("ColumnsCatalogue"), "") << "back to the default";
    EXPECT_TRUE(desktop.messages.isEmpty());
}

TEST_F(ColumnChoiceWindowTest, ADamagedValueReadsAsTheDefaultAndStaysInTheFile) {
    // The first item lacks its minus, which makes the whole value void: even the well-formed -tank
    // hides nothing.
    const QByteArray damaged = "ColumnsCatalogue=map,-tank\r\nColumnsTeams=-platoon,-clan\r\n";
    writeIni(damaged);
    start();
    for (int c = 0; c < kCatalogueShownColumns; ++c) EXPECT_TRUE(all().columnShown(c)) << c;
    EXPECT_FALSE(window->grid(ctl::AlliesGrid).columnShown(0)) << "the sound value counts";
    EXPECT_FALSE(window->grid(ctl::EnemiesGrid).columnShown(2)) << "both team tables follow one choice";
    model->handlers().FormClose();
    EXPECT_EQ(stored("ColumnsCatalogue"), "map,-tank");

    // A choice made now replaces it.
    start();
    choose(all(), "tank", false);
    // The choice starts from the default and not from the damaged text, so "map" is gone.
    EXPECT_EQ(stored("ColumnsCatalogue"), "-tank");
}

TEST_F(ColumnChoiceWindowTest, AnUnknownIdIsKeptThroughAChoice) {
    writeIni("ColumnsCatalogue=-fromALaterBuild\r\n");
    start();
    choose(all(), "damage", false);
    // The unknown id keeps its place and the new one is appended.
    EXPECT_EQ(stored("ColumnsCatalogue"), "-fromALaterBuild,-damage");
}

TEST_F(ColumnChoiceWindowTest, HidingKeepsTheSortTheSelectionAndTheCells) {
    writeIni();
    start();
    model->handlers().ReplaysListFixedCellClick(all(), kDamageColumn, 0);
    // A copy, so the later comparison is with the state before hiding.
    const auto sort = model->catalogue().sortState();
    ASSERT_EQ(sort.column, kDamageColumn);
    std::vector<QStringList> rows;
    // Taken after the sort and from row 0 on, so titles and row order are compared too.
    for (int r = 0; r < all().rowCount(); ++r) rows.push_back(all().rowTexts(r));
    model->handlers().ReplaysListSelectionChange(all(), 2, 3);
    const std::vector<int> selected = model->catalogue().selectedRows(all());
    ASSERT_EQ(selected, (std::vector<int>{2, 3}));

    choose(all(), "damage", false);
    choose(all(), "map", false);
    EXPECT_FALSE(all().columnShown(kDamageColumn));
    EXPECT_EQ(model->catalogue().sortState().column, sort.column);
    EXPECT_EQ(model->catalogue().sortState().descending, sort.descending);
    EXPECT_EQ(all().sortMark().column, kDamageColumn);
    EXPECT_EQ(model->catalogue().selectedRows(all()), selected);
    for (int r = 0; r < all().rowCount(); ++r) EXPECT_EQ(all().rowTexts(r), rows[std::size_t(r)]) << r;

    // The filter still looks into a hidden column: the map's name.
    window->setText(ctl::ed_ReplaysFilter, all().cell(kMapColumn, 1));
    model->handlers().ed_ReplaysFilterChange();
    // All three replays are copies of one battle and share its map, so every row matches: 3 plus
    // the titles.
    EXPECT_EQ(all().rowCount(), 4);
    window->setText(ctl::ed_ReplaysFilter, "no such map");
    model->handlers().ed_ReplaysFilterChange();
    EXPECT_EQ(all().rowCount(), 1);
}

TEST_F(ColumnChoiceWindowTest, NothingChangesWhileALongOperationRunsNorBeyondTheLastColumn) {
    // Four of the five columns are hidden at the start, which leaves column 4, "damage", as the
    // last one.
    writeIni("ColumnsTimeline=-time,-event,-player,-tank\r\n");
    start();
    StringGrid& timeline = window->grid(ctl::TimelineGrid);
    choose(timeline, "damage", false);
    EXPECT_TRUE(timeline.columnShown(4)) << "the last shown column stays";
    EXPECT_EQ(stored("ColumnsTimeline"), "-time,-event,-player,-tank");

    window->setBusy(true);
    EXPECT_TRUE(menu(all()).empty());
    // The handler is called directly although the menu is empty: it must refuse by itself while
    // busy, and write nothing.
    choose(all(), "map", false);
    EXPECT_TRUE(all().columnShown(kMapColumn));
    EXPECT_EQ(stored("ColumnsCatalogue"), "<none>");
}

TEST_F(ColumnChoiceWindowTest, TheStatisticsTableFollowsTheSetOfWhatItShows) {
    writeIni("ColumnsStats=-battles\r\n");
    start();
    model->statistics().setGrouping(ArchiveGrouping::Tank);
    StringGrid& stats = window->grid(ctl::StatsGrid);
    // One grid serves both groupings. This makes sure that column 1 is the battles column each
    // time, so the checks of index 1 compare the same thing.
    ASSERT_EQ(stats.cell(1, 0), window->text(ctl::Label_stats_battles));
    EXPECT_FALSE(stats.columnShown(1));
    model->statistics().setGrouping(ArchiveGrouping::Players);
    ASSERT_EQ(stats.cell(1, 0), window->text(ctl::Label_stats_battles));
    EXPECT_TRUE(stats.columnShown(1)) << "the players met have a choice of their own";
    choose(stats, "against", false);
    EXPECT_EQ(stored("ColumnsPlayers"), "-against");
    EXPECT_EQ(stored("ColumnsStats"), "-battles");
}

TEST_F(ColumnChoiceWindowTest, TheSeriesTotalStaysHiddenWhereverTheRunPutsIt) {
    writeIni("ColumnsSeries=-total\r\n");
    start();
    for (const bool toBegin : {false, true}) {
        window->setChecked(ctl::MultiToBegin, toBegin);
        ListControl& list = window->list(ctl::Label_replaysList);
        // Without this the second pass would analyse six entries instead of three.
        list.clear();
        for (int i = 0; i < 3; ++i) list.add(home.filePath(QString("replays/%1.wotreplay").arg(i)));
        model->handlers().SeriesAnalysisButtonClick();
        for (const GridId table : {ctl::SeriesGridExp, ctl::SeriesGridSupport, ctl::SeriesGridShots}) {
            const StringGrid& grid = window->grid(table);
            int totals = 0;
            for (int c = 0; c < grid.columnCount(); ++c) {
                const QString& title = grid.cell(c, 0);
                const bool isTotal = title == window->text(ctl::Label_common_total);
                totals += isTotal;
                // The hidden column is found by its title, as its index changes with the run: the
                // total must be hidden and each other column shown.
                EXPECT_EQ(grid.columnShown(c), !isTotal) << table << " column " << c << " " << title.toStdString();
            }
            // Were the total missing, the loop above would pass with every column shown; the count
            // rules that out.
            EXPECT_EQ(totals, 1) << table << (toBegin ? " in front" : " behind");
            // In front, the total is column 2; behind, it is the last but one, for example column
            // 6 of 8.
            EXPECT_EQ(grid.cell(toBegin ? 2 : grid.columnCount() - 2, 0), window->text(ctl::Label_common_total));
        }
    }
}

}  // namespace
}  // namespace vantrel::testing
