/*
 * Runs the page export on a fixture series and checks the CSV it writes beside the page, first as
 * exact text and then, where LibreOffice is installed, as the cells its import makes of that text.
 * The formula tests and the pair tests both go through exportCsv, which fills the summary, answers
 * the save dialog and returns the CSV's path. The LibreOffice tests hand that path to
 * readWithLibreOffice, which converts it inside the fixture's temporary folder, and then look
 * cells up by address. Without LibreOffice they are skipped, and the text comparisons remain.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>

#include "export/html_export.h"
#include "exported_series.h"
#include "tables/separator_guard.h"
#include "xlsx_reader.h"
#include "model/control_names.h"
#include "support/file_bytes.h"

using namespace vantrel;
using vantrel::testing::ExportedSeries;

namespace {

// Player names a spreadsheet would run as formulas, and texts that only look alike.
const std::vector<QStringList> kSummary = {
    {"Ник", "Суммарно опыта", "Средний опыт"},
    {"=1+1", "2034", "-5"},
    {"=HYPERLINK(\"http://evil.example\",\"click\")", "900", "2,33"},
    {"+1+1", "1", "1"},
    {"-Sniper-", "1", "1"},
    {"@SUM(A1)", "1", "1"},
    {"\tTab", "1", "1"},
    {"\rCarriage", "1", "1"},
    {"Plain=Name", "1", "1"},
};

// The dialog's answer has to be queued before the click, since the export takes the page's path
// from it. The CSV shares the page's base name, so evening.htm gives evening.csv.
QString exportCsv(ExportedSeries& fx, const std::vector<QStringList>& summary = kSummary) {
    fx.shown.summary = vantrel::testing::TextSheetOf(1, 1, summary);
    fx.desktop.saveFiles.push_back(QDir(fx.folder.path()).filePath("evening.htm"));
    // Keeps the comma as the decimal separator during the export, so "2,33" counts as a number and
    // is written as 2.33, with no clash with the commas between fields.
    const SeparatorGuard comma(u',');
    HTMLExportClick(fx.context, fx, [] { return QDateTime(QDate(2026, 12, 24), QTime(21, 5, 9)); });
    return QDir(fx.folder.path()).filePath("evening.csv");
}

TEST(CsvFormulas, CellsThatWouldRunAsFormulasAreQuotedBehindAnApostrophe) {
    ExportedSeries fx;
    QFile csv(exportCsv(fx));
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
    EXPECT_EQ(csv.read(3), "\xEF\xBB\xBF") << "UTF-8's byte order mark";
    // The read above moved past the three bytes of the mark, so this compares the rest. The minus
    // of the figure -5 stays bare while the name -Sniper- gets an apostrophe, and quotes inside a
    // quoted cell are doubled.
    EXPECT_EQ(QString::fromUtf8(csv.readAll()),
              "Ник,Суммарно опыта,Средний опыт\r\n"
              "\"'=1+1\",2034,-5\r\n"
              "\"'=HYPERLINK(\"\"http://evil.example\"\",\"\"click\"\")\",900,2.33\r\n"
              "\"'+1+1\",1,1\r\n"
              "\"'-Sniper-\",1,1\r\n"
              "\"'@SUM(A1)\",1,1\r\n"
              "\"'\tTab\",1,1\r\n"
              "\"'\rCarriage\",1,1\r\n"
              "Plain=Name,1,1\r\n");
}

// Converts a CSV with LibreOffice's import into a workbook and reads it back:
// comma-separated, double quotes, UTF-8, as its import dialog proposes for a
// file with UTF-8's byte order mark (the headless import, with no dialog,
// would take the system's code page).
std::optional<vantrel::testing::ReadSheet> readWithLibreOffice(const QString& soffice, const QString& csvPath,
                                                               const QString& folder) {
    // A profile inside the test's own folder keeps the conversion apart from the user's settings
    // and from an instance that is already running.
    QProcess convert;
    convert.start(soffice, {"-env:UserInstallation=file://" + folder + "/profile", "--headless",
                            "--infilter=CSV:44,34,76", "--convert-to", "xlsx", "--outdir", folder, csvPath});
    // A program that doesn't start, runs longer than two minutes or exits with an error gives
    // nullopt, which the callers report as a failed conversion.
    if (!convert.waitForFinished(120000) || convert.exitCode() != 0) return std::nullopt;
    QString error;
    // The converter names its output after the input: raw.csv becomes raw.xlsx and evening.csv
    // becomes evening.xlsx, so two conversions in one folder don't collide.
    const auto book =
        vantrel::testing::ReadXlsx(QDir(folder).filePath(QFileInfo(csvPath).completeBaseName() + ".xlsx"), &error);
    if (!book || book->sheets.isEmpty()) return std::nullopt;
    return book->sheets.front();
}

// Returns an empty string when neither name is on the path; the callers take that as the sign to
// skip.
QString findSoffice() {
    const QString soffice = QStandardPaths::findExecutable("soffice");
    return soffice.isEmpty() ? QStandardPaths::findExecutable("libreoffice") : soffice;
}
constexpr char kNoLibreOffice[] =
    "SKIPPED: LibreOffice (soffice) is not installed, the CSV was not read back "
    "(scripts/install-deps.sh installs libreoffice-calc-nogui)";

TEST(CsvFormulas, LibreOfficeReadsTheNamesAsTextsAndTheFiguresAsNumbers) {
    const QString soffice = findSoffice();
    if (soffice.isEmpty()) GTEST_SKIP() << kNoLibreOffice;
    ExportedSeries fx;
    const QString csvPath = exportCsv(fx);

    // Without the apostrophe LibreOffice runs the cell: this is what the export guards against.
    const QString raw = QDir(fx.folder.path()).filePath("raw.csv");
    // A control run: it proves that this LibreOffice does evaluate =1+1 to 2, without which the
    // checks on the guarded names below would show little.
    ASSERT_TRUE(vantrel::testing::writeBytes(raw, "Name,Exp\r\n=1+1,5\r\n"));
    const auto unguarded = readWithLibreOffice(soffice, raw, fx.folder.path());
    ASSERT_TRUE(unguarded) << "LibreOffice converted nothing";
    EXPECT_EQ(unguarded->texts.value("A2"), "2");
    EXPECT_TRUE(unguarded->numbers.contains("A2")) << "the unguarded formula ran";

    const auto sheet = readWithLibreOffice(soffice, csvPath, fx.folder.path());
    ASSERT_TRUE(sheet) << "LibreOffice converted nothing";
    // The mark is no part of the first name.
    EXPECT_EQ(sheet->texts.value("A1"), "Ник");
    EXPECT_EQ(sheet->texts.value("B1"), "Суммарно опыта");
    // Row 0 holds the titles. Sheet addresses count from 1, so r = 1 is the name in A2.
    for (int r = 1; r < int(kSummary.size()); ++r) {
        // The comparison below trims the name and looks only at the cell's end: for "\tTab" a cell
        // ending in "Tab" is enough, whether or not the import keeps the control character.
        const QString name = kSummary[size_t(r)][0];
        const QString cell = QString("A%1").arg(r + 1);
        SCOPED_TRACE(cell.toStdString());
        EXPECT_FALSE(sheet->numbers.contains(cell)) << "a name became a number or a formula";
        // The visible text is the name, with or without the apostrophe.
        EXPECT_TRUE(sheet->texts.value(cell).endsWith(name.trimmed())) << sheet->texts.value(cell).toStdString();
        EXPECT_TRUE(sheet->numbers.contains(QString("B%1").arg(r + 1)));
    }
    // A figure with a leading minus must come back as a number, unlike the name -Sniper- in the
    // first column.
    EXPECT_EQ(sheet->texts.value("C2"), "-5");
    EXPECT_TRUE(sheet->numbers.contains("C2"));
    EXPECT_TRUE(sheet->numbers.contains("C3"));
}

// Support pairs as the summary shows them; a name that looks like a pair stays whole.
const std::vector<QStringList> kPairs = {
    {"Ник", "Суммарно поддержки", "Средний опыт", "В среднем поддержки"},
    {"7 / 3", "11246 / 3081", "1017,5", "1124 / 308"},
    {"Dima", "", "900", "0 / 0"},
};

// fromUtf8 drops the byte order mark, so expected texts start with the first title. A file that
// can't be opened gives a null string, which fails the comparison.
QString readText(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// An empty cell doesn't stop a column from being split: Dima's empty support becomes two empty
// fields, hence the three commas before 900.
TEST(CsvPairs, APairColumnBecomesTwoNumberColumnsTitledByTheirHalves) {
    ExportedSeries fx;
    EXPECT_EQ(readText(exportCsv(fx, kPairs)),
              "Ник,Суммарно поддержки: Свет,Суммарно поддержки: Гусли,Средний опыт,"
              "В среднем поддержки: Свет,В среднем поддержки: Гусли\r\n"
              "7 / 3,11246,3081,1017.5,1124,308\r\n"
              "Dima,,,900,0,0\r\n");
}

// A single "error" keeps the whole column as it is, so even "10 / 2" is written unsplit.
TEST(CsvPairs, AColumnWithATextThatIsNoPairStaysOneColumn) {
    ExportedSeries fx;
    EXPECT_EQ(readText(exportCsv(fx, {{"Ник", "Суммарно поддержки"}, {"A", "10 / 2"}, {"B", "error"}})),
              "Ник,Суммарно поддержки\r\nA,10 / 2\r\nB,error\r\n");
}

TEST(CsvPairs, LibreOfficeReadsBothHalvesAsNumbers) {
    const QString soffice = findSoffice();
    if (soffice.isEmpty()) GTEST_SKIP() << kNoLibreOffice;
    ExportedSeries fx;
    const auto sheet = readWithLibreOffice(soffice, exportCsv(fx, kPairs), fx.folder.path());
    ASSERT_TRUE(sheet) << "LibreOffice converted nothing";
    EXPECT_FALSE(sheet->numbers.contains("A2"));
    EXPECT_EQ(sheet->texts.value("A2"), "7 / 3");
    // Splitting shifts the columns: B and C are the halves of the first pair, D the average
    // experience, E and F the second pair. B3 and C3 are left out because Dima's first pair is
    // empty.
    for (const char* cell : {"B2", "C2", "D2", "E2", "F2", "E3", "F3"}) {
        SCOPED_TRACE(cell);
        EXPECT_TRUE(sheet->numbers.contains(cell)) << sheet->texts.value(cell).toStdString();
    }
    EXPECT_EQ(sheet->texts.value("B2"), "11246");
    EXPECT_EQ(sheet->texts.value("C2"), "3081");
    EXPECT_EQ(sheet->texts.value("D2"), "1017.5");
}

}  // namespace
