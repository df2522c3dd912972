#include "base/safe_move.h"

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "base/copy_across.h"
#include "base/file_renames.h"
#include "base/native_files.h"

namespace vantrel {

namespace {

FileFailure failed(const QString& path, int error) { return FileFailure{path, SystemErrorText(error)}; }

bool sameBytes(const std::filesystem::path& a, const std::filesystem::path& b) {
    std::error_code error;
    const auto size = std::filesystem::file_size(a, error);
    if (error || std::filesystem::file_size(b, error) != size || error) return false;
    std::ifstream first(a, std::ios::binary), second(b, std::ios::binary);
    constexpr std::streamsize kChunk = 1 << 16;
    std::string one(size_t(kChunk), '\0'), two(size_t(kChunk), '\0');
    while (first && second) {
        first.read(one.data(), kChunk);
        second.read(two.data(), kChunk);
        if (first.gcount() != second.gcount() ||
            one.compare(0, size_t(first.gcount()), two, 0, size_t(second.gcount())) != 0)
            return false;
    }
    return first.eof() && second.eof();
}

// A move across disks that was killed after naming the copy and before
// removing the original leaves the file in both places: the copy is whole
// (it is named only once synced), so the move ends by removing the original.
// Two names of one file are no such pair.
bool finishedByAnEarlierMove(const QString& from, const QString& to) {
    const std::filesystem::path source = FileSystemPath(from), target = FileSystemPath(to);
    std::error_code error;
    if (!std::filesystem::is_regular_file(target, error) || SameFile(from, to) || !sameBytes(source, target))
        return false;
    return std::filesystem::remove(source, error) && !error;
}

}  // namespace

std::optional<FileFailure> MoveFileWithoutOverwrite(const QString& from, const QString& to) {
    // Two names of one file: a move would only drop a name (Windows moves a
    // file onto itself and calls it done).
    if (SameFile(from, to)) return failed(to, EEXIST);
    if (RenameWithoutReplace(from, to)) {
        SyncFolderOf(to);
        return std::nullopt;
    }
    const int error = errno;
    if ((error == EEXIST || error == EXDEV) && finishedByAnEarlierMove(from, to)) {
        SyncFolderOf(from);
        return std::nullopt;
    }
    if (error != EXDEV) return failed(to, error);
    return MoveAcrossFileSystems(from, to);
}

}  // namespace vantrel
