/*
 * Checks the move of a replay file into a named subfolder beside it, using real files in a
 * temporary folder. Each test writes a file, calls MoveToSubfolder and then looks at the disk as
 * well as at the result: no value means the file was moved, while a FileFailure carries the path
 * that stood in the way and the reason. The refused moves also check that file contents stay as
 * they were.
 */
#include "series/move_to_subfolder.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <filesystem>
#include <cerrno>

#include "base/native_files.h"
#include "support/byte_named_file.h"

namespace vantrel {
namespace {

bool writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    // Comparing the count with the full size makes a short write fail too; the QFile closes on
    // return, so the bytes are on disk before the move.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray readFile(const QString& path) {
    QFile file(path);
    // A file that cannot be opened reads as empty, so comparing with non-empty text also proves
    // that the file exists.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(MoveToSubfolder, CreatesTheSubfolderWithItsParents) {
    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath("a.wotreplay");
    ASSERT_TRUE(writeFile(path, "replay"));
    EXPECT_FALSE(MoveToSubfolder(path, "_Старая версия/deeper").has_value());
    EXPECT_FALSE(QFileInfo::exists(path));
    EXPECT_EQ(readFile(QDir(dir.path()).filePath("_Старая версия/deeper/a.wotreplay")), "replay");
}

// A series given a relative path to a name that is no UTF-8 moves it by its bytes.
TEST(MoveToSubfolder, ARelativeByteNameIsMovedByItsBytes) {
    QTemporaryDir dir;
    const QByteArray folder = QFile::encodeName(dir.path()) + "/sub \xff/";
    // create_directories returns false when it made nothing new, so a folder that is there
    // afterwards is accepted as well.
    ASSERT_TRUE(std::filesystem::create_directories(FileSystemPath(PathFromNative(folder))) ||
                std::filesystem::is_directory(FileSystemPath(PathFromNative(folder))));
    const QByteArray name = testing::NameWithByteFF();
    ASSERT_TRUE(testing::WriteByteNamedFile(folder + name, "replay"));
    const QString before = QDir::currentPath();
    // The current folder belongs to the whole process. No assertion stands between this call and
    // the restore, because a failed ASSERT returns at once and would leave later tests in this
    // folder.
    ASSERT_TRUE(QDir::setCurrent(dir.path()));
    const std::optional<FileFailure> failure =
        MoveToSubfolder(PathFromNative("sub \xff/" + name), QStringLiteral("_Ошибка"));
    QDir::setCurrent(before);
    EXPECT_FALSE(failure.has_value()) << (failure ? failure->reason.toStdString() : std::string());
    EXPECT_FALSE(testing::ByteNamedFileExists(folder + name));
    EXPECT_EQ(testing::ReadByteNamedFile(folder + QStringLiteral("_Ошибка/").toUtf8() + name), "replay");
    testing::RemoveFolderTree(folder);
}

TEST(MoveToSubfolder, NeverOverwritesAFileOfTheSameName) {
    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath("a.wotreplay");
    const QString earlier = QDir(dir.path()).filePath("_Ошибка/a.wotreplay");
    ASSERT_TRUE(QDir().mkpath(QDir(dir.path()).filePath("_Ошибка")));
    ASSERT_TRUE(writeFile(earlier, "earlier"));
    ASSERT_TRUE(writeFile(path, "new"));
    const std::optional<FileFailure> refused = MoveToSubfolder(path, "_Ошибка");
    ASSERT_TRUE(refused.has_value());
    // The failure names the occupied destination, not the file that was to be moved.
    EXPECT_EQ(refused->path, earlier);
    EXPECT_EQ(readFile(earlier), "earlier");
    EXPECT_EQ(readFile(path), "new") << "the file stays where it is";
}

TEST(MoveToSubfolder, AFailureLeavesTheFileWhereItIs) {
    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath("a.wotreplay");
    ASSERT_TRUE(writeFile(path, "replay"));
    // A plain file where the subfolder should be: the folder cannot be made.
    ASSERT_TRUE(writeFile(QDir(dir.path()).filePath("_Ошибка"), "in the way"));
    const std::optional<FileFailure> refused = MoveToSubfolder(path, "_Ошибка");
    ASSERT_TRUE(refused.has_value());
    // Here the reported path is the subfolder itself, since creating it is the step that fails,
    // before any destination file is involved.
    EXPECT_EQ(refused->path, QDir(dir.path()).filePath("_Ошибка"));
    EXPECT_EQ(refused->reason, SystemErrorText(ENOTDIR));
    EXPECT_EQ(readFile(path), "replay");
    EXPECT_TRUE(MoveToSubfolder(QDir(dir.path()).filePath("missing.wotreplay"), "_Ошибка").has_value());
}

}  // namespace
}  // namespace vantrel
