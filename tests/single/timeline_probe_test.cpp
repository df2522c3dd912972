// vantrel-probe timeline on built replays: the events in time order with the
// other party's player and tank, then total, results and state, for a whole
// battle, a battle left early and a replay whose record is cut off.
#include "support/probe_runner.h"
#include "support/record_builder.h"
#include "support/replay_builder.h"
#include "support/file_bytes.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace vantrel {
namespace {

using testing::BattleBuilder;
using testing::ProbeRun;
using testing::RecordBuilder;

// The records after the single command's: from the first event (or total) on.
QStringList timelineLines(const ProbeRun& run) {
    QStringList lines;
    bool started = false;
    for (const QString& line : run.lines) {
        started =
            started || line.startsWith(QStringLiteral("event\t")) || line.startsWith(QStringLiteral("total\t"));
        // The first matching line is kept too, since started is set before this test. Once set it
        // stays set, so the results and state lines follow even though neither prefix matches
        // them.
        if (started) lines.append(line);
    }
    return lines;
}

// The shared battle has two players a side: index 0 is the author, 2 and 3 are enemies. The
// constructor sets the results and the record to the same sums, 300 dealt and 250 received, so a
// test gets a mismatch by changing one figure. The tests choose how the file is put together, with
// or without results, whole or cut.
struct TimelineProbe : ::testing::Test {
    TimelineProbe() : battle(2) {
        // The shipped texts, for the English ones.
        QFile::copy(QStringLiteral(VANTREL_SOURCE_DIR "/data/tanks.ini"),
                    dir.filePath(QStringLiteral("tanks.ini")));
        // These two must equal what the health records below add up to, or the whole battle would
        // be reported as partial.
        battle.authorFigures().set("damageDealt", 300);
        battle.authorFigures().set("damageReceived", 250);
        // Needs a numeric vehicleId: the record names vehicles by number, the builder's list by
        // its own field.
        const auto id = [&](int index) { return battle.vehicles()[std::size_t(index)].vehicleId.toUInt(); };
        author = id(0);
        enemy = id(2);
        record.avatar(1);
        // The battle clock starts at 10 in the record's time, so the event at 25.04 is listed as
        // 15.0 and the one at 40 as 30.0.
        record.period(10, 1, 65, 3);
        // Health falls from 1000 to 700 with the author as the attacker: 300 dealt. The next
        // record swaps the two vehicles and leaves 750, which makes 250 received.
        record.health(25.04F, enemy, 3, 700, 1000, author);
        record.health(40, author, 3, 750, 1000, enemy);
        record.health(55.5F, id(3), 3, 0, 0, author);  // no damage: not an event
    }
    QString write(const QByteArray& bytes) {
        const QString path = dir.filePath(QStringLiteral("battle.wotreplay"));
        EXPECT_TRUE(vantrel::testing::writeBytes(path, bytes));
        return path;
    }
    // Always the timeline command; tests of the single command call RunProbe themselves. A probe
    // that takes longer than 60 seconds is killed and comes back without lines.
    ProbeRun run(const QByteArray& bytes, const QString& lang = QStringLiteral("en")) {
        return testing::RunProbe(
            dir.path(), {QStringLiteral("--lang"), lang, QStringLiteral("timeline"), write(bytes)}, 60000);
    }
    QString player(int index) const {
        const auto& v = battle.vehicles()[std::size_t(index)];
        return v.name;
    }

    QTemporaryDir dir;
    BattleBuilder battle;
    RecordBuilder record;
    quint32 author = 0, enemy = 0;
};

TEST_F(TimelineProbe, AWholeBattleListsItsEventsThenTheSums) {
    // The local run hides the method of the same name from its own declaration on, so the call
    // needs this->.
    const ProbeRun run = this->run(battle.file().binary(record.recordBytes()).bytes());
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    const QStringList lines = timelineLines(run);
    // Two events, then total, results and state. The third health record must add no line. The
    // check is fatal because the lines are indexed below.
    ASSERT_EQ(lines.size(), 5) << lines.join(u'\n').toStdString();
    // Only the start and the end of an event line are compared, which leaves the tank's column
    // between them open.
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("event\t15.0\tdealt\t") + player(2) + u'\t'))
        << lines[0].toStdString();
    EXPECT_TRUE(lines[0].endsWith(QStringLiteral("\t300")));
    // For damage received the player shown is the attacker, so the same enemy appears in both
    // events.
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral("event\t30.0\treceived\t") + player(2) + u'\t'));
    EXPECT_TRUE(lines[1].endsWith(QStringLiteral("\t250")));
    EXPECT_EQ(lines[2], QStringLiteral("total\tdealt\t300\treceived\t250"));
    EXPECT_EQ(lines[3], QStringLiteral("results\tdealt\t300\treceived\t250"));
    EXPECT_EQ(lines[4], QStringLiteral("state\twhole"));
    EXPECT_TRUE(run.messages.isEmpty()) << run.messages.join(u'|').toStdString();
}

TEST_F(TimelineProbe, ResultsThatDifferMakeItPartial) {
    // Only the dealt figure is moved away from the record's 300; received still agrees at 250. One
    // differing sum is enough for a partial state.
    battle.authorFigures().set("damageDealt", 900);
    const QStringList lines = timelineLines(run(battle.file().binary(record.recordBytes()).bytes()));
    // Guards the index size() - 2 below; the number of events is not the point here.
    ASSERT_GE(lines.size(), 3);
    EXPECT_EQ(lines[lines.size() - 2], QStringLiteral("results\tdealt\t900\treceived\t250"));
    EXPECT_EQ(lines.last(), QStringLiteral("state\tpartial"));
}

TEST_F(TimelineProbe, ABattleLeftEarlyHasTheRecordsFiguresOnly) {
    const QStringList lines = timelineLines(run(battle.fileWithoutResults().binary(record.recordBytes()).bytes()));
    ASSERT_EQ(lines.size(), 5);
    EXPECT_EQ(lines[2], QStringLiteral("total\tdealt\t300\treceived\t250"));
    // Without results both fields stay empty instead of reading 0, so an unknown sum can be told
    // from a battle without damage.
    EXPECT_EQ(lines[3], QStringLiteral("results\tdealt\t\treceived\t"));
    EXPECT_EQ(lines[4], QStringLiteral("state\tleft-early"));
}

TEST_F(TimelineProbe, ACutRecordSaysWhyInBothLanguages) {
    const QByteArray file = battle.file().binary(record.recordBytes()).bytes();
    const struct Case {
        const char* lang;
        const char* message;
    } cases[] = {
        {"en", "The replay's record of the battle is cut off: the file is incomplete."},
        {"ru", "Запись боя в реплее обрывается: файл неполон."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lang);
        // Twenty bytes off the end make the record unreadable as a whole: no event is listed, not
        // even those before the cut, and the sums are 0.
        const ProbeRun run = this->run(file.left(file.size() - 20), QString::fromUtf8(c.lang));
        const QStringList lines = timelineLines(run);
        // With no events the list begins at the total line, so total is at 0, results at 1 and
        // state at 2.
        ASSERT_EQ(lines.size(), 3);
        EXPECT_EQ(lines[0], QStringLiteral("total\tdealt\t0\treceived\t0"));
        EXPECT_EQ(lines[2], QStringLiteral("state\tnone"));
        EXPECT_TRUE(run.messages.contains(QString::fromUtf8(c.message))) << run.messages.join(u'|').toStdString();
    }
}

}  // namespace
}  // namespace vantrel

namespace vantrel {
namespace {

// A battle left early shows its teams from the start record and the record's
// figures in place of the result, without an error; one whose record cannot
// be read fails as any replay without results does.
TEST_F(TimelineProbe, ABattleLeftEarlyShowsItsTeamsAndTheRecordsFigures) {
    const ProbeRun run =
        testing::RunProbe(dir.path(),
                          {QStringLiteral("--lang"), QStringLiteral("en"), QStringLiteral("single"),
                           write(battle.fileWithoutResults().binary(record.recordBytes()).bytes())},
                          60000);
    ASSERT_EQ(run.exitCode, 0);
    EXPECT_TRUE(run.messages.isEmpty()) << run.messages.join(u'|').toStdString();
    QStringList named;
    // Row 0 is the header, so rows 1 and 2 hold the two players of each side, with the name in
    // column 1. A missing cell reads as empty and would fail the comparison below.
    for (const QString& table : {QStringLiteral("AlliesGrid"), QStringLiteral("EnemiesGrid")})
        for (int row = 1; row < 3; ++row) named.append(run.cell(table, row, 1));
    // Both lists are sorted, so the test does not depend on the order of the rows or on which side
    // a player is listed.
    named.sort();
    QStringList expected;
    for (int i = 0; i < 4; ++i) expected.append(player(i));
    expected.sort();
    EXPECT_EQ(named, expected);
    // A dead player's cell would hold "-"; this one has to be empty.
    EXPECT_TRUE(run.cell(QStringLiteral("AlliesGrid"), 1, 4).isEmpty());  // survival is not known
    // Whole output lines are compared, so the name of each label is checked along with its text.
    for (const QString& label :
         {QStringLiteral("label\tLabel_isWinner\tfrom the record, battle left early"),
          QStringLiteral("label\tLabel_damageDealt\t300"), QStringLiteral("label\tLabel_damageReceived\t250")})
        EXPECT_TRUE(run.lines.contains(label)) << label.toStdString();
}

TEST_F(TimelineProbe, ABattleLeftEarlyWithoutARecordStillFails) {
    const QByteArray file = battle.fileWithoutResults().binary(record.recordBytes()).bytes();
    const ProbeRun run = testing::RunProbe(dir.path(),
                                           {QStringLiteral("--lang"), QStringLiteral("en"),
                                            QStringLiteral("single"), write(file.left(file.size() - 30))},
                                           60000);
    // The failure is told by a message, not by the exit code, which stays 0.
    ASSERT_EQ(run.exitCode, 0);
    EXPECT_FALSE(run.messages.isEmpty());
    // cell() also gives an empty text for a table or row that is absent, so this holds whether the
    // grid is dumped empty or not at all.
    EXPECT_TRUE(run.cell(QStringLiteral("AlliesGrid"), 1, 1).isEmpty());
}

}  // namespace
}  // namespace vantrel
