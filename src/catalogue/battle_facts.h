#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace vantrel {

// What the archive statistics read of a battle beyond the cells of its
// catalogue row. A figure the results do not hold (of an older game version)
// stays absent: it reads empty, never 0.
struct BattleFacts {
    // The battle's own number, the same in every replay of it; 0 when the results hold none.
    quint64 arenaUniqueId = 0;
    std::optional<qint64> spotted, stunAssist;
    // The author's marks: the progress to the next mark as the game keeps it,
    // the moving average of damage and the marks on the gun.
    std::optional<double> damageRating;
    std::optional<qint64> movingAvgDamage, marksOnGun;
    // The other players of the battle: ids in PlayerNames, kEnemyBit set for the other team.
    std::vector<quint32> players;

    static constexpr quint32 kEnemyBit = 0x80000000u;
};

// The facts as a row reads them on a worker thread: the players' names are
// not interned yet (that happens on the interface thread, with PlayerNames).
struct BattleFactsRead {
    BattleFacts facts;
    QStringList allies, enemies;
};

// The players' names of every row, each kept once: fifty thousand battles of
// thirty players name far fewer people, and a row holds four bytes a player.
class PlayerNames {
public:
    quint32 idOf(const QString& name);
    const QString& name(quint32 id) const { return names_[qsizetype(id & ~BattleFacts::kEnemyBit)]; }
    // The name case-folded, for a search that ignores letter case.
    const QString& foldedName(quint32 id) const { return folded_[qsizetype(id & ~BattleFacts::kEnemyBit)]; }
    // The facts with their names interned.
    BattleFacts intern(BattleFactsRead read);
    int count() const { return int(names_.size()); }

private:
    QStringList names_, folded_;
    QHash<QString, quint32> ids_;
};

}  // namespace vantrel
