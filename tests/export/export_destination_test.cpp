/*
 * Checks which folder and file name the page and workbook exports propose, what a cancelled dialog
 * leaves behind, and how the summary's CSV follows the page. The destination tests run the same
 * steps for each entry of kExports, with a new fixture per entry, and read the results from what
 * the fake desktop recorded. Within a round the order of exports matters, because the folder
 * chosen in one is the proposal of the next. The CSV tests at the end compare the written text and
 * the path rule.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "export/html_export.h"
#include "export/summary_csv.h"
#include "export/xls_export.h"
#include "exported_series.h"
#include "tables/separator_guard.h"
#include "model/control_names.h"

using namespace vantrel;
using vantrel::testing::ExportedSeries;

namespace {

// A fixed clock makes the proposed names predictable: 21:05:09 appears in them as 21.05.09.
const QDateTime kExportTime(QDate(2026, 12, 24), QTime(21, 5, 9));
const QString kPageName = "ExportAllies_2026.12.24 21.05.09.htm";

// Both exports, as the buttons run them, with the name each proposes.
struct Export {
    Control button;
    QString proposedName;
    QString filter;
    // A plain function pointer is enough because the lambdas below capture nothing; kExportTime
    // has static storage and needs no capture.
    void (*run)(ExportedSeries&);
};
const Export kExports[] = {
    {ctl::HTMLExport, kPageName, "HTML (*.htm *.html)",
     [](ExportedSeries& f) { HTMLExportClick(f.context, f, [] { return kExportTime; }); }},
    // The workbook's name by the page's rule, of the same time.
    {ctl::XlsExport, "ExportAllies_2026.12.24 21.05.09.xlsx", "Excel (*.xlsx)",
     [](ExportedSeries& f) { XlsExportClick(f.context, f, [] { return kExportTime; }); }},
};

// entryList leaves hidden files out unless asked, and a leftover of that kind should count as
// written too.
QStringList filesIn(const QString& folder) { return QDir(folder).entryList(QDir::Files | QDir::Hidden); }

}  // namespace

TEST(ExportDestination, ProposesTheLastFolderAndRemembersTheChosenOne) {
    for (const Export& e : kExports) {
        SCOPED_TRACE(e.button);
        ExportedSeries fx;
        fx.window.setText(e.button, QString("Экспорт ") + e.button);
        // First export: nothing used yet, the program's folder is proposed.
        const QString evening = QDir(fx.folder.path()).filePath("evening");
        ASSERT_TRUE(QDir().mkpath(evening));
        // Takes the extension from the last dot, since the date and time contain dots as well; the
        // answers are mine.htm and mine.xlsx.
        fx.desktop.saveFiles.push_back(
            QDir(evening).filePath("mine" + e.proposedName.mid(e.proposedName.lastIndexOf('.'))));
        e.run(fx);
        ASSERT_EQ(fx.desktop.saveDialogs.size(), 1u);
        // Each recorded dialog lists its title, which is the button's text, then the proposed path
        // and the filter.
        EXPECT_EQ(fx.desktop.saveDialogs[0],
                  (QStringList{QString("Экспорт ") + e.button, QDir(fx.folder.path()).filePath(e.proposedName),
                               e.filter}));
        EXPECT_EQ(fx.context.exportFolder, evening);
        EXPECT_TRUE(fx.desktop.messages.isEmpty()) << fx.desktop.messages.join("|").toStdString();
        // The page export also writes a CSV, yet only one file may be opened.
        ASSERT_EQ(fx.desktop.opened.size(), 1);
        EXPECT_TRUE(fx.desktop.opened[0].startsWith(evening + "/mine.")) << fx.desktop.opened[0].toStdString();

        // The next export proposes the folder just used.
        e.run(fx);
        ASSERT_EQ(fx.desktop.saveDialogs.size(), 2u);
        EXPECT_EQ(fx.desktop.saveDialogs[1][1], QDir(evening).filePath(e.proposedName));

        // A folder that went away is not proposed.
        fx.context.exportFolder = QDir(fx.folder.path()).filePath("gone");
        // The folder "gone" was never created, so the proposal has to fall back to the program's
        // folder.
        e.run(fx);
        EXPECT_EQ(fx.desktop.saveDialogs[2][1], QDir(fx.folder.path()).filePath(e.proposedName));
    }
}

TEST(ExportDestination, ACancelledDialogWritesAndChangesNothing) {
    for (const Export& e : kExports) {
        SCOPED_TRACE(e.button);
        ExportedSeries fx;
        fx.context.exportFolder = fx.folder.path();
        // An empty optional plays the user cancelling. Leaving the queue empty is different: the
        // export then goes ahead.
        fx.desktop.saveFiles.push_back(std::nullopt);
        e.run(fx);
        EXPECT_EQ(fx.desktop.saveDialogs.size(), 1u);
        EXPECT_TRUE(filesIn(fx.folder.path()).isEmpty()) << filesIn(fx.folder.path()).join("|").toStdString();
        EXPECT_TRUE(fx.desktop.opened.isEmpty());
        EXPECT_TRUE(fx.desktop.messages.isEmpty());
        // The hints are part of the shown sheets, so they may be emptied only after the dialog has
        // been accepted.
        EXPECT_EQ(fx.hintsEmptied, 0) << "a cancelled export changes nothing";
    }
}

TEST(SummaryCsv, WritesTheSummaryBesideThePageWithItsTitleRow) {
    ExportedSeries fx;
    using vantrel::testing::Text;
    fx.shown.summary = vantrel::testing::SheetOf(
        1, 1,
        {{Text("Ник"), Text("Суммарно опыта"), Text("Средний опыт"), Text("Суммарно поддержки")},
         {Text("Player_1"), Text("2034"), Text("1017"), Text("400 / 50")},
         {Text("Löwe, \"the\" 氷河"), Text("900"), Text("2,33"), Text("0 / 0")}});
    fx.desktop.saveFiles.push_back(QDir(fx.folder.path()).filePath("evening.htm"));
    {
        // The inner block ends the guard's life before the file is read back, so it covers only
        // the export.
        const SeparatorGuard comma(u',');
        HTMLExportClick(fx.context, fx, [] { return kExportTime; });
    }
    QFile csv(QDir(fx.folder.path()).filePath("evening.csv"));
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
    // The comma and the quotes in Löwe's name force quoting, with the inner quotes doubled; there
    // is no apostrophe, as the name doesn't start like a formula.
    EXPECT_EQ(QString::fromUtf8(csv.readAll()),
              "Ник,Суммарно опыта,Средний опыт,Суммарно поддержки: Свет,Суммарно поддержки: Гусли\r\n"
              "Player_1,2034,1017,400,50\r\n"
              "\"Löwe, \"\"the\"\" 氷河\",900,2.33,0,0\r\n");
}

TEST(SummaryCsv, PathTakesThePagesNameWithTheCsvExtension) {
    // Only the part after the last dot is replaced, so the dots of the date and time survive; a
    // name without an extension gets .csv appended.
    EXPECT_EQ(SummaryCsvPath("/x/ExportAllies_2026.12.24 21.05.09.htm"),
              "/x/ExportAllies_2026.12.24 21.05.09.csv");
    EXPECT_EQ(SummaryCsvPath("/x/page"), "/x/page.csv");
}
