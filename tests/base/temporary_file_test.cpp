/*
 * Tests the clean-up of partly written saves and the temporary file a save is written through.
 * Each test compares the listing of a folder of its own, hidden names included, so a forgotten
 * temporary file fails it as surely as a missing target. A write goes through open, write and
 * publish in that order; an object destroyed before publishing takes its data with it. Leftovers
 * are recognised by the form of their names, both in a direct call and at the first write into a
 * folder.
 */
#include "base/temporary_file.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>
#include <cerrno>

#include "support/file_bytes.h"
#include "support/small_filesystem.h"

namespace vantrel::testing {
namespace {

TEST(RemoveInterruptedSaves, RemovesOnlyTheTemporaryFilesOfASave) {
    QTemporaryDir folder;
    // Each of these misses at least one part of the pattern: the leading dot, the marker and the
    // six letters or digits after it.
    const QStringList kept = {".tanks.ini.vantrel-",       // no random part
                              ".tanks.ini.vantrel-AbC12",  // too short
                              "notes.vantrel-AbC123",      // not hidden
                              "tanks.ini"};
    for (const QString& name : kept) ASSERT_TRUE(writeBytes(folder.filePath(name), "x"));
    for (const char* name : {".tanks.ini.vantrel-AbC123", ".table.xls.vantrel-0zZ9aa"})
        ASSERT_TRUE(writeBytes(folder.filePath(QString::fromLatin1(name)), "partial"));
    // A folder stays even though its name fits the pattern in full.
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral(".folder.vantrel-AbC123")));

    RemoveInterruptedSaves(folder.path());

    EXPECT_EQ(FolderEntries(folder.path()),
              QStringList({".folder.vantrel-AbC123", ".tanks.ini.vantrel-", ".tanks.ini.vantrel-AbC12",
                           "notes.vantrel-AbC123", "tanks.ini"}));
}

// Every writer (tanks.ini, exports, moves across disks) writes through a
// temporary file: the first one in a folder clears what a killed save left.
TEST(RemoveInterruptedSaves, TheFirstWriteIntoAFolderClearsItsLeftovers) {
    QTemporaryDir folder;
    // Neither leftover belongs to page.htm, so the clearing has to go by the folder and not by the
    // target being written.
    ASSERT_TRUE(writeBytes(folder.filePath(".ExportAllies.htm.vantrel-AbC123"), "partial"));
    ASSERT_TRUE(writeBytes(folder.filePath(".tanks.ini.vantrel-xY9zz0"), "partial"));
    ASSERT_TRUE(writeBytes(folder.filePath("keep.htm"), "x"));
    {
        TemporaryFile file(folder.filePath("page.htm"));
        ASSERT_TRUE(file.open() && file.write("page") && file.publish(TemporaryFile::Publish::Replace));
    }
    EXPECT_EQ(FolderEntries(folder.path()), (QStringList{"keep.htm", "page.htm"}));
}

// Where the file system has no unnamed files, the named temporary file takes
// their place; it never replaces a file when asked not to, and goes on failure.
TEST(TemporaryFile, ANamedFileNeverReplacesWhenAskedNotToAndLeavesNothing) {
    QTemporaryDir folder;
    const QString target = folder.filePath(QStringLiteral("a.wotreplay"));
    ASSERT_TRUE(writeBytes(target, "earlier"));
    {
        // Asking for Named tests this variant on file systems that have unnamed files too.
        TemporaryFile file(target, TemporaryFile::Naming::Named);
        ASSERT_TRUE(file.open());
        EXPECT_TRUE(QFileInfo::exists(file.temporaryPath()));
        ASSERT_TRUE(file.write("new"));
        EXPECT_FALSE(file.publish(TemporaryFile::Publish::NoReplace));
        EXPECT_EQ(file.failure().reason, SystemErrorText(EEXIST));
    }
    // Checked after the block, when the destructor has run: the refused publish left the target
    // alone and the temporary file is gone.
    EXPECT_EQ(readBytes(target), "earlier");
    EXPECT_EQ(FolderEntries(folder.path()), QStringList{"a.wotreplay"});

    const QString fresh = folder.filePath(QStringLiteral("b.wotreplay"));
    TemporaryFile file(fresh, TemporaryFile::Naming::Named);
    ASSERT_TRUE(file.open() && file.write("new"));
    EXPECT_TRUE(file.publish(TemporaryFile::Publish::NoReplace));
    EXPECT_EQ(readBytes(fresh), "new");
    EXPECT_EQ(FolderEntries(folder.path()), QStringList({"a.wotreplay", "b.wotreplay"}));
}

TEST(TemporaryFile, AFileDroppedBeforePublishingLeavesNothing) {
    QTemporaryDir folder;
    for (const TemporaryFile::Naming naming : {TemporaryFile::Naming::Unnamed, TemporaryFile::Naming::Named}) {
        TemporaryFile file(folder.filePath(QStringLiteral("tanks.ini")), naming);
        ASSERT_TRUE(file.open() && file.write("partial"));
    }
    EXPECT_EQ(FolderEntries(folder.path()), QStringList{});
}

}  // namespace
}  // namespace vantrel::testing
