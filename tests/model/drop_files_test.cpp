/*
 * Checks what dropping paths on the window does. WMDropFiles first leaves out the paths it does
 * not accept. One path left is opened at once on the single battle tab, while several are put
 * sorted into the series list and nothing is opened. The fixture's window takes the tabs, lists
 * and grids that change, and RecordingPages notes the opened paths, so a test drops paths and then
 * reads both back. A busy window, or a drop with no accepted path, must leave this state as it
 * was.
 */
#include "model/drop_files.h"

#include <gtest/gtest.h>

#include "model/window_controls.h"
#include "support/recording_pages.h"
#include "model/control_names.h"

namespace vantrel {
namespace {

// The window starts on the Options tab, which is neither of the two tabs a drop can switch to, so
// a switch is visible and so is its absence.
class DropFilesTest : public ::testing::Test {
protected:
    DropFilesTest() {
        CreateWindowControls(window);
        window.setCurrentTab(ctl::AnalyseType, ctl::Options);
    }
    const QStringList& listed() const { return window.list(ctl::Label_replaysList).items(); }

    // The order of these members matters: pages is built on window, and analysedPaths refers to
    // the list inside pages, so it shows paths recorded later without being read again.
    WindowState window;
    testing::RecordingPages pages{window};
    const QStringList& analysedPaths = pages.opened;
};

TEST_F(DropFilesTest, OneReplayIsAnalysedOnTheSingleBattleTab) {
    WMDropFiles(window, pages, {"/home/u/replays/a.wotreplay"});
    EXPECT_EQ(analysedPaths, QStringList{"/home/u/replays/a.wotreplay"});
    EXPECT_EQ(window.currentTab(ctl::AnalyseType), ctl::SingleReplay);
    EXPECT_FALSE(window.visible(ctl::Label_replaysList));
}

TEST_F(DropFilesTest, SeveralReplaysAreListedSortedWithoutARun) {
    WMDropFiles(window, pages, {"/r/c.wotreplay", "/r/A.wotreplay", "/r/b.wotreplay"});
    EXPECT_TRUE(analysedPaths.isEmpty());
    EXPECT_EQ(listed(), (QStringList{"/r/A.wotreplay", "/r/b.wotreplay", "/r/c.wotreplay"}));
    EXPECT_TRUE(window.visible(ctl::Label_replaysList));
    EXPECT_EQ(window.currentTab(ctl::AnalyseType), ctl::SeriesReplays);
}

TEST_F(DropFilesTest, ADropDuringASeriesRunChangesNothing) {
    WMDropFiles(window, pages, {"/r/a.wotreplay", "/r/b.wotreplay"});
    // A marker in the results: if the second drop emptied the tables, this cell would be lost. The
    // dropped path is a single good one, which would be opened if the window were not busy.
    window.grid(ctl::SeriesGridExp).setCell(0, 3, "player");
    window.setBusy(true);
    WMDropFiles(window, pages, {"/r/c.wotreplay"});
    EXPECT_TRUE(analysedPaths.isEmpty());
    EXPECT_EQ(listed(), (QStringList{"/r/a.wotreplay", "/r/b.wotreplay"}));
    EXPECT_EQ(window.grid(ctl::SeriesGridExp).cell(0, 3), "player");
}

TEST_F(DropFilesTest, RejectedPathsAreLeftOut) {
    struct Case {
        const char* path;
        bool accepted;
    };
    // The suffix is compared with regard to case and must end the name. The name temp is refused
    // only as the whole file name, so mytemp.wotreplay and a folder called Temp both pass.
    const Case cases[] = {
        {"/r/battle.wotreplay", true},
        {"/r/BATTLE.WOTREPLAY", false},
        {"/r/battle.wotReplay", false},
        {"/r/temp.wotreplay", false},
        {"/tmp/x/temporary/b.wotreplay", true},  // only the game's own file name is left out
        {"/home/u/contemporary/b.wotreplay", true},
        {"/r/mytemp.wotreplay", true},
        {"/r/Temp/b.wotreplay", true},
        {"/r/battle.wotreplay.txt", false},
        {"/r/battle.dat", false},
        // Mir Tankov's client writes its own suffix, by the same rules.
        {"/r/battle.mtreplay", true},
        {"/r/BATTLE.MTREPLAY", false},
        {"/r/temp.mtreplay", false},
        {"/r/battle.mtreplay.part", false},
    };
    for (const Case& c : cases) EXPECT_EQ(IsDroppedReplay(c.path), c.accepted) << c.path;

    // One good path among rejected ones still counts as the single battle.
    WMDropFiles(window, pages, {"/r/BATTLE.WOTREPLAY", "/r/battle.wotreplay", "/r/temp.wotreplay"});
    EXPECT_EQ(analysedPaths, QStringList{"/r/battle.wotreplay"});
}

TEST_F(DropFilesTest, BothRealmsFilesMakeOneSeries) {
    // Three paths are dropped but temp.mtreplay does not count, so two remain. That is enough for
    // a series, whichever of the two suffixes they carry.
    WMDropFiles(window, pages, {"/r/b.mtreplay", "/r/a.wotreplay", "/r/temp.mtreplay"});
    EXPECT_TRUE(analysedPaths.isEmpty());
    EXPECT_EQ(listed(), (QStringList{"/r/a.wotreplay", "/r/b.mtreplay"}));
    EXPECT_EQ(window.currentTab(ctl::AnalyseType), ctl::SeriesReplays);
}

TEST_F(DropFilesTest, OnlyRejectedPathsChangeNothing) {
    // The list gets an entry and is then hidden, so that clearing it, adding to it or showing it
    // would each fail a check below.
    window.list(ctl::Label_replaysList).add("/r/old.wotreplay");
    window.setVisible(ctl::Label_replaysList, false);
    WMDropFiles(window, pages, {"/game/temp.wotreplay", "/r/notes.txt"});
    EXPECT_TRUE(analysedPaths.isEmpty());
    EXPECT_EQ(listed(), QStringList{"/r/old.wotreplay"});
    EXPECT_FALSE(window.visible(ctl::Label_replaysList));
    EXPECT_EQ(window.currentTab(ctl::AnalyseType), ctl::Options);
}

// A battle dropped on the window opens on the battle tab; the series page keeps its list and results.
TEST_F(DropFilesTest, OneReplayLeavesTheSeriesListAndResultsAlone) {
    WMDropFiles(window, pages, {"/r/a.wotreplay", "/r/b.wotreplay"});
    // These cells are filled after the first drop because a series drop empties both tables. The
    // single replay that follows must leave them and the list of two alone.
    window.grid(ctl::SeriesGridExp).setCell(1, 3, "1200;1;true");
    window.grid(ctl::SeriesGridSummary).setCell(2, 1, "12");
    WMDropFiles(window, pages, {"/r/c.wotreplay"});
    EXPECT_EQ(analysedPaths, QStringList{"/r/c.wotreplay"});
    EXPECT_EQ(listed(), (QStringList{"/r/a.wotreplay", "/r/b.wotreplay"}));
    EXPECT_EQ(window.grid(ctl::SeriesGridExp).cell(1, 3), "1200;1;true");
    EXPECT_EQ(window.grid(ctl::SeriesGridSummary).cell(2, 1), "12");
    EXPECT_EQ(window.currentTab(ctl::AnalyseType), ctl::SingleReplay);
}

TEST_F(DropFilesTest, SeriesTablesAreSizedFromThePreviousListAndEmptied) {
    for (const char* p : {"/r/1.wotreplay", "/r/2.wotreplay", "/r/3.wotreplay"})
        window.list(ctl::Label_replaysList).add(p);
    StringGrid& exp = window.grid(ctl::SeriesGridExp);
    // More rows than the 18 expected later, so the drop has to shrink the table and not merely
    // leave its size.
    exp.setRowCount(30);
    exp.setCell(0, 0, "date");
    exp.setCell(0, 5, "player");
    // Row 17 is the last of the 18 rows that remain and column 3 is within the 5 columns, so this
    // cell survives the resizing and must be emptied, not just cut off.
    exp.setCell(3, 17, "1;0;true");
    StringGrid& summary = window.grid(ctl::SeriesGridSummary);
    summary.setCell(2, 1, "12");
    StringGrid& allies = window.grid(ctl::AlliesGrid);
    allies.setCell(1, 1, "kept");

    WMDropFiles(window, pages, {"/r/a.wotreplay", "/r/b.wotreplay"});

    EXPECT_EQ(exp.columnCount(), 5);  // three listed before the drop, plus 2
    EXPECT_EQ(exp.rowCount(), 18);
    // The heading in row 0 stays, while row 5 of the same column is emptied.
    EXPECT_EQ(exp.cell(0, 0), "date");
    EXPECT_EQ(exp.cell(0, 5), "");
    EXPECT_EQ(exp.cell(3, 17), "");
    EXPECT_EQ(summary.cell(2, 1), "");
    EXPECT_EQ(window.grid(ctl::SeriesGridShots).columnCount(), 13);
    // The allies table is not part of the series page, so a series drop must not touch it.
    EXPECT_EQ(allies.cell(1, 1), "kept");
}

}  // namespace
}  // namespace vantrel
