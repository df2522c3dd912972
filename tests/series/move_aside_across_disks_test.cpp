// Replays that a series cannot use, moved aside into a folder on another disk.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cerrno>

#include "base/file_failure.h"
#include "series_fixture.h"
#include "support/file_bytes.h"
#include "support/small_filesystem.h"
#include "model/control_names.h"

namespace vantrel::testing {
namespace {

// "_Ошибка" beside the replays is a link to a folder on /dev/shm.
class MoveAsideAcrossDisks : public SeriesFixture {
protected:
    void SetUp() override {
#ifdef _WIN32
        GTEST_SKIP() << "QFile::link makes a shortcut on Windows, no link to a folder on another disk";
#endif
        // On a single file system a plain rename would do, and the copying these tests are about
        // would not happen.
        if (!other.isValid() || SameFilesystem(replays.path(), other.path()))
            GTEST_SKIP() << "no second file system at /dev/shm to move across";
        // The link has to exist before the run, so that what is moved into "_Ошибка" lands on the
        // other disk.
        ASSERT_TRUE(QFile::link(other.path(), QDir(replays.path()).filePath(QStringLiteral("_Ошибка"))));
        for (const char* name : {"a.wotreplay", "b.wotreplay"}) {
            broken.append(QDir(replays.path()).filePath(QString::fromLatin1(name)));
            // The content is no replay, so the series rejects it, and at 13 + 8192 = 8205 bytes it
            // is well above the 1024 byte limit set in the second test.
            ASSERT_TRUE(writeBytes(broken.back(), "not a replay " + QByteArray(8192, 'x')));
        }
    }
    QTemporaryDir other{QStringLiteral("/dev/shm/vantrel-aside-XXXXXX")};
    QStringList broken;
};

TEST_F(MoveAsideAcrossDisks, AreCopiedWholeAndTheOriginalsRemoved) {
    run(broken);
    EXPECT_TRUE(desktop.messages.isEmpty()) << desktop.messages.join('|').toStdString();
    // Looks into the linked folder itself, which shows that the files really reached the other
    // disk.
    EXPECT_EQ(FolderEntries(other.path()), QStringList({"a.wotreplay", "b.wotreplay"}));
    EXPECT_EQ(readBytes(QDir(other.path()).filePath("a.wotreplay")), "not a replay " + QByteArray(8192, 'x'));
    for (const QString& path : broken) EXPECT_FALSE(QFile::exists(path));
}

TEST_F(MoveAsideAcrossDisks, ThatCannotBeCopiedWholeStayAndOneMessageSaysWhy) {
    {
        // The limit stands in for a full disk: a copy fails partway with EFBIG. The block ends it
        // before the checks.
        const FileSizeLimit full(1024);
        run(broken);
    }
    const QString firstTarget = QDir(replays.path()).filePath(QStringLiteral("_Ошибка/a.wotreplay"));
    // Two failures give one message, with the first file's target and the count of both.
    EXPECT_EQ(desktop.messages, QStringList{QStringLiteral("Не удалось записать файл \"%1\". %2 (всего файлов: 2)")
                                                .arg(firstTarget, SystemErrorText(EFBIG))});
    // The part already written must be removed again, and each original may go only after a
    // complete copy.
    EXPECT_EQ(FolderEntries(other.path()), QStringList{});
    for (const QString& path : broken) EXPECT_TRUE(QFile::exists(path));
    EXPECT_EQ(cell(ctl::SeriesGridExp, 2, 2), QStringLiteral("Ошибка"));
}

}  // namespace
}  // namespace vantrel::testing
