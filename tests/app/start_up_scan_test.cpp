// The start-up scan of a replay folder that holds a FIFO named like a replay:
// the window still comes up, with the catalogue of the real replays.
#include <gtest/gtest.h>

#include <QDir>
#include <QTabWidget>

#include <sys/stat.h>
#include <unistd.h>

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

}  // namespace
}  // namespace vantrel
