// The statistics tab's CSV: the table as it stands, through the summary's
// writer and its formula guard, into the file the dialog names.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "base/user_locale.h"
#include "export/archive_stats_csv.h"
#include "model/app_context.h"
#include "model/control_names.h"
#include "model/language_load.h"
#include "model/window_controls.h"
#include "model/window_state.h"
#include "support/fake_desktop.h"

namespace vantrel::testing {
namespace {

// Holds a window with a small filled statistics table and a desktop whose dialog answers are
// queued in advance. The context is built from the window, the desktop and the home path, so those
// members must stay declared before it.
struct StatsExport : ::testing::Test {
    QTemporaryDir home;
    WindowState window;
    FakeDesktop desktop;
    AppContext context{window, desktop, home.path()};
    StatsExport() {
        CreateWindowControls(window);
        LanguagesLoad(context, QStringLiteral("ru"));
        setDecimalSeparator(QLatin1Char(','));
        StringGrid& grid = window.grid(ctl::StatsGrid);
        grid.setColumnCount(3);
        grid.setRowCount(3);
        grid.assignRow(0, {"Игрок", "Боёв", "Побед, %"});
        // A player may name himself so that a spreadsheet would run it.
        grid.assignRow(1, {"=HYPERLINK(\"x\")", "12", "66,7"});
        grid.assignRow(2, {"Ann, the second", "3", ""});
    }
    // The separator is set outside the fixture's own members, so it has to be put back for the
    // tests that follow in the same process.
    ~StatsExport() override { setDecimalSeparator(QLatin1Char('.')); }
};

TEST_F(StatsExport, WritesTheTableGuarded) {
    const QString path = home.filePath("mine.csv");
    desktop.saveFiles.push_back(path);
    StatsExportClick(context);
    ASSERT_EQ(desktop.saveDialogs.size(), 1u);
    // The dialog is offered statistics.csv in the home folder, yet the file is written under the
    // name it answers, mine.csv.
    EXPECT_EQ(desktop.saveDialogs[0].value(1), home.filePath("statistics.csv"));
    EXPECT_TRUE(desktop.messages.isEmpty());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The guard puts an apostrophe before the equals sign, cells with commas or quotes are quoted,
    // and 66,7 comes out as 66.7.
    EXPECT_EQ(QString::fromUtf8(file.readAll()),
              "Игрок,Боёв,\"Побед, %\"\r\n\"'=HYPERLINK(\"\"x\"\")\",12,66.7\r\n\"Ann, the second\",3,\r\n");
}

TEST_F(StatsExport, ACancelledDialogWritesNothing) {
    desktop.saveFiles.push_back(std::nullopt);
    StatsExportClick(context);
    // Not even the suggested name may appear.
    EXPECT_TRUE(QDir(home.path()).entryList(QDir::Files).isEmpty());
}

TEST_F(StatsExport, AFileThatCannotBeWrittenIsTold) {
    // The parent folder does not exist, so opening the file fails.
    desktop.saveFiles.push_back(home.filePath("no such folder/mine.csv"));
    StatsExportClick(context);
    ASSERT_EQ(desktop.messages.size(), 1);
    EXPECT_TRUE(desktop.messages[0].contains("mine.csv")) << desktop.messages[0].toStdString();
}

}  // namespace
}  // namespace vantrel::testing
