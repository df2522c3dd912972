// Writes COUNT replays of 15 against 15 in which every battle has thirty
// players never seen before, each followed by a recording of random bytes:
// the series tables of such a folder are as wide and as thinly filled as a
// series gets, and a catalogue of it is as large as a user's folder.
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <cstdio>

#include "support/catalogue_battle.h"

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    bool counted = false;
    const int count = args.size() == 3 ? args[2].toInt(&counted) : 0;
    if (!counted || count < 0) {
        std::fprintf(stderr, "usage: vantrel-random-battles OUTDIR COUNT\n");
        return 2;
    }
    const QString folder = QFileInfo(args[1]).absoluteFilePath();
    if (!QDir().mkpath(folder)) {
        std::fprintf(stderr, "cannot create %s\n", qPrintable(folder));
        return 1;
    }
    QRandomGenerator random(20261224);
    for (int i = 0; i < count; ++i) {
        vantrel::testing::BattleBuilder battle = vantrel::testing::CatalogueBattle();
        for (int v = 0; v < int(battle.vehicles().size()); ++v) {
            battle.playerName(v, QStringLiteral("Player_%1_%2").arg(i).arg(v));
            battle.resultEntry(v).set("xp", int(random.bounded(200, 2500)));
            battle.resultEntry(v).set("damageDealt", int(random.bounded(0, 6000)));
            battle.resultEntry(v).set("kills", int(random.bounded(0, 5)));
        }
        battle.start().set("dateTime", QStringLiteral("%1.%2.2026 %3:%4:00")
                                           .arg(1 + i % 28, 2, 10, QLatin1Char('0'))
                                           .arg(1 + i / 28 % 12, 2, 10, QLatin1Char('0'))
                                           .arg(i % 24, 2, 10, QLatin1Char('0'))
                                           .arg(i % 60, 2, 10, QLatin1Char('0')));
        battle.winnerTeam(1 + int(random.bounded(2)));
        // Every file is a battle of its own, not the same battle recorded twice.
        battle.results().set("arenaUniqueID",
                             vantrel::testing::TestJson::raw(QString::number(107541233567000000LL + i)));
        QByteArray recording(32 * 1024, '\0');
        for (char& byte : recording) byte = char(random.bounded(256));
        vantrel::testing::ReplayFileBuilder file = battle.file();
        file.binary(recording);
        const QString path =
            QDir(folder).filePath(QStringLiteral("%1_random.wotreplay").arg(i, 6, 10, QLatin1Char('0')));
        if (!file.writeTo(path)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    std::printf("%d replays in %s\n", count, qPrintable(folder));
    return 0;
}
