#include "base/file_renames.h"

#include <cerrno>
#include <windows.h>

#include "base/windows_system.h"

namespace vantrel {

bool RenameWithoutReplace(const QString& from, const QString& to) {
    // Without MOVEFILE_REPLACE_EXISTING an existing target fails the move, and
    // without MOVEFILE_COPY_ALLOWED another volume does (ERROR_NOT_SAME_DEVICE).
    if (MoveFileExW(WidePath(from).c_str(), WidePath(to).c_str(), MOVEFILE_WRITE_THROUGH)) return true;
    errno = LastErrorAsErrno();
    return false;
}

// MOVEFILE_WRITE_THROUGH has put the folder entry on the device already.
void SyncFolderOf(const QString&) {}

}  // namespace vantrel
