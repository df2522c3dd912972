// The replay author's counters: their feed in a run and AdditionalFinalize.
#include "series/additional_finalize.h"
#include "series_fixture.h"
#include "model/control_names.h"
#include "model/result_labels.h"

namespace vantrel::testing {
namespace {

using AuthorStatistics = SeriesFixture;

// Feeds AdditionalFinalize hand-made totals, with no run and no replay, and reads back the label
// texts it derives from them. Dividing by zero battles, shots or hits is the edge most cases
// circle: a ratio without a divisor has to read "0".
TEST_F(AuthorStatistics, FinalizeOnCountersAsARunLeavesThem) {
    struct Case {
        const char* what;
        // Sums over the counted battles, not values per battle. A figure left out of the list
        // stays at the zero of a fresh AuthorCounters.
        std::vector<std::pair<AuthorFigure, std::int64_t>> counters;
        std::vector<std::pair<Control, QString>> expected;
    };
    // Labels with a slash show the total and the mean per battle: 12345 shots in 12 battles give
    // 1028.75. Damage per shot divides by hits, 2000 / 9 = 222, not by the 12 shots. Received
    // figures divide the same way: 7 / 3 = 2.333 keeps three decimals, while 3 / 2 and 7 / 2 are
    // shown whole, as 2 and 4.
    const Case cases[] = {
        {"one won battle",
         {{AuthorFigure::Battles, 1},
          {AuthorFigure::Wins, 1},
          {AuthorFigure::Shots, 12},
          {AuthorFigure::Hits, 9},
          {AuthorFigure::Damage, 2000},
          {AuthorFigure::Lifetime, 245},
          {AuthorFigure::Mileage, 12005}},
         {{ctl::Label_m_battles, "1/1  (100%)"},
          {ctl::Label_m_shots, "12 / 12"},
          {ctl::Label_m_accuracy, "75%"},
          {ctl::Label_m_dmg, "2 000 / 2 000"},
          {ctl::Label_m_dmgpershot, "222"},
          {ctl::Label_m_lifetime, "4 м 5 с / 4 м 5 с"},
          {ctl::Label_m_mileage, "12 км 5 м / 12 км 5 м"}}},
        {"one lost battle without a shot or a hit received",
         {{AuthorFigure::Battles, 1}},
         {{ctl::Label_m_battles, "0/1  (0%)"},
          {ctl::Label_m_accuracy, "0"},
          {ctl::Label_m_dmgpershot, "0"},
          {ctl::Label_m_dmgpergot, "0"},
          {ctl::Label_m_potencpershot, "0"},
          {ctl::Label_m_pottorecieved, "0"},
          {ctl::Label_m_shots, "0 / 0"}}},
        {"7 wins in 12 battles, thousands and negative profit",
         {{AuthorFigure::Battles, 12},
          {AuthorFigure::Wins, 7},
          {AuthorFigure::Shots, 12345},
          {AuthorFigure::Silver, 1000},
          {AuthorFigure::Repair, 25000},
          {AuthorFigure::Profit, -24000},
          {AuthorFigure::DamageReceived, 3},
          {AuthorFigure::PotentialReceived, 7},
          {AuthorFigure::HitsReceived, 2}},
         {{ctl::Label_m_battles, "7/12  (58,33%)"},
          {ctl::Label_m_shots, "12 345 / 1 028,75"},
          {ctl::Label_m_profit, "-24 000 / -2 000"},
          {ctl::Label_m_pottorecieved, "2,333"},
          {ctl::Label_m_dmgpergot, "2"},
          {ctl::Label_m_potencpershot, "4"}}},
        {"lifetime share and survival",
         {{AuthorFigure::Battles, 2}, {AuthorFigure::LifetimePercent, 139}, {AuthorFigure::Survived, 1}},
         {{ctl::Label_m_lifetimeproc, "69,5%"}, {ctl::Label_m_survive, "50%"}}},
        {"no counted battle changes nothing", {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share one window, so without this a label would still hold the text of the
        // case before.
        ZeroAuthorValueLabels(window);
        AuthorCounters counters;
        for (const auto& [figure, value] : c.counters) counters[figure] = value;
        AdditionalFinalize(window, counters);
        for (const auto& [label, value] : c.expected) EXPECT_EQ(window.text(label), value) << label.name();
        // The case without counters expects no particular label, so this loop is its only check:
        // each zero written above must survive the call.
        if (c.counters.empty()) {
            for (const Control label : kAuthorValueLabels) EXPECT_EQ(text(label), "0") << label;
        }
    }
}

// Two battles count and the third does not, so each mean below divides by 2. A third battle
// slipping in would change both the totals and the means.
TEST_F(AuthorStatistics, RunFeedsTheCountersPerCountedBattle) {
    check(ctl::MultiAdditional);
    std::vector<BattleBuilder> battles(3, BattleBuilder(2));
    // 312 s of 350 lived (89 %), health left; 175 of 350.7 (50 %), destroyed; the third is too old.
    battles[0].authorFigures().set("health", 120);
    battles[1].authorFigures().set("lifeTime", 175);
    battles[1].authorFigures().set("health", 0);
    // The fraction makes rounding visible: the duration label expects 700, which is 350 + 350, so
    // the .7 must not round the sum up to 701.
    battles[1].results()["common"].set("duration", TestJson::raw("350.7"));
    // A win for team 2 is a defeat for the author, which leaves one win in two battles.
    battles[1].winnerTeam(2);
    battles[2].version("0, 8, 10, 0", "v.0.8.10");
    // The details page's rule per battle: 10000 + 500 - 300 - 2000 - 1200 - 0 and 4000 + 0 - 0 - 6000 - 1000 -
    // 500.
    const auto credits = [](BattleBuilder& b, int paid, int in, int fine, int repair, int ammo, int equipment) {
        TestJson& a = b.authorFigures();
        a.set("credits", paid);
        a.set("creditsContributionIn", in);
        a.set("creditsPenalty", fine);
        a.set("autoRepairCost", repair);
        // Only the first element is credits, so the ammunition total is 1200 + 1000 = 2200.
        a.set("autoLoadCost", TestJson::array({ammo, 0}));
        a.set("autoEquipCost", TestJson::array({equipment, 0}));
        // A decoy: the silver total of 14 000 is 10000 + 4000 from "credits", and this larger
        // figure must not enter it or the profit.
        a.set("originalCredits", 99999);
    };
    credits(battles[0], 10000, 500, 300, 2000, 1200, 0);
    credits(battles[1], 4000, 0, 0, 6000, 1000, 500);
    // The battle tab shows a battle; the series run leaves it as it was.
    window.setText(ctl::Label_map, "Руинберг, обычный");
    window.setText(ctl::Label_premium, "Да");
    runBattles(battles);
    EXPECT_EQ(text(ctl::Label_map), "Руинберг, обычный");
    EXPECT_EQ(text(ctl::Label_premium), "Да");
    // The battles come to 7000 and -3500, so the total is 3 500 and the mean 1 750. The loss has
    // to reduce the sum, not be dropped.
    EXPECT_EQ(text(ctl::Label_m_profit), "3 500 / 1 750");
    EXPECT_EQ(text(ctl::Label_m_silver), "14 000 / 7 000");

    EXPECT_EQ(text(ctl::Label_m_battles), "1/2  (50%)");
    EXPECT_EQ(text(ctl::Label_m_wins), "1");
    EXPECT_EQ(text(ctl::Label_m_duration), "700");
    // Each battle's share is rounded before it is added: 89 + 50 = 139, and 139 / 2 = 69.5. Adding
    // the unrounded shares would give 69.52.
    EXPECT_EQ(text(ctl::Label_m_lifetimeproc), "69,5%");
    EXPECT_EQ(text(ctl::Label_m_survive), "50%");
    EXPECT_EQ(text(ctl::Label_m_shots), "24 / 12");
    EXPECT_EQ(text(ctl::Label_m_dmg), "8 394 / 4 197");
    EXPECT_EQ(text(ctl::Label_m_ammo), "2 200 / 1 100") << "the credit part of autoLoadCost";
    EXPECT_EQ(text(ctl::Label_m_equip), "500 / 250");
}

// The author page never shows zeros that look like results: with the option
// off the author's statistics are computed all the same; without a counted
// battle they stay zero.
TEST_F(AuthorStatistics, TheOptionOffStillCountsAndNoCountedBattleStaysZero) {
    // additional is the state of the option, and usable tells whether the replay's version is
    // recent enough to be counted.
    struct Case {
        bool additional;
        bool usable;
    };
    // The order matters: the unusable battle comes last, in the window that already shows "1/1
    // (100%)" from the cases before, so its zeros prove that a run clears old results.
    for (const Case c : {Case{false, true}, Case{true, true}, Case{true, false}}) {
        SCOPED_TRACE(::testing::Message() << c.additional << c.usable);
        check(ctl::MultiAdditional, c.additional);
        BattleBuilder b(2);
        if (!c.usable) b.version("0, 8, 6, 0", "v.0.8.6");
        runBattles({b});
        if (c.usable) {
            EXPECT_EQ(text(ctl::Label_m_battles), "1/1  (100%)");
            EXPECT_EQ(text(ctl::Label_m_shots), "12 / 12");
        } else {
            for (const Control label : kAuthorValueLabels) EXPECT_EQ(text(label), "0") << label;
        }
    }
}

}  // namespace
}  // namespace vantrel::testing
