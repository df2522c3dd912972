// The replay author's counters: their feed in a run and AdditionalFinalize.
#include "series/additional_finalize.h"
#include "series_fixture.h"

namespace vantrel::testing {
namespace {

using AuthorStatistics = SeriesFixture;

const char* const kValueLabels[] = {
    "Label_m_battles",       "Label_m_shots",         "Label_m_hehits",       "Label_m_hits",
    "Label_m_accuracy",      "Label_m_pierced",       "Label_m_dmg",          "Label_m_dmgpershot",
    "Label_m_dmgrecieved",   "Label_m_shotsReceived", "Label_m_dmgpergot",    "Label_m_potentialgot",
    "Label_m_potencpershot", "Label_m_pottorecieved", "Label_m_spotted",      "Label_m_support",
    "Label_m_tracks",        "Label_m_damaged",       "Label_m_killed",       "Label_m_capture",
    "Label_m_defend",        "Label_m_lifetime",      "Label_m_lifetimeproc", "Label_m_survive",
    "Label_m_mileage",       "Label_m_exp",           "Label_m_silver",       "Label_m_ammo",
    "Label_m_repair",        "Label_m_equip",         "Label_m_profit",       "Label_m_wins",
    "Label_m_duration"};

TEST_F(AuthorStatistics, FinalizeOnCountersAsARunLeavesThem) {
    struct Case {
        const char* what;
        std::map<QString, QString> counters;
        std::map<QString, QString> expected;
    };
    const Case cases[] = {
        {"one won battle",
         {{"Label_m_battles", "1"},
          {"Label_m_wins", "1"},
          {"Label_m_shots", "12"},
          {"Label_m_hits", "9"},
          {"Label_m_dmg", "2000"},
          {"Label_m_lifetime", "245"},
          {"Label_m_mileage", "12005"}},
         {{"Label_m_battles", "1/1  (100%)"},
          {"Label_m_shots", "12 / 12"},
          {"Label_m_accuracy", "75%"},
          {"Label_m_dmg", "2 000 / 2 000"},
          {"Label_m_dmgpershot", "222"},
          {"Label_m_lifetime", "4 м 5 с / 4 м 5 с"},
          {"Label_m_mileage", "12 км 5 м / 12 км 5 м"}}},
        {"one lost battle without a shot or a hit received",
         {{"Label_m_battles", "1"}},
         {{"Label_m_battles", "0/1  (0%)"},
          {"Label_m_accuracy", "0"},
          {"Label_m_dmgpershot", "0"},
          {"Label_m_dmgpergot", "0"},
          {"Label_m_potencpershot", "0"},
          {"Label_m_pottorecieved", "0"},
          {"Label_m_shots", "0 / 0"}}},
        {"7 wins in 12 battles, thousands and negative profit",
         {{"Label_m_battles", "12"},
          {"Label_m_wins", "7"},
          {"Label_m_shots", "12345"},
          {"Label_m_silver", "1000"},
          {"Label_m_repair", "25000"},
          {"Label_m_dmgrecieved", "3"},
          {"Label_m_potentialgot", "7"},
          {"Label_m_shotsReceived", "2"}},
         {{"Label_m_battles", "7/12  (58,33%)"},
          {"Label_m_shots", "12 345 / 1 028,75"},
          {"Label_m_profit", "-24 000 / -2 000"},
          {"Label_m_pottorecieved", "2,333"},
          {"Label_m_dmgpergot", "2"},
          {"Label_m_potencpershot", "4"}}},
        {"lifetime share and survival",
         {{"Label_m_battles", "2"}, {"Label_m_lifetimeproc", "139"}, {"Label_m_survive", "1"}},
         {{"Label_m_lifetimeproc", "69,5%"}, {"Label_m_survive", "50%"}}},
        {"no counted battle changes nothing", {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ZeroLables(window);
        for (const auto& [label, value] : c.counters) window.setText(label, value);
        AdditionalFinalize(window);
        for (const auto& [label, value] : c.expected)
            EXPECT_EQ(window.text(label), value) << label.toStdString();
        if (c.counters.empty()) {
            for (const char* label : kValueLabels) EXPECT_EQ(text(label), "0") << label;
        }
    }
}

TEST_F(AuthorStatistics, RunFeedsTheCountersPerCountedBattle) {
    check("MultiAdditional");
    std::vector<BattleBuilder> battles(3, BattleBuilder(2));
    // 312 s of 350 lived (89 %), health left; 175 of 350.7 (50 %), destroyed; the third is too old.
    battles[0].authorFigures().set("health", 120);
    battles[1].authorFigures().set("lifeTime", 175);
    battles[1].authorFigures().set("health", 0);
    battles[1].results()["common"].set("duration", TestJson::raw("350.7"));
    battles[1].winnerTeam(2);
    battles[2].version("0, 8, 10, 0", "v.0.8.10");
    runBattles(battles);

    EXPECT_EQ(text("Label_m_battles"), "1/2  (50%)");
    EXPECT_EQ(text("Label_m_wins"), "1");
    EXPECT_EQ(text("Label_m_duration"), "700");
    EXPECT_EQ(text("Label_m_lifetimeproc"), "69,5%");
    EXPECT_EQ(text("Label_m_survive"), "50%");
    EXPECT_EQ(text("Label_m_shots"), "24 / 12");
    EXPECT_EQ(text("Label_m_dmg"), "8 394 / 4 197");
    EXPECT_EQ(text("Label_m_ammo"), "25 920 / 12 960") << "the credit part of autoLoadCost";
    EXPECT_EQ(text("Label_m_equip"), "0 / 0");
}

TEST_F(AuthorStatistics, WithoutTheOptionOrWithoutCountedBattlesEverythingStaysZero) {
    struct Case {
        bool additional;
        bool usable;
    };
    for (const Case c : {Case{false, true}, Case{true, false}}) {
        SCOPED_TRACE(c.additional);
        check("MultiAdditional", c.additional);
        BattleBuilder b(2);
        if (!c.usable) b.version("0, 8, 6, 0", "v.0.8.6");
        runBattles({b});
        for (const char* label : kValueLabels) EXPECT_EQ(text(label), "0") << label;
    }
}

}  // namespace
}  // namespace vantrel::testing
