// A battle analysed in one language and shown after a switch to another reads
// as the same battle analysed in the other language: the block, the details
// page and the team tables, also for a battle whose analysis stopped half way.
#include <gtest/gtest.h>

#include <functional>

#include "model/control_names.h"
#include "model/result_labels.h"
#include "single/team_tables.h"
#include "single_fixture.h"
#include "support/record_builder.h"
#include "support/replay_builder.h"
#include "support/switching_window.h"

namespace vantrel::testing {
namespace {

// A started window that analysed one battle.
struct ShownBattle : SwitchingWindow {
    ShownBattle(const QString& language, const ReplayFileBuilder& file) : SwitchingWindow(language) {
        model.OpenAsSingleBattle(write(file, QStringLiteral("battle.wotreplay")));
    }
    ShownBattle(const QString& language, const BattleBuilder& battle) : ShownBattle(language, battle.file()) {}
    QStringList labels() const {
        QStringList texts;
        for (const Control label : kBattleResultLabels) texts << window.text(label);
        for (const Control label : kDetailResultLabels) texts << window.text(label);
        return texts;
    }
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
        // The allies' tanks have other names in English: the tables follow too.
        EXPECT_NE(english.rows(ctl::AlliesGrid, 1), alliesBefore);
    }
}

// A switch renames the tanks where the user's sort left their rows.
TEST(BattleLanguageSwitch, TheTablesKeepTheUsersOrder) {
    BattleBuilder battle = detailedBattle();
    for (int vehicle = 0; vehicle < 3; ++vehicle)
        battle.resultEntry(vehicle).set("damageDealt", 900 - vehicle * 300);
    ShownBattle shown("ru", battle);
    constexpr int kDamageColumn = 7;
    StringGrid& allies = shown.window.grid(ctl::AlliesGrid);
    shown.model.handlers().SingleGridsFixedCellClick(allies, kDamageColumn, 0);
    const QStringList sorted = shown.column(ctl::AlliesGrid, kTeamNameColumn);
    ASSERT_NE(sorted, ShownBattle("ru", battle).column(ctl::AlliesGrid, kTeamNameColumn))
        << "the click sorts them otherwise";
    shown.pick("en");
    EXPECT_EQ(shown.column(ctl::AlliesGrid, kTeamNameColumn), sorted);
    EXPECT_EQ(allies.sortMark().column, kDamageColumn);
    // Each row's tank is its player's in the English run.
    const ShownBattle english("en", battle);
    const auto tankOfPlayer = [](const ShownBattle& b) {
        QStringList pairs;
        for (const QStringList& row : b.rows(ctl::AlliesGrid, 1))
            pairs << row.value(kTeamNameColumn) + u'=' + row.value(kTeamTankColumn);
        pairs.sort();
        return pairs;
    };
    const QStringList pairs = tankOfPlayer(shown);
    EXPECT_EQ(pairs, tankOfPlayer(english));
    EXPECT_TRUE(pairs.contains(QStringLiteral("Player02=Obj. 257"))) << pairs.join(", ").toStdString();
}

// The enemy in a KV-1 against whom the author dealt damage: its name in the
// team table and on the timeline, for a whole battle and one left early.
constexpr int kKv1 = 2;
struct KvBattle {
    KvBattle() : battle(DetailedBattle(2)) {
        for (TestJson* vehicle : {&battle.startVehicle(kKv1), &battle.resultEntry(kKv1)})
            vehicle->set("vehicleType", "ussr:R80_KV1");
        const auto id = [&](int index) { return battle.vehicles()[std::size_t(index)].vehicleId.toUInt(); };
        record.avatar(1);
        record.period(10, 1, 65, 3);
        record.health(25, id(kKv1), 3, 700, 1000, id(0));
    }
    BattleBuilder battle;
    RecordBuilder record;
};

TEST(BattleLanguageSwitch, TankNamesFollowTheSwitch) {
    const KvBattle kv;
    const struct {
        const char* name;
        ReplayFileBuilder file;
    } cases[] = {
        {"a whole battle", kv.battle.file().binary(kv.record.recordBytes())},
        {"a battle left early", kv.battle.fileWithoutResults().binary(kv.record.recordBytes())},
    };
    constexpr int kTimelineTankColumn = 3;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ShownBattle shown("ru", c.file);
        ASSERT_TRUE(shown.desktop.messages.isEmpty()) << shown.desktop.messages.join("|").toStdString();
        shown.model.timeline().Show();
        ASSERT_TRUE(shown.column(ctl::EnemiesGrid, kTeamTankColumn).contains("КВ-1"));
        ASSERT_EQ(shown.column(ctl::TimelineGrid, kTimelineTankColumn), QStringList{"КВ-1"});

        shown.pick("en");
        EXPECT_TRUE(shown.column(ctl::EnemiesGrid, kTeamTankColumn).contains("KV-1"));
        EXPECT_FALSE(shown.column(ctl::EnemiesGrid, kTeamTankColumn).contains("КВ-1"));
        EXPECT_EQ(shown.column(ctl::TimelineGrid, kTimelineTankColumn), QStringList{"KV-1"});
        // A second switch names them from the same keys.
        shown.pick("ru");
        EXPECT_TRUE(shown.column(ctl::EnemiesGrid, kTeamTankColumn).contains("КВ-1"));
        EXPECT_EQ(shown.column(ctl::TimelineGrid, kTimelineTankColumn), QStringList{"КВ-1"});
    }
}

}  // namespace
}  // namespace vantrel::testing
