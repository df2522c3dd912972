/*
 * Adds the figures a catalogue row needs to a battle in place and returns that same battle, or
 * builds a new one with them.
 */
#include "support/catalogue_battle.h"

namespace vantrel::testing {

BattleBuilder& WithCatalogueFigures(BattleBuilder& battle) {
    TestJson& author = battle.authorFigures();
    author.set("health", 1192);
    author.set("originalXP", 647);
    author.set("creditsContributionIn", 0);
    author.set("creditsContributionOut", 0);
    author.set("premiumCreditsFactor100", 100);
    return battle;
}

BattleBuilder CatalogueBattle() {
    BattleBuilder battle;
    WithCatalogueFigures(battle);
    return battle;
}

}  // namespace vantrel::testing
