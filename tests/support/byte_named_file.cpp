/*
 * Reads, writes, finds and removes files by the raw bytes of their names, using POSIX calls and
 * std::filesystem so that no name passes through a text decoding.
 */
#include "support/byte_named_file.h"

#include <filesystem>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vantrel::testing {

bool WriteByteNamedFile(const QByteArray& path, const QByteArray& bytes) {
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    // A short write counts as a failure.
    const bool written = ::write(fd, bytes.constData(), size_t(bytes.size())) == bytes.size();
    // close comes first in the condition, so the descriptor is released even after a failed write.
    return ::close(fd) == 0 && written;
}

bool ByteNamedFileExists(const QByteArray& path) {
    // lstat does not follow links, so a dangling symbolic link still exists here.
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
    // The error_code overload reports failures without throwing, and they are dropped.
    std::filesystem::remove_all(std::filesystem::path(path.toStdString()), ignored);
}

}  // namespace vantrel::testing
