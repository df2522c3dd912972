/*
 * Checks that replacing a file's content is all or nothing: a reader finds either the complete old
 * bytes or the complete new ones, and a failed write leaves no temporary file. Tests provoke
 * failures with a full disk, a file size limit, a missing folder, an open reader and a writer that
 * reports an error. Where an old file existed and a system error is expected, expectOldFileKept
 * checks the outcome. It needs a folder listing taken before the attempt. WriteFileThrough is
 * tested with a callback that writes to the temporary name it is handed.
 */
#include "base/safe_write.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cerrno>
#include <chrono>
#include <sys/stat.h>
#include <thread>

#include "base/native_files.h"

#include "support/file_bytes.h"
#include "support/small_filesystem.h"

namespace vantrel::testing {
namespace {

const QByteArray kOld = "[options]\r\nLangLast=ru\r\n";

// What every failed replace must leave: the old bytes, no temporary file, a
// failure naming the file and the system's reason.
void expectOldFileKept(const std::optional<FileFailure>& failure, const QString& path, int error,
                       const QStringList& entriesBefore) {
    // Stops this helper before the failure is dereferenced; the calling test itself carries on.
    ASSERT_TRUE(failure.has_value()) << "the failed write was reported as done";
    EXPECT_EQ(failure->path, path);
    EXPECT_EQ(failure->reason, SystemErrorText(error));
    EXPECT_EQ(readBytes(path), kOld);
    EXPECT_EQ(FolderEntries(QFileInfo(path).absolutePath()), entriesBefore);
}

TEST(WriteFileReplacing, OnAFullDiskTheOldFileStaysByteForByte) {
    SmallFilesystem disk;
    if (!disk.mounted()) GTEST_SKIP() << qPrintable(disk.whyNot());
    const QString path = disk.filePath(QStringLiteral("tanks.ini"));
    ASSERT_TRUE(writeBytes(path, kOld));
    ASSERT_TRUE(disk.fill());
    // Listed after the disk has been filled, so whatever the filling left in the folder counts as
    // already there and is not taken for a leftover of the write.
    const QStringList before = FolderEntries(disk.path());
    expectOldFileKept(WriteFileReplacing(path, largeContent()), path, ENOSPC, before);
    // Even a content that would fit the old file's place needs a new block.
    expectOldFileKept(WriteFileReplacing(path, "[options]\r\n"), path, ENOSPC, before);
}

TEST(WriteFileReplacing, AWriteThatFailsHalfWayKeepsTheOldFile) {
    if (!FileSizeLimit::available()) GTEST_SKIP() << "no file size limit on this system";
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("tanks.ini"));
    ASSERT_TRUE(writeBytes(path, kOld));
    const QStringList before = FolderEntries(folder.path());
    std::optional<FileFailure> failure;
    {
        // The write starts normally and breaks off once the file reaches 64 KiB, unlike the full
        // disk, where there is no room from the start.
        const FileSizeLimit limit(64 * 1024);
        failure = WriteFileReplacing(path, largeContent());
    }
    expectOldFileKept(failure, path, EFBIG, before);
}

TEST(WriteFileReplacing, ReplacesKeepingTheModeAndTheLink) {
#ifdef _WIN32
    GTEST_SKIP() << "Windows has no POSIX modes, and QFile::link makes a shortcut there";
#endif
    QTemporaryDir folder;
    const QString real = folder.filePath(QStringLiteral("real.ini"));
    const QString link = folder.filePath(QStringLiteral("tanks.ini"));
    ASSERT_TRUE(writeBytes(real, kOld));
    ASSERT_EQ(::chmod(QFile::encodeName(real).constData(), 0640), 0);
    ASSERT_TRUE(QFile::link(real, link));

    // Writing goes through the link's name, but the new bytes must land in real.ini. Renaming a
    // new file over the link itself would turn tanks.ini into a regular file and leave real.ini
    // with the old content.
    EXPECT_FALSE(WriteFileReplacing(link, "new").has_value());
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(readBytes(real), "new");
    struct stat status {};
    ASSERT_EQ(::stat(QFile::encodeName(real).constData(), &status), 0);
    EXPECT_EQ(status.st_mode & 07777, 0640u);
    EXPECT_EQ(FolderEntries(folder.path()), QStringList({"real.ini", "tanks.ini"}));
}

TEST(WriteFileReplacing, CreatesANewFileAndReportsAMissingFolder) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("page.htm"));
    EXPECT_FALSE(WriteFileReplacing(path, "page").has_value());
    EXPECT_EQ(readBytes(path), "page");

    // The missing folder is not created on the way; the caller gets ENOENT together with the path
    // it asked for.
    const QString nowhere = folder.filePath(QStringLiteral("missing/page.htm"));
    const std::optional<FileFailure> failure = WriteFileReplacing(nowhere, "page");
    ASSERT_TRUE(failure.has_value());
    EXPECT_EQ(failure->path, nowhere);
    EXPECT_EQ(failure->reason, SystemErrorText(ENOENT));
}

// Readers of tanks.ini come from every part of the program and from other
// programs. On Windows a handle that does not share deleting (Qt's QFile is
// one) holds a replace back while it is open, and a replace holds the file
// for a moment; elsewhere both pass at once.
TEST(WriteFileReplacing, AReaderHoldingTheFileHoldsTheReplaceBackOnlyWhileItReads) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("tanks.ini"));
    ASSERT_TRUE(writeBytes(path, kOld));
    QFile plainReader(path);
    ASSERT_TRUE(plainReader.open(QIODevice::ReadOnly));
    // Lets go of the file after 300 ms, while the replace below may already be waiting. Where open
    // files block a replace, it has to keep trying at least that long to succeed.
    std::thread release([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        plainReader.close();
    });
    const std::optional<FileFailure> failure = WriteFileReplacing(path, "second");
    // Joined before the checks, because the thread uses plainReader by reference and must have
    // finished with it.
    release.join();
    EXPECT_FALSE(failure.has_value()) << qPrintable(failure ? failure->reason : QString());
    EXPECT_EQ(readBytes(path), "second");

    // The program's own readers never hold a replace back, and read on what they opened.
    QFile reader;
    ASSERT_TRUE(OpenRegularFileWaitingForWriter(reader, path));
    const std::optional<FileFailure> whileRead = WriteFileReplacing(path, "third");
    EXPECT_FALSE(whileRead.has_value()) << qPrintable(whileRead ? whileRead->reason : QString());
    // The reader opened the file before the replace, so it still gets "second" although the path
    // already holds "third". This works because the replace puts a new file under the name and
    // does not rewrite the opened one.
    EXPECT_EQ(reader.readAll(), "second");
    reader.close();
    EXPECT_EQ(readBytes(path), "third");
    EXPECT_EQ(FolderEntries(folder.path()), QStringList{"tanks.ini"});
}

TEST(WriteFileReplacing, AReaderThatNeverLetsGoFailsTheReplaceAndTheOldFileStays) {
#ifndef _WIN32
    // The skip leaves the test function, so the rest is compiled on POSIX but not run there.
    GTEST_SKIP() << "an open file never holds a rename back on POSIX";
#endif
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("tanks.ini"));
    ASSERT_TRUE(writeBytes(path, kOld));
    const QStringList before = FolderEntries(folder.path());
    // Stays open during the whole call, so waiting cannot help and the replace must give up with
    // an error.
    QFile plainReader(path);
    ASSERT_TRUE(plainReader.open(QIODevice::ReadOnly));
    const std::optional<FileFailure> failure = WriteFileReplacing(path, "second");
    plainReader.close();
    expectOldFileKept(failure, path, EACCES, before);
}

TEST(WriteFileThrough, TheWriterWritesATemporaryNameBesideTheTarget) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("table.xls"));
    ASSERT_TRUE(writeBytes(path, kOld));
    QString seen;
    // Writes the bytes first and returns the given reason afterwards, so a refused call leaves a
    // partly written temporary file that WriteFileThrough has to remove.
    const auto writeBook = [&](const QByteArray& bytes, const std::optional<QString>& reason) {
        return WriteFileThrough(path, [&](const QString& temporary) -> std::optional<QString> {
            seen = temporary;
            if (!writeBytes(temporary, bytes)) return QStringLiteral("cannot write");
            return reason;
        });
    };

    const std::optional<FileFailure> refused = writeBook("half a book", QStringLiteral("zip error"));
    ASSERT_TRUE(refused.has_value());
    EXPECT_EQ(refused->path, path);
    // The writer's own text is passed on unchanged as the reason, while the path is the target's
    // and not the temporary one.
    EXPECT_EQ(refused->reason, QStringLiteral("zip error"));
    // The same folder means the same file system, so the finished file can be renamed onto the
    // target without another copy.
    EXPECT_EQ(QFileInfo(seen).absolutePath(), QFileInfo(path).absolutePath());
    EXPECT_TRUE(QFileInfo(seen).fileName().startsWith(QStringLiteral(".table.xls.vantrel-")));
    EXPECT_EQ(readBytes(path), kOld);
    EXPECT_EQ(FolderEntries(folder.path()), QStringList{"table.xls"});

    EXPECT_FALSE(writeBook("a whole book", std::nullopt).has_value());
    EXPECT_EQ(readBytes(path), "a whole book");
    EXPECT_EQ(FolderEntries(folder.path()), QStringList{"table.xls"});
}

}  // namespace
}  // namespace vantrel::testing
