/*
 * Drives the single-battle page through the complete window model instead of a page bound by hand.
 * Two labels are filled with old texts, FormCreate has to reset them, and the handlers are checked
 * to be bound. Then a built replay is dropped on the window, and its path, map and team grid must
 * appear without a separate call to analyse it.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "model/drop_files.h"
#include "support/fake_desktop.h"
#include "support/replay_builder.h"
#include "window/vantrel_model.h"
#include "model/control_names.h"

namespace vantrel::testing {
namespace {

// The single-battle page as the main window's model wires it.
TEST(SingleInWindowModel, StartUpResetsTheLabelsAndADroppedReplayIsAnalysed) {
    // Dropped paths with "temp" in them are the game's files of a running battle.
    QTemporaryDir folder(QDir::tempPath() + "/vantrel-single-XXXXXX");
    // The comparison is case-sensitive, so a folder named "Temp" passes.
    ASSERT_FALSE(folder.path().contains("temp"));
    WindowState window;
    FakeDesktop desktop;
    VantrelModel model(window, desktop, folder.path());
    // Old texts go in first; otherwise labels that merely started out empty could pass for reset
    // ones.
    window.setText(ctl::Label_xp, "1200 (x2)");
    window.setText(ctl::Label_map, "Руинберг, обычный");
    model.handlers().FormCreate();
    EXPECT_EQ(window.text(ctl::Label_xp), "0");
    EXPECT_EQ(window.text(ctl::Label_map), "");
    const Handlers& handlers = model.handlers();
    EXPECT_TRUE(handlers.SingleReplayAnalyseClick && handlers.OpenReplayClick && handlers.ViewReplayClick);
    EXPECT_TRUE(handlers.SingleGridsDrawCell && handlers.SingleGridsFixedCellClick);
    EXPECT_TRUE(handlers.AlliesGridDblClick && handlers.EnemiesGridDblClick);

    BattleBuilder b;
    const QString path = QDir(folder.path()).filePath("dropped.wotreplay");
    ASSERT_TRUE(b.file().writeTo(path));
    WMDropFiles(window, model, {path});
    EXPECT_EQ(window.text(ctl::ReplayPath), path);
    EXPECT_EQ(window.text(ctl::Label_map), "Руинберг, обычный");
    // One header row and 15 players.
    EXPECT_EQ(window.grid(ctl::AlliesGrid).rowCount(), 16);
}

}  // namespace
}  // namespace vantrel::testing
