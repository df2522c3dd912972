#include "base/native_trash.h"

#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <string>

#include <windows.h>
// After windows.h, which it needs.
#include <shellapi.h>

#include "base/file_failure.h"
#include "base/windows_system.h"

namespace vantrel {

namespace {

// The errno value for what SHFileOperationW returns: a system error code, or
// one of the shell's own (DE_*, 0x71 to 0x88), which have no system text.
int errnoFromShellCode(int code) {
    switch (code) {
    case 0x78:  // DE_ACCESSDENIEDSRC
    case 0x86:  // DE_ROOTDIR
        return EACCES;
    case 0x7C:  // DE_INVALIDFILES
        return ENOENT;
    default:
        return code >= 0x71 && code <= 0x88 ? EIO : ErrnoFromWindowsError(DWORD(code));
    }
}

// The shell's recycling, which Wine has where Qt's (the shell's newer file
// operation interface) fails. No window of its own: the program has asked,
// and errors come back to it.
bool recycleThroughShell(const QString& path, QString* reason) {
    if (!QFileInfo::exists(path)) {
        if (reason) *reason = SystemErrorText(ENOENT);
        return false;
    }
    // A list of names, each ended by a NUL and the list by another.
    std::wstring names = WidePath(QFileInfo(path).absoluteFilePath());
    names.push_back(L'\0');
    SHFILEOPSTRUCTW operation{};
    operation.wFunc = FO_DELETE;
    operation.pFrom = names.c_str();
    // FOF_WANTNUKEWARNING: a file the Recycle Bin cannot take (a network
    // share, a drive without a bin) is never deleted for good without asking.
    operation.fFlags = FOF_ALLOWUNDO | FOF_NOCONFIRMATION | FOF_WANTNUKEWARNING | FOF_SILENT | FOF_NOERRORUI;
    const int code = SHFileOperationW(&operation);
    if (code == 0 && !operation.fAnyOperationsAborted && !QFileInfo::exists(path)) return true;
    if (reason)
        *reason = SystemErrorText(code != 0                         ? errnoFromShellCode(code)
                                  : operation.fAnyOperationsAborted ? ECANCELED
                                                                    : EIO);
    return false;
}

}  // namespace

bool MoveFileToTrash(const QString& path, QString* reason) {
    // Qt's trash is the Recycle Bin here, with the Explorer's own undo.
    if (QFile::moveToTrash(path)) return true;
    return recycleThroughShell(path, reason);
}

}  // namespace vantrel
