// Writes a folder of synthetic replays for trying the window, and points
// tanks.ini's catalogue at it when no folder is set yet.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstdio>

#include "demo_battles.h"
#include "demo_settings.h"

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3) {
        std::fprintf(stderr, "usage: vantrel-demo-replays OUTDIR TANKS_INI\n");
        return 2;
    }
    const QString folder = QFileInfo(args[1]).absoluteFilePath();
    if (!QDir().mkpath(folder)) {
        std::fprintf(stderr, "cannot create %s\n", qPrintable(folder));
        return 1;
    }
    const vantrel::demo::DemoReplays demo = vantrel::demo::BuildDemoReplays(20240314);
    for (const vantrel::demo::DemoReplay& replay : demo.replays) {
        QFile file(QDir(folder).filePath(replay.fileName));
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
            file.write(replay.bytes) != replay.bytes.size()) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(file.fileName()));
            return 1;
        }
    }
    if (!vantrel::demo::WriteDemoSettings(args[2], folder, demo.tanks)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(args[2]));
        return 1;
    }
    std::printf("%d replays in %s\n", int(demo.replays.size()), qPrintable(folder));
    return 0;
}
