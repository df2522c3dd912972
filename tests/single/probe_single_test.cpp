#include "model/control_names.h"
#include "refdata/ini_store.h"
#include "refdata/tank_names.h"
#include "single/left_early_battle.h"
#include "support/probe_runner.h"
#include "support/real_replays.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>

namespace {

namespace ctl = vantrel::ctl;
using vantrel::testing::NoRealReplaysMessage;
using vantrel::testing::ProbeRun;
using vantrel::testing::RealReplayFiles;
using vantrel::testing::RealReplaysFolder;

ProbeRun runProbe(const QString& programDir, const QString& command, const QString& replay) {
    return vantrel::testing::RunProbe(programDir, {command, replay}, 60000);
}

struct SingleDump {
    int exitCode = -1;
    QStringList messages;
    int alliesNamed = 0, enemiesNamed = 0;
    int dead = 0;       // named rows whose alive cell is "-"
    QStringList tanks;  // the tank cells of the named rows
    QHash<QString, QString> labels;
    std::optional<QString> status;
    QString error;  // a dump that breaks the format
};

SingleDump parse(const ProbeRun& run) {
    SingleDump dump;
    dump.exitCode = run.exitCode;
    const QStringList& lines = run.lines;
    QStringList tables;
    for (std::size_t i = 0; i < run.records.size(); ++i) {
        const QStringList& f = run.records[i];
        if (f[0] == "message" || f[0] == "beep") {
            dump.messages << lines[qsizetype(i)];
        } else if (f[0] == "table" && f.size() == 4) {
            tables << f[1];
            const int columns = f[2].toInt(), rows = f[3].toInt();
            for (int r = 0; r < rows; ++r) {
                if (++i >= run.records.size()) return dump.error = "table cut short", dump;
                const QStringList& cells = run.records[i];
                if (cells.size() != columns) return dump.error = "row of " + QString::number(cells.size()), dump;
                if (r > 0 && !cells[1].isEmpty()) {
                    ++(f[1] == ctl::AlliesGrid.text() ? dump.alliesNamed : dump.enemiesNamed);
                    dump.dead += cells[4] == "-";
                    dump.tanks << cells[3];
                }
            }
        } else if (f[0] == "label" && f.size() == 3) {
            dump.labels.insert(f[1], f[2]);
        } else if (f[0] == "status" && f.size() == 2) {
            dump.status = f[1];
        } else {
            return dump.error = "unexpected line " + lines[qsizetype(i)], dump;
        }
    }
    if (tables != QStringList{ctl::AlliesGrid, ctl::EnemiesGrid}) dump.error = "tables " + tables.join(',');
    return dump;
}

// What the decoder makes of a replay: nothing when it fails or the single
// battle refuses its version, else the teams its vehicle rows name.
std::optional<QSet<QString>> decodedTeams(const QString& replay, const QString& programDir) {
    const ProbeRun run = runProbe(programDir, "decode", replay);
    const QStringList& lines = run.lines;
    if (run.exitCode != 0 || lines.contains(QStringLiteral("failed\tdecode"))) return std::nullopt;
    QSet<QString> teams;
    bool supported = false;
    for (const QString& line : lines) {
        const QStringList f = line.split('\t');
        if (f[0] == "code") supported = f[1].toInt() >= 900 || f[1].toInt() == 811;
        if (f.size() == 22 && !f[6].isEmpty()) teams.insert(f[6]);
    }
    if (!supported) return std::nullopt;
    return teams;
}

// A replay without battle results whose record tells the battle up to the author's leaving.
bool leftEarlyWithRecord(const QString& replay, const QString& programDir) {
    const auto blocks = vantrel::ReadReplayFile(replay);
    if (!blocks || vantrel::HoldsBattleResults(*blocks)) return false;
    const vantrel::IniStore store(QDir(programDir).filePath("tanks.ini"));
    const vantrel::TankNames names(store);
    return vantrel::ReadRecordedBattle(replay, *blocks, names).timeline.state == vantrel::TimelineState::LeftEarly;
}

TEST(ProbeSingle, EveryRealReplayGivesAFullDumpAndTheDecodableOnesShowBothTeams) {
    SKIP_WITHOUT_REAL_REPLAYS();
    QTemporaryDir programDir;  // no tanks.ini: Russian texts, tank tags as they are
    int analysed = 0, total = 0, leftEarly = 0;
    for (const QString& replay : RealReplayFiles()) {
        ++total;
        const SingleDump dump = parse(runProbe(programDir.path(), "single", replay));
        const std::string name = QFileInfo(replay).fileName().toStdString();
        ASSERT_EQ(dump.exitCode, 0) << name;
        EXPECT_TRUE(dump.error.isEmpty()) << name << ": " << dump.error.toStdString();
        EXPECT_EQ(dump.labels.size(), 34) << name;
        EXPECT_TRUE(dump.status.has_value()) << name;
        const auto teams = decodedTeams(replay, programDir.path());
        if (!teams && leftEarlyWithRecord(replay, programDir.path())) {
            // No results, but the record: the teams and the record's figures, marked, no error.
            ++leftEarly;
            EXPECT_TRUE(dump.messages.isEmpty()) << name << ": " << dump.messages.join('|').toStdString();
            EXPECT_GT(dump.alliesNamed, 0) << name;
            EXPECT_EQ(dump.labels.value(ctl::Label_isWinner), "по записи, бой не досмотрен") << name;
            continue;
        }
        if (!teams) {
            // Refused or undecodable: said in a message, nothing shown.
            EXPECT_FALSE(dump.messages.isEmpty()) << name;
            EXPECT_EQ(dump.alliesNamed + dump.enemiesNamed, 0) << name;
            continue;
        }
        ++analysed;
        EXPECT_TRUE(dump.messages.isEmpty()) << name << ": " << dump.messages.join('|').toStdString();
        EXPECT_GT(dump.alliesNamed, 0) << name;
        // Clan-war replays may list the author's team alone.
        if (teams->size() > 1)
            EXPECT_GT(dump.enemiesNamed, 0) << name;
        else
            EXPECT_EQ(dump.enemiesNamed, 0) << name;
        EXPECT_FALSE(dump.status.value_or(QString()).isEmpty()) << name;
        EXPECT_NE(dump.labels.value(ctl::Label_battleType), "") << name;
    }
    EXPECT_GT(total, 0);
    EXPECT_GT(analysed, 0);
    EXPECT_GT(leftEarly, 0);
}

TEST(ProbeSingle, ARandomBattleOnHimmelsdorfReadsRandom) {
    const QString replay =
        RealReplaysFolder() + "/dacite__wot-replay-test-dataset/1-1_5_0_0-04_himmelsdorf-EU-full.wotreplay";
    if (!QFileInfo::exists(replay)) GTEST_SKIP() << "skipped: no real replay at " << replay.toStdString();
    QTemporaryDir programDir;
    const SingleDump dump = parse(runProbe(programDir.path(), "single", replay));
    ASSERT_EQ(dump.exitCode, 0);
    // Its arenaTypeID is 3, the map's number; its bonusType 1.
    EXPECT_EQ(dump.labels.value(ctl::Label_battleType), "случайный");
    EXPECT_EQ(dump.labels.value(ctl::Label_map), "Химмельсдорф, обычный");
    EXPECT_EQ(dump.alliesNamed, 15);
    EXPECT_EQ(dump.enemiesNamed, 15);
}

// The probe results of the clan battles, the battle types of current clients,
// the alive flags of old results and the author's potential damage and killer.
TEST(ProbeSingle, RealBattlesReadRight) {
    const struct {
        const char* replay;
        int allies, enemies, dead;
        const char* battleType;
        const char* damageReceived;
        const char* killer;
    } cases[] = {
        // Clan battles: the start record lists the author's team alone.
        {"madlsz__wotreplays-rparser/20240519_2300_uk-GB91_Super_Conqueror_10_hills.wotreplay", 15, 15, 23, "ГК",
         "2610 / 5650", "Beyrouth_"},
        // The author survived: nobody killed him.
        {"madlsz__wotreplays-rparser/20240519_2045_poland-Pl21_CS_63_05_prohorovka.wotreplay", 15, 15, 19, "ГК",
         "895 / 880", ""},
        {"herpderpunicorn__wot-replay-parser/v0.9.4_cw_replay.wotreplay", 15, 15, 24, "ГК", "753 / 750", ""},
        // Before 0.9.8: the alive flags come from the health left.
        {"herpderpunicorn__wot-replay-parser/v0.9.4_replay.wotreplay", 15, 15, 23, "случайный", "450 / 780",
         "Legeria"},
    };
    int found = 0;
    for (const auto& c : cases) {
        const QString replay = RealReplaysFolder() + "/" + c.replay;
        if (!QFileInfo::exists(replay)) continue;
        ++found;
        SCOPED_TRACE(c.replay);
        QTemporaryDir programDir;
        const SingleDump dump = parse(runProbe(programDir.path(), "single", replay));
        ASSERT_EQ(dump.exitCode, 0);
        EXPECT_TRUE(dump.messages.isEmpty()) << dump.messages.join('|').toStdString();
        EXPECT_EQ(dump.alliesNamed, c.allies);
        EXPECT_EQ(dump.enemiesNamed, c.enemies);
        EXPECT_EQ(dump.dead, c.dead);
        EXPECT_EQ(dump.labels.value(ctl::Label_battleType), c.battleType);
        EXPECT_EQ(dump.labels.value(ctl::Label_damageReceived), c.damageReceived);
        EXPECT_EQ(dump.labels.value(ctl::Label_killerID), c.killer);
        const QStringList decoded = runProbe(programDir.path(), "decode", replay).lines;
        EXPECT_TRUE(decoded.contains(QString("table\tVehicleRows\t22\t%1").arg(c.allies + c.enemies)));
    }
    if (found == 0) GTEST_SKIP() << NoRealReplaysMessage();
}

// Out of the box (the shipped tanks.ini and name lists beside the program), no
// tank cell of a real replay shows a nation:tag, and most show a bundled name.
TEST(ProbeSingle, RealReplaysShowTankNamesOutOfTheBox) {
    SKIP_WITHOUT_REAL_REPLAYS();
    QTemporaryDir programDir;
    for (const char* file : {"tanks.ini", "tanknames_ru.ini", "tanknames_en.ini"})
        ASSERT_TRUE(QFile::copy(QStringLiteral(VANTREL_SOURCE_DIR "/data/") + file, programDir.filePath(file)));
    QTemporaryDir bare;  // no lists: every tank shows its tag
    int cells = 0, bundled = 0;
    for (const QString& replay : RealReplayFiles()) {
        const SingleDump named = parse(runProbe(programDir.path(), "single", replay));
        const SingleDump tags = parse(runProbe(bare.path(), "single", replay));
        ASSERT_EQ(named.tanks.size(), tags.tanks.size()) << replay.toStdString();
        for (qsizetype i = 0; i < named.tanks.size(); ++i) {
            ++cells;
            EXPECT_FALSE(named.tanks[i].contains(QRegularExpression("^[a-z]+:"))) << named.tanks[i].toStdString();
            // A bundled name differs from the bare tag; the few that equal it are not counted.
            bundled += named.tanks[i] != tags.tanks[i];
        }
    }
    ASSERT_GT(cells, 0);
    std::printf("%d tank cells, %d with a bundled name other than their tag\n", cells, bundled);
    EXPECT_GE(bundled * 100, cells * 70);
}

}  // namespace
