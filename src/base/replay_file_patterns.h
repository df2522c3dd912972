#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include "base/realm.h"

namespace vantrel {

// Which files are replays, decided here alone: every listing, folder
// follow, open dialog, drop and command line asks these.

// "*.wotreplay", "*.mtreplay": the folder masks, matched without regard to
// letter case as the folder listing matches them.
QStringList ReplayFileMasks();

// "*.wotreplay *.mtreplay": the patterns of the open dialog's filter.
QString ReplayDialogPatterns();

// Whether the path ends in a replay suffix, letter case counting (the
// clients write them in lower case).
bool HasReplaySuffix(const QString& path);

// The realm whose client writes files of the path's suffix (letter case
// ignored); nothing for another suffix.
std::optional<Realm> RealmOfFileName(const QString& path);

// Whether the file name (without its folder) is a client's file of a battle
// in progress, "temp.wotreplay" or "temp.mtreplay", letter case counting.
bool IsBattleInProgressName(const QString& fileName);

}  // namespace vantrel
