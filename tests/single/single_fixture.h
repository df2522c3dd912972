#pragma once

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "model/app_context.h"
#include "model/handlers.h"
#include "base/user_locale.h"
#include "model/window_controls.h"
#include "model/window_state.h"
#include "model/language_load.h"
#include "single/zero_labels.h"
#include "single/battle_page.h"
#include "support/fake_desktop.h"
#include "support/replay_builder.h"
#include "tables/text_measurer.h"
#include "model/control_names.h"

namespace vantrel::testing {

// The builder's battle with the author's members that the detail page reads
// and the builder leaves out.
inline BattleBuilder DetailedBattle(int perTeam = 15) {
    BattleBuilder b(perTeam);
    TestJson& a = b.authorFigures();
    a.set("damaged", 3);
    a.set("originalFreeXP", 48);
    a.set("isPremium", true);
    a.set("dailyXPFactor10", 10);
    a.set("xpPenalty", 0);
    a.set("creditsPenalty", 150);
    a.set("creditsContributionIn", 200);
    return b;
}

// A window after start-up (Russian texts, no tanks.ini), the battle page's
// handlers bound, a fake desktop and a folder for built replays.
class SingleFixture : public ::testing::Test {
protected:
    SingleFixture() {
        CreateWindowControls(window);
        window.setMeasurer(std::make_shared<FixedTextMeasurer>());
        ClearControls(window);
        LanguagesLoad(context, QStringLiteral("ru"));
        page.registerHandlers(handlers);
        setDecimalSeparator(QLatin1Char(','));
    }
    ~SingleFixture() override { setDecimalSeparator(QLatin1Char('.')); }

    static BattleBuilder battle(int perTeam = 15) { return DetailedBattle(perTeam); }

    QString write(const BattleBuilder& b, const QString& name = QStringLiteral("battle.wotreplay")) {
        return write(b.file(), name);
    }
    QString write(const ReplayFileBuilder& file, const QString& name) {
        const QString path = QDir(folder.path()).filePath(name);
        EXPECT_TRUE(file.writeTo(path));
        return path;
    }
    // ReplayPath, then the analysis through its handler.
    void analyse(const QString& path) {
        window.setText(ctl::ReplayPath, path);
        handlers.SingleReplayAnalyseClick();
    }
    void analyse(const BattleBuilder& b) { analyse(write(b)); }

    StringGrid& allies() { return window.grid(ctl::AlliesGrid); }
    StringGrid& enemies() { return window.grid(ctl::EnemiesGrid); }
    QString label(Control name) const { return window.text(name); }

    QTemporaryDir folder;
    WindowState window;
    FakeDesktop desktop;
    AppContext context{window, desktop, folder.path()};
    BattlePage page{context};
    Handlers handlers;
};

}  // namespace vantrel::testing
