// The trash where it is hard to reach: a new account without a data folder,
// and a disk that is full. A replay reaches the trash with a record that can
// restore it, or stays where it was and the move says it failed.
#include "base/native_trash.h"
#include "hostile_files.h"
#include "support/small_filesystem.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <unistd.h>

namespace vantrel {
namespace {

using hardening::ReadFile;
using hardening::WriteFile;

// A home of the test's own, with neither HOME nor XDG_DATA_HOME of the user.
class TrashHome : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        saved_ = {qgetenv("HOME"), qgetenv("XDG_DATA_HOME")};
        hadDataHome_ = qEnvironmentVariableIsSet("XDG_DATA_HOME");
        ASSERT_TRUE(QDir(dir.path()).mkpath("home"));
        qputenv("HOME", QFile::encodeName(path("home")));
        qunsetenv("XDG_DATA_HOME");
        savedWorkingDir_ = QDir::currentPath();
    }
    void TearDown() override {
        QDir::setCurrent(savedWorkingDir_);
        qputenv("HOME", saved_.first);
        if (hadDataHome_) qputenv("XDG_DATA_HOME", saved_.second);
    }
    QString path(const QString& name) const { return QDir(dir.path()).filePath(name); }

    QTemporaryDir dir;

private:
    std::pair<QByteArray, QByteArray> saved_;
    bool hadDataHome_ = false;
    QString savedWorkingDir_;
};

TEST_F(TrashHome, ANewAccountGetsItsTrashMadeInItsDataFolder) {
    ASSERT_TRUE(QDir(dir.path()).mkpath("replays"));
    ASSERT_TRUE(QDir(dir.path()).mkpath("work"));
    ASSERT_TRUE(QDir::setCurrent(path("work")));
    const QString replay = path("replays/Бой.wotreplay");
    ASSERT_TRUE(WriteFile(replay, "replay"));
    ASSERT_FALSE(QDir(path("home/.local/share")).exists());

    ASSERT_TRUE(MoveFileToTrash(replay));
    EXPECT_FALSE(QFile::exists(replay));
    const QString trash = path("home/.local/share/Trash");
    EXPECT_EQ(ReadFile(trash + "/files/Бой.wotreplay"), "replay");
    const QByteArray info = ReadFile(trash + "/info/Бой.wotreplay.trashinfo");
    EXPECT_TRUE(info.startsWith("[Trash Info]\nPath=" + QFile::encodeName(replay).toPercentEncoding("/") +
                                "\nDeletionDate="))
        << info.toStdString();
    // Nothing lands in the working folder, where no one would look for it.
    EXPECT_EQ(QDir(path("work")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList());
}

TEST_F(TrashHome, OnAFullDiskTheReplayStaysAndTheMoveFails) {
    const struct {
        const char* what;
        bool trashMadeBefore;
    } cases[] = {
        {"the disk's trash was made before it ran full", true},
        {"the disk had no trash yet", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A file on another file system than the home goes to that disk's own trash.
        testing::SmallFilesystem disk(QStringLiteral("256k"));
        if (!disk.mounted()) GTEST_SKIP() << qPrintable(disk.whyNot());
        const QString trash = disk.filePath(QStringLiteral(".Trash-%1").arg(::getuid()));
        QStringList recordsBefore;
        if (c.trashMadeBefore) {
            ASSERT_TRUE(WriteFile(disk.filePath("first.wotreplay"), "first"));
            ASSERT_TRUE(MoveFileToTrash(disk.filePath("first.wotreplay")));
            ASSERT_EQ(ReadFile(trash + "/files/first.wotreplay"), "first");
            recordsBefore = QStringList{"first.wotreplay.trashinfo"};
        }
        const QString replay = disk.filePath("Бой.wotreplay");
        ASSERT_TRUE(WriteFile(replay, "replay"));
        ASSERT_TRUE(disk.fill());

        EXPECT_FALSE(MoveFileToTrash(replay));
        EXPECT_EQ(ReadFile(replay), "replay");
        // No record without its file, and above all no empty record of a moved file.
        EXPECT_EQ(QDir(trash + "/info").entryList(QDir::Files | QDir::Hidden), recordsBefore);
        EXPECT_FALSE(QFile::exists(trash + "/files/Бой.wotreplay"));
    }
}

}  // namespace
}  // namespace vantrel
