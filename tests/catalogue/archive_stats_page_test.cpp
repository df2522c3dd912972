// The catalogue's statistics tab over a scanned folder: what it counts
// follows the filter and the quick range, its choices follow the language,
// a title click sorts, a double click finds the battles in the catalogue, and
// the file buttons leave the tab alone.
#include "catalogue/archive_stats_page.h"

#include "catalogue_fixture.h"
#include "support/catalogue_battle.h"
#include "tables/separator_guard.h"

namespace vantrel::testing {
namespace {

// A battle on the given day of December 2026. The arena number is what makes two files the same
// battle, and it goes into the JSON as a bare number, not as a quoted string. The author plays in
// team 1, so winnerTeam 1 is a win and 2 a loss.
BattleBuilder battle(const char* vehicle, int day, int arena, int winnerTeam) {
    BattleBuilder b = CatalogueBattle();
    b.start().set("playerVehicle", vehicle);
    b.start().set("dateTime", QStringLiteral("%1.12.2026 20:00:00").arg(day, 2, 10, QChar('0')));
    b.results().set("arenaUniqueID", TestJson::raw(QString::number(arena)));
    b.winnerTeam(winnerTeam);
    return b;
}

// Four files but three battles: 1 and its copy share arena 1. The Leopard 1 has a win on the 31st
// and a loss on the 28th, the Object 907 a win on the 10th. The files must be written before
// ProcessReplays, which reads them into the catalogue.
class ArchiveStatsPageTest : public CatalogueFixture {
protected:
    ArchiveStatsPageTest() {
        statistics.registerHandlers(handlers);
        // Today is pinned to the last day of the month, so the quick ranges give the same battles
        // whenever the tests run.
        statistics.setToday([] { return QDate(2026, 12, 31); });
        writeReplay("1.wotreplay", battle("germany-G89_Leopard1", 31, 1, 1));
        writeReplay("2.wotreplay", battle("germany-G89_Leopard1", 28, 2, 2));
        // Renaming player 20 also takes the name Player21 out of this battle, which the counts of
        // that name below rely on.
        BattleBuilder stranger = battle("ussr-R95_Object_907", 10, 3, 1);
        stranger.playerName(20, "Stranger");
        writeReplay("3.wotreplay", stranger);
        writeReplay("copy of 1.wotreplay", battle("germany-G89_Leopard1", 31, 1, 1));
        page.ProcessReplays();
    }
    // Key and battles of each row below the titles.
    QStringList shown() const {
        // Row 0 holds the titles, so the battles start at row 1.
        const StringGrid& grid = window.grid(ctl::StatsGrid);
        QStringList rows;
        for (int r = 1; r < grid.rowCount(); ++r) rows << grid.cell(0, r) + ":" + grid.cell(1, r);
        return rows;
    }
    // The choice is made by the label's current text, not by a fixed word, and the change handler
    // is then called by hand as the window would call it.
    void pick(ComboBoxId combo, LabelId word, const Handlers::Action& change) {
        window.setText(combo, window.text(word));
        change();
    }
    void showTab() {
        window.setCurrentTab(ctl::pc_ReplaysList, ctl::ts_Statistics);
        handlers.pc_ReplaysListChange();
    }

    ArchiveStatsPage statistics{context, page};
};

TEST_F(ArchiveStatsPageTest, CountsTheShownBattlesOnceOverTheRange) {
    // The expected shares are written with a point, so the separator must not depend on the
    // machine's locale.
    SeparatorGuard separator(QLatin1Char('.'));
    showTab();
    EXPECT_EQ(window.list(ctl::cb_StatsGrouping).items(),
              (QStringList{"По танкам", "По картам", "По режимам", "По дням", "Встреченные игроки"}));
    EXPECT_EQ(window.text(ctl::cb_StatsGrouping), "По танкам");
    EXPECT_EQ(window.text(ctl::cb_StatsRange), "Все бои");
    // The copy is the same battle.
    EXPECT_EQ(shown(), (QStringList{"Leopard 1:2", "Об. 907:1"}));
    // Column 2 is the share of wins: one of two Leopard battles, the copy of the won one left out.
    // Counted twice it would give 66.7.
    EXPECT_EQ(window.grid(ctl::StatsGrid).cell(2, 1), "50.0");

    const struct {
        LabelId range;
        QStringList rows;
    } ranges[] = {{ctl::Label_stats_today, {"Leopard 1:1"}},
                  {ctl::Label_stats_week, {"Leopard 1:2"}},
                  {ctl::Label_stats_month, {"Leopard 1:2", "Об. 907:1"}},
                  {ctl::Label_stats_all, {"Leopard 1:2", "Об. 907:1"}}};
    // Each range reaches further back from the 31st: today holds only the battle of that day, the
    // week adds the 28th and the month adds the 10th.
    for (const auto& r : ranges) {
        pick(ctl::cb_StatsRange, r.range, handlers.cb_StatsRangeChange);
        EXPECT_EQ(shown(), r.rows) << r.range;
    }
    // The two choices act together: the week drops the battle of the 10th, and the days come out
    // year first although the replays store them day first.
    pick(ctl::cb_StatsRange, ctl::Label_stats_week, handlers.cb_StatsRangeChange);
    pick(ctl::cb_StatsGrouping, ctl::Label_stats_by_day, handlers.cb_StatsGroupingChange);
    EXPECT_EQ(shown(), (QStringList{"2026.12.28:1", "2026.12.31:1"}));

    // The filter decides what counts, as the tab is shown.
    pick(ctl::cb_StatsRange, ctl::Label_stats_all, handlers.cb_StatsRangeChange);
    // The grouping by day is still in force, so the one battle that passes the filter appears
    // under its date. No other call is made, so the filter's own handler must refresh the tab.
    window.setText(ctl::ed_ReplaysFilter, "Об. 907");
    handlers.ed_ReplaysFilterChange();
    EXPECT_EQ(shown(), (QStringList{"2026.12.10:1"}));
}

TEST_F(ArchiveStatsPageTest, NothingIsComputedWhileAnotherTabIsShown) {
    selectAllTab();
    handlers.pc_ReplaysListChange();
    // Before the first showing the grid has its title row and one blank row; figures appear only
    // once the tab is opened.
    EXPECT_EQ(window.grid(ctl::StatsGrid).rowCount(), 2);
    EXPECT_EQ(window.grid(ctl::StatsGrid).cell(0, 1), "");
    showTab();
    EXPECT_EQ(shown(), (QStringList{"Leopard 1:2", "Об. 907:1"}));
}

TEST_F(ArchiveStatsPageTest, TitleClicksSortAndTurnRound) {
    showTab();
    // The rows already stand in this order by their battle counts, so only the second click proves
    // that the name column is being sorted.
    handlers.StatsGridFixedCellClick(window.grid(ctl::StatsGrid), 0, 0);
    EXPECT_EQ(shown(), (QStringList{"Leopard 1:2", "Об. 907:1"}));  // names up
    handlers.StatsGridFixedCellClick(window.grid(ctl::StatsGrid), 0, 0);
    EXPECT_EQ(shown(), (QStringList{"Об. 907:1", "Leopard 1:2"}));
    // A new column starts with its own direction: names begin ascending, figures begin with the
    // highest.
    handlers.StatsGridFixedCellClick(window.grid(ctl::StatsGrid), 2, 0);  // wins %: 100 before 50
    EXPECT_EQ(shown(), (QStringList{"Об. 907:1", "Leopard 1:2"}));
    handlers.StatsGridFixedCellClick(window.grid(ctl::StatsGrid), 2, 0);
    EXPECT_EQ(shown(), (QStringList{"Leopard 1:2", "Об. 907:1"}));
}

TEST_F(ArchiveStatsPageTest, ADoubleClickOnAPlayerFindsTheBattlesHePlayed) {
    showTab();
    pick(ctl::cb_StatsGrouping, ctl::Label_stats_players, handlers.cb_StatsGroupingChange);
    const StringGrid& grid = window.grid(ctl::StatsGrid);
    // The row is looked up by name because its place depends on the order of the table.
    int strangerRow = -1;
    for (int r = 1; r < grid.rowCount(); ++r)
        if (grid.cell(0, r) == "Stranger") strangerRow = r;
    ASSERT_GT(strangerRow, 0);
    // One battle, none of it on the author's side, so the share of wins together stays empty
    // rather than 0. The one battle against him was won, hence 100.0.
    EXPECT_EQ(grid.rowTexts(strangerRow), (QStringList{"Stranger", "1", "0", "", "1", "100.0"}));

    // The click lands on the battles column; the name must still be taken from the first cell of
    // that row.
    handlers.StatsGridDblClick(window.grid(ctl::StatsGrid), GridCell{1, strangerRow});
    EXPECT_EQ(window.currentTab(ctl::pc_ReplaysList), ctl::ts_AllReplays.text());
    EXPECT_EQ(window.text(ctl::ed_ReplaysFilter), "Stranger");
    EXPECT_TRUE(window.checked(ctl::cb_ReplaysFilterPlayers));
    EXPECT_EQ(paths(all()), (QStringList{replayFolder() + "3.wotreplay"}));

    // Without the scope the name is in no row's texts.
    window.setChecked(ctl::cb_ReplaysFilterPlayers, false);
    handlers.ed_ReplaysFilterChange();
    EXPECT_TRUE(paths(all()).isEmpty());
}

TEST_F(ArchiveStatsPageTest, FindingAPlayerLooksInEveryNameLetterCaseIgnored) {
    window.setChecked(ctl::cb_ReplaysFilterPlayers, true);
    const struct {
        const char* text;
        int rows;
    } cases[] = {{"stranger", 1}, {"player21", 3}, {"PLAYER01", 4}, {"Leopard", 0}, {"", 4}};
    // The counts are rows, not battles, so the copy counts here: PLAYER01 is in all four files,
    // player21 in all but the stranger's. Leopard finds nothing because with this box checked the
    // tank's name is not searched, and an empty filter hides nothing.
    for (const auto& c : cases) {
        window.setText(ctl::ed_ReplaysFilter, c.text);
        handlers.ed_ReplaysFilterChange();
        EXPECT_EQ(paths(all()).size(), c.rows) << c.text;
    }
}

TEST_F(ArchiveStatsPageTest, TheFileButtonsLeaveTheTabAlone) {
    showTab();
    // Two rows are selected in the hidden catalogue, so each button would have something to act on
    // if it looked past the tab on show.
    page.setSelectedRows(ctl::sg_AllReplays, 1, 2);
    handlers.bt_DeleteSelectedClick();
    handlers.bt_AddToFavoritesClick();
    handlers.bt_ProcessInVTClick();
    EXPECT_TRUE(desktop.messages.isEmpty());
    EXPECT_EQ(paths(all()).size(), 4);
    EXPECT_TRUE(analysed.isEmpty());
    EXPECT_TRUE(seriesRuns.empty());
}

TEST_F(ArchiveStatsPageTest, ChoicesAndTitlesFollowTheLanguage) {
    showTab();
    pick(ctl::cb_StatsGrouping, ctl::Label_stats_by_map, handlers.cb_StatsGroupingChange);
    // A change of language is played by giving the labels new texts. The combo box still holds the
    // old word at that moment, so the grouping must be remembered as a value and not read back
    // from the word.
    window.setText(ctl::Label_stats_by_map, "By map");
    window.setText(ctl::Label_stats_map, "Map");
    statistics.ShowIfActive();
    EXPECT_EQ(window.text(ctl::cb_StatsGrouping), "By map");
    EXPECT_EQ(window.grid(ctl::StatsGrid).cell(0, 0), "Map");
    EXPECT_EQ(statistics.grouping(), ArchiveGrouping::Map);
}

// Rows that join, leave or move keep their battles' facts: a new battle's
// players count at once, a deleted one's no more, a moved one's still.
TEST_F(ArchiveStatsPageTest, FactsFollowTheRowsThroughTheFolderAndTheFavourites) {
    showTab();
    pick(ctl::cb_StatsGrouping, ctl::Label_stats_players, handlers.cb_StatsGroupingChange);
    // An empty text means the player has no row, which differs from a count of 0. The grid is
    // searched anew at each call, since every step may move the rows.
    auto battlesOf = [&](const QString& player) {
        const StringGrid& grid = window.grid(ctl::StatsGrid);
        for (int r = 1; r < grid.rowCount(); ++r)
            if (grid.cell(0, r) == player) return grid.cell(1, r);
        return QString();
    };
    // Battles 1 and 2; the copy adds nothing and the third battle has the stranger in that place.
    EXPECT_EQ(battlesOf("Player21"), "2");

    BattleBuilder newcomer = battle("germany-G89_Leopard1", 30, 5, 1);
    newcomer.playerName(20, "Newcomer");
    writeReplay("5.wotreplay", newcomer);
    // The time is handed in by the test, so following the folder needs no waiting. The later call
    // passes a later time.
    page.FollowReplayFolder(FolderFollower::Clock::time_point(std::chrono::milliseconds(0)));
    EXPECT_EQ(battlesOf("Newcomer"), "1");
    EXPECT_EQ(battlesOf("Player21"), "2");

    // Moved to the favourites, the stranger's battle still counts.
    selectAllTab();
    const int index = int(paths(all()).indexOf(replayFolder() + "3.wotreplay")) + 1;
    ASSERT_GT(index, 0);
    page.setSelectedRows(ctl::sg_AllReplays, index, index);
    handlers.bt_AddToFavoritesClick();
    ASSERT_EQ(paths(favourites()), (QStringList{favouritesFolder() + "3.wotreplay"}));
    showTab();
    EXPECT_EQ(battlesOf("Stranger"), "1");

    QFile::remove(replayFolder() + "5.wotreplay");
    page.FollowReplayFolder(FolderFollower::Clock::time_point(std::chrono::milliseconds(10)));
    EXPECT_EQ(battlesOf("Newcomer"), "");
}

}  // namespace
}  // namespace vantrel::testing
