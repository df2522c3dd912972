/*
 * Writes, finds, reads and removes files whose names are given as bytes. On Windows the bytes are
 * decoded to a Unicode name first; elsewhere they reach the system calls unchanged, so a name that
 * is no valid UTF-8 still works. Failures come back as false or as an empty array, and a failed
 * removal is not reported.
 */
#include "support/byte_named_file.h"

#include <filesystem>
#include <system_error>

#ifdef _WIN32
#include <QFile>
#include <QFileInfo>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace vantrel::testing {

#ifdef _WIN32
// Windows names are UTF-16: the bytes given are UTF-8 text.
bool WriteByteNamedFile(const QByteArray& path, const QByteArray& bytes) {
    QFile file(QString::fromUtf8(path));
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

bool ByteNamedFileExists(const QByteArray& path) {
    const QFileInfo info(QString::fromUtf8(path));
    // exists() follows a link, so isSymLink() is needed to count one whose target is gone, as
    // lstat does in the other branch.
    return info.exists() || info.isSymLink();
}

QByteArray ReadByteNamedFile(const QByteArray& path) {
    QFile file(QString::fromUtf8(path));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void RemoveFolderTree(const QByteArray& path) {
    std::error_code ignored;
    // The error_code overload keeps a failed removal from throwing.
    std::filesystem::remove_all(std::filesystem::path(QString::fromUtf8(path).toStdWString()), ignored);
}
#else

bool WriteByteNamedFile(const QByteArray& path, const QByteArray& bytes) {
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    // A single call: a write that takes fewer bytes counts as failed.
    const bool written = ::write(fd, bytes.constData(), size_t(bytes.size())) == bytes.size();
    // close comes first in the condition, so the descriptor is released even when the write
    // failed.
    return ::close(fd) == 0 && written;
}

bool ByteNamedFileExists(const QByteArray& path) {
    struct stat status {};
    return ::lstat(path.constData(), &status) == 0;
}

QByteArray ReadByteNamedFile(const QByteArray& path) {
    const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return QByteArray();
    QByteArray bytes;
    char buffer[65536];
    ssize_t got = 0;
    while ((got = ::read(fd, buffer, sizeof buffer)) > 0) bytes.append(buffer, qsizetype(got));
    ::close(fd);
    return bytes;
}

void RemoveFolderTree(const QByteArray& path) {
    std::error_code ignored;
    std::filesystem::remove_all(std::filesystem::path(path.toStdString()), ignored);
}

#endif

}  // namespace vantrel::testing
