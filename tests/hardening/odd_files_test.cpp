// A replay folder that holds what is no replay file under a replay's name (a
// FIFO, links to devices, a socket) and many files that cannot be read: the
// catalogue and the series finish, through the probe as a user would run
// them, and each tells the unreadable files in one message.
#include "hostile_files.h"
#include "support/probe_runner.h"
#include "catalogue/catalogue_row.h"
#include "model/control_names.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace vantrel::hardening {
namespace {

using testing::BattleBuilder;
using testing::ProbeRun;
using testing::RunProbe;

constexpr int kUnreadable = 30;
// Long enough for two replays and thirty failing reads, far too short for a
// FIFO that is waited on: that never ends.
constexpr int kTimeoutMs = 60000;

class OddFiles : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(BattleBuilder(3).file().writeTo(path("a-good.wotreplay")));
        ASSERT_TRUE(BattleBuilder(3).file().writeTo(path("b-good.wotreplay")));
        ASSERT_EQ(::mkfifo(path("fifo.wotreplay").toUtf8().constData(), 0644), 0);
        ASSERT_TRUE(QFile::link("/dev/null", path("null.wotreplay")));
        ASSERT_TRUE(QFile::link("/dev/zero", path("zero.wotreplay")));
        bindSocket(path("socket.wotreplay"));
        // Unreadable for root too: a link to a regular file whose every read
        // fails (the memory of the reading process, at address 0). Without
        // root, files without any permission make the rest.
        for (int i = 0; i < kUnreadable; ++i) {
            const QString name = path(QStringLiteral("unreadable%1.wotreplay").arg(i, 2, 10, QLatin1Char('0')));
            if (::geteuid() == 0 || i % 2 == 0) {
                ASSERT_TRUE(QFile::link("/proc/self/mem", name));
            } else {
                ASSERT_TRUE(WriteFile(name, BattleBuilder(3).file().bytes()));
                ASSERT_TRUE(QFile::setPermissions(name, {}));
            }
        }
    }
    void TearDown() override {
        if (socket_ >= 0) ::close(socket_);
    }

    void bindSocket(const QString& name) {
        socket_ = ::socket(AF_UNIX, SOCK_STREAM, 0);
        ASSERT_GE(socket_, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const QByteArray bytes = name.toUtf8();
        ASSERT_LT(std::size_t(bytes.size()), sizeof(address.sun_path));
        std::copy(bytes.begin(), bytes.end(), address.sun_path);
        ASSERT_EQ(::bind(socket_, reinterpret_cast<const sockaddr*>(&address), sizeof(address)), 0);
    }

    QString path(const QString& name) const { return QDir(folder.path()).filePath(name); }
    QStringList everyEntry() const {
        QStringList paths;
        for (const QString& name :
             QDir(folder.path()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot))
            paths.append(path(name));
        return paths;
    }
    static bool isOdd(const QString& path) {
        struct stat status {};
        return ::lstat(path.toUtf8().constData(), &status) == 0 && !S_ISREG(status.st_mode) &&
               !QFileInfo(path).fileName().startsWith(QLatin1String("unreadable"));
    }

    QTemporaryDir folder, programDir;
    int socket_ = -1;
};

TEST_F(OddFiles, TheCatalogueListsOnlyReplayFilesAndToldTheUnreadableOnce) {
    const ProbeRun run = RunProbe(programDir.path(), {QStringLiteral("catalogue"), folder.path()}, kTimeoutMs);
    ASSERT_EQ(run.exitCode, 0) << "the scan finished: " << run.errors.toStdString();
    ASSERT_EQ(run.messages.size(), 1) << run.messages.join(" | ").toStdString();
    // Named in the order of the scan, which fills the table from the bottom up.
    EXPECT_EQ(run.messages[0],
              QStringLiteral("Не удалось прочитать файлов: 30\nunreadable29.wotreplay\nunreadable28.wotreplay"
                             "\nunreadable27.wotreplay\nunreadable26.wotreplay\nunreadable25.wotreplay\n…"))
        << run.messages[0].toStdString();

    const std::vector<QStringList>& rows = run.tables.value(ctl::sg_AllReplays);
    ASSERT_EQ(rows.size(), std::size_t(1 + 2 + kUnreadable)) << "no row for the FIFO, the devices, the socket";
    QStringList named;
    for (std::size_t r = 1; r < rows.size(); ++r)
        named.append(QFileInfo(rows[r][kCataloguePathColumn].isEmpty() ? rows[r][kCatalogueVersionColumn]
                                                                       : rows[r][kCataloguePathColumn])
                         .fileName());
    for (const QString& name : named) EXPECT_FALSE(isOdd(path(name))) << name.toStdString();
    EXPECT_TRUE(named.contains("a-good.wotreplay"));
    EXPECT_TRUE(named.contains("b-good.wotreplay"));
}

TEST_F(OddFiles, TheSeriesFailsTheirColumnsWithoutWaitingAndToldTheUnreadableOnce) {
    const QStringList entries = everyEntry();
    ASSERT_EQ(entries.size(), 2 + 4 + kUnreadable);
    const ProbeRun run = RunProbe(programDir.path(), QStringList{QStringLiteral("series")} + entries, kTimeoutMs);
    ASSERT_EQ(run.exitCode, 0) << "the run finished: " << run.errors.toStdString();
    ASSERT_EQ(run.messages.size(), 1) << run.messages.join(" | ").toStdString();
    EXPECT_TRUE(run.messages[0].startsWith(QStringLiteral("Не удалось прочитать файлов: 34\n")))
        << run.messages[0].toStdString();

    // The list sorts itself: the two good replays come first, then the rest.
    EXPECT_NE(run.cell(ctl::SeriesGridExp, 2, 2), QStringLiteral("Ошибка"));
    EXPECT_NE(run.cell(ctl::SeriesGridExp, 2, 3), QStringLiteral("Ошибка"));
    for (int column = 4; column < 2 + entries.size(); ++column)
        EXPECT_EQ(run.cell(ctl::SeriesGridExp, 2, column), QStringLiteral("Ошибка")) << column;

    // What is no regular file stays where it is; the unreadable replays went aside.
    for (const char* name : {"fifo.wotreplay", "null.wotreplay", "zero.wotreplay", "socket.wotreplay"})
        EXPECT_TRUE(isOdd(path(name))) << name;
    EXPECT_EQ(QDir(path("_Ошибка")).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot).size(),
              kUnreadable);
    const QString status = run.lines.filter(QRegularExpression("^status\t")).value(0);
    EXPECT_TRUE(status.endsWith(QStringLiteral(" сек. Реплеев перемещено в _Ошибка: 30"))) << status.toStdString();
}

}  // namespace
}  // namespace vantrel::hardening
