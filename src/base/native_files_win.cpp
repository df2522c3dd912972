/*
 * Does the file work through Win32 calls, where names are UTF-16 and need no escaped bytes.
 * openForReading supplies the handles for comparing files, for testing links and for both ways of
 * opening. adoptRegularHandle then takes over a handle, refuses what is no regular file and passes
 * the rest to the QFile. Listing and IsRegularFile decide by attributes where they can and open a
 * file only when it is a reparse point.
 */
#include "base/native_files.h"

#include "base/wildcard_masks.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QUrl>

#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include "base/windows_system.h"

namespace vantrel {

namespace {

// A disk file that is no folder; a device (NUL, CON, a pipe) is none.
bool isRegularHandle(HANDLE handle) {
    BY_HANDLE_FILE_INFORMATION information{};
    return GetFileType(handle) == FILE_TYPE_DISK && GetFileInformationByHandle(handle, &information) &&
           !(information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY);
}

// Returns INVALID_HANDLE_VALUE on failure; otherwise the caller must close the handle or pass it
// on. A folder fails here, since opening one needs FILE_FLAG_BACKUP_SEMANTICS.
HANDLE openForReading(const QString& path) {
    // Others may go on reading, writing, renaming or deleting the file meanwhile,
    // as they may on POSIX.
    return CreateFileW(WidePath(path).c_str(), GENERIC_READ,
                       FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                       FILE_ATTRIBUTE_NORMAL, nullptr);
}

}  // namespace

QByteArray NativePath(const QString& path) { return path.toUtf8(); }

QString PathFromNative(QByteArrayView bytes) { return QString::fromUtf8(bytes); }

// Names are UTF-16 here: Qt's own absolute path keeps every one.
QString AbsolutePath(const QString& path) { return QDir::cleanPath(QFileInfo(path).absoluteFilePath()); }

std::filesystem::path FileSystemPath(const QString& path) {
    // Built from wide characters, because a narrow string would be read in the ANSI code page.
    return std::filesystem::path(QDir::toNativeSeparators(path).toStdWString());
}

QByteArray LibraryFileName(const QString& path) { return path.toUtf8(); }

QString PathFromFileUrl(const QUrl& url) { return url.toLocalFile(); }

bool SameFile(const QString& a, const QString& b) {
    BY_HANDLE_FILE_INFORMATION first{}, second{};
    const auto identify = [](const QString& path, BY_HANDLE_FILE_INFORMATION& information) {
        const HANDLE handle = openForReading(path);
        if (handle == INVALID_HANDLE_VALUE) return false;
        const bool known = GetFileInformationByHandle(handle, &information);
        CloseHandle(handle);
        return known;
    };
    // A file index is unique only within its volume, so the serial number is compared along with
    // both halves of the index. A file that cannot be opened equals nothing, not even itself.
    return identify(a, first) && identify(b, second) &&
           first.dwVolumeSerialNumber == second.dwVolumeSerialNumber &&
           first.nFileIndexHigh == second.nFileIndexHigh && first.nFileIndexLow == second.nFileIndexLow;
}

bool IsRegularFile(const QString& path) {
    if (path.isEmpty()) return false;
    const DWORD attributes = GetFileAttributesW(WidePath(path).c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE)))
        return false;
    // An ordinary file is settled without being opened, so one that another program holds
    // exclusively still counts as regular. The attributes of a link describe the link itself and
    // cannot settle it.
    if (!(attributes & FILE_ATTRIBUTE_REPARSE_POINT)) return true;
    // A link is tested by what it leads to.
    const HANDLE handle = openForReading(path);
    if (handle == INVALID_HANDLE_VALUE) return false;
    const bool regular = isRegularHandle(handle);
    CloseHandle(handle);
    return regular;
}

namespace {

// The open handle as a QFile, when it is a regular file's; closed otherwise.
bool adoptRegularHandle(QFile& file, HANDLE handle) {
    // Takes ownership of the handle in every case: the caller must not close it, whatever the
    // result.
    if (!isRegularHandle(handle)) {
        CloseHandle(handle);
        return false;
    }
    // _O_BINARY keeps the C runtime from translating line ends. Until this call succeeds the
    // handle must be closed by CloseHandle.
    const int fd = _open_osfhandle(reinterpret_cast<intptr_t>(handle), _O_RDONLY | _O_BINARY);
    if (fd < 0) {
        CloseHandle(handle);
        return false;
    }
    // The descriptor owns the handle now, so _close ends both and a CloseHandle as well would
    // close it twice.
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        _close(fd);
        return false;
    }
    return true;
}

}  // namespace

bool OpenRegularFile(QFile& file, const QString& path) {
    if (path.isEmpty()) return false;
    const HANDLE handle = openForReading(path);
    // The test is made on the opened handle, not on the name beforehand, so the file tested is the
    // one that is read.
    return handle != INVALID_HANDLE_VALUE && adoptRegularHandle(file, handle);
}

bool OpenRegularFileWaitingForWriter(QFile& file, const QString& path) {
    if (path.isEmpty()) return false;
    HANDLE handle = INVALID_HANDLE_VALUE;
    // The lambda leaves its handle in the outer variable. If the tries end without success it is
    // still INVALID_HANDLE_VALUE, and the return below gives false.
    RetryWhileFileInUse([&] {
        handle = openForReading(path);
        return handle != INVALID_HANDLE_VALUE;
    });
    return handle != INVALID_HANDLE_VALUE && adoptRegularHandle(file, handle);
}

void AdviseRandomAccess(QFile&) {}

QStringList ListRegularFiles(const QString& folderWithSeparator, const QStringList& masks) {
    WIN32_FIND_DATAW entry{};
    // The search takes every name, and the masks are applied below by the same patterns as on
    // POSIX. This call already fills entry with the first result, hence the do-while.
    const HANDLE search = FindFirstFileExW(WidePath(folderWithSeparator + u'*').c_str(), FindExInfoBasic, &entry,
                                           FindExSearchNameMatch, nullptr, FIND_FIRST_EX_LARGE_FETCH);
    if (search == INVALID_HANDLE_VALUE) return {};
    const std::vector<QRegularExpression> patterns = WildcardPatterns(masks);
    std::vector<QStringList> byMask(patterns.size());
    do {
        // In a do-while, continue goes on to the condition, so FindNextFileW still advances the
        // search.
        if (entry.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE)) continue;
        const QString name = QString::fromWCharArray(entry.cFileName);
        const std::optional<std::size_t> mask = FirstMatch(patterns, name);
        if (!mask) continue;
        const QString path = folderWithSeparator + name;
        // Only a reparse point costs the extra look at its target; a link to a folder is dropped
        // there.
        if (!(entry.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) || IsRegularFile(path))
            byMask[*mask].append(path);
    } while (FindNextFileW(search, &entry));
    FindClose(search);
    return JoinedLists(byMask);
}

}  // namespace vantrel
