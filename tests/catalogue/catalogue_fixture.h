#pragma once

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "catalogue/catalogue_page.h"
#include "catalogue/catalogue_row.h"
#include "model/app_context.h"
#include "model/handlers.h"
#include "model/window_controls.h"
#include "model/window_state.h"
#include "model/language_load.h"
#include "support/byte_named_file.h"
#include "support/fake_desktop.h"
#include "support/recording_pages.h"
#include "support/replay_builder.h"
#include "model/control_names.h"

namespace vantrel::testing {

// A window with its tables and Russian texts, a fake desktop whose trash is a
// folder of the test's temporary home, a program folder with a small
// tanks.ini, a replay folder, and the catalogue page with its handlers.
class CatalogueFixture : public ::testing::Test {
protected:
    CatalogueFixture() {
        CreateWindowControls(window);
        QDir(home.path()).mkpath(QStringLiteral("program"));
        QDir(home.path()).mkpath(QStringLiteral("replays"));
        writeFile(context.tanksIniPath(),
                  "[options]\r\nLangLast=ru\r\n[germany]\r\nG89_Leopard1=Leopard 1\r\n"
                  "[ussr]\r\nR95_Object_907=Об. 907\r\n");
        LanguagesLoad(context, QStringLiteral("ru"));
        desktop.trashFolder = home.filePath(QStringLiteral("trash"));
        window.setText(ctl::ed_AllReplaysFolder, replayFolder());
        page.registerHandlers(handlers);
        context.pageCalls = &pages;
        pages.onRunSeries = [this] { seriesRuns.push_back(window.list(ctl::Label_replaysList).items()); };
    }
    ~CatalogueFixture() override { RemoveFolderTree(QFile::encodeName(home.path())); }

    // The replay folder with its trailing separator.
    QString replayFolder() const { return home.filePath(QStringLiteral("replays")) + QLatin1Char('/'); }
    QString favouritesFolder() const { return replayFolder() + QStringLiteral("[Избранное]/"); }

    static void writeFile(const QString& path, const QByteArray& bytes) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
        ASSERT_EQ(f.write(bytes), bytes.size());
    }
    // A complete replay in the replay folder (or another folder); returns its path.
    QString writeReplay(const QString& name, const BattleBuilder& battle = BattleBuilder(),
                        const QString& folder = QString()) const {
        const QString path = (folder.isEmpty() ? replayFolder() : folder) + name;
        QDir().mkpath(QFileInfo(path).absolutePath());
        EXPECT_TRUE(battle.file().writeTo(path)) << path.toStdString();
        return path;
    }

    StringGrid& all() { return window.grid(ctl::sg_AllReplays); }
    StringGrid& favourites() { return window.grid(ctl::sg_FavoriteReplays); }
    // Column c of every data row, top to bottom.
    static QStringList column(const StringGrid& grid, int c) {
        QStringList texts;
        for (int r = grid.fixedRows(); r < grid.rowCount(); ++r) texts.append(grid.cell(c, r));
        return texts;
    }
    static QStringList paths(const StringGrid& grid) { return column(grid, kCataloguePathColumn); }
    void selectFavouritesTab() { window.setCurrentTab(ctl::pc_ReplaysList, ctl::ts_FavoriteReplays); }
    void selectAllTab() { window.setCurrentTab(ctl::pc_ReplaysList, ctl::ts_AllReplays); }

    QTemporaryDir home;
    WindowState window;
    FakeDesktop desktop;
    AppContext context{window, desktop, home.filePath(QStringLiteral("program"))};
    Handlers handlers;
    CataloguePage page{context};
    RecordingPages pages{window};
    const QStringList& analysed = pages.opened;
    std::vector<QStringList> seriesRuns;
};

}  // namespace vantrel::testing
