/*
 * Links a replay to the game install it lies in: finds that install, compares versions and builds
 * the command that opens the replay there. FindGameClient climbs from the replay's folder and
 * fills a GameClient; ClientPlaysReplay compares two version texts, such as the client's and the
 * one ReplayGameVersion reads; WatchReplayStart turns the client and the path into a program
 * start. The functions share no state, and a version that cannot be read comes back as an empty
 * text, which ClientPlaysReplay treats as no match.
 */
#include "catalogue/game_client.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include "json/json_value.h"
#include "replay/client_version.h"
#include "replay/replay_blocks.h"

namespace vantrel {

namespace {

// The program's name in both realms' installs.
const char* const kClientPrograms[] = {"WorldOfTanks.exe", "Tanki.exe"};
constexpr int kFoldersAbove = 3;
// Bounds what is read into memory; a version element beyond this many bytes is not found.
constexpr qint64 kVersionFileCap = 64 * 1024;

std::optional<QString> clientProgramIn(const QDir& folder) {
    for (const char* name : kClientPrograms) {
        const QFileInfo program(folder.filePath(QString::fromLatin1(name)));
        if (program.isFile()) return program.absoluteFilePath();
    }
    return std::nullopt;
}

QString readVersion(const QDir& folder) {
    QFile file(folder.filePath(QStringLiteral("version.xml")));
    if (!file.open(QIODevice::ReadOnly)) return QString();
    return ClientVersionOf(file.read(kVersionFileCap));
}

// Four numbers: a version.xml of three ("v.0.9.1") means "0.9.1.0".
QStringList numbersOf(const QString& version) {
    // Parts are added but not cut: "1.24" gives 1, 24, 0, 0, while five parts stay five, so the
    // caller checks the size.
    QStringList numbers = version.split(QLatin1Char('.'));
    while (numbers.size() < 4) numbers.append(QStringLiteral("0"));
    return numbers;
}

// As Wine run in prefix names the file: C:\... inside the prefix's drive_c,
// Z:\... (Wine's drive of the whole file system) anywhere else.
QString windowsPathOf(const QString& path, const QString& prefix) {
    const QString driveC = prefix + QStringLiteral("/drive_c/");
    QString windows = !prefix.isEmpty() && path.startsWith(driveC)
                          ? QStringLiteral("C:\\") + path.mid(driveC.size())
                          : QStringLiteral("Z:") + path;
    windows.replace(QLatin1Char('/'), QLatin1Char('\\'));
    return windows;
}

// The Wine prefix a file lies in: the folder that holds its drive_c.
QString winePrefixOf(const QString& path) {
    // The result has no final "/", as windowsPathOf adds "/drive_c/" to it.
    const qsizetype at = path.indexOf(QStringLiteral("/drive_c/"));
    return at < 0 ? QString() : path.left(at);
}

}  // namespace

std::optional<GameClient> FindGameClient(const QString& replayPath) {
    QString folder = QFileInfo(replayPath).absolutePath();
    for (int up = 0; up <= kFoldersAbove; ++up) {
        const QDir dir(folder);
        if (const auto program = clientProgramIn(dir))
            return GameClient{QDir::cleanPath(folder) + QLatin1Char('/'), *program, readVersion(dir)};
        const QString parent = QFileInfo(folder).absolutePath();
        // The root is its own parent, so the climb ends there early.
        if (parent == folder) break;
        folder = parent;
    }
    return std::nullopt;
}

QString ClientVersionOf(QByteArrayView versionXml) {
    // Skips text such as " v." up to the first digit, but not past the next tag, then takes two to
    // four numbers joined by dots.
    static const QRegularExpression version(QStringLiteral("<version>[^<0-9]*(\\d+(?:\\.\\d+){1,3})"));
    const QRegularExpressionMatch match = version.match(QString::fromUtf8(versionXml));
    return match.hasMatch() ? match.captured(1) : QString();
}

QString ReplayGameVersion(const QString& replayPath) {
    const std::optional<ReplayBlocks> blocks = ReadReplayFile(replayPath);
    if (!blocks) return QString();
    const std::optional<json::Value> start = json::parseObject((*blocks)[StartRecordSlot]);
    if (!start) return QString();
    // "1, 24, 1, 0" as the game's program names itself.
    return ClientVersionText(*start).remove(QLatin1Char(' ')).replace(QLatin1Char(','), QLatin1Char('.'));
}

bool ClientPlaysReplay(const QString& clientVersion, const QString& replayVersion) {
    const QStringList client = numbersOf(clientVersion), replay = numbersOf(replayVersion);
    // Empty texts are refused here because numbersOf pads them to four parts too.
    if (clientVersion.isEmpty() || replayVersion.isEmpty() || client.size() != 4 || replay.size() != 4)
        return false;
    for (qsizetype i = 0; i < 4; ++i) {
        bool clientRead = false, replayRead = false;
        // toInt gives 0 for a part that is no number, which would equal a real 0; the two flags
        // rule that out.
        if (client[i].toInt(&clientRead) != replay[i].toInt(&replayRead) || !clientRead || !replayRead)
            return false;
    }
    return true;
}

ProgramStart WatchReplayStart(const GameClient& client, const QString& replayPath, bool windows,
                              const QString& wineProgram) {
    const QString replay = QFileInfo(replayPath).absoluteFilePath();
    if (windows) return {client.program, {QDir::toNativeSeparators(replay)}, client.folder, {}};
    const QString prefix = winePrefixOf(client.program);
    // Wine gets the program by its Unix path, while the replay is an argument the game itself
    // reads and so needs its Windows form.
    ProgramStart start{wineProgram, {client.program, windowsPathOf(replay, prefix)}, client.folder, {}};
    if (!prefix.isEmpty()) start.environment.append(QStringLiteral("WINEPREFIX=") + prefix);
    return start;
}

}  // namespace vantrel
