#pragma once

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>
#include <functional>
#include <ostream>

#include "model/app_context.h"
#include "model/handlers.h"
#include "base/user_locale.h"
#include "model/window_controls.h"
#include "model/window_state.h"
#include "model/language_load.h"
#include "series/series_grids.h"
#include "series/series_page.h"
#include "single/zero_labels.h"
#include "support/byte_named_file.h"
#include "support/fake_desktop.h"
#include "support/recording_pages.h"
#include "support/replay_builder.h"
#include "model/control_names.h"
#include "support/print_text.h"

namespace vantrel::testing {

// A started window with the Russian texts (no tanks.ini and no name lists in
// the program folder, so tank names show their tags), a comma as the decimal separator,
// the series page's handlers bound, and a folder for built replays.
class SeriesFixture : public ::testing::Test {
protected:
    SeriesFixture() : context{window, desktop, programDir.path()} {
        setDecimalSeparator(u',');
        CreateWindowControls(window);
        LanguagesLoad(context, QStringLiteral("ru"));
        ZeroBattleLabels(window);
        page.registerHandlers(handlers);
        context.pageCalls = &pages;
    }
    ~SeriesFixture() override {
        setDecimalSeparator(u'.');
        RemoveFolderTree(QFile::encodeName(replays.path()));
    }

    // Writes the battles as replay files named so the list keeps their order.
    // Copies of one built battle become battles of their own (an arenaUniqueID
    // each) unless the test keeps their ids to show the same battle twice.
    enum class BattleIds { OnePerFile, AsBuilt };
    QStringList writeReplays(const std::vector<BattleBuilder>& battles, BattleIds ids = BattleIds::OnePerFile) {
        QStringList paths;
        for (std::size_t i = 0; i < battles.size(); ++i) {
            const QString path =
                QDir(replays.path()).filePath(QStringLiteral("%1.wotreplay").arg(i, 3, 10, QLatin1Char('0')));
            BattleBuilder battle = battles[i];
            if (ids == BattleIds::OnePerFile)
                battle.results().set("arenaUniqueID",
                                     TestJson::raw(QString::number(107541233567124280ll + qint64(i))));
            EXPECT_TRUE(battle.file().writeTo(path));
            paths.append(path);
        }
        return paths;
    }
    void run(const QStringList& paths) {
        ListControl& list = window.list(ctl::Label_replaysList);
        list.clear();
        for (const QString& path : paths) list.add(path);
        handlers.SeriesAnalysisButtonClick();
    }
    void runBattles(const std::vector<BattleBuilder>& battles) { run(writeReplays(battles)); }

    StringGrid& grid(GridId name) { return window.grid(name); }
    const QString& cell(GridId table, int column, int row) { return grid(table).cell(column, row); }
    QString text(Control control) const { return window.text(control); }
    void check(CheckBoxId box, bool on = true) { window.setChecked(box, on); }
    // Rows of the experience table whose name cell is the name.
    int rowsNamed(const QString& name) {
        int count = 0;
        for (int r = 3; r < grid(ctl::SeriesGridExp).rowCount(); ++r)
            count += cell(ctl::SeriesGridExp, 0, r) == name;
        return count;
    }
    int rowOf(const QString& name) {
        for (int r = 3; r < grid(ctl::SeriesGridExp).rowCount(); ++r)
            if (cell(ctl::SeriesGridExp, 0, r) == name) return r;
        return -1;
    }

    QTemporaryDir programDir, replays;
    WindowState window;
    // Its event processing can run code in the middle of a run, the way a
    // user's click arrives while the run lets input through.
    FakeDesktop desktop;
    AppContext context;
    Handlers handlers;
    RecordingPages pages{window};
    SeriesPage page{context};
};

}  // namespace vantrel::testing
