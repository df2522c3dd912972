// A battle analysed in one language and shown after a switch to another reads
// as the same battle analysed in the other language: the block, the details
// page and the team tables, also for a battle whose analysis stopped half way.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>

#include "model/control_names.h"
#include "model/result_labels.h"
#include "single_fixture.h"
#include "support/fake_desktop.h"
#include "support/replay_builder.h"
#include "window/vantrel_model.h"

namespace vantrel::testing {
namespace {

// A started window with the shipped tanks.ini that analysed one battle.
struct ShownBattle {
    ShownBattle(const QString& language, const BattleBuilder& battle) {
        EXPECT_TRUE(QFile::copy(QStringLiteral(VANTREL_SOURCE_DIR "/data/tanks.ini"),
                                QDir(program.path()).filePath("tanks.ini")));
        model.handlers().FormCreate();
        pick(language);
        const QString path = QDir(replays.path()).filePath("battle.wotreplay");
        EXPECT_TRUE(battle.file().writeTo(path));
        model.OpenAsSingleBattle(path);
    }
    void pick(const QString& language) {
        window.setText(ctl::cb_language_selector, language);
        model.handlers().cb_language_selectorChange();
    }
    QStringList labels() const {
        QStringList texts;
        for (const Control label : kBattleResultLabels) texts << window.text(label);
        for (const Control label : kDetailResultLabels) texts << window.text(label);
        return texts;
    }
    // The table's rows from `from` on (1: without the titles, which follow the language).
    std::vector<QStringList> rows(GridId table, int from = 0) const {
        const StringGrid& grid = window.grid(table);
        std::vector<QStringList> rows;
        for (int r = from; r < grid.rowCount(); ++r) rows.push_back(grid.rowTexts(r));
        return rows;
    }

    QTemporaryDir program, replays;
    WindowState window;
    FakeDesktop desktop;
    VantrelModel model{window, desktop, program.path()};
};

// A premium battle with a doubled experience: the details page shows all its forms.
BattleBuilder detailedBattle() {
    BattleBuilder b = DetailedBattle(3);
    b.authorFigures().set("dailyXPFactor10", 20);
    return b;
}

TEST(BattleLanguageSwitch, TheShownBattleIsDrawnInTheNewWords) {
    struct Case {
        const char* name;
        std::function<void(BattleBuilder&)> change;
        Control wordLabel;  // a label whose text differs between the languages
    };
    const Case cases[] = {
        {"a won battle", [](BattleBuilder&) {}, ctl::Label_lifetime_duration},
        {"a draw", [](BattleBuilder& b) { b.winnerTeam(0); }, ctl::Label_isWinner},
        // The page shows what was read before the stop, and zeros after it.
        {"stopped at the time alive", [](BattleBuilder& b) { b.authorFigures().set("lifeTime", "4m"); },
         ctl::Label_mileage},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BattleBuilder battle = detailedBattle();
        c.change(battle);
        ShownBattle switched("ru", battle);
        const QString russianWord = switched.window.text(c.wordLabel);
        const auto alliesBefore = switched.rows(ctl::AlliesGrid, 1);
        switched.pick("en");
        ShownBattle english("en", battle);

        EXPECT_NE(russianWord, english.window.text(c.wordLabel));
        EXPECT_EQ(switched.labels(), english.labels());
        EXPECT_EQ(switched.rows(ctl::AlliesGrid), english.rows(ctl::AlliesGrid));
        EXPECT_EQ(switched.rows(ctl::EnemiesGrid), english.rows(ctl::EnemiesGrid));
        EXPECT_EQ(switched.rows(ctl::AlliesGrid, 1), alliesBefore);
    }
}

// The tables hold no words: a switch leaves them in the order the user sorted them.
TEST(BattleLanguageSwitch, TheTablesKeepTheUsersOrder) {
    BattleBuilder battle = detailedBattle();
    for (int vehicle = 0; vehicle < 3; ++vehicle)
        battle.resultEntry(vehicle).set("damageDealt", 900 - vehicle * 300);
    ShownBattle shown("ru", battle);
    constexpr int kDamageColumn = 7;
    StringGrid& allies = shown.window.grid(ctl::AlliesGrid);
    shown.model.handlers().SingleGridsFixedCellClick(allies, kDamageColumn, 0);
    const auto sorted = shown.rows(ctl::AlliesGrid, 1);
    ASSERT_NE(sorted, ShownBattle("ru", battle).rows(ctl::AlliesGrid, 1)) << "the click sorts them otherwise";
    shown.pick("en");
    EXPECT_EQ(shown.rows(ctl::AlliesGrid, 1), sorted);
    EXPECT_EQ(allies.sortMark().column, kDamageColumn);
}

}  // namespace
}  // namespace vantrel::testing
