#pragma once

#include <QString>

namespace vantrel {

// Sends a file to the desktop's trash (the freedesktop.org trash), from which
// the user can restore it under its own name. Qt's trash serves every name it
// can spell; a name that is not valid UTF-8 goes by its real bytes into the
// trash of the user's data folder, or of the file's own file system when it
// lies on another one. False, the file untouched, when that fails.
bool MoveFileToTrash(const QString& path);

}  // namespace vantrel
