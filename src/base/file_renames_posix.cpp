/*
 * Renames with the kernel's own no-replace flag, falling back to a hard link plus unlink, and
 * syncs a folder through a read-only descriptor.
 */
#include "base/file_renames.h"

#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

#include "base/native_files.h"

namespace vantrel {

bool RenameWithoutReplace(const QString& from, const QString& to) {
    const QByteArray source = NativePath(from), target = NativePath(to);
    if (::renameat2(AT_FDCWD, source.constData(), AT_FDCWD, target.constData(), RENAME_NOREPLACE) == 0)
        return true;
    // These two mean the flag or the call is unsupported; another error, such as EEXIST, is the
    // real answer and stays in errno for the caller.
    if (errno != EINVAL && errno != ENOSYS) return false;
    // A file system without that rename: a second name fails on an existing one.
    if (::link(source.constData(), target.constData()) != 0) return false;
    ::unlink(source.constData());
    return true;
}

void SyncFolderOf(const QString& file) {
    const QByteArray folderName = NativePath(QFileInfo(file).absolutePath());
    const int folder = ::open(folderName.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0) return;
    (void)::fsync(folder);
    ::close(folder);
}

}  // namespace vantrel
