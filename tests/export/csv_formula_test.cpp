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

QString exportCsv(ExportedSeries& fx) {
    fx.shown.summary = vantrel::testing::TextSheetOf(1, 1, kSummary);
    fx.desktop.saveFiles.push_back(QDir(fx.folder.path()).filePath("evening.htm"));
    const SeparatorGuard comma(u',');
    HTMLExportClick(fx.context, fx, [] { return QDateTime(QDate(2026, 12, 24), QTime(21, 5, 9)); });
    return QDir(fx.folder.path()).filePath("evening.csv");
}

TEST(CsvFormulas, CellsThatWouldRunAsFormulasAreQuotedBehindAnApostrophe) {
    ExportedSeries fx;
    QFile csv(exportCsv(fx));
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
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

// Converts a CSV with LibreOffice's default import into a workbook and reads it back.
std::optional<vantrel::testing::ReadSheet> readWithLibreOffice(const QString& soffice, const QString& csvPath,
                                                               const QString& folder) {
    QProcess convert;
    convert.start(soffice, {"-env:UserInstallation=file://" + folder + "/profile", "--headless", "--convert-to",
                            "xlsx", "--outdir", folder, csvPath});
    if (!convert.waitForFinished(120000) || convert.exitCode() != 0) return std::nullopt;
    QString error;
    const auto book =
        vantrel::testing::ReadXlsx(QDir(folder).filePath(QFileInfo(csvPath).completeBaseName() + ".xlsx"), &error);
    if (!book || book->sheets.isEmpty()) return std::nullopt;
    return book->sheets.front();
}

TEST(CsvFormulas, LibreOfficeReadsTheNamesAsTextsAndTheFiguresAsNumbers) {
    QString soffice = QStandardPaths::findExecutable("soffice");
    if (soffice.isEmpty()) soffice = QStandardPaths::findExecutable("libreoffice");
    if (soffice.isEmpty())
        GTEST_SKIP() << "SKIPPED: LibreOffice (soffice) is not installed, the CSV was not read back "
                        "(scripts/install-deps.sh installs libreoffice-calc-nogui)";
    ExportedSeries fx;
    const QString csvPath = exportCsv(fx);

    // Without the apostrophe LibreOffice runs the cell: this is what the export guards against.
    const QString raw = QDir(fx.folder.path()).filePath("raw.csv");
    {
        QFile file(raw);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("Name,Exp\r\n=1+1,5\r\n");
    }
    const auto unguarded = readWithLibreOffice(soffice, raw, fx.folder.path());
    ASSERT_TRUE(unguarded) << "LibreOffice converted nothing";
    EXPECT_EQ(unguarded->texts.value("A2"), "2");
    EXPECT_TRUE(unguarded->numbers.contains("A2")) << "the unguarded formula ran";

    const auto sheet = readWithLibreOffice(soffice, csvPath, fx.folder.path());
    ASSERT_TRUE(sheet) << "LibreOffice converted nothing";
    for (int r = 1; r < int(kSummary.size()); ++r) {
        const QString name = kSummary[size_t(r)][0];
        const QString cell = QString("A%1").arg(r + 1);
        SCOPED_TRACE(cell.toStdString());
        EXPECT_FALSE(sheet->numbers.contains(cell)) << "a name became a number or a formula";
        // The visible text is the name, with or without the apostrophe.
        EXPECT_TRUE(sheet->texts.value(cell).endsWith(name.trimmed())) << sheet->texts.value(cell).toStdString();
        EXPECT_TRUE(sheet->numbers.contains(QString("B%1").arg(r + 1)));
    }
    EXPECT_EQ(sheet->texts.value("C2"), "-5");
    EXPECT_TRUE(sheet->numbers.contains("C2"));
    EXPECT_TRUE(sheet->numbers.contains("C3"));
}

}  // namespace
