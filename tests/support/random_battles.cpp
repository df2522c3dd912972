/*
 * Builds a folder of replay files from one seeded random generator. Each round takes a fresh
 * catalogue battle, changes its names, figures, date, winner and arena id, then hands it to a file
 * builder that adds the recording and writes the file. The draws come in a fixed order, so a draw
 * added or moved changes what the later ones give.
 */
#include "support/random_battles.h"

#include <QDir>
#include <QRandomGenerator>

#include "support/catalogue_battle.h"

namespace vantrel::testing {

bool WriteRandomBattles(const QString& folder, int count) {
    QRandomGenerator random(20261224);
    for (int i = 0; i < count; ++i) {
        BattleBuilder battle = CatalogueBattle();
        for (int v = 0; v < int(battle.vehicles().size()); ++v) {
            battle.playerName(v, QStringLiteral("Player_%1_%2").arg(i).arg(v));
            // The upper bound of bounded is left out: xp runs from 200 to 2499.
            battle.resultEntry(v).set("xp", int(random.bounded(200, 2500)));
            battle.resultEntry(v).set("damageDealt", int(random.bounded(0, 6000)));
            battle.resultEntry(v).set("kills", int(random.bounded(0, 5)));
        }
        // Days stop at 28 so that the date exists in any month: i = 30 gives 03.02.2026 06:30:00.
        battle.start().set("dateTime", QStringLiteral("%1.%2.2026 %3:%4:00")
                                           .arg(1 + i % 28, 2, 10, QLatin1Char('0'))
                                           .arg(1 + i / 28 % 12, 2, 10, QLatin1Char('0'))
                                           .arg(i % 24, 2, 10, QLatin1Char('0'))
                                           .arg(i % 60, 2, 10, QLatin1Char('0')));
        battle.winnerTeam(1 + int(random.bounded(2)));
        // Every file is a battle of its own, not the same battle recorded twice.
        battle.results().set("arenaUniqueID", TestJson::raw(QString::number(107541233567000000LL + i)));
        QByteArray recording(32 * 1024, '\0');
        for (char& byte : recording) byte = char(random.bounded(256));
        ReplayFileBuilder file = battle.file();
        file.binary(recording);
        const QString path =
            QDir(folder).filePath(QStringLiteral("%1_random.wotreplay").arg(i, 6, 10, QLatin1Char('0')));
        if (!file.writeTo(path)) return false;
    }
    return true;
}

}  // namespace vantrel::testing
