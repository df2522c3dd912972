// A tanks.ini that is read-only or not UTF-8: the window starts, runs a
// series and closes; the file loses nothing.
#include "hostile_files.h"
#include "support/fake_desktop.h"
#include "support/replay_builder.h"
#include "window/vantrel_model.h"
#include "model/control_names.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace vantrel {
namespace {

using hardening::ReadFile;
using hardening::WriteFile;

class HostileTanksIni : public ::testing::Test {
protected:
    QString iniPath() const { return QDir(programDir.path()).filePath("tanks.ini"); }
    // Starts the window, runs a series of one built battle, unchecks a box and closes.
    void startRunAndClose() {
        VantrelModel model(window, desktop, programDir.path());
        model.handlers().FormCreate();
        const QString replay = QDir(replays.path()).filePath("battle.wotreplay");
        ASSERT_TRUE(testing::BattleBuilder(3).file().writeTo(replay));
        window.list(ctl::Label_replaysList).add(replay);
        model.handlers().SeriesAnalysisButtonClick();
        window.setChecked(ctl::MultiGroupPlayers, !window.checked(ctl::MultiGroupPlayers));
        model.handlers().FormClose();
    }
    QString author(int row) { return window.grid(ctl::SeriesGridExp).cell(0, row); }

    QTemporaryDir programDir, replays;
    WindowState window;
    testing::FakeDesktop desktop;
};

QByteArray shippedIni() { return ReadFile(QStringLiteral(VANTREL_SOURCE_DIR "/data/tanks.ini")); }

TEST_F(HostileTanksIni, AReadOnlyFileIsNeverWrittenAndTheCloseSaysSo) {
    const QByteArray original = shippedIni();
    ASSERT_FALSE(original.isEmpty());
    ASSERT_TRUE(WriteFile(iniPath(), original));
    // The store honours the file's mode itself, so this holds for root too.
    ASSERT_TRUE(QFile::setPermissions(iniPath(),
                                      QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther));
    startRunAndClose();
    QFile::setPermissions(iniPath(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    EXPECT_TRUE(window.text(ctl::StatusBar).startsWith("Время выполнения: "))
        << "the series ran: " << window.text(ctl::StatusBar).toStdString();
    EXPECT_EQ(desktop.messages,
              QStringList{QStringLiteral("Не удалось записать настройки в %1. Permission denied").arg(iniPath())});
    EXPECT_EQ(ReadFile(iniPath()), original);
}

TEST_F(HostileTanksIni, LinesThatAreNotUtf8SurviveTheWindowsWrite) {
    // Windows-1251: a tank name, a comment and a key, as an old editor saves them.
    const QByteArray foreign =
        "[germany]\r\nG89_Leopard1=\xCB\xE5\xEE\xEF\xE0\xF0\xE4 1\r\n; "
        "\xEA\xEE\xEC\xEC\xE5\xED\xF2\xE0\xF0\xE8\xE9\r\n"
        "\xCA\xEB\xFE\xF7=\xE7\xED\xE0\xF7\xE5\xED\xE8\xE5\r\n";
    ASSERT_TRUE(WriteFile(iniPath(), shippedIni() + foreign));
    startRunAndClose();
    EXPECT_TRUE(desktop.messages.isEmpty()) << desktop.messages.join('\n').toStdString();
    const QByteArray after = ReadFile(iniPath());
    EXPECT_TRUE(after.contains(foreign)) << "the foreign lines are kept byte for byte";
    EXPECT_NE(after, shippedIni() + foreign) << "the close wrote the changed check box";
    const testing::BattleBuilder battle(3);
    bool authorShown = false;
    for (int r = 0; r < window.grid(ctl::SeriesGridExp).rowCount(); ++r)
        authorShown |= author(r) == battle.author().name;
    EXPECT_TRUE(authorShown) << "the series ran with the file's texts";
}

}  // namespace
}  // namespace vantrel
