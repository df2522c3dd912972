/*
 * Identifies a folder by device and inode together, as inode numbers repeat across devices; a link
 * yields its target's identity.
 */
#include "base/folder_identity.h"

#include <sys/stat.h>

#include "base/native_files.h"

namespace vantrel {

std::optional<FolderIdentity> ReadFolderIdentity(const QString& folder) {
    struct stat status {};
    if (::stat(NativePath(folder).constData(), &status) != 0 || !S_ISDIR(status.st_mode)) return std::nullopt;
    return FolderIdentity{quint64(status.st_dev), quint64(status.st_ino)};
}

}  // namespace vantrel
