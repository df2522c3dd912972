// The catalogue inside the main window's model: start-up, language change,
// selections reported by the grid widget.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "catalogue/catalogue_row.h"
#include "support/catalogue_battle.h"
#include "support/fake_desktop.h"
#include "window/vantrel_model.h"
#include "model/control_names.h"

namespace vantrel::testing {
namespace {

class CatalogueWindowTest : public ::testing::Test {
protected:
    CatalogueWindowTest() {
        QDir(home.path()).mkpath("replays");
        EXPECT_TRUE(CatalogueBattle().file().writeTo(home.filePath("replays/a.wotreplay")));
        EXPECT_TRUE(CatalogueBattle().file().writeTo(home.filePath("replays/b.wotreplay")));
    }
    void writeIni(bool autoProcess) {
        QFile ini(home.filePath("tanks.ini"));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write("[options]\r\nAutoProcessReplays=" + QByteArray(autoProcess ? "-1" : "0") +
                  "\r\nAllReplaysFolder=" + home.filePath("replays").toUtf8() +
                  "\r\nLangLast=ru\r\n[en]\r\nwin=Victory\r\n");
    }
    StringGrid& all() { return window.grid(ctl::sg_AllReplays); }

    QTemporaryDir home;
    WindowState window;
    FakeDesktop desktop;
    VantrelModel model{window, desktop, home.path()};
};

TEST_F(CatalogueWindowTest, StartUpCataloguesTheFolderWhenTheOptionIsSet) {
    writeIni(true);
    model.handlers().FormCreate();
    EXPECT_EQ(window.currentTab(ctl::AnalyseType), ctl::ts_ReplaysList);
    ASSERT_EQ(all().rowCount(), 3);
    EXPECT_EQ(all().cell(6, 1), "Победа");
    EXPECT_EQ(model.catalogue().sortState().column, 0);
    EXPECT_TRUE(model.catalogue().sortState().descending);
}

TEST_F(CatalogueWindowTest, WithoutTheOptionTheSingleBattleTabStays) {
    writeIni(false);
    model.handlers().FormCreate();
    EXPECT_EQ(window.currentTab(ctl::AnalyseType), ctl::SingleReplay);
    EXPECT_TRUE(all().cell(kCataloguePathColumn, 1).isEmpty());
}

TEST_F(CatalogueWindowTest, ALanguageChangeRebuildsTheRowsInTheNewWords) {
    writeIni(true);
    model.handlers().FormCreate();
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

TEST_F(CatalogueWindowTest, SelectionsReportedByTheWidgetReachThePage) {
    writeIni(true);
    model.handlers().FormCreate();
    model.handlers().ReplaysListSelectionChange(all(), 2, 1);
    EXPECT_EQ(model.catalogue().selectedRows(all()), (std::vector<int>{1, 2}));
}

}  // namespace
}  // namespace vantrel::testing
