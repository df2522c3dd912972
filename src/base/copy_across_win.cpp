#include "base/copy_across.h"

#include <cerrno>
#include <vector>
#include <windows.h>

#include "base/temporary_file.h"
#include "base/windows_system.h"

namespace vantrel {

namespace {

constexpr DWORD kCopyChunk = 1 << 20;

FileFailure failed(const QString& path, int error) { return FileFailure{path, SystemErrorText(error)}; }

// Closes the handle when the copy ends, whichever way.
struct Handle {
    HANDLE handle;
    ~Handle() {
        if (handle != INVALID_HANDLE_VALUE) CloseHandle(handle);
    }
};

}  // namespace

std::optional<FileFailure> MoveAcrossFileSystems(const QString& from, const QString& to) {
    // A link has no content of its own to copy to another disk.
    const DWORD attributes = GetFileAttributesW(WidePath(from).c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) return failed(from, LastErrorAsErrno());
    if (attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT | FILE_ATTRIBUTE_DEVICE))
        return failed(to, EXDEV);
    Handle input{CreateFileW(WidePath(from).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                             FILE_FLAG_SEQUENTIAL_SCAN, nullptr)};
    if (input.handle == INVALID_HANDLE_VALUE) return failed(from, LastErrorAsErrno());

    TemporaryFile copy(to);
    if (!copy.open()) return copy.failure();
    std::vector<char> chunk(kCopyChunk);
    for (;;) {
        DWORD got = 0;
        if (!ReadFile(input.handle, chunk.data(), kCopyChunk, &got, nullptr))
            return failed(from, LastErrorAsErrno());
        if (got == 0) break;
        if (!copy.write(QByteArrayView(chunk.data(), qsizetype(got)))) return copy.failure();
    }
    copy.keepAttributesOf(from);
    if (!copy.publish(TemporaryFile::Publish::NoReplace)) return copy.failure();
    CloseHandle(input.handle);
    input.handle = INVALID_HANDLE_VALUE;
    if (!DeleteFileW(WidePath(from).c_str())) {
        // The original cannot go: the copy goes instead, so the file is in one place.
        const int error = LastErrorAsErrno();
        DeleteFileW(WidePath(to).c_str());
        return failed(from, error);
    }
    return std::nullopt;
}

}  // namespace vantrel
