#include "base/folder_identity.h"

#include <windows.h>

#include "base/windows_system.h"

namespace vantrel {

std::optional<FolderIdentity> ReadFolderIdentity(const QString& folder) {
    // A folder opens only with backup semantics; no access right is needed to read its identity.
    const HANDLE handle =
        CreateFileW(WidePath(folder).c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                    OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (handle == INVALID_HANDLE_VALUE) return std::nullopt;
    BY_HANDLE_FILE_INFORMATION information{};
    const bool read = GetFileInformationByHandle(handle, &information);
    CloseHandle(handle);
    if (!read || !(information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) return std::nullopt;
    return FolderIdentity{information.dwVolumeSerialNumber,
                          (quint64(information.nFileIndexHigh) << 32) | information.nFileIndexLow};
}

}  // namespace vantrel
