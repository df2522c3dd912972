#pragma once

#include <QString>

namespace vantrel {

// Renames and never replaces: false with errno set (EEXIST when the target
// exists, EXDEV across file systems).
bool RenameWithoutReplace(const QString& from, const QString& to);

// Puts the folder entry of the file on the device. A rename is durable only
// then; a failure cannot undo the rename, so none is reported.
void SyncFolderOf(const QString& file);

}  // namespace vantrel
