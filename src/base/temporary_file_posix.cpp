/*
 * Writes the new content through a POSIX descriptor and gives it the target's name as the last
 * step. open() prefers a nameless file in the target's folder and falls back to a hidden name;
 * write() fills it; publish() copies attributes, syncs, and then links or renames. Failures in
 * these steps end in fail(), which keeps the reason and discards the content. handle_ is then -1,
 * as it is after publishing, so a further write or publish returns false.
 */
#include "base/temporary_file.h"

#include "base/file_renames.h"
#include "base/native_files.h"

#include <QFileInfo>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vantrel {

namespace {

// Gives the open unnamed file the name; EEXIST when the name is taken.
bool linkUnnamed(int fd, const QString& name) {
    const QByteArray procPath = "/proc/self/fd/" + QByteArray::number(fd);
    if (::linkat(AT_FDCWD, procPath.constData(), AT_FDCWD, NativePath(name).constData(), AT_SYMLINK_FOLLOW) == 0)
        return true;
    // ENOENT can mean that /proc is not mounted; another errno, such as EEXIST, is the caller's
    // answer.
    if (errno != ENOENT) return false;
    // Without /proc, only a privileged process can link by descriptor.
    return ::linkat(fd, "", AT_FDCWD, NativePath(name).constData(), AT_EMPTY_PATH) == 0;
}

}  // namespace

bool TemporaryFile::open() {
    const QFileInfo target(target_);
    if (naming_ == Naming::Unnamed) {
        // With O_TMPFILE, adding O_EXCL would forbid linking the file later. The umask narrows
        // 0666.
        handle_ = ::open(NativePath(target.absolutePath()).constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
        if (int(handle_) >= 0) {
            unnamed_ = true;
            return true;
        }
        // Only a file system that knows no unnamed files falls back to a name.
        if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL) return fail(errno);
    }
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QString name = temporaryNameFor(target_);
        // O_EXCL makes a taken name fail with EEXIST, so another writer's file is not opened; the
        // loop then tries a new random name.
        handle_ = ::open(NativePath(name).constData(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0666);
        if (int(handle_) >= 0) {
            temporaryPath_ = name;
            return true;
        }
        if (errno != EEXIST) return fail(errno);
    }
    return fail(EEXIST);
}

bool TemporaryFile::write(QByteArrayView bytes) {
    if (int(handle_) < 0) return false;
    const char* data = bytes.data();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(int(handle_), data, size_t(left));
        if (written < 0) {
            if (errno == EINTR) continue;
            return fail(errno);
        }
        // A short write is followed by another; the failing one gives the reason.
        data += written;
        left -= written;
    }
    return true;
}

bool TemporaryFile::finishContent() {
    const bool copying = !attributesOf_.isEmpty();
    struct stat model {};
    // When not copying, a failed stat is accepted: a target that does not exist yet leaves the new
    // file its default permissions. Times are set only for a copy.
    if (::stat(NativePath(copying ? attributesOf_ : target_).constData(), &model) == 0) {
        if (::fchmod(int(handle_), model.st_mode & 07777) != 0) return fail(errno);
        const struct timespec times[2] = {model.st_atim, model.st_mtim};
        if (copying && ::futimens(int(handle_), times) != 0) return fail(errno);
    } else if (copying) {
        return fail(errno);
    }
    // Every byte is on the device before the name changes.
    if (::fsync(int(handle_)) != 0) return fail(errno);
    return true;
}

bool TemporaryFile::publish(Publish mode) {
    if (int(handle_) < 0 || published_) return false;
    if (!finishContent()) return false;
    const bool ok = unnamed_ ? publishUnnamed(mode) : publishNamed(mode);
    // Syncing the file does not cover its entry in the folder, so the folder follows.
    if (ok) SyncFolderOf(target_);
    return ok;
}

bool TemporaryFile::publishUnnamed(Publish mode) {
    if (mode == Publish::NoReplace) {
        // linkat does not replace an existing name, so the check and the naming are one step.
        if (!linkUnnamed(int(handle_), target_)) return fail(errno);
        published_ = true;
        const int closed = ::close(int(handle_));
        handle_ = -1;
        if (closed != 0) {
            // Saved first, because unlink may overwrite errno.
            const int error = errno;
            ::unlink(NativePath(target_).constData());
            return fail(error);
        }
        return true;
    }
    // A replace goes through a name of its own: a link cannot replace.
    for (int attempt = 0; attempt < 100 && temporaryPath_.isEmpty(); ++attempt) {
        const QString name = temporaryNameFor(target_);
        if (linkUnnamed(int(handle_), name))
            temporaryPath_ = name;
        else if (errno != EEXIST)
            return fail(errno);
    }
    if (temporaryPath_.isEmpty()) return fail(EEXIST);
    // temporaryPath_ now makes discard() unlink the name if the close or the rename fails.
    unnamed_ = false;
    return publishNamed(mode);
}

bool TemporaryFile::publishNamed(Publish mode) {
    // Closed before the rename, so an error that the system reports only at close leaves the
    // target untouched.
    const int closed = ::close(int(handle_));
    handle_ = -1;
    if (closed != 0) return fail(errno);
    const bool renamed = mode == Publish::Replace ? ::rename(NativePath(temporaryPath_).constData(),
                                                             NativePath(target_).constData()) == 0
                                                  : RenameWithoutReplace(temporaryPath_, target_);
    if (!renamed) return fail(errno);
    published_ = true;
    temporaryPath_.clear();
    return true;
}

void TemporaryFile::discard() {
    // Runs again from the destructor after fail(); the reset handle and path make the second run
    // do nothing.
    if (int(handle_) >= 0) ::close(int(handle_));
    handle_ = -1;
    if (!published_ && !temporaryPath_.isEmpty()) ::unlink(NativePath(temporaryPath_).constData());
    temporaryPath_.clear();
}

}  // namespace vantrel
