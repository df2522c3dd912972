#include "replay/replay_blocks.h"

#include "json/json_text.h"
#include "replay/replay_line_reader.h"
#include "base/notices.h"
#include "support/replay_builder.h"

#include <QBuffer>
#include <cstring>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace vantrel {
namespace {

using testing::BattleBuilder;
using testing::ReplayFileBuilder;

ReplayBlocks readBytes(const QByteArray& bytes) {
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    auto blocks = ReadReplayBlocks(buffer);
    EXPECT_TRUE(blocks);
    return blocks.value_or(ReplayBlocks{});
}

const QByteArray kStart = R"({"clientVersionFromExe": "1.0", "a": {"b": 1}})";
const QByteArray kResults = R"({"arenaUniqueID": 5, "x": {}})";
const QByteArray kAfter = R"({"1": {"clanAbbrev": "C"}})";
const QByteArray kFrags = R"({"1": {"frags": 2}})";

struct LineCase {
    const char* name;
    QByteArray bytes;
    ReplayBlocks expected;
};

TEST(ReadReplayBlocks, FollowsTheLineRules) {
    const QByteArray all = kStart + "\x01[" + kResults + ", " + kAfter + ", " + kFrags + "]";
    const LineCase cases[] = {
        {"one line holds all four", "bin{x" + all + "tail", {kStart, kResults, kAfter, kFrags}},
        {"LF before the start record", "bin\n" + all, {kStart, kResults, kAfter, kFrags}},
        {"two LFs before the start record: slot 0 a fragment, the later slots shift",
         "b\nb\n" + all,
         {"b", kStart, kResults, kAfter}},
        {"LF between start record and results",
         kStart + "rest{\"z\":1}\n" + kResults + kAfter + kFrags,
         {kStart, kResults, kAfter, kFrags}},
        {"lone CR vanishes",
         R"({"clientVersionFromExe": "1)"
         "\r"
         R"(.0"})",
         {R"({"clientVersionFromExe": "1.0"})", "", "", ""}},
        {"CR LF ends a line", "x\r\n" + kStart, {kStart, "", "", ""}},
        {"0x1A ends the file", kStart + "\x1a" + kResults, {kStart, "", "", ""}},
        {"empty file", "", {"", "", "", ""}},
        {"0x1A first", "\x1a" + all, {"", "", "", ""}},
        {"only the start record: nothing behind it", kStart + "ab", {kStart, "", "", ""}},
        {"only the start record: fragments of the binary data",
         kStart + "xy arenaUniqueID clanAbbrev frags",
         {kStart, "x", "y", " "}},
        {"NUL bytes are ordinary characters",
         kStart + QByteArray("\0", 1) + kResults + kAfter + kFrags,
         {kStart, kResults, kAfter, kFrags}},
    };
    for (const LineCase& c : cases) EXPECT_EQ(readBytes(c.bytes), c.expected) << c.name;
}

TEST(ReadReplayBlocks, ReadsAtMostFiveLines) {
    // Slot 3's marker first appears on line 6: never read.
    const QByteArray bytes = kStart + "\n" + kResults + "\n" + kAfter + "\nx\n" + kFrags;
    EXPECT_EQ(readBytes(bytes), (ReplayBlocks{kStart, kResults, kAfter, "x"}));
}

TEST(ReadReplayBlocks, BuiltReplayGivesTheBuildersTexts) {
    BattleBuilder battle;
    EXPECT_EQ(readBytes(battle.file().bytes()), battle.blockTexts());
    const ReplayBlocks partial = readBytes(battle.fileWithoutResults().bytes());
    EXPECT_EQ(partial[StartRecordSlot], battle.startJson());
}

// The header is honoured when a length field trips the line rules.
TEST(ReadReplayBlocks, HonoursTheHeaderWhenTheLineRulesLoseABlock) {
    BattleBuilder battle(2);
    const QByteArray start = battle.startJson();
    struct Case {
        const char* name;
        ReplayFileBuilder file;
    };
    // Results block length with a 0x1A byte: the line rules stop in front of it.
    const QByteArray results =
        ReplayFileBuilder::padded(battle.resultsBlock(), 0x1a + 0x100 * ((battle.resultsBlock().size() >> 8) + 1));
    // Start record length holding LF twice: the start record sits on the third line.
    const QByteArray paddedStart = ReplayFileBuilder::padded(start, 0x0a0a + 0x10000 * ((start.size() >> 16) + 1));
    // The same with blocks that reach past the first read, and past the bytes the reader holds.
    const QByteArray longResults = ReplayFileBuilder::padded(battle.resultsBlock(), 0x1a + 0x100 * 300);
    const QByteArray longStart = ReplayFileBuilder::padded(start, 0x0a0a + 0x10000 * 70);
    ASSERT_GT(longResults.size(), 64 * 1024);
    ASSERT_GT(longStart.size(), ReplayLineReader::kHeldBytes);
    Case cases[] = {
        {"0x1A in the results length", ReplayFileBuilder().block(start).block(results)},
        {"LF LF in the start length", ReplayFileBuilder().block(paddedStart).block(battle.resultsBlock())},
        {"0x1A in the length of long results", ReplayFileBuilder().block(start).block(longResults)},
        {"LF LF in the length of a long start record",
         ReplayFileBuilder().block(longStart).block(battle.resultsBlock())},
    };
    for (Case& c : cases) {
        const ReplayBlocks blocks = readBytes(c.file.bytes());
        EXPECT_EQ(blocks[StartRecordSlot], start) << c.name;
        EXPECT_EQ(blocks[BattleResultsSlot], battle.resultsJson()) << c.name;
        EXPECT_EQ(blocks[AfterResultsSlot], battle.afterJson()) << c.name;
        EXPECT_EQ(blocks[FragsSlot], battle.fragsJson()) << c.name;
    }
    // Without the signature the same bytes keep the line rules' result.
    QByteArray unsigned_ = cases[0].file.bytes();
    unsigned_[0] = 'X';
    const ReplayBlocks lineRules = readBytes(unsigned_);
    EXPECT_EQ(lineRules[StartRecordSlot], start);
    EXPECT_EQ(lineRules[BattleResultsSlot], "");
}

TEST(ReadReplayBlocks, HeaderIsNotUsedWhenTheLineRulesFindStartAndResults) {
    // A LF inside the object after the results: the line rules cut a fragment
    // there, the header's block would give it whole; the line rules' result stays.
    const QByteArray after = "{\"1\": {\"clanAbbrev\": \"C\"},\n \"2\": {}}";
    const QByteArray block2 = "[" + kResults + ", " + after + ", " + kFrags + "]";
    for (const QByteArray& text : {kStart, block2})
        for (char c : ReplayFileBuilder::lengthBytes(quint32(text.size())))
            ASSERT_TRUE(c != '\n' && c != '\r' && c != '\x1a');
    const ReplayBlocks blocks = readBytes(ReplayFileBuilder().block(kStart).block(block2).bytes());
    EXPECT_EQ(blocks, (ReplayBlocks{kStart, kResults, "{\"1\": {\"clanAbbrev\": \"C\"},", kFrags}));
}

std::optional<ReplayBlocks> readByLines(const QByteArray& bytes) {
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return ReadReplayBlocksByLines(buffer);
}

// Reading the blocks by their length prefixes first must give what reading
// every line gives, wherever line breaks, 0x1A, braces and quotes fall: in the
// length fields, inside the blocks, in the recording, or nowhere before the
// end of the file.
TEST(ReadReplayBlocks, LengthPrefixesGiveWhatTheLinesGive) {
    BattleBuilder battle(2);
    const QByteArray tail = QByteArray(40, 'r') + "{\"frags\": 1}" + QByteArray(40, 'r');
    const QByteArray files[] = {
        battle.file().bytes(),
        battle.file().bytes() + tail,
        battle.fileWithoutResults().bytes(),
        battle.fileWithoutResults().bytes() + tail,
        battle.fileWithoutResults().bytes() + "rr{\"arenaUniqueID\": 1}{\"clanAbbrev\": 2}{\"frags\": 3}rr",
        ReplayFileBuilder().block(kStart).block("[" + kResults + ", " + kAfter + ", " + kFrags + "]").bytes(),
        ReplayFileBuilder().block(kStart).bytes() + "{\"arenaUniqueID\": 1}\n" + kAfter + kFrags,
    };
    const char strays[] = {'\n', '\r', '\x1a', '{', '}', '"', 'x'};
    std::uint32_t seed = 20270102;
    auto random = [&seed](std::uint32_t below) {
        seed = seed * 1664525u + 1013904223u;
        return (seed >> 8) % below;
    };
    int cases = 0;
    for (const QByteArray& file : files) {
        for (int round = 0; round < 150; ++round) {
            QByteArray bytes = file;
            for (int n = int(random(3)); n >= 0; --n) {
                // Half the strays go into the first 24 bytes: the header and its length fields.
                const qsizetype at = random(2) ? random(24) : random(std::uint32_t(bytes.size()));
                bytes[at] = strays[random(sizeof strays)];
            }
            if (random(4) == 0) bytes.truncate(random(std::uint32_t(bytes.size())));
            SCOPED_TRACE(round);
            const auto byLines = readByLines(bytes);
            ASSERT_TRUE(byLines);
            EXPECT_EQ(readBytes(bytes), *byLines);
            ++cases;
        }
    }
    EXPECT_EQ(cases, 1050);
}

// Lines that end, break or are cut where one read of the device ends and the
// next begins (the reader reads 64 KiB at a time).
TEST(ReplayLineReader, LinesAcrossReads) {
    struct Case {
        const char* name;
        qsizetype before;  // bytes in front of the interesting ones
        QByteArray tail;
        QList<QByteArray> lines;  // after the first one, which is the bytes in front
    };
    const Case cases[] = {
        {"CR LF", 0, "\r\nx\ry\n", {"xy", ""}},
        {"lone CR", 0, "\rb\nc", {"c", ""}},
        {"lone CR then CR LF", 0, "\r\r\nd", {"d", ""}},
        {"0x1A", 0, "\x1azz\n", {"", ""}},
        {"LF", 0, "\n\n", {"", ""}},
    };
    for (const Case& c : cases) {
        for (qsizetype before = 64 * 1024 - 3; before <= 64 * 1024 + 2; ++before) {
            SCOPED_TRACE(std::string(c.name) + " after " + std::to_string(before));
            const QByteArray front(before, 'a');
            QBuffer buffer;
            buffer.setData(front + c.tail);
            buffer.open(QIODevice::ReadOnly);
            ReplayLineReader reader(buffer, kMaxReplayLineBytes);
            QByteArray first = reader.next().toByteArray();
            // A lone CR joins the bytes around it into the first line.
            const QByteArray joined = c.tail.startsWith("\rb") ? front + "b" : front;
            EXPECT_EQ(first, joined);
            for (const QByteArray& line : c.lines) EXPECT_EQ(reader.next().toByteArray(), line);
            EXPECT_EQ(reader.startBytes(), QByteArrayView("aaaa"));
        }
    }
    // A line cut at its limit behind the first read ends the file.
    QBuffer buffer;
    buffer.setData(QByteArray(100000, 'b') + "\nnext\n");
    buffer.open(QIODevice::ReadOnly);
    ReplayLineReader reader(buffer, 70000);
    EXPECT_EQ(reader.next().toByteArray(), QByteArray(70000, 'b'));
    EXPECT_TRUE(reader.next().isEmpty());
    // Lone CRs all through a line spanning two reads: each vanishes.
    QBuffer crs;
    crs.setData(QByteArray("a\r").repeated(50000) + "\nz");
    crs.open(QIODevice::ReadOnly);
    ReplayLineReader crReader(crs, kMaxReplayLineBytes);
    EXPECT_EQ(crReader.next().toByteArray(), QByteArray(50000, 'a'));
    EXPECT_EQ(crReader.next().toByteArray(), "z");
}

TEST(ReadReplayBlocks, LongLineIsCutAndEndsTheFile) {
    const QByteArray bytes = kStart + QByteArray(kMaxReplayLineBytes, 'x') + "\n" + kResults;
    const ReplayBlocks blocks = readBytes(bytes);
    EXPECT_EQ(blocks, (ReplayBlocks{kStart, "", "", ""}));
}

// A device that fails after its first bytes, as a disk or network share can.
class FailingDevice : public QIODevice {
public:
    explicit FailingDevice(QByteArray head) : head_(std::move(head)) { open(QIODevice::ReadOnly); }

protected:
    qint64 readData(char* data, qint64 maxSize) override {
        if (head_.isEmpty()) return -1;
        const qint64 n = std::min<qint64>(maxSize, head_.size());
        std::memcpy(data, head_.constData(), std::size_t(n));
        head_.remove(0, qsizetype(n));
        return n;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QByteArray head_;
};

TEST(ReadReplayBlocks, ReadErrorAfterOpeningGivesNoBlocks) {
    FailingDevice device(kStart.left(10));
    EXPECT_FALSE(ReadReplayBlocks(device));
}

TEST(ReadReplayBlocks, UnopenableFileShowsTheMessage) {
    QTemporaryDir dir;
    const QString paths[] = {dir.filePath("missing.wotreplay"), dir.path()};
    for (const QString& path : paths) {
        Notices notices;
        EXPECT_FALSE(ReadReplayBlocks(path, notices)) << path.toStdString();
        EXPECT_EQ(notices.items(), std::vector{Notice::ReplayUnreadable});
    }
    const QString file = dir.filePath("ok.wotreplay");
    ASSERT_TRUE(BattleBuilder(1).file().writeTo(file));
    Notices notices;
    EXPECT_TRUE(ReadReplayBlocks(file, notices));
    EXPECT_TRUE(notices.empty());
}

TEST(JsonTextRoutines, ExtractStripQuotesStripBrackets) {
    const std::pair<QByteArray, QByteArray> extract[] = {{"xyz", "x"},
                                                         {"}{", "}{"},
                                                         {"{a{b}c}d", "{a{b}c}"},
                                                         {R"(ab{"s": "}", "t": 1})", R"({"s": "})"},
                                                         {"", ""},
                                                         {"{\"open", "{\"open"},
                                                         {"q{x}{\"k\":1}", "{\"k\":1}"}};
    for (const auto& [text, block] : extract) EXPECT_EQ(ExtractJsonBlock(text), block) << text.constData();
    const std::pair<QByteArray, QByteArray> brackets[] = {
        {"[1,2]", "1,2"}, {"[1] x", "[1] x"}, {"x [1]", "x [1]"}, {"[", "["}, {"[]", ""}};
    for (const auto& [text, stripped] : brackets) EXPECT_EQ(StripBrackets(text), stripped) << text.constData();
    EXPECT_EQ(StripQuotes(QByteArrayView(R"("say \"hi\"")")), QByteArray(R"(say \hi\)"));
}

// Braces are found wherever they fall in the text, also past long runs
// without any: each block ends at every offset from its start.
TEST(JsonTextRoutines, BlockEndsWhereverTheBraceFalls) {
    for (int n = 0; n < 40; ++n) {
        const QByteArray pad(n, 'p');
        SCOPED_TRACE(n);
        EXPECT_EQ(ExtractJsonBlock("ab{\"" + pad + "}" + pad + "}"), "{\"" + pad + "}");
        EXPECT_EQ(ExtractJsonBlock("{\"" + pad + "{" + pad + "}" + pad + "}x"),
                  "{\"" + pad + "{" + pad + "}" + pad + "}");
        EXPECT_EQ(ExtractJsonBlock("}" + pad + "{" + pad), "}" + pad + "{");
        EXPECT_EQ(ExtractJsonBlock("{\"" + pad + "{" + pad + "}"), "{\"" + pad + "{" + pad + "}");
    }
}

}  // namespace
}  // namespace vantrel
