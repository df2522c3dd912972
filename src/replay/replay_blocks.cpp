#include "replay/replay_blocks.h"

#include "base/notices.h"
#include "base/per_thread.h"
#include "base/native_files.h"
#include "json/json_text.h"
#include "json/json_value.h"
#include "replay/prefix_lines.h"
#include "replay/replay_line_reader.h"

#include <QFile>
#include <QtEndian>
#include <algorithm>
#include <array>
#include <tuple>

namespace vantrel {

namespace {

constexpr QByteArrayView kSignature("\x12\x32\x34\x11");
constexpr QByteArrayView kStartMarker("clientVersionFromExe");
constexpr QByteArrayView kTrailingMarkers[3] = {"arenaUniqueID", "clanAbbrev", "frags"};

// The line rules cut the blocks out of lines that may be only the start of
// the file's (HeldLine::open): a cut is taken only when what follows cannot
// change it, and nothing when it could; a marker looked for in vain on an
// open line asks for the line after it, which is not held. Lines read from
// the device are never open. Whether the block cut from a line's text is the one the whole line gives:
bool settled(QByteArrayView working, bool open, const JsonBlockSpan& span) {
    return !open || (span.balanced && FindBraceQuote(working) >= 0);
}

// The blocks the header declares, cut as views into bytes that stay put; only
// blocks that differ from the lines' ones are copied.
using BlockViews = std::array<QByteArrayView, std::tuple_size_v<ReplayBlocks>>;

void putBlock(QByteArray& block, QByteArrayView text) { block = text.toByteArray(); }
void putBlock(QByteArrayView& block, QByteArrayView text) { block = text; }

// Slots 1 to 3: each marker is looked for in the working text; when it is
// not there, the next line replaces the working text. Each block is cut out
// and the working text goes on behind it. nextLine() gives the next line, or
// nothing where the held bytes end; false when a cut is not settled.
template <typename Blocks, typename NextLine>
bool cutTrailingSlots(QByteArrayView working, bool open, Blocks& blocks, NextLine nextLine) {
    for (int slot = 1; slot <= 3; ++slot) {
        if (!working.contains(kTrailingMarkers[slot - 1])) {
            const std::optional<HeldLine> line = nextLine();
            if (!line) return false;
            working = line->text;
            open = line->open;
        }
        const JsonBlockSpan span = FindJsonBlock(working);
        if (!settled(working, open, span)) return false;
        putBlock(blocks[std::size_t(slot)], working.sliced(span.start, span.length));
        if (span.length > 0) working = working.sliced(span.end());
    }
    return true;
}

template <typename NextLine>
std::optional<ReplayBlocks> blocksByLines(NextLine nextLine) {
    ReplayBlocks blocks;
    std::optional<HeldLine> line = nextLine();
    if (!line) return std::nullopt;
    if (!line->text.contains(kStartMarker)) {
        line = nextLine();
        if (!line) return std::nullopt;
    }
    QByteArrayView working = line->text;
    bool open = line->open;
    const qsizetype pair = FindBraceQuote(working);
    if (pair > 0) working = working.sliced(pair);
    const JsonBlockSpan start = FindJsonBlock(working);
    if (!settled(working, open, start)) return std::nullopt;
    blocks[StartRecordSlot] = working.sliced(start.start, start.length).toByteArray();
    working = working.sliced(start.end());

    if (!cutTrailingSlots(working, open, blocks, nextLine)) return std::nullopt;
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
        return qFromLittleEndian<quint32>(bytes->data());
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

BlockViews blocksByHeader(const HeaderBlocks& header) {
    BlockViews blocks;
    const JsonBlockSpan start = FindJsonBlock(header.startRecord);
    blocks[StartRecordSlot] = header.startRecord.sliced(start.start, start.length);
    if (header.results)
        cutTrailingSlots(*header.results, false, blocks, [] { return std::optional<HeldLine>(HeldLine{}); });
    return blocks;
}

bool sameBlocks(const ReplayBlocks& blocks, const BlockViews& views) {
    return std::equal(blocks.begin(), blocks.end(), views.begin(),
                      [](const QByteArray& block, QByteArrayView view) { return QByteArrayView(block) == view; });
}

ReplayBlocks copiedBlocks(const BlockViews& views) {
    ReplayBlocks blocks;
    for (std::size_t slot = 0; slot < views.size(); ++slot) blocks[slot] = views[slot].toByteArray();
    return blocks;
}

// Length fields may hold LF, CR or 0x1A bytes that the line rules trip over;
// then the header's own blocks are honoured. When both ways give the same
// texts the choice between them cannot matter, so the texts are only parsed
// when they differ. The header comes from the bytes already held whenever
// they reach that far.
ReplayBlocks chooseBlocks(QIODevice& device, ReplayBlocks byLines, QByteArrayView startBytes,
                          QByteArrayView held) {
    if (startBytes != kSignature) return byLines;
    const auto header = readHeaderBlocks(device, held);
    if (!header) return byLines;
    const BlockViews headerViews = blocksByHeader(*header);
    if (sameBlocks(byLines, headerViews)) return byLines;
    ReplayBlocks byHeader = copiedBlocks(headerViews);
    const bool startFound = json::isObjectText(byLines[StartRecordSlot]);
    const bool resultsFound = json::isObjectText(byLines[BattleResultsSlot]);
    if (startFound && resultsFound) return byLines;
    if (!startFound || json::isObjectText(byHeader[BattleResultsSlot])) return byHeader;
    return byLines;
}

// The bytes from the file's start to the end of the blocks its header
// declares (or to the file's end when it is shorter), read by the length
// prefixes; nothing when the file has no such header, the bytes are many or
// a read fails. The bytes stay in buffer.
std::optional<QByteArrayView> readDeclaredBytes(QIODevice& device, QByteArray& buffer) {
    constexpr qint64 kMostDeclaredBytes = ReplayLineReader::kHeldBytes;
    if (device.isSequential() || device.pos() != 0) return std::nullopt;
    const qint64 size = device.size();
    buffer.resize(0);
    auto readUpTo = [&](qint64 end) {
        end = std::min(end, size);
        if (end > kMostDeclaredBytes) return false;
        const qsizetype from = buffer.size();
        if (end <= from) return true;
        buffer.resize(qsizetype(end));
        return device.read(buffer.data() + from, end - from) == end - from;
    };
    auto lengthAt = [&](qsizetype at) { return qint64(qFromLittleEndian<quint32>(buffer.constData() + at)); };
    if (!readUpTo(12) || buffer.size() < 12 || QByteArrayView(buffer).first(4) != kSignature) return std::nullopt;
    const qint64 count = lengthAt(4);
    if (count < 1) return std::nullopt;
    qint64 end = 12 + lengthAt(8);
    if (count >= 2) {
        if (!readUpTo(end + 4)) return std::nullopt;
        if (buffer.size() == end + 4) end += 4 + lengthAt(qsizetype(end));
    }
    if (!readUpTo(end)) return std::nullopt;
    return QByteArrayView(buffer);
}

// A scan reads thousands of files: each thread keeps the buffer of its last read.
QByteArray& spareDeclaredBytes() { return PerThread<QByteArray, struct SpareDeclaredBytesTag>(); }
constexpr qsizetype kKeptBufferBytes = qsizetype(1) * 1024 * 1024;

}  // namespace

std::optional<ReplayBlocks> ReadReplayBlocks(QIODevice& device) {
    // The blocks lie where the header says: most files are decided by those
    // bytes alone. Where the line rules look further, the file is read again
    // line by line.
    const qint64 start = device.pos();
    QByteArray& spare = spareDeclaredBytes();
    if (const auto declared = readDeclaredBytes(device, spare)) {
        PrefixLines lines(*declared, declared->size() == device.size());
        std::optional<ReplayBlocks> blocks = blocksByLines([&lines] { return lines.next(); });
        if (blocks) blocks = chooseBlocks(device, std::move(*blocks), declared->first(4), *declared);
        // A buffer grown by a large file is not kept.
        if (spare.capacity() > kKeptBufferBytes) spare = QByteArray();
        if (blocks) return blocks;
    }
    if (device.pos() != start && !device.seek(start)) return std::nullopt;
    return ReadReplayBlocksByLines(device);
}

std::optional<ReplayBlocks> ReadReplayBlocksByLines(QIODevice& device) {
    ReplayLineReader lines(device, kMaxReplayLineBytes);
    ReplayBlocks blocks = *blocksByLines([&lines] { return std::optional<HeldLine>(HeldLine{lines.next()}); });
    if (lines.failed()) return std::nullopt;
    return chooseBlocks(device, std::move(blocks), lines.startBytes(),
                        lines.heldBytes().value_or(QByteArrayView()));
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
