#pragma once

#include <QString>
#include <QStringList>

namespace vantrel {

// Where the game keeps its replays on this system, for the first start: the
// usual install folders, a "*" in a folder name standing for any text
// ("World_of_Tanks_EU"). On Windows the drives' "Games" and Steam folders; on
// Linux the Steam (Proton) library and the usual Wine prefixes under home.
QStringList UsualGameReplayFolders(const QString& home, const QStringList& driveRoots);

// The first of the patterns that names an existing folder, with a trailing
// separator; empty when none does.
QString FirstExistingFolder(const QStringList& patterns);

// The game's replay folder found on this system, or empty.
QString FindGameReplayFolder();

}  // namespace vantrel
