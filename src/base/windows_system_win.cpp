/*
 * Translates Win32 failures into errno values and repeats file calls that fail because the file is
 * in use. The retry loop saves and restores the thread's last error, so a caller can still turn it
 * into an errno with LastErrorAsErrno() after the loop gives up.
 */
#include "base/windows_system.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QThread>
#include <cerrno>
#include <windows.h>

namespace vantrel {

std::wstring WidePath(const QString& path) { return QDir::toNativeSeparators(path).toStdWString(); }

int ErrnoFromWindowsError(unsigned long error) {
    switch (error) {
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS:
        return EEXIST;
    case ERROR_NOT_SAME_DEVICE:
        return EXDEV;
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_DRIVE:
        return ENOENT;
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
    case ERROR_UNABLE_TO_REMOVE_REPLACED:
    case ERROR_LOCK_VIOLATION:
    case ERROR_WRITE_PROTECT:
        return EACCES;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
        return ENOSPC;
    case ERROR_INVALID_NAME:
    case ERROR_BAD_PATHNAME:
    case ERROR_INVALID_PARAMETER:
        return EINVAL;
    case ERROR_FILENAME_EXCED_RANGE:
        return ENAMETOOLONG;
    case ERROR_DIRECTORY:
        return ENOTDIR;
    case ERROR_NOT_ENOUGH_MEMORY:
    case ERROR_OUTOFMEMORY:
        return ENOMEM;
    default:
        // Codes without a case above, ERROR_UNABLE_TO_MOVE_REPLACEMENT among them, become a
        // general I/O error.
        return EIO;
    }
}

int LastErrorAsErrno() { return ErrnoFromWindowsError(GetLastError()); }

bool FileInUseError(unsigned long error) {
    // A file being deleted or replaced refuses new handles with ACCESS_DENIED.
    return error == ERROR_SHARING_VIOLATION || error == ERROR_LOCK_VIOLATION || error == ERROR_ACCESS_DENIED ||
           error == ERROR_UNABLE_TO_REMOVE_REPLACED || error == ERROR_UNABLE_TO_MOVE_REPLACEMENT;
}

bool RetryWhileFileInUse(const std::function<bool()>& attempt) {
    // Both clocks start here, not at the first refusal: a sharing violation is retried for up to
    // 2000 ms, but an ACCESS_DENIED seen at 250 ms ends the loop, even if it is the first one.
    const QDeadlineTimer deadline(kFileInUseWaitMs);
    // A file pending deletion refuses with ACCESS_DENIED for a moment only; a
    // refusal that lasts is a real one (a read-only file), said without the full wait.
    const QDeadlineTimer accessDeniedDeadline(kAccessDeniedWaitMs);
    while (true) {
        if (attempt()) return true;
        // Read at once, because later calls on this thread may change it.
        const DWORD error = GetLastError();
        const bool refused = error == ERROR_ACCESS_DENIED && accessDeniedDeadline.hasExpired();
        if (!FileInUseError(error) || refused || deadline.hasExpired()) {
            SetLastError(error);
            return false;
        }
        QThread::msleep(10);
    }
}

}  // namespace vantrel
