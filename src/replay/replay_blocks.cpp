#include "replay/replay_blocks.h"

#include "model/desktop.h"
#include "replay/json_text.h"
#include "replay/json_value.h"
#include "replay/replay_line_reader.h"

#include <QFile>
#include <QFileInfo>

namespace vantrel {

namespace {

constexpr QByteArrayView kStartMarker("clientVersionFromExe");
constexpr QByteArrayView kTrailingMarkers[3] = {"arenaUniqueID", "clanAbbrev", "frags"};

// Slots 1 to 3: each marker is looked for in the working text; when it is not
// there, nextLine() replaces the working text. Each block is cut out and the
// working text goes on behind it.
template <typename NextLine>
void cutTrailingSlots(QByteArray& working, ReplayBlocks& blocks, NextLine nextLine) {
    for (int slot = 1; slot <= 3; ++slot) {
        if (!working.contains(kTrailingMarkers[slot - 1])) working = nextLine();
        const JsonBlockSpan span = FindJsonBlock(working);
        blocks[std::size_t(slot)] = working.sliced(span.start, span.length);
        if (span.length > 0) working.remove(0, span.end());
    }
}

ReplayBlocks blocksByLines(ReplayLineReader& lines) {
    ReplayBlocks blocks;
    QByteArray working = lines.next();
    if (!working.contains(kStartMarker)) working = lines.next();
    const qsizetype pair = FindBraceQuote(working);
    if (pair > 0) working.remove(0, pair);
    const JsonBlockSpan span = FindJsonBlock(working);
    blocks[StartRecordSlot] = working.sliced(span.start, span.length);
    working.remove(0, span.end());
    cutTrailingSlots(working, blocks, [&lines] { return lines.next(); });
    return blocks;
}

// The file's own layout: signature, block count, length-prefixed blocks.
// Nothing when the file does not start with a valid header and first block.
struct HeaderBlocks {
    QByteArray startRecord;
    std::optional<QByteArray> results;
};

bool readExactly(QIODevice& device, char* out, qint64 size) {
    return device.read(out, size) == size;
}

std::optional<quint32> readLength(QIODevice& device) {
    unsigned char bytes[4];
    if (!readExactly(device, reinterpret_cast<char*>(bytes), 4)) return std::nullopt;
    return quint32(bytes[0]) | quint32(bytes[1]) << 8 | quint32(bytes[2]) << 16 | quint32(bytes[3]) << 24;
}

std::optional<QByteArray> readBlock(QIODevice& device) {
    const auto length = readLength(device);
    if (!length || qint64(*length) > device.size() - device.pos() || qint64(*length) > kMaxReplayLineBytes)
        return std::nullopt;
    QByteArray block(qsizetype(*length), Qt::Uninitialized);
    if (!readExactly(device, block.data(), block.size())) return std::nullopt;
    return block;
}

std::optional<HeaderBlocks> readHeaderBlocks(QIODevice& device) {
    if (!device.seek(0)) return std::nullopt;
    char signature[4];
    if (!readExactly(device, signature, 4) || QByteArrayView(signature, 4) != QByteArrayView("\x12\x32\x34\x11"))
        return std::nullopt;
    const auto count = readLength(device);
    if (!count || *count < 1) return std::nullopt;
    HeaderBlocks header;
    auto start = readBlock(device);
    if (!start) return std::nullopt;
    header.startRecord = std::move(*start);
    if (*count >= 2) header.results = readBlock(device);
    return header;
}

ReplayBlocks blocksByHeader(const HeaderBlocks& header) {
    ReplayBlocks blocks;
    blocks[StartRecordSlot] = ExtractJsonBlock(header.startRecord);
    if (header.results) {
        QByteArray working = *header.results;
        cutTrailingSlots(working, blocks, [] { return QByteArray(); });
    }
    return blocks;
}

bool startsWithSignature(QIODevice& device) {
    return device.peek(4) == QByteArrayView("\x12\x32\x34\x11");
}

}  // namespace

std::optional<ReplayBlocks> ReadReplayBlocks(QIODevice& device) {
    const bool signed_ = startsWithSignature(device);
    ReplayLineReader lines(device, kMaxReplayLineBytes);
    ReplayBlocks blocks = blocksByLines(lines);
    if (lines.failed()) return std::nullopt;
    if (!signed_) return blocks;

    // Length fields may hold LF, CR or 0x1A bytes that the line rules trip
    // over; then the header's own blocks are honoured.
    const bool startFound = json::isObjectText(blocks[StartRecordSlot]);
    const bool resultsFound = json::isObjectText(blocks[BattleResultsSlot]);
    if (startFound && resultsFound) return blocks;
    const auto header = readHeaderBlocks(device);
    if (!header) return blocks;
    ReplayBlocks byHeader = blocksByHeader(*header);
    if (!startFound || json::isObjectText(byHeader[BattleResultsSlot])) return byHeader;
    return blocks;
}

std::optional<ReplayBlocks> ReadReplayBlocks(const QString& path, Desktop& desktop) {
    QFile file(path);
    std::optional<ReplayBlocks> blocks;
    if (!QFileInfo(path).isDir() && file.open(QIODevice::ReadOnly)) blocks = ReadReplayBlocks(file);
    file.close();
    if (!blocks) desktop.showMessage(replayClosedMessage(), Desktop::Buttons::Ok);
    return blocks;
}

}  // namespace vantrel
