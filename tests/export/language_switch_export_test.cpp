// A series run in one language and exported after a switch to another gives
// the page and the workbook that a run in the other language gives: the
// same figures, marks and outcome colours; the window shows the series in
// the new words.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "model/control_names.h"
#include "series/series_grids.h"
#include "support/fake_desktop.h"
#include "support/replay_builder.h"
#include "support/switching_window.h"
#include "window/vantrel_model.h"
#include "xlsx_reader.h"

using namespace vantrel;
using vantrel::testing::BattleBuilder;
using vantrel::testing::FakeDesktop;
using vantrel::testing::TestJson;

namespace {

// A started window with a series of a won, a drawn and a lost battle and a
// replay that cannot be read.
struct Evening : vantrel::testing::SwitchingWindow {
    // Runs the whole series while the window is in the given language. A later pick then changes
    // the language of a finished series without another run.
    explicit Evening(const QString& language) : SwitchingWindow(language) {
        // Exports land in the program's temporary folder, where exportPage and exportWorkbook look
        // for them.
        desktop.saveFolder = program.path();
        ListControl& list = window.list(ctl::Label_replaysList);
        for (int i = 0; i < 4; ++i) {
            BattleBuilder battle(3);
            // Gives each battle its own id, from 1000 up, so that they count as different battles.
            battle.results().set("arenaUniqueID", TestJson::raw(QString::number(1000 + i)));
            // Experience differs per battle (200, 400, 600), so figures that end up in the wrong
            // column are noticed.
            battle.resultEntry(1).set("xp", 200 * (i + 1));
            // The outcome follows the index: 0 is won by team 1, 1 has no winner and is a draw, 2
            // is won by team 2 and so lost. The fourth result is never read, because that file is
            // written empty.
            battle.winnerTeam(i == 1 ? 0 : i == 2 ? 2 : 1);
            const QString name = QStringLiteral("%1.wotreplay").arg(i);
            list.add(write(i == 3 ? QByteArray() : battle.file().bytes(), name));
        }
        window.setChecked(ctl::MultiAdditional, true);
        model.handlers().SeriesAnalysisButtonClick();
    }
    // Expects exactly one page in the folder, so it is meant to be called once per Evening: a
    // second export in a later second would add another file. If no page was written, the failed
    // count is recorded and empty bytes are returned.
    QByteArray exportPage() {
        model.handlers().HTMLExportClick();
        EXPECT_TRUE(desktop.messages.isEmpty()) << desktop.messages.join("|").toStdString();
        const QStringList pages = QDir(program.path()).entryList({"*.htm"}, QDir::Files);
        EXPECT_EQ(pages.size(), 1);
        QFile page(QDir(program.path()).filePath(pages.value(0)));
        return page.open(QIODevice::ReadOnly) ? page.readAll() : QByteArray();
    }
    // A workbook that cannot be read is recorded as a failure with the reader's message, and an
    // empty one is returned so that the calling test can go on to its own checks.
    vantrel::testing::ReadWorkbook exportWorkbook() {
        model.handlers().XlsExportClick();
        const QStringList books = QDir(program.path()).entryList({"ExportAllies_*.xlsx"}, QDir::Files);
        EXPECT_EQ(books.size(), 1);
        QString error;
        auto book = vantrel::testing::ReadXlsx(QDir(program.path()).filePath(books.value(0)), &error);
        if (!book) ADD_FAILURE() << error.toStdString();
        return book.value_or(vantrel::testing::ReadWorkbook{});
    }
    std::vector<QStringList> shown(GridId table) const { return rows(table); }
};

// Looks for the complete class attribute, so the selectors in the style sheet, such as ".win", are
// not counted.
int count(const QByteArray& page, const char* cssClass) {
    return int(page.count(QByteArray("class=\"") + cssClass + "\""));
}

TEST(LanguageSwitch, TheWindowShowsTheSeriesInTheNewWords) {
    Evening switched("ru");
    Evening english("en");
    // Column 2 is the first battle and row 2 the outcome title. This makes sure that the series
    // starts out in Russian, without which the switch would prove nothing.
    ASSERT_EQ(switched.window.grid(ctl::SeriesGridExp).cell(2, 2), "Победа");
    constexpr int kTankColumn = 1;
    const QStringList russianTanks = switched.column(ctl::SeriesGridExp, kTankColumn, 3);
    ASSERT_TRUE(russianTanks.contains("Об. 257")) << russianTanks.join(", ").toStdString();
    switched.pick("en");
    // Tank names depend on the language too, so the switch has to renew the data rows and not just
    // the titles.
    EXPECT_NE(switched.column(ctl::SeriesGridExp, kTankColumn, 3), russianTanks);
    EXPECT_TRUE(switched.column(ctl::SeriesGridExp, kTankColumn, 3).contains("Obj. 257"));
    const GridId tables[] = {ctl::SeriesGridExp,     ctl::SeriesGridFrags, ctl::SeriesGridDamage,
                             ctl::SeriesGridSupport, ctl::SeriesGridShots, ctl::SeriesGridSummary};
    // Whole tables are compared, figures included, with those of a series that was run in English
    // from the start.
    for (const GridId table : tables) EXPECT_EQ(switched.shown(table), english.shown(table)) << table;
    EXPECT_EQ(switched.window.grid(ctl::SeriesGridExp).cell(3, 2), english.window.text(ctl::Label_common_draw));
    for (const Control label : {ctl::Label_m_battles, ctl::Label_m_lifetime, ctl::Label_m_mileage})
        EXPECT_EQ(switched.window.text(label), english.window.text(label)) << label;
}

TEST(LanguageSwitch, ExportsAfterASwitchEqualThoseOfARunInTheNewLanguage) {
    Evening switched("ru");
    switched.pick("en");
    Evening english("en");

    const QByteArray page = switched.exportPage();
    EXPECT_EQ(page, english.exportPage());
    // One outcome title per table and battle: a win, a draw, a defeat in each of five.
    EXPECT_EQ(count(page, "win"), 5);
    EXPECT_EQ(count(page, "standoff"), 5);
    EXPECT_EQ(count(page, "defeat"), 5);

    const auto book = switched.exportWorkbook(), expected = english.exportWorkbook();
    // An ASSERT, because the loop below indexes both workbooks with the same number.
    ASSERT_EQ(book.sheets.size(), expected.sheets.size());
    for (qsizetype s = 0; s < book.sheets.size(); ++s) {
        SCOPED_TRACE(s);
        EXPECT_EQ(book.sheets[s].name, expected.sheets[s].name);
        EXPECT_EQ(book.sheets[s].texts, expected.sheets[s].texts);
        // Walks the cells that have a look in the expected workbook. A cell missing on the other
        // side yields a default look and fails there if the colours differ.
        for (auto it = expected.sheets[s].looks.cbegin(); it != expected.sheets[s].looks.cend(); ++it) {
            EXPECT_EQ(book.sheets[s].looks.value(it.key()).fill, it->fill) << it.key().toStdString();
            EXPECT_EQ(book.sheets[s].looks.value(it.key()).fontColour, it->fontColour) << it.key().toStdString();
        }
    }
    // Fixed colours as an anchor, since the comparison above would also pass if both workbooks
    // were wrong alike. C, D and E are the three battles and row 3 holds their outcomes, in the
    // same green, yellow and red as the page.
    EXPECT_EQ(book.sheets[0].looks.value("C3").fill, "00FF00");
    EXPECT_EQ(book.sheets[0].looks.value("D3").fill, "FFFF00");
    EXPECT_EQ(book.sheets[0].looks.value("E3").fill, "FF0000");
}

// The tables keep the order the user sorted them in through a switch.
TEST(LanguageSwitch, ASortedTableStaysSorted) {
    Evening evening("ru");
    StringGrid& exp = evening.window.grid(ctl::SeriesGridExp);
    // The last two columns are the total and the average, so the total is found from the right,
    // however many battles there are.
    const int total = exp.columnCount() - 2;
    evening.model.handlers().SeriesGridFixedCellClick(exp, total, 0);
    // Skips the three title rows, which leaves the players in their sorted order.
    const QStringList names = exp.columnTexts(0).mid(3);
    ASSERT_EQ(names, (QStringList{"Player02", "Player03", "Player01"})) << "by the total experience";
    evening.pick("en");
    EXPECT_EQ(exp.columnTexts(0).mid(3), names);
    EXPECT_EQ(exp.sortMark().column, total);
    // Proves that the switch did rewrite the table, so the kept order is not just that of an
    // untouched one.
    EXPECT_NE(exp.cell(2, 2), "Победа");
}

}  // namespace
