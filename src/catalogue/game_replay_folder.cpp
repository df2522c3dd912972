/*
 * Looks for the folder where an installed game keeps its replays. FindGameReplayFolder picks the
 * roots for the platform, UsualGameReplayFolders turns them into path patterns without touching
 * the disk, and FirstExistingFolder expands these and takes the first real folder. The order of
 * the patterns is therefore their priority.
 */
#include "catalogue/game_replay_folder.h"

#include <QDir>
#include <QFileInfo>

namespace vantrel {

namespace {

// The game's folders inside a folder that holds installs, newest layouts first.
QStringList installsIn(const QString& folder) {
    return {folder + QStringLiteral("/Games/World_of_Tanks*/replays"),
            folder + QStringLiteral("/Games/Mir_Tankov*/replays"),
            folder + QStringLiteral("/Games/Tanki*/replays")};
}

QString steamLibrary(const QString& folder) {
    return folder + QStringLiteral("/steamapps/common/World of Tanks/replays");
}

// The folders that a path with "*" in some of its names stands for, in name order.
QStringList expand(const QString& pattern) {
    // One empty start lets the first part be added like the others: "/home/u" splits into "",
    // "home", "u" and grows as "", "/home", "/home/u".
    QStringList found{QString()};
    const QStringList parts = pattern.split(QLatin1Char('/'));
    for (qsizetype i = 0; i < parts.size(); ++i) {
        const QString& part = parts[i];
        QStringList next;
        for (const QString& base : found) {
            const QString prefix = i == 0 ? QString() : base + QLatin1Char('/');
            if (!part.contains(QLatin1Char('*'))) {
                // Plain names are joined without a look at the disk, so a result may not exist;
                // FirstExistingFolder checks that.
                next.append(prefix + part);
                continue;
            }
            const QStringList names = QDir(base).entryList({part}, QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
            for (const QString& name : names) next.append(prefix + name);
        }
        // When a "*" matches no folder this becomes empty, and the remaining parts add nothing.
        found = next;
    }
    return found;
}

}  // namespace

QStringList UsualGameReplayFolders(const QString& home, const QStringList& driveRoots) {
    QStringList patterns;
    for (const QString& drive : driveRoots) {
        // Drive roots may come as "C:/"; dropping the slash keeps the patterns from holding "//".
        const QString root = drive.endsWith(QLatin1Char('/')) ? drive.chopped(1) : drive;
        patterns += installsIn(root);
        patterns.append(steamLibrary(root + QStringLiteral("/Program Files (x86)/Steam")));
        patterns.append(steamLibrary(root + QStringLiteral("/SteamLibrary")));
    }
    if (!home.isEmpty()) {
        patterns.append(steamLibrary(home + QStringLiteral("/.steam/steam")));
        patterns.append(steamLibrary(home + QStringLiteral("/.local/share/Steam")));
        patterns += installsIn(home + QStringLiteral("/.wine/drive_c"));
        patterns += installsIn(home + QStringLiteral("/Games/*/drive_c"));
    }
    return patterns;
}

QString FirstExistingFolder(const QStringList& patterns) {
    for (const QString& pattern : patterns)
        for (const QString& folder : expand(pattern))
            if (QFileInfo(folder).isDir()) return QDir::cleanPath(folder) + QLatin1Char('/');
    return QString();
}

QString FindGameReplayFolder() {
#ifdef _WIN32
    QStringList drives;
    for (const QFileInfo& drive : QDir::drives()) drives.append(drive.absoluteFilePath());
    return FirstExistingFolder(UsualGameReplayFolders(QString(), drives));
#else
    // No drive roots are passed here, so only the patterns under home are tried.
    return FirstExistingFolder(UsualGameReplayFolders(QDir::homePath(), {}));
#endif
}

}  // namespace vantrel
