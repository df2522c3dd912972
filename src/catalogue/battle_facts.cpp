/*
 * Numbers each distinct player name by its position in two parallel lists, so that a battle stores
 * its players as small ids that stay valid as names are added.
 */
#include "catalogue/battle_facts.h"

namespace vantrel {

quint32 PlayerNames::idOf(const QString& name) {
    const auto found = ids_.constFind(name);
    if (found != ids_.constEnd()) return *found;
    const auto id = quint32(names_.size());
    names_.append(name);
    folded_.append(name.toCaseFolded());
    ids_.insert(name, id);
    return id;
}

BattleFacts PlayerNames::intern(BattleFactsRead read) {
    BattleFacts facts = std::move(read.facts);
    facts.players.clear();
    facts.players.reserve(std::size_t(read.allies.size() + read.enemies.size()));
    for (const QString& name : read.allies) facts.players.push_back(idOf(name));
    // The id 5 becomes 0x80000005 here; the name lookups mask the bit off.
    for (const QString& name : read.enemies) facts.players.push_back(idOf(name) | BattleFacts::kEnemyBit);
    return facts;
}

}  // namespace vantrel
