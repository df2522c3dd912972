#include "refdata/ini_snapshot.h"

#include <QDateTime>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "support/file_bytes.h"

namespace vantrel {
namespace {

// Read once while the file stays; read again after every kind of change: a
// writer's replacement, a rewrite of the same size, removal and return.
TEST(IniSnapshot, ReadsTheFileOncePerChange) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("tanks.ini"));
    ASSERT_TRUE(testing::writeBytes(path, "[germany]\r\nG1=One\r\n"));
    IniSnapshot snapshot;
    auto name = [&] { return snapshot.current(path).readString("germany", "G1", "-"); };

    EXPECT_EQ(name(), "One");
    EXPECT_EQ(name(), "One");
    EXPECT_EQ(snapshot.reads(), 1);

    IniStore writer(path);
    ASSERT_TRUE(writer.writeString("germany", "G1", "Uno"));
    EXPECT_EQ(name(), "Uno");
    EXPECT_EQ(snapshot.reads(), 2);

    // The same size: only the file's times tell.
    ASSERT_TRUE(testing::writeBytes(path, "[germany]\r\nG1=Ein\r\n"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTime().addSecs(5), QFileDevice::FileModificationTime));
    file.close();
    EXPECT_EQ(name(), "Ein");
    EXPECT_EQ(snapshot.reads(), 3);

    ASSERT_TRUE(QFile::remove(path));
    EXPECT_EQ(name(), "-");
    EXPECT_FALSE(snapshot.current(path).fileExists());
    ASSERT_TRUE(testing::writeBytes(path, "[germany]\r\nG1=Back\r\n"));
    EXPECT_EQ(name(), "Back");
    EXPECT_EQ(snapshot.reads(), 5);

    // Another file is another store.
    const QString other = dir.filePath(QStringLiteral("other.ini"));
    ASSERT_TRUE(testing::writeBytes(other, "[germany]\r\nG1=Other\r\n"));
    EXPECT_EQ(snapshot.current(other).readString("germany", "G1", "-"), "Other");
    EXPECT_EQ(snapshot.reads(), 6);
}

}  // namespace
}  // namespace vantrel
