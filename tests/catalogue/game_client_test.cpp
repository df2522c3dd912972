// Watching a replay in the game: finding the game above the replay, the
// versions it plays, how it is started on each system, and what the
// catalogue's button says when it cannot start it.
#include "catalogue/game_client.h"
#include "catalogue_fixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace vantrel::testing {
namespace {

// An ASSERT in a void helper leaves the helper and not the test that called it, so a failed write
// shows as a failure while the caller runs on. The parent folders are made first because
// QFile::open does not create them.
void writeText(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    ASSERT_EQ(file.write(bytes), bytes.size());
}

const QByteArray kVersionXml =
    "<?xml version=\"1.0\"?>\r\n<version.xml>\r\n\t<version> v.1.24.1.0 #1536</version>\r\n"
    "\t<meta><realm>EU</realm></meta>\r\n</version.xml>\r\n";

TEST(GameClient, FoundInTheFolderAboveTheReplays) {
    QTemporaryDir home;
    const QString game = home.filePath("Games/World_of_Tanks_EU/");
    writeText(game + "WorldOfTanks.exe", "MZ");
    writeText(game + "version.xml", kVersionXml);
    writeText(home.filePath("Games/Tanki/Tanki.exe"), "MZ");
    writeText(home.filePath("Other/replays/x.wotreplay"), "x");
    // The second row puts the replay a folder deeper, so the search has to climb past "replays"
    // itself. The third has a program of another name and no version.xml: the game is still found,
    // with an empty version. The fourth has a replays folder but no game program above it.
    const struct Case {
        const char* replay;
        const char* folder;  // nothing expected when empty
        const char* version;
    } cases[] = {
        {"Games/World_of_Tanks_EU/replays/a.wotreplay", "Games/World_of_Tanks_EU/", "1.24.1.0"},
        {"Games/World_of_Tanks_EU/replays/_Ошибка/a.wotreplay", "Games/World_of_Tanks_EU/", "1.24.1.0"},
        {"Games/Tanki/replays/a.mtreplay", "Games/Tanki/", ""},  // no version.xml
        {"Other/replays/x.wotreplay", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.replay);
        const std::optional<GameClient> client = FindGameClient(home.filePath(c.replay));
        // An empty string's first character is the terminating zero, so this is true for the row
        // that expects no game. The continue keeps that row away from the ASSERT below.
        if (!*c.folder) {
            EXPECT_FALSE(client);
            continue;
        }
        // The lines below dereference the optional, so the test has to stop here when it is empty.
        ASSERT_TRUE(client);
        // The folder is compared with its trailing slash, as the cases spell it.
        EXPECT_EQ(client->folder, home.filePath(c.folder));
        EXPECT_TRUE(client->program.startsWith(client->folder));
        EXPECT_TRUE(QFileInfo(client->program).isFile());
        EXPECT_EQ(client->version, c.version);
    }
}

TEST(GameClient, VersionsAndWhichReplaysAClientPlays) {
    EXPECT_EQ(ClientVersionOf(kVersionXml), "1.24.1.0");
    // A version of three parts stays as it is written: no fourth part is added here.
    EXPECT_EQ(ClientVersionOf("<version> v.0.9.1 #212</version>"), "0.9.1");
    EXPECT_EQ(ClientVersionOf("<version>World of Tanks</version>"), "");
    EXPECT_EQ(ClientVersionOf("not xml at all"), "");
    const struct Case {
        const char *client, *replay;
        bool plays;
    } cases[] = {
        {"1.24.1.0", "1.24.1.0", true},  {"1.24.1.0", "1.24.1.1", false}, {"1.24.1.0", "1.24.0.0", false},
        {"0.9.1", "0.9.1.0", true},      {"", "1.24.1.0", false},         {"1.24.1.0", "", false},
        {"1.24.1.0", "1.24.x.0", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ClientPlaysReplay(c.client, c.replay), c.plays) << c.client << " " << c.replay;
}

TEST(GameClient, StartedItselfOnWindowsAndThroughWineElsewhere) {
    // These paths are not created on disk: the start is worked out from their text.
    const GameClient elsewhere{"/mnt/games/WoT/", "/mnt/games/WoT/WorldOfTanks.exe", "1.24.1.0"};
    const ProgramStart windows =
        WatchReplayStart(elsewhere, "/mnt/games/WoT/replays/a.wotreplay", true, QString());
    EXPECT_EQ(windows.program, elsewhere.program);
    // On Windows a path from the root lies on the working folder's drive.
    EXPECT_EQ(
        windows.arguments,
        QStringList{QDir::toNativeSeparators(QFileInfo("/mnt/games/WoT/replays/a.wotreplay").absoluteFilePath())});
    EXPECT_TRUE(windows.environment.isEmpty());
#ifndef _WIN32
    // Wine starts the game only off Windows, where a path has no drive.
    const GameClient inPrefix{"/home/p/.wine/drive_c/Games/WoT/",
                              "/home/p/.wine/drive_c/Games/WoT/WorldOfTanks.exe", "1.24.1.0"};
    // The space in the name shows that the path travels as one argument, without quotes added.
    const QString replay = "/home/p/.wine/drive_c/Games/WoT/replays/a b.wotreplay";
    // The game's path is split at "drive_c". What stands before it becomes WINEPREFIX, and the
    // replay's part after it is named from C: with backslashes. The program keeps its Unix path,
    // and the game's folder is passed along with it.
    EXPECT_EQ(WatchReplayStart(inPrefix, replay, false, "/usr/bin/wine"),
              (ProgramStart{"/usr/bin/wine",
                            {inPrefix.program, "C:\\Games\\WoT\\replays\\a b.wotreplay"},
                            inPrefix.folder,
                            {"WINEPREFIX=/home/p/.wine"}}));
    // No "drive_c" in the game's path means no WINEPREFIX entry, and the replay is named from the
    // root as Z:.
    EXPECT_EQ(WatchReplayStart(elsewhere, "/mnt/games/WoT/replays/a.wotreplay", false, "/usr/bin/wine"),
              (ProgramStart{"/usr/bin/wine",
                            {elsewhere.program, "Z:\\mnt\\games\\WoT\\replays\\a.wotreplay"},
                            elsewhere.folder,
                            {}}));
    // A replay in a prefix the game is not in is named through Z:, as the game's Wine sees it.
    EXPECT_EQ(WatchReplayStart(elsewhere, replay, false, "/usr/bin/wine").arguments,
              (QStringList{elsewhere.program, "Z:\\home\\p\\.wine\\drive_c\\Games\\WoT\\replays\\a b.wotreplay"}));
    // Here both paths hold a "drive_c", but in different prefixes. C: would mean
    // /home/p/games/drive_c, where this replay does not lie, so Z: has to name it.
    const GameClient otherPrefix{"/home/p/games/drive_c/WoT/", "/home/p/games/drive_c/WoT/WorldOfTanks.exe",
                                 "1.24.1.0"};
    EXPECT_EQ(WatchReplayStart(otherPrefix, replay, false, "/usr/bin/wine").arguments[1],
              "Z:\\home\\p\\.wine\\drive_c\\Games\\WoT\\replays\\a b.wotreplay");
#endif
}

// The fixture's replay folder lies in its home: the home is the game's folder.
class WatchInGameTest : public CatalogueFixture {
protected:
    void installGame(const QByteArray& versionXml) {
        writeFile(home.filePath("WorldOfTanks.exe"), "MZ");
        writeFile(home.filePath("version.xml"), versionXml);
    }
    // Writes one replay, scans it and selects its row; row 0 is the header. Selecting comes after
    // the scan because the scan builds the rows. Messages are cleared last, so a test sees just
    // what the button says. The version text is the same for each call, while `exe` changes.
    QString scanOne(const QString& exe) {
        BattleBuilder battle;
        battle.version(exe, "World of Tanks v.1.24.1.0 #1536");
        const QString path = writeReplay("a.wotreplay", battle);
        page.bt_RefreshClick();
        page.setSelectedRows(ctl::sg_AllReplays, 1, 1);
        desktop.messages.clear();
        return path;
    }
};

TEST_F(WatchInGameTest, AReplayOfTheGamesVersionStartsTheGame) {
    installGame(kVersionXml);
    const QString replay = scanOne("1, 24, 1, 0");
    // Here the only Wine on offer is called "wine64"; the cases of the next test offer "wine".
    // Either name has to do.
    desktop.programs["wine64"] = "/usr/bin/wine64";
    handlers.bt_WatchInGameClick();
    EXPECT_TRUE(desktop.messages.isEmpty()) << desktop.messages.join("|").toStdString();
    // Stops the test before front() is called on an empty list.
    ASSERT_EQ(desktop.started.size(), 1u);
    const ProgramStart& start = desktop.started.front();
    if (kClientNeedsWine) {
        EXPECT_EQ(start.program, "/usr/bin/wine64");
        ASSERT_EQ(start.arguments.size(), 2);
        EXPECT_EQ(start.arguments[0], home.filePath("WorldOfTanks.exe"));
        // The test's home lies in no Wine prefix: Z: names it.
        EXPECT_EQ(start.arguments[1], "Z:" + QString(replay).replace('/', '\\'));
        EXPECT_TRUE(start.environment.isEmpty());
    } else {
        EXPECT_EQ(start.program, home.filePath("WorldOfTanks.exe"));
        EXPECT_EQ(start.arguments, QStringList{QDir::toNativeSeparators(replay)});
    }
}

TEST_F(WatchInGameTest, WhatItSaysWhenTheGameCannotShowTheReplay) {
    const struct Case {
        const char* name;
        bool game;
        const char* exe;
        bool wine, refused;
        // A QString and not a char pointer, because the last case builds its text from the
        // temporary home's path.
        QString said;
    } cases[] = {
        {"no game above the replay", false, "1, 24, 1, 0", true, false,
         "Игра не найдена: реплей показывает игра, в папке replays которой он лежит."},
        {"another version", true, "1, 23, 0, 0", true, false,
         "Реплей записан игрой версии 1.23.0.0, а установлена версия 1.24.1.0: игра показывает только реплеи "
         "своей "
         "версии."},
        {"no wine", true, "1, 24, 1, 0", false, false, "Игра запускается через Wine, а он не найден."},
        {"the start refused", true, "1, 24, 1, 0", true, true,
         "Не удалось запустить игру: " + QDir::toNativeSeparators(home.filePath("WorldOfTanks.exe"))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Where the game runs without Wine, a missing Wine is no obstacle, so that case has
        // nothing to check.
        if (!kClientNeedsWine && !c.wine) continue;
        // All the cases share one home. Without this, a case that wants no game would find the
        // program an earlier one installed.
        QFile::remove(home.filePath("WorldOfTanks.exe"));
        if (c.game) installGame(kVersionXml);
        scanOne(c.exe);
        desktop.programs.clear();
        if (c.wine) desktop.programs["wine"] = "/usr/bin/wine";
        // The desktop refuses the start itself, after the game, its version and Wine have all been
        // found, so the last message is reached.
        desktop.startRefused = c.refused;
        desktop.started.clear();
        handlers.bt_WatchInGameClick();
        // Exactly one message: the first obstacle is named and nothing is added to it.
        EXPECT_EQ(desktop.messages, QStringList{c.said});
        EXPECT_TRUE(desktop.started.empty());
    }
}

}  // namespace
}  // namespace vantrel::testing
