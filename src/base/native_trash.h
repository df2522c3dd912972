#pragma once

#include <QString>

namespace vantrel {

// Sends a file to the desktop's trash, from which the user can restore it
// under its own name. On Windows that is the Recycle Bin. Elsewhere it is the
// freedesktop.org trash: the file goes by its real bytes into the trash of
// the user's data folder (made when missing), or of the file's own file
// system when it lies on another one, and only after its trash record is
// complete on the device. False, the file untouched, when any step fails,
// with the system's reason in *reason when one is asked for.
bool MoveFileToTrash(const QString& path, QString* reason = nullptr);

}  // namespace vantrel
