/*
 * Locates a shared replay folder, whose path starts at the VANTREL_SHARED_DIR string fixed at
 * build time, and lists the replays in it or explains a skipped test.
 */
#include "real_replays.h"

#include <QDir>
#include <QDirIterator>

namespace vantrel::testing {

QString RealReplaysFolder() { return QStringLiteral(VANTREL_SHARED_DIR "/replays"); }

bool RealReplaysFolderExists() { return QDir(RealReplaysFolder()).exists(); }

QStringList RealReplayFiles() {
    QStringList files;
    QDirIterator it(RealReplaysFolder(), {QStringLiteral("*.wotreplay")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) files.append(it.next());
    // Directory iteration has no fixed order, so sorting keeps runs comparable.
    files.sort();
    return files;
}

std::string NoRealReplaysMessage() {
    return "skipped: no real replay folder at " + RealReplaysFolder().toStdString();
}

}  // namespace vantrel::testing
