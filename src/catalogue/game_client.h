#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <optional>

#include "base/program_start.h"

namespace vantrel {

// The installed game whose folder holds a replay: the game writes its replays
// into the `replays` folder of its own folder, which also holds its program
// and `version.xml`.
struct GameClient {
    QString folder;   // the game's folder, with a final "/"
    QString program;  // the full path of its program
    QString version;  // "1.24.1.0" as version.xml states it; empty when it cannot be read
};

// The game above the replay: the nearest of the replay's folders (up to the
// third above it, as sorting into subfolders puts replays one level deeper)
// that holds the game's program. Nothing when none does.
std::optional<GameClient> FindGameClient(const QString& replayPath);

// The version version.xml states ("<version> v.1.24.1.0 #1536</version>"
// gives "1.24.1.0"); empty when it states none.
QString ClientVersionOf(QByteArrayView versionXml);

// The game version that recorded the replay ("1.24.1.0"); empty when its
// start record cannot be read.
QString ReplayGameVersion(const QString& replayPath);

// Whether a client of clientVersion plays a replay of replayVersion: the game
// plays only replays of its own version, so all four numbers must agree.
bool ClientPlaysReplay(const QString& clientVersion, const QString& replayVersion);

// The game is a Windows program: elsewhere it runs through Wine.
#ifdef _WIN32
inline constexpr bool kClientNeedsWine = false;
#else
inline constexpr bool kClientNeedsWine = true;
#endif

// How the client is started with the replay: itself on Windows; elsewhere
// through wine (wineProgram), in the Wine prefix the game lies in, with the
// replay's path as Windows names it.
ProgramStart WatchReplayStart(const GameClient& client, const QString& replayPath, bool windows,
                              const QString& wineProgram);

}  // namespace vantrel
