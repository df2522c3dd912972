// Writes a folder of synthetic replays for trying the window, or a season of
// as many battles as asked, and points tanks.ini's catalogue at it when no
// folder is set yet.
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <cstdio>

#include "base/safe_write.h"
#include "demo_battles.h"
#include "demo_settings.h"

namespace {

// Returns the exit code along with printing, so main can report and leave in one statement.
int cannotWrite(const vantrel::FileFailure& failure) {
    std::fprintf(stderr, "cannot write %s: %s\n", qPrintable(failure.path), qPrintable(failure.reason));
    return 1;
}

}  // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    // A third argument asks for a season of that many battles instead of the demo's few.
    bool counted = args.size() == 3;
    const int season = args.size() == 4 ? args[3].toInt(&counted) : 0;
    if (!counted || season < 0) {
        std::fprintf(stderr, "usage: vantrel-demo-replays OUTDIR TANKS_INI [SEASON_BATTLES]\n");
        return 2;
    }
    const QString folder = QFileInfo(args[1]).absoluteFilePath();
    if (!QDir().mkpath(folder)) {
        std::fprintf(stderr, "cannot create %s\n", qPrintable(folder));
        return 1;
    }
    const vantrel::demo::DemoReplays demo = args.size() == 4 ? vantrel::demo::BuildDemoSeason(20240902, season)
                                                             : vantrel::demo::BuildDemoReplays(20240314);
    for (const vantrel::demo::DemoReplay& replay : demo.replays) {
        if (const auto failure = vantrel::WriteFileReplacing(QDir(folder).filePath(replay.fileName), replay.bytes))
            return cannotWrite(*failure);
    }
    if (const auto failure = vantrel::demo::WriteDemoSettings(args[2], folder, demo.tanks))
        return cannotWrite(*failure);
    std::printf("%d replays in %s\n", int(demo.replays.size()), qPrintable(folder));
    return 0;
}
