#pragma once

#include <QByteArray>
#include <QString>
#include <array>
#include <optional>

class QFile;
class QIODevice;

namespace vantrel {

class Notices;

// The four JSON texts of a replay file, bytes as they are in the file; each
// may be empty or a fragment.
using ReplayBlocks = std::array<QByteArray, 4>;
enum ReplaySlot { StartRecordSlot = 0, BattleResultsSlot = 1, AfterResultsSlot = 2, FragsSlot = 3 };

// Reads the blocks of the replay file at path; nothing when it is no regular
// file (missing, a folder, a FIFO, a device), cannot be opened or a read
// fails. The file is closed on return.
std::optional<ReplayBlocks> ReadReplayFile(const QString& path);

// The same, adding Notice::ReplayUnreadable to notices when it returns nothing.
std::optional<ReplayBlocks> ReadReplayBlocks(const QString& path, Notices& notices);

// Opens the regular file at path read-only for the block reader
// (OpenRegularFile). The reader needs the file's head only, so the system is
// told not to read ahead: a scan of thousands of replays then takes from disk
// little more than their headers.
bool OpenReplayFile(QFile& file, const QString& path);

// The same from an open, seekable device positioned at its start; nothing on
// a read error (no message).
std::optional<ReplayBlocks> ReadReplayBlocks(QIODevice& device);

// The same, every line read from the device instead of the blocks by their
// length prefixes first: the way the quick one is checked against.
std::optional<ReplayBlocks> ReadReplayBlocksByLines(QIODevice& device);

// The longest line the reader keeps: a longer line is cut here and ends the
// file, so a huge file without line breaks cannot exhaust memory.
inline constexpr qsizetype kMaxReplayLineBytes = qsizetype(64) * 1024 * 1024;

}  // namespace vantrel
