/*
 * Writes a program folder and a set of replay files into a temporary directory, then runs the
 * block reader over each file to record how many bytes it takes. Benchmarks get at the result
 * through replays(), so they all work on the same files, and the first one to call it pays for the
 * writing.
 */
#include "catalogue_folder.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>

#include "replay/replay_blocks.h"
#include "support/catalogue_battle.h"

namespace vantrel::bench {

using testing::BattleBuilder;
using testing::CatalogueBattle;
using testing::ReplayFileBuilder;

constexpr int kReplays = 5000;

ReplayFolder::ReplayFolder() {
    // The trailing slash matters: file paths are built below by plain concatenation.
    folder = home.filePath("replays/");
    programDir = home.filePath("program");
    QDir().mkpath(folder);
    QDir().mkpath(programDir);
    QFile ini(programDir + "/tanks.ini");
    ini.open(QIODevice::WriteOnly);
    QByteArray names = "[options]\r\nLangLast=ru\r\n[germany]\r\n";
    for (int i = 0; i < 1000; ++i)
        names += "G" + QByteArray::number(i) + "_Tank=Tank " + QByteArray::number(i) + "\r\n";
    names += "G89_Leopard1=Leopard 1\r\n";
    ini.write(names);
    ini.close();

    // The fixed seed gives the same recording bytes in every run.
    QRandomGenerator random(20240519);
    const char* maps[] = {"Ruinberg", "Himmelsdorf", "Prokhorovka", "Malinovka", "Mines"};
    for (int i = 0; i < kReplays; ++i) {
        BattleBuilder battle = CatalogueBattle();
        battle.playerName(0, QString("Author%1").arg(i % 40));
        // Days stop at 28, so each date exists in its month: i = 41 gives 14.06.2023 17:41:05.
        battle.start().set("dateTime", QString("%1.%2.2023 %3:%4:05")
                                           .arg(1 + i % 28, 2, 10, QChar('0'))
                                           .arg(1 + i % 12, 2, 10, QChar('0'))
                                           .arg(i % 24, 2, 10, QChar('0'))
                                           .arg(i % 60, 2, 10, QChar('0')));
        battle.start().set("mapDisplayName", maps[i % 5]);
        battle.winnerTeam(1 + i % 2);
        battle.authorFigures().set("xp", 300 + i % 2000);
        QByteArray recording(32 * 1024, '\0');
        for (auto& byte : recording) byte = char(random.bounded(256));
        ReplayFileBuilder file = battle.file();
        file.binary(recording);
        // The padded index keeps paths unique and in order of i, as in
        // 202300041_Himmelsdorf.wotreplay.
        const QString path = folder + QString("2023%1_%2.wotreplay").arg(i, 5, 10, QChar('0')).arg(maps[i % 5]);
        file.writeTo(path);

        QFile f(path);
        f.open(QIODevice::ReadOnly);
        // Only the position where the reader stops is wanted, so the blocks are dropped.
        ReadReplayBlocks(f);
        leadingBytes.emplace_back(path, f.pos());
    }
}

ReplayFolder& replays() {
    // Built on the first call and destroyed at program exit, when the temporary directory is
    // removed too.
    static ReplayFolder folder;
    return folder;
}

}  // namespace vantrel::bench
