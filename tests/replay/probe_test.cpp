// vantrel-probe's blocks and decode on files of every kind.
#include "support/probe_runner.h"
#include "support/replay_builder.h"
#include "support/file_bytes.h"

#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace vantrel {
namespace {

using testing::BattleBuilder;

using testing::ProbeRun;

// Each test gets a new fixture and so its own temporary directory, which holds the replay files
// and is also handed to RunProbe.
class ProbeTest : public ::testing::Test {
protected:
    QString write(const QString& name, const QByteArray& bytes) {
        const QString path = dir.filePath(name);
        // EXPECT, since gtest's ASSERT macros need a function returning void; the path is returned
        // even when the write fails.
        EXPECT_TRUE(vantrel::testing::writeBytes(path, bytes));
        return path;
    }
    ProbeRun probe(const QString& command, const QString& path) {
        return testing::RunProbe(dir.path(), {command, path}, 60000);
    }
    QTemporaryDir dir;
};

// A replay that can't be decoded still exits with 0; the failure shows only in the printed lines.
// An empty file opens and gives four empty slots, whereas a missing file or a directory gives the
// message and no slots.
TEST_F(ProbeTest, FilesThatHoldNoReplay) {
    const QString closed = QStringLiteral("message\tФайл реплея не удалось открыть для чтения.");
    struct Case {
        const char* name;
        QString path;
        QStringList blocks;
        QStringList decode;
    };
    const Case cases[] = {
        {"empty file",
         write("empty.wotreplay", ""),
         {"slot\t0\t", "slot\t1\t", "slot\t2\t", "slot\t3\t"},
         {"failed\tdecode"}},
        {"missing file", dir.filePath("missing.wotreplay"), {closed}, {closed, "failed\tdecode"}},
        {"directory", dir.path(), {closed}, {closed, "failed\tdecode"}},
    };
    for (const Case& c : cases) {
        const ProbeRun blocks = probe("blocks", c.path);
        EXPECT_EQ(blocks.exitCode, 0) << c.name;
        EXPECT_EQ(blocks.lines, c.blocks) << c.name;
        const ProbeRun decode = probe("decode", c.path);
        EXPECT_EQ(decode.exitCode, 0) << c.name;
        EXPECT_EQ(decode.lines, c.decode) << c.name;
    }
}

TEST_F(ProbeTest, RandomBytesNeverCrash) {
    // The fixed seed yields the same bytes on every run, so a failing round can be repeated.
    QRandomGenerator random(20260604);
    for (int round = 0; round < 5; ++round) {
        QByteArray bytes(4096 * (round + 1), Qt::Uninitialized);
        for (char& b : bytes) b = char(random.bounded(256));
        // Rounds 1 and 3 only. Four bytes replace four, so the file keeps its size of 4096 *
        // (round + 1).
        if (round % 2) bytes.replace(0, 4, QByteArray("\x12\x32\x34\x11", 4));  // a signature with garbage lengths
        const QString path = write(QStringLiteral("random%1.wotreplay").arg(round), bytes);
        const ProbeRun blocks = probe("blocks", path);
        EXPECT_EQ(blocks.exitCode, 0);
        // ASSERT stops here on a wrong count, because the loop below indexes all four lines.
        ASSERT_EQ(blocks.lines.size(), 4);
        for (int slot = 0; slot < 4; ++slot)
            EXPECT_TRUE(blocks.lines[slot].startsWith(QStringLiteral("slot\t%1\t").arg(slot)));
        const ProbeRun decode = probe("decode", path);
        EXPECT_EQ(decode.exitCode, 0);
        ASSERT_FALSE(decode.lines.isEmpty());
        EXPECT_EQ(decode.lines.back(), "failed\tdecode");
    }
}

TEST_F(ProbeTest, BlocksEscapesFieldsAndBytes) {
    const QByteArray start = "{\"clientVersionFromExe\": \"a\\\\b\tc\x01\xff\xd0\xaf\"}";
    const QString path = write("escapes.wotreplay", "x\r\n" + start);
    const ProbeRun run = probe("blocks", path);
    ASSERT_EQ(run.lines.size(), 4);
    // The file's two backslashes are each doubled to four, TAB becomes \t, and 0x01 and the stray
    // 0xFF become \xHH. The bytes D0 AF are valid UTF-8 and stay as the letter Я.
    EXPECT_EQ(run.lines[0], QStringLiteral("slot\t0\t{\"clientVersionFromExe\": \"a\\\\\\\\b\\tc\\x01\\xffЯ\"}"));
    // Read back by the dump's rules, the field is the text again; \xHH stays as written.
    EXPECT_EQ(run.records[0].at(2), QStringLiteral("{\"clientVersionFromExe\": \"a\\\\b\tc\\x01\\xffЯ\"}"));
}

TEST_F(ProbeTest, DecodePrintsTheBattle) {
    BattleBuilder battle(2);
    battle.playerName(1, "Infinity691");
    // A bare Infinity must print as 0, while the same word inside the name Infinity691 must
    // survive.
    battle.authorFigures().set("racingFinishTime", testing::TestJson::raw("Infinity"));
    battle.addBot("Bot\tOne", "ussr:R04_T-34", 2);
    const QString path = dir.filePath("battle.wotreplay");
    ASSERT_TRUE(battle.file().writeTo(path));
    const ProbeRun run = probe("decode", path);
    EXPECT_EQ(run.exitCode, 0);
    // Five leading lines, ending with the table line that announces 22 columns and 5 rows, then
    // the rows at indexes 5 to 9. The bot, added last, is at 9.
    ASSERT_EQ(run.lines.size(), 5 + 5);
    EXPECT_EQ(run.lines[0], "code\t11900");
    EXPECT_TRUE(run.lines[1].startsWith("header\t{\"playerVehicle\":\"germany-G89_Leopard1\""));
    EXPECT_TRUE(run.lines[2].contains("\"racingFinishTime\":0"));
    EXPECT_EQ(run.lines[3], "team\t1\ttrue");
    EXPECT_EQ(run.lines[4], "table\tVehicleRows\t22\t5");
    EXPECT_EQ(run.lines[6].split(u'\t').at(3), "Infinity691");
    // Bare texts keep JSON escapes (a TAB stays backslash-t), and the probe escapes that backslash.
    EXPECT_EQ(run.lines[9].split(u'\t').mid(0, 4), (QStringList{"20000004", "T-34", "true", "Bot\\\\tOne"}));
    EXPECT_EQ(run.records[9].at(3), "Bot\\tOne");
    // A raw TAB in a field would add a column, so the bot's name also tests this count.
    for (int i = 5; i < 10; ++i) EXPECT_EQ(run.lines[i].split(u'\t').size(), 22) << i;
}

TEST_F(ProbeTest, DecodeOfAReplayWithoutResultsShowsMessagesThenFails) {
    const QString path = dir.filePath("partial.wotreplay");
    ASSERT_TRUE(BattleBuilder(2).fileWithoutResults().writeTo(path));
    // The order matters: the message and the code come out before the decode fails.
    EXPECT_EQ(probe("decode", path).lines,
              (QStringList{"message\tВ реплее нет результатов боя: запись закончилась до конца боя", "code\t11900",
                           "failed\tdecode"}));
}

// Exit code 2 is for malformed calls: no arguments, an unknown command or option, a missing or
// surplus path, an option without its value, or a two-character decimal separator.
TEST(ProbeCall, CallsThatAreOffExitWithTwo) {
    const QStringList calls[] = {{},
                                 {"bogus", "x"},
                                 {"blocks"},
                                 {"--nonsense", "blocks", "x"},
                                 {"--program-dir"},
                                 {"blocks", "a", "b"},
                                 {"--decimal", ",,", "decode", "x"}};
    for (const QStringList& call : calls)
        EXPECT_EQ(testing::RunProbe({}, call, 60000).exitCode, 2) << call.join(' ').toStdString();
}

}  // namespace
}  // namespace vantrel
