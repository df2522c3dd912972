/*
 * Calls the grid and button handlers directly and checks what they leave behind: recorded paint
 * calls, cell texts, labels, and what a fake desktop noted as messages, events or opened
 * addresses. Tests fill the two team tables by hand or analyse a built battle, with titles in row
 * 0 and players from row 1. The fake desktop accumulates, so a test that checks it again after
 * something was opened first assigns a fresh FakeDesktop.
 */
#include <QFile>

#include "single_fixture.h"
#include "model/control_names.h"
#include "support/file_bytes.h"

namespace vantrel::testing {
namespace {

// Keeps fills and texts as strings in call order, so one list comparison checks content and
// sequence. Text colour changes are stored but leave no entry in calls.
class RecordingCanvas : public Canvas {
public:
    void fillRect(const CellRect& rect, const Rgb& colour) override {
        calls << QStringLiteral("fill %1,%2,%3,%4 %5/%6/%7")
                     .arg(rect.left)
                     .arg(rect.top)
                     .arg(rect.right)
                     .arg(rect.bottom)
                     .arg(colour.red)
                     .arg(colour.green)
                     .arg(colour.blue);
    }
    void setTextColour(const Rgb& colour) override { colour_ = colour; }
    Rgb textColour() const override { return colour_; }
    void textOut(int x, int y, const QString& text) override {
        // The cell text goes in last: a percent marker inside it can then not be filled by a later
        // arg.
        calls << QStringLiteral("text %1,%2 %3").arg(x).arg(y).arg(text);
    }

    QStringList calls;

private:
    Rgb colour_;
};

class SingleHandlers : public SingleFixture {
protected:
    // A new canvas per call means the result holds this one cell's painting, and an empty list
    // means the handler drew nothing. Expected positions derive from the fixed rectangle: text at
    // 15,20 is 5 right of its left edge, at its top.
    QStringList draw(StringGrid& grid, int column, int row) {
        RecordingCanvas canvas;
        handlers.SingleGridsDrawCell(grid, column, row, CellRect{10, 20, 60, 36}, canvas);
        return canvas.calls;
    }
    void titleClick(StringGrid& grid, int column) { handlers.SingleGridsFixedCellClick(grid, column, 0); }
    QStringList column(const StringGrid& grid, int c, int rows) {
        QStringList texts;
        for (int r = 1; r <= rows; ++r) texts << grid.cell(c, r);
        return texts;
    }
    // Also writes P1, P2 and so on into column 1, so a test can see whole rows move and not just
    // the sorted cells. Column 1 itself can't be the one filled.
    void fillColumn(StringGrid& grid, int c, const QStringList& texts) {
        for (int r = 0; r < texts.size(); ++r) {
            grid.setCell(c, r + 1, texts[r]);
            grid.setCell(1, r + 1, QStringLiteral("P%1").arg(r + 1));
        }
    }
};

TEST_F(SingleHandlers, DrawCellColoursTheAliveSignOnly) {
    allies().setCell(4, 1, "+");
    allies().setCell(4, 2, "-");
    allies().setCell(1, 1, "Player01");
    allies().setCell(4, 0, "Жив");
    // The fill must come before the text, which it would otherwise cover.
    EXPECT_EQ(draw(allies(), 4, 1), (QStringList{"fill 10,20,60,36 216/255/216", "text 15,20 +"}));
    EXPECT_EQ(draw(allies(), 4, 2), (QStringList{"fill 10,20,60,36 255/216/216", "text 15,20 -"}));
    // An empty row's alive cell, the title row and a plain text are left as painted.
    EXPECT_TRUE(draw(allies(), 4, 3).isEmpty());
    EXPECT_TRUE(draw(allies(), 4, 0).isEmpty());
    EXPECT_TRUE(draw(allies(), 1, 1).isEmpty());
}

TEST_F(SingleHandlers, DrawCellWritesAValueOverItsMetaPart) {
    // The split is at the first semicolon only: 1234 is the value, and the rest, +1;true, stays
    // together as one text.
    enemies().setCell(7, 1, "1234;+1;true");
    EXPECT_EQ(draw(enemies(), 7, 1),
              (QStringList{"fill 10,20,60,36 255/255/255", "text 12,22 1234", "text 13,41 +1;true"}));
}

TEST_F(SingleHandlers, TitleClickSortsBothTablesWhicheverWasClicked) {
    fillColumn(allies(), 7, {"100", "900", "500"});
    fillColumn(enemies(), 7, {"20", "10", "30"});
    titleClick(enemies(), 7);
    EXPECT_EQ(column(allies(), 7, 3), (QStringList{"900", "500", "100"}));
    // The names moved with their figures: 900 was in row 2, 500 in row 3 and 100 in row 1.
    EXPECT_EQ(column(allies(), 1, 3), (QStringList{"P2", "P3", "P1"}));
    EXPECT_EQ(column(enemies(), 7, 3), (QStringList{"30", "20", "10"}));
}

TEST_F(SingleHandlers, TitleClickOnKillsKeepsRunsSplitByEmptyCells) {
    // The empty cell separates 2 from the run 3, 1, which is already descending, so nothing moves.
    // A sort across the gap would have brought 3 to the top.
    fillColumn(allies(), 5, {"2", "", "3", "1"});
    titleClick(allies(), 5);
    EXPECT_EQ(column(allies(), 5, 4), (QStringList{"2", "", "3", "1"}));
}

TEST_F(SingleHandlers, TitleClickOutsideTheFigureColumnsDoesNothing) {
    fillColumn(allies(), 3, {"a", "c", "b"});
    fillColumn(allies(), 7, {"1", "3", "2"});
    // Had column 3 been sorted in descending order, column 7 would read 3, 2, 1. The empty event
    // list also shows that texts such as a raise no conversion error here.
    for (int c : {0, 1, 2, 3, 4, 10, 11}) titleClick(allies(), c);
    EXPECT_EQ(column(allies(), 7, 3), (QStringList{"1", "3", "2"}));
    EXPECT_TRUE(desktop.events.empty());
}

TEST_F(SingleHandlers, TitleClickOnANonNumberShowsTheConversionError) {
    fillColumn(allies(), 6, {"10", "abc", "30"});
    titleClick(allies(), 6);
    // The whole list is compared, so the bad cell must be reported exactly once.
    EXPECT_EQ(desktop.messages, QStringList{"'abc' is not a valid number"});
}

TEST_F(SingleHandlers, TitleClicksSortAnAnalysedBattleByDamage) {
    analyse(battle());
    titleClick(allies(), 7);
    // Each row is compared with the one above it, in both tables although one was clicked. Equal
    // damages pass, and an empty cell counts as 0 because toInt returns 0 for it.
    for (StringGrid* grid : {&allies(), &enemies()})
        for (int r = 2; r < grid->rowCount(); ++r)
            EXPECT_GE(grid->cell(7, r - 1).toInt(), grid->cell(7, r).toInt());
}

TEST_F(SingleHandlers, DoubleClickOpensProfileOrClanPage) {
    const QString player = label(ctl::Label_PathPlayer), clan = label(ctl::Label_PathClan);
    // With an empty base address the expectations below would shrink to the bare id and prove
    // little.
    ASSERT_FALSE(player.isEmpty());
    ASSERT_FALSE(clan.isEmpty());
    // Column 1 holds the player's name and 2 the clan's; the ids used for the links sit in column
    // 10 for the clan and 11 for the account.
    allies().assignRow(1, {"", "Player01", "GOD_Z", "t", "+", "", "1", "1", "1", "1", "1000021496", "1234567"});
    // A clan id of 0 means no clan: a double click on the clan cell must open nothing, while the
    // player's page still opens.
    allies().assignRow(2, {"", "Loner", "", "t", "-", "", "1", "1", "1", "1", "0", "7654321"});
    // Ids come from the replay: they can only ever be the last part of the address.
    enemies().assignRow(1, {"", "x", "y", "t", "-", "", "1", "1", "1", "1", "1/../a?b", "я#1"});
    // Cells are given as column, then row, and nullopt is a double click that hit no cell. In the
    // enemy cases the ids must arrive percent-encoded: a slash becomes %2F, a question mark %3F
    // and a hash %23, so none of them can start a new part of the address.
    const struct {
        Handlers::DoubleClick Handlers::*handler;
        StringGrid* grid;
        std::optional<GridCell> cell;
        QStringList opened;
    } cases[] = {
        {&Handlers::AlliesGridDblClick, &allies(), GridCell{1, 1}, {player + "1234567"}},
        {&Handlers::AlliesGridDblClick, &allies(), GridCell{2, 1}, {clan + "1000021496"}},
        {&Handlers::AlliesGridDblClick, &allies(), GridCell{1, 2}, {player + "7654321"}},
        {&Handlers::AlliesGridDblClick, &allies(), GridCell{2, 2}, {}},
        {&Handlers::AlliesGridDblClick, &allies(), GridCell{3, 1}, {}},
        {&Handlers::AlliesGridDblClick, &allies(), GridCell{1, 0}, {}},
        {&Handlers::AlliesGridDblClick, &allies(), std::nullopt, {}},
        // An empty row's ids are empty, not "0": the bare base address.
        {&Handlers::AlliesGridDblClick, &allies(), GridCell{1, 5}, {player}},
        {&Handlers::EnemiesGridDblClick, &enemies(), GridCell{1, 1}, {player + "%D1%8F%231"}},
        {&Handlers::EnemiesGridDblClick, &enemies(), GridCell{2, 1}, {clan + "1%2F..%2Fa%3Fb"}},
    };
    for (const auto& c : cases) {
        desktop = FakeDesktop();
        (handlers.*c.handler)(*c.grid, c.cell);
        EXPECT_EQ(desktop.opened, c.opened)
            << c.grid->name().toStdString() << " " << (c.cell ? c.cell->column : -1) << ","
            << (c.cell ? c.cell->row : -1);
    }
}

TEST_F(SingleHandlers, DoubleClickFollowsTheBattlesRegion) {
    // Written before the languages are loaded, so that the NA clan case below gets its address
    // from this entry.
    ASSERT_TRUE(vantrel::testing::writeBytes(QDir(folder.path()).filePath("tanks.ini"),
                                             "[options]\nPathClanNA=https://na.example/clans/\n"));
    LanguagesLoad(context, "en");
    const QString language = label(ctl::Label_PathPlayer);
    // A known region code wins over the account id: 2500000000 with RU opens the Russian portal,
    // though ids from 2000000000 otherwise lead to Asia. The cases without a usable code sit on
    // the edges of the ranges, such as 499999999 and 500000000.
    const struct {
        const char* regionCode;
        const char* accountId;
        int column;
        QString opened;
    } cases[] = {
        {"EU", "1234567", 1, "https://worldoftanks.eu/en/community/accounts/1234567"},
        // The RU region's accounts moved to the Russian realm's portal.
        {"RU", "2500000000", 1, "https://tanki.su/ru/community/accounts/2500000000"},
        {"RU", "1", 2, "https://tanki.su/ru/clans/wot/77"},
        {"ASIA", "1", 2, "https://asia.wargaming.net/clans/wot/77"},
        {"NA", "1", 2, "https://na.example/clans/77"},
        // A region the table does not know, or none: the account id's range.
        {"CT", "499999999", 1, "https://tanki.su/ru/community/accounts/499999999"},
        {"", "500000000", 1, "https://worldoftanks.eu/en/community/accounts/500000000"},
        {"", "999999999", 2, "https://eu.wargaming.net/clans/wot/77"},
        {"", "1000000000", 1, "https://worldoftanks.com/en/community/accounts/1000000000"},
        {"", "1999999999", 1, "https://worldoftanks.com/en/community/accounts/1999999999"},
        {"", "2000000000", 1, "https://worldoftanks.asia/en/community/accounts/2000000000"},
        // Nothing tells: the interface language's address.
        {"", "x1", 1, language + "x1"},
    };
    for (const auto& c : cases) {
        desktop = FakeDesktop();
        window.setText(ctl::Label_regionCode, c.regionCode);
        // The clan id is 77 throughout, while the account id varies; it picks the region for clan
        // links too when the code does not.
        allies().assignRow(1, {"", "P", "C", "t", "+", "", "1", "1", "1", "1", "77", c.accountId});
        handlers.AlliesGridDblClick(allies(), GridCell{c.column, 1});
        EXPECT_EQ(desktop.opened, QStringList{c.opened}) << c.regionCode << " " << c.accountId;
    }
    // The analysis keeps the battle's region for the links.
    analyse(battle());
    // The last case left this label empty, so EU must come from the analysis.
    EXPECT_EQ(label(ctl::Label_regionCode), "EU");
}

TEST_F(SingleHandlers, AMirTankovBattleLinksToTheRussianRealmsPortal) {
    // Its own file suffix tells, whatever region the start record names.
    BattleBuilder b = battle();
    // Set to a different region on purpose, so that the RU expected below can't come from the
    // start record.
    b.start().set("regionCode", "EU");
    analyse(write(b, "battle.mtreplay"));
    EXPECT_EQ(label(ctl::Label_regionCode), "RU");
    desktop = FakeDesktop();
    handlers.AlliesGridDblClick(allies(), GridCell{1, 1});
    // Stops the test here if nothing was opened, since the next checks index the first entry.
    ASSERT_EQ(desktop.opened.size(), 1);
    EXPECT_TRUE(desktop.opened[0].startsWith("https://tanki.su/ru/community/accounts/"))
        << desktop.opened[0].toStdString();
    // The prefix checked above is 39 characters long, so what follows it must be exactly the
    // account id from column 11.
    EXPECT_EQ(desktop.opened[0].mid(39), allies().cell(11, 1));
}

TEST_F(SingleHandlers, OpenReplayAnalysesThePickedFileAndACancelDoesNothing) {
    // No file is queued in the fake desktop yet, which stands for a cancelled file dialog.
    handlers.OpenReplayClick();
    EXPECT_TRUE(desktop.events.empty());
    EXPECT_EQ(label(ctl::ReplayPath), "");

    const QString path = write(battle());
    desktop.replayFiles.push_back(path);
    handlers.OpenReplayClick();
    EXPECT_EQ(label(ctl::ReplayPath), path);
    // The map's name shows that the file was really analysed, not just its path displayed.
    EXPECT_EQ(label(ctl::Label_map), "Руинберг, обычный");
    EXPECT_TRUE(desktop.events.empty());
}

TEST_F(SingleHandlers, ViewReplayOpensAnExistingReplayOnly) {
    const QString path = write(battle());
    window.setText(ctl::ReplayPath, path);
    handlers.ViewReplayClick();
    EXPECT_EQ(desktop.opened, QStringList{path});
    // The path was set by hand, and the map label is still empty: viewing hands the file to the
    // desktop without analysing it.
    EXPECT_EQ(label(ctl::Label_map), "");

    // The path label keeps naming the deleted file, so the handler has to notice that it is gone;
    // it then does nothing, not even show a message.
    ASSERT_TRUE(QFile::remove(path));
    desktop = FakeDesktop();
    handlers.ViewReplayClick();
    EXPECT_TRUE(desktop.events.empty());
}

}  // namespace
}  // namespace vantrel::testing
