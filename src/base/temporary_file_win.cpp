#include "base/temporary_file.h"

#include <cerrno>
#include <windows.h>

#include "base/windows_system.h"

namespace vantrel {

namespace {

HANDLE handleOf(qintptr handle) { return reinterpret_cast<HANDLE>(handle); }

bool exists(const QString& path) { return GetFileAttributesW(WidePath(path).c_str()) != INVALID_FILE_ATTRIBUTES; }

// Whether no reader holds the file in a way that refuses its deletion; false
// with the reason in GetLastError() otherwise.
bool deletable(const std::wstring& path) {
    const HANDLE file = CreateFileW(path.c_str(), DELETE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                    nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return false;
    CloseHandle(file);
    return true;
}

}  // namespace

// The content open here again, at its end, after its writer closed it.
bool TemporaryFile::reopen() {
    if (handle_ != -1) return true;
    if (temporaryPath_.isEmpty() || published_) return false;
    const HANDLE file = CreateFileW(WidePath(temporaryPath_).c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return fail(LastErrorAsErrno());
    handle_ = reinterpret_cast<qintptr>(file);
    if (!SetFilePointerEx(file, LARGE_INTEGER{}, nullptr, FILE_END)) return fail(LastErrorAsErrno());
    return true;
}

// Windows has no unnamed files: every content has its temporary name.
bool TemporaryFile::open() {
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QString name = temporaryNameFor(target_);
        const HANDLE file = CreateFileW(WidePath(name).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                        FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file != INVALID_HANDLE_VALUE) {
            temporaryPath_ = name;
            // A writer that opens the file by name could not while it is open here.
            if (naming_ == Naming::Named)
                CloseHandle(file);
            else
                handle_ = reinterpret_cast<qintptr>(file);
            return true;
        }
        const int error = LastErrorAsErrno();
        if (error != EEXIST) return fail(error);
    }
    return fail(EEXIST);
}

bool TemporaryFile::write(QByteArrayView bytes) {
    if (!reopen()) return false;
    const char* data = bytes.data();
    qsizetype left = bytes.size();
    while (left > 0) {
        const DWORD chunk = DWORD(qMin<qsizetype>(left, 1 << 30));
        DWORD written = 0;
        if (!WriteFile(handleOf(handle_), data, chunk, &written, nullptr)) return fail(LastErrorAsErrno());
        data += written;
        left -= written;
    }
    return true;
}

bool TemporaryFile::finishContent() {
    if (!attributesOf_.isEmpty()) {
        const HANDLE original = CreateFileW(WidePath(attributesOf_).c_str(), FILE_READ_ATTRIBUTES,
                                            FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                            OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (original == INVALID_HANDLE_VALUE) return fail(LastErrorAsErrno());
        FILETIME created{}, accessed{}, modified{};
        const bool read = GetFileTime(original, &created, &accessed, &modified);
        CloseHandle(original);
        if (!read || !SetFileTime(handleOf(handle_), &created, &accessed, &modified))
            return fail(LastErrorAsErrno());
    }
    // Every byte is on the device before the name changes.
    if (!FlushFileBuffers(handleOf(handle_))) return fail(LastErrorAsErrno());
    return true;
}

bool TemporaryFile::publish(Publish mode) {
    if (published_ || !reopen()) return false;
    if (!finishContent()) return false;
    return publishNamed(mode);
}

bool TemporaryFile::publishUnnamed(Publish mode) { return publishNamed(mode); }

bool TemporaryFile::publishNamed(Publish mode) {
    const bool closed = CloseHandle(handleOf(handle_));
    handle_ = -1;
    if (!closed) return fail(LastErrorAsErrno());
    const std::wstring from = WidePath(temporaryPath_), to = WidePath(target_);
    // A reader of the target may hold it for a moment (tanks.ini is read by
    // every part of the program).
    const bool renamed = RetryWhileFileInUse([&] {
        if (mode == Publish::NoReplace) return bool(MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_WRITE_THROUGH));
        // ReplaceFileW keeps the target's security and attributes; a target that
        // is not there (or vanished meanwhile) is made by a plain move. Wine's
        // ReplaceFileW leaves a stray file in the folder at every refusal, so
        // a target held open is waited for before it is tried.
        if (exists(target_)) {
            if (!deletable(to)) return false;
            if (ReplaceFileW(to.c_str(), from.c_str(), nullptr, REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr, nullptr))
                return true;
        }
        return bool(MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH));
    });
    if (!renamed) return fail(LastErrorAsErrno());
    published_ = true;
    temporaryPath_.clear();
    return true;
}

void TemporaryFile::discard() {
    if (handle_ != -1) CloseHandle(handleOf(handle_));
    handle_ = -1;
    if (!published_ && !temporaryPath_.isEmpty()) DeleteFileW(WidePath(temporaryPath_).c_str());
    temporaryPath_.clear();
}

}  // namespace vantrel
