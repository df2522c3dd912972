// Writes COUNT replays of 15 against 15 in which every battle has thirty
// players never seen before, each followed by a recording of random bytes:
// the series tables of such a folder are as wide and as thinly filled as a
// series gets, and a catalogue of it is as large as a user's folder.
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <cstdio>

#include "support/random_battles.h"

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
    if (!vantrel::testing::WriteRandomBattles(folder, count)) {
        std::fprintf(stderr, "cannot write the replays into %s\n", qPrintable(folder));
        return 1;
    }
    std::printf("%d replays in %s\n", count, qPrintable(folder));
    return 0;
}
