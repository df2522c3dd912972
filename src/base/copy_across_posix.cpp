#include "base/copy_across.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "base/native_files.h"
#include "base/temporary_file.h"

namespace vantrel {

namespace {

constexpr size_t kCopyChunk = 1 << 20;

FileFailure failed(const QString& path, int error) { return FileFailure{path, SystemErrorText(error)}; }

// Closes the descriptor when the copy ends, whichever way.
struct Descriptor {
    int fd;
    ~Descriptor() {
        if (fd >= 0) ::close(fd);
    }
};

}  // namespace

std::optional<FileFailure> MoveAcrossFileSystems(const QString& from, const QString& to) {
    const QByteArray source = NativePath(from);
    struct stat status {};
    if (::lstat(source.constData(), &status) != 0) return failed(from, errno);
    // A link or a special file has no content to copy to another disk.
    if (!S_ISREG(status.st_mode)) return failed(to, EXDEV);
    Descriptor input{::open(source.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW)};
    if (input.fd < 0) return failed(from, errno);

    TemporaryFile copy(to);
    if (!copy.open()) return copy.failure();
    std::vector<char> chunk(kCopyChunk);
    for (;;) {
        const ssize_t got = ::read(input.fd, chunk.data(), chunk.size());
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return failed(from, errno);
        if (got == 0) break;
        if (!copy.write(QByteArrayView(chunk.data(), got))) return copy.failure();
    }
    copy.keepAttributesOf(from);
    if (!copy.publish(TemporaryFile::Publish::NoReplace)) return copy.failure();
    if (::unlink(source.constData()) != 0) {
        // The original cannot go: the copy goes instead, so the file is in one place.
        const int error = errno;
        ::unlink(NativePath(to).constData());
        return failed(from, error);
    }
    return std::nullopt;
}

}  // namespace vantrel
