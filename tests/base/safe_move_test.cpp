/*
 * Checks that moving a replay ends in one of two states: the complete file under the target name
 * with the original gone, or the original untouched and a failure returned. Moves inside one
 * temporary folder cover the refusal to overwrite, while MoveAcrossTest places source and target
 * on different file systems, where a rename is impossible and the bytes must be copied. Copies are
 * then broken off by a size limit, a full disk and a killed process. After these,
 * expectNothingMoved compares the source's bytes and the target folder's listing with what was
 * there before.
 */
#include "base/safe_move.h"

#include <gtest/gtest.h>

#include <functional>

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cerrno>
#ifndef _WIN32
#include <sys/resource.h>
#include <sys/stat.h>
#endif

#include "support/file_bytes.h"
#include "support/small_filesystem.h"

namespace vantrel::testing {
namespace {

// A replay in a folder of the test's temporary disk and a target folder on
// another file system (/dev/shm), so moves between them copy.
struct MoveAcrossTest : ::testing::Test {
    void SetUp() override {
        ASSERT_TRUE(home.isValid());
        // On one shared file system the move could be a plain rename and these tests would pass
        // without copying anything. Skipping in SetUp also keeps the test body from running. The
        // folder's validity is asked first because the comparison needs an existing path.
        if (!other.isValid() || SameFilesystem(home.path(), other.path()))
            GTEST_SKIP() << "no second file system at /dev/shm to move across";
        source = home.filePath(QStringLiteral("a.wotreplay"));
        ASSERT_TRUE(writeBytes(source, largeContent()));
    }
    QString targetIn(const QString& folder) const { return QDir(folder).filePath(QStringLiteral("a.wotreplay")); }

    // The move failed and left the original as it was and no partial copy.
    void expectNothingMoved(const QString& targetFolder, const QStringList& entriesBefore) {
        EXPECT_EQ(readBytes(source), largeContent());
        // Comparing the whole listing also catches a leftover temporary file, whatever its name.
        EXPECT_EQ(FolderEntries(targetFolder), entriesBefore);
    }

    QTemporaryDir home;
    QTemporaryDir other{QStringLiteral("/dev/shm/vantrel-move-XXXXXX")};
    QString source;
};

TEST(MoveFileWithoutOverwrite, RenamesWithinAFolderTreeAndNeverOverwrites) {
    QTemporaryDir home;
    const QString from = home.filePath(QStringLiteral("a.wotreplay"));
    const QString to = home.filePath(QStringLiteral("b.wotreplay"));
    ASSERT_TRUE(writeBytes(from, "new"));
    ASSERT_TRUE(writeBytes(to, "earlier"));
    const std::optional<FileFailure> refused = MoveFileWithoutOverwrite(from, to);
    ASSERT_TRUE(refused.has_value());
    // The failure names the target, since that is the file standing in the way, not the one being
    // moved.
    EXPECT_EQ(refused->path, to);
    EXPECT_EQ(refused->reason, SystemErrorText(EEXIST));
    EXPECT_EQ(readBytes(from), "new");
    EXPECT_EQ(readBytes(to), "earlier");

    // With the target gone the same call must succeed, which shows that the existing file was the
    // sole reason for the refusal.
    ASSERT_TRUE(QFile::remove(to));
    EXPECT_FALSE(MoveFileWithoutOverwrite(from, to).has_value());
    EXPECT_FALSE(QFileInfo::exists(from));
    EXPECT_EQ(readBytes(to), "new");
}

TEST_F(MoveAcrossTest, CopiesSyncsNamesThenRemovesTheOriginalKeepingModeAndTime) {
#ifdef _WIN32
    GTEST_SKIP() << "POSIX permission bits";
#else
    ASSERT_EQ(::chmod(QFile::encodeName(source).constData(), 0640), 0);
    // Three days back, so that a copy which merely got the current time cannot pass the comparison
    // below.
    const QDateTime modified = QFileInfo(source).lastModified().addDays(-3);
    {
        // The block closes the file before the move, so the time is set and no handle is open when
        // the original is removed.
        QFile file(source);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(modified, QFileDevice::FileModificationTime));
    }
    const QString target = targetIn(other.path());
    EXPECT_FALSE(MoveFileWithoutOverwrite(source, target).has_value());
    EXPECT_FALSE(QFileInfo::exists(source));
    EXPECT_EQ(readBytes(target), largeContent());
    EXPECT_EQ(QFileInfo(target).lastModified(), modified);
    struct stat status {};
    ASSERT_EQ(::stat(QFile::encodeName(target).constData(), &status), 0);
    // The mask drops the file type bits: a regular file's 0100640 becomes 0640.
    EXPECT_EQ(status.st_mode & 07777, 0640u);
    EXPECT_EQ(FolderEntries(other.path()), QStringList{"a.wotreplay"});
#endif
}

TEST_F(MoveAcrossTest, AnExistingTargetOnTheOtherDiskIsNeverOverwritten) {
    const QString target = targetIn(other.path());
    ASSERT_TRUE(writeBytes(target, "earlier"));
    const std::optional<FileFailure> refused = MoveFileWithoutOverwrite(source, target);
    ASSERT_TRUE(refused.has_value());
    EXPECT_EQ(refused->reason, SystemErrorText(EEXIST));
    EXPECT_EQ(readBytes(target), "earlier");
    expectNothingMoved(other.path(), {"a.wotreplay"});
}

// A move killed after the copy got its name and before the original was
// removed leaves the replay in both folders: the next move finishes it.
TEST_F(MoveAcrossTest, AKilledMoveIsFinishedByTheNextTry) {
    const QString target = targetIn(other.path());
    // Writes the same bytes under the target name, which is the state an interrupted move leaves
    // behind. The call must then report success and remove the source, where a target with other
    // content is refused.
    ASSERT_TRUE(writeBytes(target, largeContent()));
    EXPECT_FALSE(MoveFileWithoutOverwrite(source, target).has_value());
    EXPECT_FALSE(QFileInfo::exists(source));
    EXPECT_EQ(readBytes(target), largeContent());
}

TEST(MoveFileWithoutOverwrite, ATargetThatIsNoIdenticalCopyOfAnotherFileStopsTheMove) {
    const QByteArray content = "replay bytes";
    // The altered copy has the same 12 bytes in length, so comparing sizes is not enough, and the
    // longer one begins with the whole content, so comparing a common prefix is not enough either.
    // The hard link and the symbolic link read back identical bytes but are the same file:
    // removing the original behind the symbolic link would lose the replay.
    const struct {
        const char* name;
        std::function<bool(const QString& from, const QString& to)> makeTarget;
        bool finished;
    } cases[] = {
        {"a byte-identical copy (the leftover of a killed move)",
         [&](const QString&, const QString& to) { return writeBytes(to, content); }, true},
        {"a copy that differs in its last byte",
         [&](const QString&, const QString& to) { return writeBytes(to, "replay bytez"); }, false},
        {"a longer file", [&](const QString&, const QString& to) { return writeBytes(to, content + "!"); }, false},
        {"a second name of the same file",
         [](const QString& from, const QString& to) { return MakeHardLink(from, to); }, false},
        {"a link to the file itself", [](const QString& from, const QString& to) { return QFile::link(from, to); },
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir home;
        ASSERT_TRUE(QDir(home.path()).mkdir("favs"));
        const QString from = home.filePath("a.wotreplay"), to = home.filePath("favs/a.wotreplay");
        ASSERT_TRUE(writeBytes(from, content));
        ASSERT_TRUE(c.makeTarget(from, to));
        const std::optional<FileFailure> failure = MoveFileWithoutOverwrite(from, to);
        EXPECT_EQ(!failure.has_value(), c.finished);
        EXPECT_EQ(QFileInfo::exists(from), !c.finished);
        if (!c.finished) {
            EXPECT_EQ(readBytes(from), content);
        }
        // Reading through the target name must still give data, which would fail for a symbolic
        // link whose original had been removed.
        EXPECT_FALSE(readBytes(to).isEmpty());
    }
    // The same path twice is one file: it stays.
    QTemporaryDir home;
    // Source and target are trivially identical here, so treating them as a finished copy would
    // delete the single file there is.
    const QString path = home.filePath("a.wotreplay");
    ASSERT_TRUE(writeBytes(path, content));
    EXPECT_TRUE(MoveFileWithoutOverwrite(path, path).has_value());
    EXPECT_EQ(readBytes(path), content);
}

TEST_F(MoveAcrossTest, ACopyThatFailsHalfWayLeavesTheOriginalAndNoPartialCopy) {
    if (!FileSizeLimit::available()) GTEST_SKIP() << "no file size limit on this system";
    std::optional<FileFailure> failure;
    {
        // The limit object lives in this block alone, so the checks that follow run after its end.
        // The failure is declared outside to survive it.
        const FileSizeLimit limit(64 * 1024);
        failure = MoveFileWithoutOverwrite(source, targetIn(other.path()));
    }
    ASSERT_TRUE(failure.has_value());
    EXPECT_EQ(failure->path, targetIn(other.path()));
    EXPECT_EQ(failure->reason, SystemErrorText(EFBIG));
    expectNothingMoved(other.path(), {});
}

TEST_F(MoveAcrossTest, AFullTargetDiskLeavesTheOriginalAndNoPartialCopy) {
    // Half the replay's size: the copy runs out of space in its middle.
    SmallFilesystem disk(QStringLiteral("128k"));
    if (!disk.mounted()) GTEST_SKIP() << qPrintable(disk.whyNot());
    const std::optional<FileFailure> failure = MoveFileWithoutOverwrite(source, targetIn(disk.path()));
    ASSERT_TRUE(failure.has_value());
    EXPECT_EQ(failure->reason, SystemErrorText(ENOSPC));
    expectNothingMoved(disk.path(), {});
}

TEST_F(MoveAcrossTest, AProcessKilledDuringTheCopyLeavesTheOriginalAndNoPartialCopy) {
    // The file size limit's signal kills the process in the middle of the copy.
#ifdef _WIN32
    GTEST_SKIP() << "no file size limit and its signal on this system";
#else
    const QString target = targetIn(other.path());
    // The statement runs in a child process, so the signal does not end the test program, and the
    // parent can look at the folders afterwards. Lowering the soft limit to 64 KiB makes the
    // kernel send SIGXFSZ when the copy grows past it. If the move returned instead, _Exit(0)
    // would end the child normally and the expectation would fail.
    EXPECT_EXIT(
        {
            struct rlimit limit {};
            ::getrlimit(RLIMIT_FSIZE, &limit);
            limit.rlim_cur = 64 * 1024;
            ::setrlimit(RLIMIT_FSIZE, &limit);
            (void)MoveFileWithoutOverwrite(source, target);
            std::_Exit(0);
        },
        ::testing::KilledBySignal(SIGXFSZ), "");
    expectNothingMoved(other.path(), {});
#endif
}

}  // namespace
}  // namespace vantrel::testing
