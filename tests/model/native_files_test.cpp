/*
 * Checks the file helpers on real files in a temporary folder: listing and opening take regular
 * files only, a rename never replaces a file, and a trashed file leaves its folder. The platform
 * decides which half is built. On Windows names are UTF-16, while elsewhere they are bytes that
 * need not be UTF-8, so PathFromNative turns them into a QString from which NativePath gets the
 * same bytes back. The POSIX tests create and read files by their raw bytes and give the helpers
 * the QString form. NativeTrash adds a home folder of its own to the on-disk fixture.
 */
#include "base/file_failure.h"
#include "base/file_renames.h"
#include "base/native_files.h"
#include "base/native_trash.h"
#include "support/byte_named_file.h"
#include "support/file_bytes.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <QUrl>

#include <cerrno>
#include <cstdlib>
#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace vantrel {
namespace {

#ifdef _WIN32
// Windows names are UTF-16: a Cyrillic name is listed, opened and renamed as
// it is, a folder or a device named like a replay is none, and a rename never
// replaces. (Byte names, FIFOs and the freedesktop trash are POSIX and tested there.)
TEST(NativeFilesOnWindows, NamesAreUtf16AndOnlyRegularFilesCount) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString folder = dir.path() + u'/';
    const QString cyrillic = folder + QString::fromUtf8("Бой №1.wotreplay");
    ASSERT_TRUE(vantrel::testing::writeBytes(cyrillic, "replay"));
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder.wotreplay"));
    // The mask is in capitals and the file's suffix is not, so masks match without regard to case.
    // The folder matches the mask too but must not be listed.
    EXPECT_EQ(ListRegularFiles(folder, {"*.WOTREPLAY"}), QStringList{cyrillic});
    EXPECT_TRUE(IsRegularFile(cyrillic));
    EXPECT_FALSE(IsRegularFile(folder + "folder.wotreplay"));
    EXPECT_FALSE(IsRegularFile(folder + "missing.wotreplay"));
    QFile device;
    // NUL names a device in whatever folder it is used, and opening it plainly would succeed, so
    // the refusal has to come from the check for a regular file.
    EXPECT_FALSE(OpenRegularFile(device, QStringLiteral("NUL")));
    QFile file;
    ASSERT_TRUE(OpenRegularFile(file, cyrillic));
    EXPECT_EQ(file.readAll(), "replay");
    file.close();

    const QString moved = folder + QString::fromUtf8("Перенесён.wotreplay");
    ASSERT_TRUE(RenameWithoutReplace(cyrillic, moved));
    // The first rename freed the old name. A new file is put there so that the source exists, and
    // only the taken target can make the second rename fail.
    ASSERT_TRUE(vantrel::testing::writeBytes(cyrillic, "second"));
    EXPECT_FALSE(RenameWithoutReplace(cyrillic, moved));
    QFile kept(moved);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), "replay");
    EXPECT_EQ(FileSystemPath(moved).wstring(), QDir::toNativeSeparators(moved).toStdWString());
}

// Wine's shell has no newer file operation interface, so Qt's trash fails
// there: the shell's older call must still recycle, and a failure says why.
TEST(NativeFilesOnWindows, ACyrillicReplayGoesToTheRecycleBinAndAFailureSaysWhy) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString replay = dir.path() + QString::fromUtf8("/Бой №2.wotreplay");
    {
        // The inner block closes the file before it is trashed: the content is written out, and no
        // open handle of the test stands in the way of the move.
        QFile file(replay);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("replay");
    }
    QString reason;
    ASSERT_TRUE(MoveFileToTrash(replay, &reason)) << qPrintable(reason);
    EXPECT_FALSE(QFile::exists(replay));
    // The same path again, now that the file is gone. The reason must be the system's text for a
    // missing file.
    EXPECT_FALSE(MoveFileToTrash(replay, &reason)) << "a file that is gone";
    EXPECT_EQ(reason, SystemErrorText(ENOENT));
}
#else

using testing::ByteNamedFileExists;
using testing::NameWithByteFF;
using testing::ReadByteNamedFile;
using testing::WriteByteNamedFile;

TEST(NativeFiles, EveryNameGoesBackToItsBytes) {
    // The invalid names cover different ways in which decoding can fail: a byte UTF-8 never uses,
    // sequences cut short, overlong or out of range, and text in another encoding. Each must still
    // come back byte for byte.
    const struct {
        const char* what;
        QByteArray bytes;
        bool validUtf8;
    } cases[] = {
        {"ASCII", "/replays/20191121_1405.wotreplay", true},
        {"Cyrillic", "/replays/\xd0\x91\xd0\xbe\xd0\xb9.wotreplay", true},
        {"outside the BMP", "/r/\xf0\x9f\x98\x80.wotreplay", true},
        {"0xFF", "/r/a\xff.wotreplay", false},
        {"a lead byte without its rest", "/r/\xd0(", false},
        {"cut at the end", "/r/\xe2\x82", false},
        {"overlong slash", "/r/\xc0\xaf", false},
        {"an encoded surrogate", "/r/\xed\xa0\x80x", false},
        {"beyond U+10FFFF", "/r/\xf4\x90\x80\x80", false},
        {"Latin-1 text", "/r/caf\xe9 \xe0 la carte", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString text = PathFromNative(c.bytes);
        EXPECT_EQ(NativePath(text), c.bytes);
        // A valid name must also read as the usual decoding, so that it compares equal to paths Qt
        // delivers. For an invalid one only the way back is fixed.
        if (c.validUtf8) {
            EXPECT_EQ(text, QString::fromUtf8(c.bytes));
        }
        // A byte that does not decode never becomes the replacement character, which would lose it.
        EXPECT_FALSE(text.contains(QChar::ReplacementCharacter));
    }
    // One byte that does not decode takes exactly one QChar: 4 characters before it, itself and 10
    // after it make 15, as with the question mark.
    EXPECT_EQ(PathFromNative("/r/a\xff.wotreplay").size(), QString("/r/a?.wotreplay").size());
}

TEST(NativeFiles, ADroppedFileKeepsTheBytesOfItsName) {
    // The first URL holds a byte that is not valid UTF-8, which must not get lost in decoding. In
    // the second, %20%23%25 must become a space, # and %, decoded once and not read as URL syntax.
    const struct {
        const char* url;
        QByteArray path;
    } cases[] = {
        {"file:///tmp/a%FF.wotreplay", "/tmp/a\xff.wotreplay"},
        {"file:///tmp/%D0%91%D0%BE%D0%B9%20%23%25.wotreplay", "/tmp/\xd0\x91\xd0\xbe\xd0\xb9 #%.wotreplay"},
    };
    for (const auto& c : cases) EXPECT_EQ(NativePath(PathFromFileUrl(QUrl(c.url))), c.path) << c.url;
    // A plain # or ? would start a fragment or a query in a URL. Here they belong to the file name
    // and must survive the way through QUrl.
    const QString local = QString::fromUtf8("/tmp/Бой x#?.wotreplay");
    EXPECT_EQ(PathFromFileUrl(QUrl::fromLocalFile(local)), local);
}

class NativeFilesOnDisk : public ::testing::Test {
protected:
    // This body runs before dir is destroyed, so the tree is removed by its byte names while the
    // path is still there. The cleanup of QTemporaryDir works with QString names and can miss a
    // file whose name is not UTF-8.
    ~NativeFilesOnDisk() override { testing::RemoveFolderTree(QFile::encodeName(dir.path())); }
    QString path(const QString& name) const { return folder() + name; }
    // Ends with a slash, because names are appended to it directly and the listed paths are
    // expected to begin with it.
    QString folder() const { return dir.path() + u'/'; }
    // The name is appended as bytes after the folder is encoded. A name with the byte 0xFF would
    // not survive a conversion to QString and back through encodeName.
    QByteArray bytePath(const QByteArray& name) const { return QFile::encodeName(folder()) + name; }
    QTemporaryDir dir;
};

TEST_F(NativeFilesOnDisk, OnlyRegularFilesAreListedByTheirRealNames) {
    ASSERT_TRUE(WriteByteNamedFile(bytePath("plain.wotreplay"), "a"));
    ASSERT_TRUE(WriteByteNamedFile(bytePath("UPPER.WOTREPLAY"), "a"));
    ASSERT_TRUE(WriteByteNamedFile(bytePath(NameWithByteFF()), "a"));
    ASSERT_TRUE(WriteByteNamedFile(bytePath("other.txt"), "a"));
    // A link counts as what it points to: this one leads to a regular file and is listed under its
    // own name, while the dangling one and the one to a device are left out.
    ASSERT_TRUE(QFile::link(path("plain.wotreplay"), path("link.wotreplay")));
    ASSERT_TRUE(QFile::link(path("missing"), path("dangling.wotreplay")));
    ASSERT_TRUE(QFile::link("/dev/zero", path("zero.wotreplay")));
    ASSERT_EQ(::mkfifo(QFile::encodeName(path("fifo.wotreplay")).constData(), 0644), 0);
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder.wotreplay"));

    QStringList listed = ListRegularFiles(folder(), {"*.wotreplay"});
    // The order within a folder depends on the file system, so both lists are sorted before they
    // are compared.
    listed.sort();
    QStringList expected = {path("UPPER.WOTREPLAY"), path("link.wotreplay"), path("plain.wotreplay"),
                            PathFromNative(bytePath(NameWithByteFF()))};
    expected.sort();
    EXPECT_EQ(listed, expected);
    EXPECT_TRUE(ListRegularFiles(folder() + "none/", {"*.wotreplay"}).isEmpty());
}

// One reading of the folder serves every mask: the first mask's files come
// first, and a file two masks match is listed once.
TEST_F(NativeFilesOnDisk, SeveralMasksListEachFileOnceInMaskOrder) {
    for (const char* name : {"b.mtreplay", "a.wotreplay", "C.WOTREPLAY", "d.txt"})
        ASSERT_TRUE(WriteByteNamedFile(bytePath(name), "a"));
    // The second mask matches all three replays, but two were already taken by the first, so it
    // adds only b.mtreplay.
    const QStringList listed = ListRegularFiles(folder(), {"*.wotreplay", "*replay"});
    ASSERT_EQ(listed.size(), 3);
    // The first two are compared as a set, because the order among files of the same mask is not
    // fixed.
    EXPECT_EQ(QSet<QString>(listed.begin(), listed.begin() + 2),
              (QSet<QString>{path("a.wotreplay"), path("C.WOTREPLAY")}));
    EXPECT_EQ(listed[2], path("b.mtreplay"));
    EXPECT_TRUE(ListRegularFiles(folder(), {}).isEmpty());
}

TEST_F(NativeFilesOnDisk, OpeningTakesRegularFilesOnlyAndNeverWaits) {
    ASSERT_TRUE(WriteByteNamedFile(bytePath(NameWithByteFF()), "replay bytes"));
    QFile file;
    ASSERT_TRUE(OpenRegularFile(file, PathFromNative(bytePath(NameWithByteFF()))));
    EXPECT_EQ(file.readAll(), "replay bytes");
    file.close();

    // A FIFO without a writer would block a plain open for ever.
    ASSERT_EQ(::mkfifo(QFile::encodeName(path("fifo.wotreplay")).constData(), 0644), 0);
    // A device reached through a link: the name looks like a replay, and a plain open would
    // succeed and read nothing.
    ASSERT_TRUE(QFile::link("/dev/null", path("null.wotreplay")));
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder.wotreplay"));
    for (const char* name : {"fifo.wotreplay", "null.wotreplay", "folder.wotreplay", "missing.wotreplay"}) {
        QFile other;
        EXPECT_FALSE(OpenRegularFile(other, path(name))) << name;
        // A refused file must also be left closed, so that the caller has nothing to clean up.
        EXPECT_FALSE(other.isOpen()) << name;
        EXPECT_FALSE(IsRegularFile(path(name))) << name;
    }
    EXPECT_FALSE(IsRegularFile(QString()));
}

TEST_F(NativeFilesOnDisk, RenamingKeepsBytesAndNeverReplaces) {
    const QString from = PathFromNative(bytePath(NameWithByteFF()));
    const QString to = PathFromNative(bytePath("moved-\xff.wotreplay"));
    ASSERT_TRUE(WriteByteNamedFile(bytePath(NameWithByteFF()), "first"));
    ASSERT_TRUE(RenameWithoutReplace(from, to));
    EXPECT_FALSE(ByteNamedFileExists(bytePath(NameWithByteFF())));
    EXPECT_EQ(ReadByteNamedFile(bytePath("moved-\xff.wotreplay")), "first");

    // The old name is taken again, so now both names exist. The refused rename must leave both
    // files with their own content.
    ASSERT_TRUE(WriteByteNamedFile(bytePath(NameWithByteFF()), "second"));
    EXPECT_FALSE(RenameWithoutReplace(from, to));
    EXPECT_EQ(ReadByteNamedFile(bytePath(NameWithByteFF())), "second");
    EXPECT_EQ(ReadByteNamedFile(bytePath("moved-\xff.wotreplay")), "first");
}

// The home trash of a home inside the test's folder.
class NativeTrash : public NativeFilesOnDisk {
protected:
    void SetUp() override {
        // The environment belongs to the whole process, so the old values are kept here, HOME
        // first, and TearDown puts them back for the tests that follow.
        saved_ = {qgetenv("HOME"), qgetenv("XDG_DATA_HOME")};
        ASSERT_TRUE(QDir(dir.path()).mkpath("home/.local/share"));
        qputenv("HOME", QFile::encodeName(path("home")));
        // XDG_DATA_HOME decides where the home trash is, and HOME only serves when it is not set.
        // Both are therefore pointed into the test's folder, or files could land in the real
        // trash.
        qputenv("XDG_DATA_HOME", QFile::encodeName(path("home/.local/share")));
    }
    void TearDown() override {
        qputenv("HOME", saved_.first);
        qputenv("XDG_DATA_HOME", saved_.second);
    }
    QByteArray trash() const { return QFile::encodeName(path("home/.local/share/Trash")); }
    std::pair<QByteArray, QByteArray> saved_;
};

TEST_F(NativeTrash, ANameThatIsNoUtf8GoesToTheTrashByItsBytes) {
    const QByteArray source = bytePath(NameWithByteFF());
    ASSERT_TRUE(WriteByteNamedFile(source, "replay"));
    ASSERT_TRUE(MoveFileToTrash(PathFromNative(source)));
    EXPECT_FALSE(ByteNamedFileExists(source));
    EXPECT_EQ(ReadByteNamedFile(trash() + "/files/" + NameWithByteFF()), "replay");
    const QByteArray info = ReadByteNamedFile(trash() + "/info/" + NameWithByteFF() + ".trashinfo");
    // The path is stored percent-encoded with its slashes kept, so the byte 0xFF is written as
    // %FF. The check stops at DeletionDate= because the time differs on each run.
    EXPECT_TRUE(info.startsWith("[Trash Info]\nPath=" + source.toPercentEncoding("/") + "\nDeletionDate="))
        << info.toStdString();

    // A second file of the same name takes another name in the trash; the first stays.
    ASSERT_TRUE(WriteByteNamedFile(source, "again"));
    ASSERT_TRUE(MoveFileToTrash(PathFromNative(source)));
    // The number goes after the whole name, suffix included, so the bytes of the original name
    // stay together.
    EXPECT_EQ(ReadByteNamedFile(trash() + "/files/" + NameWithByteFF() + " 1"), "again");
    EXPECT_EQ(ReadByteNamedFile(trash() + "/files/" + NameWithByteFF()), "replay");

    QString reason;
    // Both files of this name have been moved away by now, so the call must fail and give the
    // reason.
    EXPECT_FALSE(MoveFileToTrash(PathFromNative(source), &reason)) << "a file that is gone";
    EXPECT_EQ(reason, SystemErrorText(ENOENT));
}

TEST_F(NativeTrash, AUtf8NameGoesToTheSameTrash) {
    ASSERT_TRUE(WriteByteNamedFile(bytePath("Бой.wotreplay"), "replay"));
    // An ordinary name must end up in the same trash folder as the byte names, so that a user
    // finds all deleted replays in one place.
    ASSERT_TRUE(MoveFileToTrash(path("Бой.wotreplay")));
    EXPECT_FALSE(QFile::exists(path("Бой.wotreplay")));
    EXPECT_EQ(ReadByteNamedFile(trash() + "/files/" + QByteArray("Бой.wotreplay")), "replay");
}

#endif

}  // namespace
}  // namespace vantrel
