/*
 * Builds a file's new content out of sight and gives it the target's name in one last step. The
 * calls run open(), write(), publish(); setMode() and setTimes() only store values, which
 * finishContent() applies just before the sync. Content starts either without a name or under a
 * random hidden one, and unnamed_ tells publish() which way to go. Errors pass through fail(),
 * which stores the reason and drops the content, so later calls on the object return false.
 */
#include "base/temporary_file.h"

#include "base/file_renames.h"
#include "base/native_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vantrel {

namespace {

constexpr int kRandomLength = 6;

QString randomSuffix() {
    static const char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QString suffix;
    for (int i = 0; i < kRandomLength; ++i)
        suffix += QLatin1Char(kAlphabet[QRandomGenerator::global()->bounded(int(sizeof kAlphabet) - 1)]);
    return suffix;
}

QString temporaryName(const QFileInfo& target) {
    // The name lies in the target's own folder because a rename or a link cannot cross file
    // systems.
    return target.absolutePath() + QStringLiteral("/.") + target.fileName() + QLatin1String(kTemporaryMark) +
           randomSuffix();
}

// A replaced file keeps the content of the file its link points to, and the link.
QString resolvedTarget(const QString& target) {
    const QFileInfo info(target);
    if (!info.isSymLink()) return info.absoluteFilePath();
    const QString resolved = info.canonicalFilePath();
    // A link that leads nowhere has an empty canonical path; its own path is the target then, and
    // a replace puts the file where the link was.
    return resolved.isEmpty() ? info.absoluteFilePath() : resolved;
}

// Gives the open unnamed file the name; EEXIST when the name is taken.
bool linkUnnamed(int fd, const QString& name) {
    const QByteArray procPath = "/proc/self/fd/" + QByteArray::number(fd);
    // The entry under /proc is itself a symbolic link; without the follow flag the call would try
    // to link that entry and not the open file.
    if (::linkat(AT_FDCWD, procPath.constData(), AT_FDCWD, NativePath(name).constData(), AT_SYMLINK_FOLLOW) == 0)
        return true;
    if (errno != ENOENT) return false;
    // Without /proc, only a privileged process can link by descriptor.
    return ::linkat(fd, "", AT_FDCWD, NativePath(name).constData(), AT_EMPTY_PATH) == 0;
}

}  // namespace

TemporaryFile::TemporaryFile(QString target, Naming naming) : target_(resolvedTarget(target)), naming_(naming) {
    failure_.path = target_;
}

TemporaryFile::~TemporaryFile() { discard(); }

void TemporaryFile::setTimes(const struct timespec& accessed, const struct timespec& modified) {
    times_[0] = accessed;
    times_[1] = modified;
    timesSet_ = true;
}

// The error comes in by value, so the close and unlink in discard() cannot change it. Returning
// false lets a caller end with "return fail(errno)".
bool TemporaryFile::fail(int error) {
    failure_.reason = SystemErrorText(error);
    discard();
    return false;
}

bool TemporaryFile::open() {
    const QFileInfo target(target_);
    if (naming_ == Naming::Unnamed) {
        fd_ = ::open(NativePath(target.absolutePath()).constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
        if (fd_ >= 0) {
            unnamed_ = true;
            return true;
        }
        // Only a file system that knows no unnamed files falls back to a name.
        if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL) return fail(errno);
    }
    // Only a taken name is worth another try with a new suffix; a different error would come back
    // each time. After 100 taken names the save fails with EEXIST.
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QString name = temporaryName(target);
        fd_ = ::open(NativePath(name).constData(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0666);
        if (fd_ >= 0) {
            temporaryPath_ = name;
            return true;
        }
        if (errno != EEXIST) return fail(errno);
    }
    return fail(EEXIST);
}

bool TemporaryFile::write(QByteArrayView bytes) {
    if (fd_ < 0) return false;
    const char* data = bytes.data();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(fd_, data, size_t(left));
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
    // Without setMode() an existing target passes on its own bits, such as 0640; with no target
    // the file keeps 0666 less the umask from open().
    if (!modeSet_) {
        struct stat existing {};
        if (::stat(NativePath(target_).constData(), &existing) == 0) setMode(existing.st_mode & 07777);
    }
    if (modeSet_ && ::fchmod(fd_, mode_) != 0) return fail(errno);
    // The times are set after the last write, which would move them again, and before the sync, so
    // that they reach the device too.
    if (timesSet_ && ::futimens(fd_, times_) != 0) return fail(errno);
    // Every byte is on the device before the name changes.
    if (::fsync(fd_) != 0) return fail(errno);
    return true;
}

bool TemporaryFile::publish(Publish mode) {
    if (fd_ < 0 || published_) return false;
    if (!finishContent()) return false;
    const bool ok = unnamed_ ? publishUnnamed(mode) : publishNamed(mode);
    if (ok) SyncFolderOf(target_);
    return ok;
}

bool TemporaryFile::publishUnnamed(Publish mode) {
    if (mode == Publish::NoReplace) {
        if (!linkUnnamed(fd_, target_)) return fail(errno);
        published_ = true;
        const int closed = ::close(fd_);
        fd_ = -1;
        if (closed != 0) {
            // The target already has its name here and discard() leaves a published file alone, so
            // the name is taken back by hand. The link succeeded only because the name was free,
            // so no older file is lost.
            const int error = errno;
            ::unlink(NativePath(target_).constData());
            return fail(error);
        }
        return true;
    }
    // A replace goes through a name of its own: a link cannot replace.
    for (int attempt = 0; attempt < 100 && temporaryPath_.isEmpty(); ++attempt) {
        const QString name = temporaryName(QFileInfo(target_));
        if (linkUnnamed(fd_, name))
            temporaryPath_ = name;
        else if (errno != EEXIST)
            return fail(errno);
    }
    if (temporaryPath_.isEmpty()) return fail(EEXIST);
    // From here the file counts as a named one: if the close or the rename fails, discard() finds
    // it by temporaryPath_.
    unnamed_ = false;
    return publishNamed(mode);
}

bool TemporaryFile::publishNamed(Publish mode) {
    const int closed = ::close(fd_);
    // The descriptor is given up even when close fails, since Linux has freed the number by then
    // and a second close could hit another file.
    fd_ = -1;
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
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    // An unnamed file vanishes with its descriptor; only a name that was never published has to be
    // removed.
    if (!published_ && !temporaryPath_.isEmpty()) ::unlink(NativePath(temporaryPath_).constData());
    temporaryPath_.clear();
}

// The pattern wants the leading dot, the mark and exactly six letters or digits at the end:
// ".a.ini.vantrel-Ab12Cd" goes, "a.ini.vantrel-Ab12Cd" stays. The name of a save still running
// matches too, so call this when none is under way in the folder.
void RemoveInterruptedSaves(const QString& folder) {
    static const QRegularExpression kPattern(QStringLiteral("^\\..+%1[A-Za-z0-9]{%2}$")
                                                 .arg(QRegularExpression::escape(QLatin1String(kTemporaryMark)))
                                                 .arg(kRandomLength));
    const QDir dir(folder);
    // The names start with a dot, so without the Hidden flag the listing would leave them out.
    for (const QFileInfo& entry : dir.entryInfoList(QDir::Files | QDir::Hidden | QDir::System))
        if (kPattern.match(entry.fileName()).hasMatch()) QFile::remove(entry.absoluteFilePath());
}

}  // namespace vantrel
