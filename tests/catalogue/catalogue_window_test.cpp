// The catalogue inside the main window's model: start-up, language change,
// selections reported by the grid widget.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "catalogue/catalogue_row.h"
#include "support/catalogue_battle.h"
#include "support/fake_desktop.h"
#include "support/switching_window.h"
#include "support/print_text.h"
#include "window/vantrel_model.h"
#include "model/control_names.h"
#include "support/file_bytes.h"

namespace vantrel::testing {
namespace {

// Runs a whole window model over a replay folder and reads the results back from the grid's cells.
// The constructor lays down two copies of one battle under different names; a test then calls
// writeIni() and after it start(), because the option, the folder and the language have to be on
// disk before the model starts. Row 0 of the grid holds the titles, so two replays make three
// rows.
class CatalogueWindowTest : public ::testing::Test, public SwitchingWindow {
protected:
    CatalogueWindowTest() {
        write(CatalogueBattle().file(), "a.wotreplay");
        write(CatalogueBattle().file(), "b.wotreplay");
    }
    // Each test here starts in Russian; the [en] section supplies the word that column 6 must show
    // after a switch. ASSERT_TRUE leaves just this helper when the write fails: the test body goes
    // on, with the failure recorded.
    void writeIni(bool autoProcess) {
        ASSERT_TRUE(writeBytes(QDir(program.path()).filePath("tanks.ini"),
                               "[options]\r\nAutoProcessReplays=" + QByteArray(autoProcess ? "-1" : "0") +
                                   "\r\nAllReplaysFolder=" + replays.path().toUtf8() +
                                   "\r\nLangLast=ru\r\n[en]\r\nwin=Victory\r\n"));
    }
    StringGrid& all() { return window.grid(ctl::sg_AllReplays); }
};

TEST_F(CatalogueWindowTest, StartUpCataloguesTheFolderWhenTheOptionIsSet) {
    writeIni(true);
    start();
    EXPECT_EQ(window.currentTab(ctl::AnalyseType), ctl::ts_ReplaysList);
    ASSERT_EQ(all().rowCount(), 3);
    EXPECT_EQ(all().cell(6, 1), "Победа");
    EXPECT_EQ(model.catalogue().sortState().column, 0);
    EXPECT_TRUE(model.catalogue().sortState().descending);
}

TEST_F(CatalogueWindowTest, WithoutTheOptionTheSingleBattleTabStays) {
    writeIni(false);
    start();
    EXPECT_EQ(window.currentTab(ctl::AnalyseType), ctl::SingleReplay);
    // Had the folder been read, row 1 would hold a replay's path here.
    EXPECT_TRUE(all().cell(kCataloguePathColumn, 1).isEmpty());
}

TEST_F(CatalogueWindowTest, ALanguageChangeRebuildsTheRowsInTheNewWords) {
    writeIni(true);
    start();
    // Set up after start(), so the count covers the language change alone.
    int updateDialogs = 0;
    model.setUpdateDialogOpener([&](const QString&) { ++updateDialogs; });
    EXPECT_EQ(all().cell(1, 1), "Руинберг");
    model.ChangeLanguage("en");
    EXPECT_EQ(all().cell(6, 1), "Victory");
    EXPECT_EQ(all().cell(6, 2), "Victory");
    EXPECT_EQ(all().cell(1, 1), "Ruinberg") << "the map name in the new language";
    // A switch changes texts only: the tank names are updated when the user asks.
    EXPECT_EQ(updateDialogs, 0);
    EXPECT_TRUE(desktop.messages.isEmpty());
}

// Two short rows leave no title cut, in either language; hidden columns stay hidden.
TEST_F(CatalogueWindowTest, EveryShownTitleFitsItsColumnAfterAScanAndASwitch) {
    writeIni(true);
    start();
    auto expectTitlesFit = [this](const char* language) {
        for (int c = 0; c < kCatalogueShownColumns; ++c) {
            // A hidden column has width 0 and would fail the comparison below whatever its title.
            // That comparison is strict: a title exactly as wide as its column fails too.
            if (all().columnWidth(c) == 0) continue;
            EXPECT_GT(all().columnWidth(c), all().textWidth(all().cell(c, 0)))
                << language << " " << all().cell(c, 0).toStdString();
        }
        EXPECT_EQ(all().columnWidth(kCataloguePathColumn), 0);
    };
    expectTitlesFit("ru");
    model.ChangeLanguage("en");
    expectTitlesFit("en");
}

// Three battles whose maps sort the other way round in English: Прохоровка <
// Химмельсдорф, but Himmelsdorf < Prokhorovka.
class RewordingTest : public CatalogueWindowTest {
protected:
    // The base constructor has already written a and b. With c and d added and b removed, each of
    // the three rows has a map of its own, so the map names alone show the row order. By date a
    // comes first, then c (17.12), then d (16.12).
    RewordingTest() {
        writeBattle("c.wotreplay", "05_prohorovka", "Prokhorovka", "17.12.2022 20:00:00");
        writeBattle("d.wotreplay", "04_himmelsdorf", "Himmelsdorf", "16.12.2022 20:00:00");
        QFile::remove(QDir(replays.path()).filePath("b.wotreplay"));
    }
    void writeBattle(const QString& name, const char* code, const char* ownName, const char* time) {
        BattleBuilder battle = CatalogueBattle();
        battle.start().set("mapName", code);
        battle.start().set("mapDisplayName", ownName);
        battle.start().set("dateTime", time);
        write(battle.file(), name);
    }
    // This name hides the inherited two-argument column(), so the call has to be qualified.
    QStringList column(int c) const { return SwitchingWindow::column(ctl::sg_AllReplays, c); }
    // Gives the path and not the row number, since a new sort order moves the row. No selection,
    // or more than one row, gives an empty string.
    QString selectedFile() {
        const std::vector<int> rows = model.catalogue().selectedRows(all());
        return rows.size() == 1 ? all().cell(kCataloguePathColumn, rows.front()) : QString();
    }
};

TEST_F(RewordingTest, ALanguagePickRewordsTheRowsWithoutReadingTheFolder) {
    writeIni(true);
    start();
    // A click on the title of column 1 sorts by map, descending: Х, Р, П. That puts a.wotreplay in
    // row 2.
    model.handlers().ReplaysListFixedCellClick(all(), 1, 0);
    ASSERT_EQ(column(1), (QStringList{"Химмельсдорф", "Руинберг", "Прохоровка"}));
    model.handlers().ReplaysListSelectionChange(all(), 2, 2);
    const QString picked = QDir(replays.path()).filePath("a.wotreplay");
    ASSERT_EQ(selectedFile(), picked);
    // A row stands for what was read: its file gone, the row stays until the folder is read again.
    ASSERT_TRUE(QFile::remove(picked));
    int updateDialogs = 0;
    model.setUpdateDialogOpener([&](const QString&) { ++updateDialogs; });

    pick("en");

    // In English the descending order is R, P, H: the selected battle goes from row 2 to row 1,
    // and a selection kept by row number would now point at Prokhorovka.
    EXPECT_EQ(column(1), (QStringList{"Ruinberg", "Prokhorovka", "Himmelsdorf"}))
        << "the sort by map holds, in the new words";
    EXPECT_EQ(column(6), (QStringList{"Victory", "Victory", "Victory"}));
    EXPECT_EQ(model.catalogue().sortState().column, 1);
    EXPECT_TRUE(model.catalogue().sortState().descending);
    EXPECT_EQ(all().sortMark(), (StringGrid::SortMark{1, true}));
    EXPECT_EQ(selectedFile(), picked);
    EXPECT_EQ(updateDialogs, 0);
    EXPECT_TRUE(desktop.messages.isEmpty()) << desktop.messages.join('\n').toStdString();

    // Back again: the words come from what the rows kept, not from a file.
    pick("ru");
    EXPECT_EQ(column(1), (QStringList{"Химмельсдорф", "Руинберг", "Прохоровка"}));
    EXPECT_EQ(column(6), (QStringList{"Победа", "Победа", "Победа"}));
}

TEST_F(RewordingTest, AReplayMovedToTheFavouritesKeepsItsWords) {
    writeIni(true);
    model.handlers().FormCreate();
    // Newest first: row 1 is the Ruinberg battle.
    model.handlers().ReplaysListSelectionChange(all(), 1, 1);
    model.handlers().bt_AddToFavoritesClick();
    const StringGrid& favourites = window.grid(ctl::sg_FavoriteReplays);
    ASSERT_EQ(favourites.rowCount(), 2);
    ASSERT_EQ(favourites.cell(1, 1), "Руинберг");

    window.setText(ctl::cb_language_selector, "en");
    model.handlers().cb_language_selectorChange();
    EXPECT_EQ(favourites.cell(1, 1), "Ruinberg");
    EXPECT_EQ(favourites.cell(6, 1), "Victory");
    // The two rows left behind are reworded as well and keep their date order, 17.12 before 16.12.
    EXPECT_EQ(column(1), (QStringList{"Prokhorovka", "Himmelsdorf"}));
}

TEST_F(CatalogueWindowTest, SelectionsReportedByTheWidgetReachThePage) {
    writeIni(true);
    start();
    // The range is reported backwards, from 2 to 1; the page must still give its rows in ascending
    // order.
    model.handlers().ReplaysListSelectionChange(all(), 2, 1);
    EXPECT_EQ(model.catalogue().selectedRows(all()), (std::vector<int>{1, 2}));
}

}  // namespace
}  // namespace vantrel::testing
