// The start-up scan of a replay folder that holds a FIFO named like a replay:
// the window still comes up, with the catalogue of the real replays.
#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QTabWidget>
#include <functional>

#include <sys/stat.h>
#include <unistd.h>

#include "app/after_first_paint.h"
#include "shell_fixture.h"
#include "support/catalogue_battle.h"
#include "model/control_names.h"

namespace vantrel {
namespace {

class StartUpScanTest : public ::testing::Test, public testing::ShellFixture {};

TEST_F(StartUpScanTest, AFifoInTheFolderDoesNotHoldTheWindowBack) {
    QTemporaryDir replays;
    const QString folder = replays.path() + u'/';
    ASSERT_TRUE(testing::CatalogueBattle().file().writeTo(folder + "a.wotreplay"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(folder + "b.wotreplay").constData(), 0644), 0);
    IniStore store(iniPath());
    store.writeString("options", "AutoProcessReplays", "-1");
    store.writeString("options", "AllReplaysFolder", folder);

    // A scan that waits on the FIFO would never return: the alarm ends the test as failed.
    ::alarm(60);
    TVantrelForm& f = form();
    f.show();
    ::alarm(0);
    auto* tabs = f.findChild<QTabWidget*>(ctl::AnalyseType);
    EXPECT_EQ(tabs->currentWidget()->objectName(), ctl::ts_ReplaysList);
    const StringGrid& all = model().context().window.grid(ctl::sg_AllReplays);
    ASSERT_EQ(all.rowCount(), 2) << "one row: the replay, not the FIFO";
    EXPECT_EQ(all.cell(21, 1), folder + "a.wotreplay");
    EXPECT_TRUE(desktop.messages.isEmpty());
}

// As the program starts it: the window comes up with the catalogue tab before
// the scan, which then runs from the event loop as a refresh does.
TEST_F(StartUpScanTest, TheScanWaitsForTheWindowAndThenFillsTheCatalogue) {
    QTemporaryDir replays;
    const QString folder = replays.path() + u'/';
    for (const char* name : {"a.wotreplay", "b.wotreplay", "c.wotreplay"})
        ASSERT_TRUE(testing::CatalogueBattle().file().writeTo(folder + name));
    IniStore store(iniPath());
    store.writeString("options", "AutoProcessReplays", "-1");
    store.writeString("options", "AllReplaysFolder", folder);
    std::function<void()> scan;
    beforeForm = [&](VantrelModel& m) {
        m.catalogue().setStartUpScanPoster([&](std::function<void()> posted) { scan = std::move(posted); });
    };

    TVantrelForm& f = form();
    const StringGrid& all = model().context().window.grid(ctl::sg_AllReplays);
    ASSERT_TRUE(scan) << "the scan is handed on, not run";
    EXPECT_TRUE(all.cell(21, 1).isEmpty());
    auto* tabs = f.findChild<QTabWidget*>(ctl::AnalyseType);
    EXPECT_EQ(tabs->currentWidget()->objectName(), ctl::ts_ReplaysList);

    f.show();
    bool ran = false;
    RunAfterFirstPaint(f, [&] {
        ran = true;
        scan();
    });
    QElapsedTimer waited;
    waited.start();
    while (!ran && waited.elapsed() < 10000) QApplication::processEvents(QEventLoop::AllEvents, 20);
    ASSERT_TRUE(ran);
    ASSERT_EQ(all.rowCount(), 4);
    EXPECT_EQ(all.cell(21, 1), folder + "c.wotreplay");
    EXPECT_FALSE(model().context().window.visible(ctl::SeriesProgress));
    EXPECT_TRUE(desktop.messages.isEmpty());
}

}  // namespace
}  // namespace vantrel
