/*
 * Gives tests a disk that runs full, a limit on file size, and a few file system queries. The
 * system decides which half is compiled: on Windows the first two are stubs that report themselves
 * as not available, elsewhere they use a mounted tmpfs and the process's file size limit. There
 * both act through constructor and destructor, so their effect lasts as long as the object. Each
 * half closes the namespace around its system headers, which must be included at global scope.
 */
#include "support/small_filesystem.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <csignal>
#include <cstring>

namespace vantrel::testing {

#ifdef _WIN32
}  // namespace vantrel::testing

#include <windows.h>

namespace vantrel::testing {

// Windows mounts no tmpfs and limits no file size: the tests of a full disk skip.
SmallFilesystem::SmallFilesystem(const QString&) { whyNot_ = QStringLiteral("Windows has no tmpfs to mount"); }
SmallFilesystem::~SmallFilesystem() = default;
bool SmallFilesystem::fill() { return false; }
FileSizeLimit::FileSizeLimit(long long) {}
FileSizeLimit::~FileSizeLimit() = default;
bool FileSizeLimit::available() { return false; }
// Compares the drive part of the absolute paths, so C:/a and c:/b count as one.
bool SameFilesystem(const QString& a, const QString& b) {
    return QFileInfo(a).absoluteFilePath().left(2).compare(QFileInfo(b).absoluteFilePath().left(2),
                                                           Qt::CaseInsensitive) == 0;
}
bool MakeHardLink(const QString& existing, const QString& name) {
    // The new name comes first here, the other way round from link().
    return CreateHardLinkW(reinterpret_cast<const wchar_t*>(QDir::toNativeSeparators(name).utf16()),
                           reinterpret_cast<const wchar_t*>(QDir::toNativeSeparators(existing).utf16()),
                           nullptr) != 0;
}
#else
}  // namespace vantrel::testing

#include <fcntl.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vantrel::testing {

bool FileSizeLimit::available() { return true; }

SmallFilesystem::SmallFilesystem(const QString& size) {
    if (!folder_.isValid()) {
        whyNot_ = QStringLiteral("no temporary folder");
        return;
    }
    const QByteArray options = "size=" + size.toLatin1() + ",mode=0777";
    if (::mount("tmpfs", QFile::encodeName(folder_.path()).constData(), "tmpfs", 0, options.constData()) != 0) {
        whyNot_ = QStringLiteral("cannot mount a tmpfs (%1): needs the right to mount, e.g. root")
                      .arg(QString::fromLocal8Bit(std::strerror(errno)));
        return;
    }
    mounted_ = true;
}

// The unmount runs before folder_ is destroyed, so the temporary folder is free of the mount when
// it is removed. MNT_DETACH lets it succeed while files there are still open.
SmallFilesystem::~SmallFilesystem() {
    if (mounted_) ::umount2(QFile::encodeName(folder_.path()).constData(), MNT_DETACH);
}

bool SmallFilesystem::fill() {
    const QByteArray name = QFile::encodeName(filePath(QStringLiteral("filler")));
    const int fd = ::open(name.constData(), O_CREAT | O_WRONLY | O_APPEND | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    const QByteArray block(4096, 'x');
    bool full = false;
    for (;;) {
        const ssize_t written = ::write(fd, block.constData(), size_t(block.size()));
        if (written < 0) {
            // Only a full disk counts as success; another write error ends the loop with false.
            full = errno == ENOSPC;
            break;
        }
    }
    // The last partial block, byte by byte.
    while (full && ::write(fd, "x", 1) == 1) {}
    ::close(fd);
    return full;
}

FileSizeLimit::FileSizeLimit(long long bytes) {
    // By default SIGXFSZ ends the process; ignored, it lets the write return EFBIG.
    previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit limit {};
    ::getrlimit(RLIMIT_FSIZE, &limit);
    previousSoft_ = (long long)limit.rlim_cur;
    // Only the soft limit moves. The hard one stays, so the destructor can raise the soft limit
    // again without special rights.
    limit.rlim_cur = rlim_t(bytes);
    ::setrlimit(RLIMIT_FSIZE, &limit);
}

FileSizeLimit::~FileSizeLimit() {
    struct rlimit limit {};
    ::getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = rlim_t(previousSoft_);
    ::setrlimit(RLIMIT_FSIZE, &limit);
    std::signal(SIGXFSZ, previousHandler_);
}

bool SameFilesystem(const QString& a, const QString& b) {
    struct stat first {
    }, second{};
    // A path that cannot be looked up, such as one that does not exist yet, gives false.
    if (::stat(QFile::encodeName(a).constData(), &first) != 0 ||
        ::stat(QFile::encodeName(b).constData(), &second) != 0)
        return false;
    return first.st_dev == second.st_dev;
}

bool MakeHardLink(const QString& existing, const QString& name) {
    return ::link(QFile::encodeName(existing).constData(), QFile::encodeName(name).constData()) == 0;
}

#endif

QStringList FolderEntries(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                  QDir::Name);
}

}  // namespace vantrel::testing
