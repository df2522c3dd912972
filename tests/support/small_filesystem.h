#pragma once

#include <QString>
#include <QTemporaryDir>

namespace vantrel::testing {

// A small file system of its own (a tmpfs mounted on a temporary folder),
// for writing onto a disk that runs full. Mounting needs the right to mount
// (root in a container that allows it); without it mounted() is false and
// whyNot() says why, for the test's skip message.
class SmallFilesystem {
public:
    explicit SmallFilesystem(const QString& size = QStringLiteral("1m"));
    ~SmallFilesystem();
    SmallFilesystem(const SmallFilesystem&) = delete;
    SmallFilesystem& operator=(const SmallFilesystem&) = delete;

    bool mounted() const { return mounted_; }
    const QString& whyNot() const { return whyNot_; }
    QString path() const { return folder_.path(); }
    QString filePath(const QString& name) const { return folder_.filePath(name); }

    // Takes every free byte with a filler file: the next write fails with ENOSPC.
    bool fill();

private:
    QTemporaryDir folder_;
    bool mounted_ = false;
    QString whyNot_;
};

// Writes that pass `bytes` in a file fail with EFBIG while this lives (a file
// size limit on the process); a stand-in for a full disk without the right to
// mount. The signal such a write raises is ignored meanwhile.
class FileSizeLimit {
public:
    explicit FileSizeLimit(long long bytes);
    ~FileSizeLimit();
    // Whether the system has such a limit (Windows has none): a test skips without.
    static bool available();
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    long long previousSoft_ = 0;
    void (*previousHandler_)(int) = nullptr;
};

// Whether both paths lie on one file system (a move between them renames).
bool SameFilesystem(const QString& a, const QString& b);

// Gives an existing file a second name on its file system.
bool MakeHardLink(const QString& existing, const QString& name);

// The entries of a folder, hidden ones included, sorted by name.
QStringList FolderEntries(const QString& folder);

}  // namespace vantrel::testing
