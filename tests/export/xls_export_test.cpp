/*
 * Runs the spreadsheet export of a battle series from the click to the finished file and reads the
 * workbook back to check it. The tests shape the tables held by an ExportedSeries, call
 * XlsExportClick, and judge the outcome by the messages the desktop received, the files it was
 * asked to open and what lies in the folder. ReadXlsx turns the saved file into texts, number
 * flags and looks, all keyed by cell reference. Together the failure tests fix the order of the
 * steps: refuse an empty series, empty the sort hints, start the spreadsheet program, save, then
 * open the copy.
 */
#include "export/xls_export.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "exported_series.h"
#include "support/file_bytes.h"
#include "support/small_filesystem.h"
#include "tables/separator_guard.h"
#include "xlsx_reader.h"
#include "model/control_names.h"

using namespace vantrel;
using vantrel::testing::ExportedSeries;
using vantrel::testing::ReadWorkbook;
using vantrel::testing::ReadXlsx;

namespace {

// GoogleTest builds this anew for every test, so changes to the tables, the window or programDir
// in one test don't reach the next.
struct XlsExportTest : ::testing::Test {
    ExportedSeries fx;
    QString workbookPath() const { return QDir(fx.folder.path()).filePath(vantrel::testing::kWorkbookName); }
    // An unreadable file is recorded as a failure but doesn't stop the test, because the caller
    // gets an empty workbook. Assert the number of sheets before indexing into them.
    ReadWorkbook readBack() {
        QString error;
        auto book = ReadXlsx(workbookPath(), &error);
        if (!book) ADD_FAILURE() << error.toStdString();
        return book.value_or(ReadWorkbook{});
    }
};

}  // namespace

TEST_F(XlsExportTest, CopiesTheSixTablesIntoSheetsNamedAfterTheTabs) {
    XlsExportClick(fx.context, fx, vantrel::testing::WorkbookExportTime);
    EXPECT_TRUE(fx.desktop.messages.isEmpty()) << fx.desktop.messages.join("|").toStdString();
    // Comparing the whole list also rules out a second open request.
    EXPECT_EQ(fx.desktop.opened, QStringList{workbookPath()});

    const ReadWorkbook book = readBack();
    ASSERT_EQ(book.sheets.size(), 6);
    QStringList names;
    for (const auto& sheet : book.sheets) names << sheet.name;
    EXPECT_EQ(names, (QStringList{"Опыт", "Фраги", "Урон", "Помощь", "Стрельба", "Итого"}));
    // The reader leaves 0 when the file names no active tab, so a written 0 and an absent
    // attribute both pass.
    EXPECT_EQ(book.activeTab, 0);

    // Row 1 holds the dates, row 2 the maps and row 3 the results, with players from row 4.
    // Columns A and B are player and tank, C and D the two battles, E and F the totals.
    const auto& exp = book.sheets[0].texts;
    EXPECT_EQ(exp.value("A1"), "Дата");
    EXPECT_EQ(exp.value("C1"), "21.11.2019 14:35");
    EXPECT_EQ(exp.value("D1"), "22.11.2019 09:05");
    EXPECT_EQ(exp.value("D2"), "Прохоровка, штурм");
    EXPECT_EQ(exp.value("C3"), "Победа");
    EXPECT_EQ(exp.value("F3"), "1/0/1  50%");
    EXPECT_EQ(exp.value("C4"), "1234");
    EXPECT_EQ(exp.value("D4"), "800");
    EXPECT_EQ(exp.value("A5"), "Ник <b>&\"");
    EXPECT_FALSE(exp.contains("D5")) << "an absent player's cell stays empty";
    // texts lists numeric cells as well, so matching "1234" there can't tell a number from a
    // string; numbers can.
    EXPECT_TRUE(book.sheets[0].numbers.contains("C4"));
    EXPECT_EQ(book.sheets[2].texts.value("C4"), "error");
    EXPECT_EQ(book.sheets[3].texts.value("C4"), "350 / 120");
    EXPECT_EQ(book.sheets[4].texts.value("C4"), "12 - 7/9 (1)");

    const auto& summary = book.sheets[5].texts;
    EXPECT_EQ(summary.value("A1"), "Ник");
    EXPECT_EQ(summary.value("B2"), "2034");
    // No separator is set in this test and the figure keeps its comma. Under the comma guard
    // further down, the same cell is a number and reads back as 2.33.
    EXPECT_EQ(summary.value("C3"), "2,33");
}

// The sort hint goes from the sheets (the series page takes it from the
// tables on screen too); battle columns keep their map titles.
TEST_F(XlsExportTest, EmptiesTheSortHintOfTheTotalColumn) {
    struct Case {
        bool toBegin;
        const char* hintCell;
        QStringList mapCells;
    };
    // With totals last, battles fill C and D and the hint sits in the first total column, E2. With
    // totals in front, the totals take C and D, so the hint is in C2 and the map titles move to E2
    // and F2.
    const Case cases[] = {{false, "E2", {"C2", "D2"}}, {true, "C2", {"E2", "F2"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.toBegin);
        // A fresh series per case gives each its own folder and its own hint counter, so the count
        // below is 1 both times.
        ExportedSeries local;
        auto rows = vantrel::testing::ExperienceRows();
        // Moves the two total columns (4 and 5) ahead of the two battle columns (2 and 3); player
        // and tank stay in place.
        if (c.toBegin)
            for (auto& row : rows) row = {row[0], row[1], row[4], row[5], row[2], row[3]};
        local.shown.totalsInFront = c.toBegin;
        // All player tables get the same rows, so the loop below can check the same cells on each
        // of the first five sheets. The sixth, the summary, is left out.
        for (SeriesSheet& sheet : local.shown.players) sheet = vantrel::testing::SheetOf(1, 3, rows);
        XlsExportClick(local.context, local, vantrel::testing::WorkbookExportTime);
        ASSERT_TRUE(local.desktop.messages.isEmpty()) << local.desktop.messages.join("|").toStdString();
        EXPECT_EQ(local.hintsEmptied, 1);

        QString error;
        const auto book = ReadXlsx(QDir(local.folder.path()).filePath(vantrel::testing::kWorkbookName), &error);
        ASSERT_TRUE(book) << error.toStdString();
        for (int k = 0; k < 5; ++k) {
            EXPECT_FALSE(book->sheets[k].texts.contains(c.hintCell)) << k;
            for (const QString& map : c.mapCells) EXPECT_FALSE(book->sheets[k].texts.value(map).isEmpty()) << k;
        }
    }
}

// Shortening the experience table alone is enough for the refusal, although the other tables stay
// filled.
TEST_F(XlsExportTest, AnEmptySeriesIsRefusedAndChangesNothing) {
    auto rows = vantrel::testing::ExperienceRows();
    rows.pop_back();
    fx.shown.players[ExpTable] = vantrel::testing::SheetOf(1, 3, rows);
    bool started = false;
    // The starter passed here notes the call and then does the normal start, so a missing refusal
    // would show both in the flag and as a written workbook.
    XlsExportClick(fx.context, fx, vantrel::testing::WorkbookExportTime, [&](Desktop& desktop) {
        started = true;
        return StartSpreadsheetApplication(desktop);
    });
    EXPECT_EQ(fx.desktop.messages, QStringList{"Таблица пуста."});
    EXPECT_FALSE(started);
    EXPECT_EQ(fx.hintsEmptied, 0);
    EXPECT_FALSE(QFile::exists(workbookPath()));
}

TEST_F(XlsExportTest, ASpreadsheetProgramThatCannotStartIsReported) {
    // The starter throws instead of returning a program. The export has to catch the
    // AutomationError and show its text unchanged.
    XlsExportClick(fx.context, fx, vantrel::testing::WorkbookExportTime,
                   [](Desktop&) -> std::unique_ptr<SpreadsheetApplication> {
                       throw AutomationError("no spreadsheet program");
                   });
    EXPECT_EQ(fx.desktop.messages, QStringList{"no spreadsheet program"});
    EXPECT_TRUE(fx.desktop.opened.isEmpty());
    EXPECT_EQ(fx.hintsEmptied, 1) << "the hints go before the start";
    EXPECT_FALSE(QFile::exists(workbookPath()));
}

TEST_F(XlsExportTest, AFolderThatCannotBeWrittenEndsTheExportAtSaveCopyAs) {
    // A plain file stands where a parent folder is needed, so nothing can be created beneath it.
    // Unlike removed write permission, this also holds for a user with full rights.
    const QString blocker = QDir(fx.folder.path()).filePath("blocker");
    QFile file(blocker);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    fx.context.programDir = blocker + "/program";
    XlsExportClick(fx.context, fx, vantrel::testing::WorkbookExportTime);
    ASSERT_EQ(fx.desktop.messages.size(), 1);
    // Just the start is compared, as the rest depends on the path and the system's wording.
    EXPECT_TRUE(fx.desktop.messages[0].startsWith("SaveCopyAs: cannot write"))
        << fx.desktop.messages[0].toStdString();
    EXPECT_TRUE(fx.desktop.opened.isEmpty());
}

TEST_F(XlsExportTest, AWorkbookThatCannotBeWrittenWholeKeepsTheEarlierOneAndSaysWhy) {
    if (!vantrel::testing::FileSizeLimit::available()) GTEST_SKIP() << "no file size limit on this system";
    QFile old(workbookPath());
    // 13 is the length of "an older copy"; a short write would make the later comparison
    // meaningless.
    ASSERT_TRUE(old.open(QIODevice::WriteOnly) && old.write("an older copy") == 13);
    old.close();
    {
        // The limit lasts for this block, so the checks after it run without it. 1024 bytes leave
        // room for the start of a workbook but not for a whole one.
        const vantrel::testing::FileSizeLimit full(1024);
        XlsExportClick(fx.context, fx, vantrel::testing::WorkbookExportTime);
    }
    ASSERT_EQ(fx.desktop.messages.size(), 1);
    EXPECT_TRUE(fx.desktop.messages[0].startsWith(
        QStringLiteral("SaveCopyAs: cannot write \"%1\". ").arg(QDir::toNativeSeparators(workbookPath()))))
        << fx.desktop.messages[0].toStdString();
    EXPECT_TRUE(fx.desktop.opened.isEmpty());
    EXPECT_EQ(vantrel::testing::readBytes(workbookPath()), "an older copy");
    // Hidden files are listed too, so a half-written temporary file would show up even under a
    // name starting with a dot.
    EXPECT_EQ(QDir(fx.folder.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList{vantrel::testing::kWorkbookName});
}

TEST_F(XlsExportTest, AnExistingWorkbookIsReplacedWithoutLeftovers) {
    ASSERT_TRUE(vantrel::testing::writeBytes(workbookPath(), "an older copy"));
    XlsExportClick(fx.context, fx, vantrel::testing::WorkbookExportTime);
    QFile copy(workbookPath());
    ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
    EXPECT_TRUE(copy.read(2) == "PK") << "a zip container";
    EXPECT_EQ(QDir(fx.folder.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList{vantrel::testing::kWorkbookName});
    // Temporary files are commonly readable by their owner alone on Unix; a copy that kept such
    // permissions after replacing the old one would fail here.
    EXPECT_TRUE(copy.permissions() & QFileDevice::ReadOther);
}

// The sheets look like the window's tables and hold figures as numbers.
TEST_F(XlsExportTest, SheetsCarryNumbersColoursAndFrozenBoldTitles) {
    // Must live until the export is done: it makes the comma the decimal separator, which lets
    // "1017,5" become the number 1017.5.
    const SeparatorGuard comma(u',');
    // put takes column, then row, both from 0: (0, 4) is A5 and (5, 3) is F4.
    fx.shown.players[ExpTable].put(0, 4, vantrel::testing::Text("Tom;Jerry"));
    fx.shown.players[ExpTable].put(5, 3, vantrel::testing::Text("1017,5"));
    XlsExportClick(fx.context, fx, vantrel::testing::WorkbookExportTime);
    ASSERT_TRUE(fx.desktop.messages.isEmpty()) << fx.desktop.messages.join("|").toStdString();
    const ReadWorkbook book = readBack();
    ASSERT_EQ(book.sheets.size(), 6);
    const auto& exp = book.sheets[0];

    EXPECT_EQ(exp.texts.value("A5"), "Tom;Jerry") << "a name is written whole";
    EXPECT_FALSE(exp.numbers.contains("A5"));
    for (const char* ref : {"C4", "D4", "E4", "E5", "F4", "F5"}) EXPECT_TRUE(exp.numbers.contains(ref)) << ref;
    EXPECT_EQ(exp.texts.value("F4"), "1017.5");
    EXPECT_EQ(exp.looks.value("F4").numberFormat, "0.00");
    EXPECT_EQ(exp.looks.value("F5").numberFormat, "0.00");
    // An empty format means the reader knows no code for the cell's format id, as with the general
    // format, so whole totals carry no forced decimals.
    EXPECT_TRUE(exp.looks.value("E4").numberFormat.isEmpty());

    const struct {
        const char* ref;
        const char* fill;
        const char* font;
    } looks[] = {
        {"C3", "00FF00", ""},        // win
        {"D3", "FF0000", ""},        // defeat
        {"C4", "FFD8D8", "008000"},  // destroyed, highest
        {"D4", "D8FFD8", "FF0000"},  // survived, lowest
        {"C5", "D8FFD8", ""},        // survived, no mark
        {"E4", "", ""},
    };
    // A cell without a style yields an empty CellLook, so the empty strings in the table stand for
    // "no colour set".
    for (const auto& l : looks) {
        EXPECT_EQ(exp.looks.value(l.ref).fill, l.fill) << l.ref;
        EXPECT_EQ(exp.looks.value(l.ref).fontColour, l.font) << l.ref;
    }
    for (const char* ref : {"A1", "C1", "C2", "F3"}) EXPECT_TRUE(exp.looks.value(ref).bold) << ref;
    EXPECT_FALSE(exp.looks.value("C4").bold);
    EXPECT_EQ(exp.frozenRows, 3);
    EXPECT_EQ(exp.frozenColumns, 1);
    // The map title "Прохоровка, штурм" is wider than the figures below it.
    EXPECT_GT(exp.widths.value(4), exp.widths.value(3));
    // Widths count characters, and the title in D2 has 17 of them.
    EXPECT_GE(exp.widths.value(4), 17.0);

    const auto& summary = book.sheets[5];
    EXPECT_TRUE(summary.numbers.contains("C3"));
    EXPECT_EQ(summary.texts.value("C3"), "2.33");
    EXPECT_EQ(summary.frozenRows, 1);
    EXPECT_TRUE(summary.looks.value("A1").bold);
}

// Each sheet keeps its columns of names as texts, whatever a name looks like,
// and every other figure is a number.
TEST_F(XlsExportTest, NamesStayTextsAndEveryFigureIsANumber) {
    using vantrel::testing::Text;
    // Names made of digits alone: a check of the content would take them for numbers, so the
    // export has to decide by column. These land in A5 and B5, the next one in the summary's A3.
    fx.shown.players[ExpTable].put(0, 4, Text("2034"));
    fx.shown.players[ExpTable].put(1, 4, Text("1390"));
    fx.shown.summary.put(0, 2, Text("2034"));
    // Ticking this box adds a seventh sheet, whose names stand in columns C and D instead of A and
    // B.
    fx.window.setChecked(ctl::cb_export_enemies, true);
    fx.window.setText(ctl::Label_export_enemies, "Противники");
    fx.shown.enemies = vantrel::testing::TextSheetOf(
        0, 1,
        {{"Дата", "Карта", "Ник", "Танк", "Жив", "Убил", "Опыт", "Урон", "Свет", "Гусли"},
         {"21.11.2019 14:35", "Химмельсдорф", "2034", "1390", "+", "2", "1120", "3400", "150", "0"}});
    XlsExportClick(fx.context, fx, vantrel::testing::WorkbookExportTime);
    ASSERT_TRUE(fx.desktop.messages.isEmpty()) << fx.desktop.messages.join("|").toStdString();
    const ReadWorkbook book = readBack();
    ASSERT_EQ(book.sheets.size(), 7);

    // "2034" appears both as a name (5, A3) and as a figure (5, B2), so the same digits must end
    // up as a text in one column and a number in the other.
    const struct {
        int sheet;
        const char* ref;
        const char* text;
        bool number;
    } cells[] = {
        {0, "A5", "2034", false},                            // a player's name
        {0, "B5", "1390", false},                            // a tank's name
        {0, "C4", "1234", true},                             // a battle's figure
        {0, "E5", "900", true},                              // a total
        {5, "A3", "2034", false},                            // the summary's player
        {5, "B2", "2034", true},                             // the summary's total experience
        {5, "B3", "900", true},   {6, "C2", "2034", false},  // an enemy's name
        {6, "D2", "1390", false},                            // an enemy's tank
        {6, "F2", "2", true},                                // an enemy's kills
        {6, "H2", "3400", true},                             // an enemy's damage
    };
    for (const auto& c : cells) {
        const auto& sheet = book.sheets[c.sheet];
        SCOPED_TRACE(sheet.name.toStdString() + " " + c.ref);
        EXPECT_EQ(sheet.texts.value(c.ref), c.text);
        // Compared both ways: a name stored as a number fails just as a figure stored as text
        // does.
        EXPECT_EQ(sheet.numbers.contains(c.ref), c.number);
    }
}
