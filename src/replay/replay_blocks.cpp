#include "replay/replay_blocks.h"

#include "base/notices.h"
#include "base/native_files.h"
#include "json/json_text.h"
#include "json/json_value.h"
#include "replay/replay_line_reader.h"

#include <QFile>
#include <array>

namespace vantrel {

namespace {

constexpr QByteArrayView kSignature("\x12\x32\x34\x11");
constexpr QByteArrayView kStartMarker("clientVersionFromExe");
constexpr QByteArrayView kTrailingMarkers[3] = {"arenaUniqueID", "clanAbbrev", "frags"};

// Slots 1 to 3: each marker is looked for in the working text; when it is not
// there, nextLine() replaces the working text. Each block is cut out and the
// working text goes on behind it.
template <typename NextLine>
void cutTrailingSlots(QByteArrayView working, ReplayBlocks& blocks, NextLine nextLine) {
    for (int slot = 1; slot <= 3; ++slot) {
        if (!working.contains(kTrailingMarkers[slot - 1])) working = nextLine();
        const JsonBlockSpan span = FindJsonBlock(working);
        blocks[std::size_t(slot)] = working.sliced(span.start, span.length).toByteArray();
        if (span.length > 0) working = working.sliced(span.end());
    }
}

ReplayBlocks blocksByLines(ReplayLineReader& lines) {
    ReplayBlocks blocks;
    QByteArrayView working = lines.next();
    if (!working.contains(kStartMarker)) working = lines.next();
    const qsizetype pair = FindBraceQuote(working);
    if (pair > 0) working = working.sliced(pair);
    const JsonBlockSpan span = FindJsonBlock(working);
    blocks[StartRecordSlot] = working.sliced(span.start, span.length).toByteArray();
    working = working.sliced(span.end());
    cutTrailingSlots(working, blocks, [&lines] { return lines.next(); });
    return blocks;
}

// The file's own layout: signature, block count, length-prefixed blocks.
// The blocks are views into the held bytes or into `storage`.
struct HeaderBlocks {
    QByteArrayView startRecord;
    std::optional<QByteArrayView> results;
    std::array<QByteArray, 2> storage;
};

// Reads the file from its first byte: from the bytes the line reader still
// holds, and from the device where they end.
class HeaderReader {
public:
    HeaderReader(QIODevice& device, QByteArrayView held) : device_(device), held_(held) {}

    // The next size bytes, or nothing when the file ends first or a read fails.
    std::optional<QByteArrayView> read(qint64 size, QByteArray& storage) {
        if (pos_ + size <= held_.size()) {
            const QByteArrayView bytes = held_.sliced(qsizetype(pos_), qsizetype(size));
            pos_ += size;
            return bytes;
        }
        if (!device_.seek(pos_)) return std::nullopt;
        storage.resize(qsizetype(size));
        if (device_.read(storage.data(), size) != size) return std::nullopt;
        pos_ += size;
        return QByteArrayView(storage);
    }
    std::optional<quint32> readLength() {
        QByteArray storage;
        const auto bytes = read(4, storage);
        if (!bytes) return std::nullopt;
        const auto* b = reinterpret_cast<const unsigned char*>(bytes->data());
        return quint32(b[0]) | quint32(b[1]) << 8 | quint32(b[2]) << 16 | quint32(b[3]) << 24;
    }
    std::optional<QByteArrayView> readBlock(QByteArray& storage) {
        const auto length = readLength();
        if (!length || qint64(*length) > device_.size() - pos_ || qint64(*length) > kMaxReplayLineBytes)
            return std::nullopt;
        return read(qint64(*length), storage);
    }

private:
    QIODevice& device_;
    QByteArrayView held_;
    qint64 pos_ = 0;
};

// Nothing when the file does not start with a valid header and first block.
std::optional<HeaderBlocks> readHeaderBlocks(QIODevice& device, QByteArrayView held) {
    if (device.isSequential()) return std::nullopt;
    HeaderReader reader(device, held);
    QByteArray storage;
    const auto signature = reader.read(4, storage);
    if (!signature || *signature != kSignature) return std::nullopt;
    const auto count = reader.readLength();
    if (!count || *count < 1) return std::nullopt;
    HeaderBlocks header;
    const auto start = reader.readBlock(header.storage[0]);
    if (!start) return std::nullopt;
    header.startRecord = *start;
    if (*count >= 2) header.results = reader.readBlock(header.storage[1]);
    return header;
}

ReplayBlocks blocksByHeader(const HeaderBlocks& header) {
    ReplayBlocks blocks;
    blocks[StartRecordSlot] = ExtractJsonBlock(header.startRecord);
    if (header.results) cutTrailingSlots(*header.results, blocks, [] { return QByteArrayView(); });
    return blocks;
}

}  // namespace

std::optional<ReplayBlocks> ReadReplayBlocks(QIODevice& device) {
    ReplayLineReader lines(device, kMaxReplayLineBytes);
    ReplayBlocks blocks = blocksByLines(lines);
    if (lines.failed()) return std::nullopt;
    if (lines.startBytes() != kSignature) return blocks;

    // Length fields may hold LF, CR or 0x1A bytes that the line rules trip
    // over; then the header's own blocks are honoured. When both ways give
    // the same texts the choice between them cannot matter, so the texts are
    // only parsed when they differ. The header comes from the bytes already
    // read whenever they reach that far.
    const auto header = readHeaderBlocks(device, lines.heldBytes().value_or(QByteArrayView()));
    if (!header) return blocks;
    ReplayBlocks byHeader = blocksByHeader(*header);
    if (byHeader == blocks) return blocks;
    const bool startFound = json::isObjectText(blocks[StartRecordSlot]);
    const bool resultsFound = json::isObjectText(blocks[BattleResultsSlot]);
    if (startFound && resultsFound) return blocks;
    if (!startFound || json::isObjectText(byHeader[BattleResultsSlot])) return byHeader;
    return blocks;
}

bool OpenReplayFile(QFile& file, const QString& path) {
    if (!OpenRegularFile(file, path)) return false;
    AdviseRandomAccess(file);
    return true;
}

std::optional<ReplayBlocks> ReadReplayFile(const QString& path) {
    QFile file;
    if (!OpenReplayFile(file, path)) return std::nullopt;
    return ReadReplayBlocks(file);
}

std::optional<ReplayBlocks> ReadReplayBlocks(const QString& path, Notices& notices) {
    std::optional<ReplayBlocks> blocks = ReadReplayFile(path);
    if (!blocks) notices.add(Notice::ReplayUnreadable);
    return blocks;
}

}  // namespace vantrel
