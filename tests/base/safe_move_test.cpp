#include "base/safe_move.h"

#include <gtest/gtest.h>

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
        if (!other.isValid() || SameFilesystem(home.path(), other.path()))
            GTEST_SKIP() << "no second file system at /dev/shm to move across";
        source = home.filePath(QStringLiteral("a.wotreplay"));
        ASSERT_TRUE(writeBytes(source, largeContent()));
    }
    QString targetIn(const QString& folder) const { return QDir(folder).filePath(QStringLiteral("a.wotreplay")); }

    // The move failed and left the original as it was and no partial copy.
    void expectNothingMoved(const QString& targetFolder, const QStringList& entriesBefore) {
        EXPECT_EQ(readBytes(source), largeContent());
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
    EXPECT_EQ(refused->path, to);
    EXPECT_EQ(refused->reason, SystemErrorText(EEXIST));
    EXPECT_EQ(readBytes(from), "new");
    EXPECT_EQ(readBytes(to), "earlier");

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
    const QDateTime modified = QFileInfo(source).lastModified().addDays(-3);
    {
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

TEST_F(MoveAcrossTest, ACopyThatFailsHalfWayLeavesTheOriginalAndNoPartialCopy) {
    if (!FileSizeLimit::available()) GTEST_SKIP() << "no file size limit on this system";
    std::optional<FileFailure> failure;
    {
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
