#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>

namespace {

QStringList runProbe(const QStringList& arguments, int* exitCode) {
    QProcess probe;
    probe.start(QStringLiteral(VANTREL_PROBE), arguments);
    if (!probe.waitForFinished(60000)) {
        probe.kill();
        *exitCode = -1;
        return {};
    }
    *exitCode = probe.exitStatus() == QProcess::NormalExit ? probe.exitCode() : -1;
    return QString::fromUtf8(probe.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
}

struct SingleDump {
    QStringList messages;
    int alliesNamed = 0, enemiesNamed = 0;
    QHash<QString, QString> labels;
    std::optional<QString> status;
    QString error;  // a dump that breaks the format
};

SingleDump parse(const QStringList& lines) {
    SingleDump dump;
    QStringList tables;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QStringList f = lines[i].split('\t');
        if (f[0] == "message" || f[0] == "beep") {
            dump.messages << lines[i];
        } else if (f[0] == "table" && f.size() == 4) {
            tables << f[1];
            const int columns = f[2].toInt(), rows = f[3].toInt();
            for (int r = 0; r < rows; ++r) {
                if (++i >= lines.size()) return dump.error = "table cut short", dump;
                const QStringList cells = lines[i].split('\t');
                if (cells.size() != columns)
                    return dump.error = "row of " + QString::number(cells.size()), dump;
                if (r > 0 && !cells[1].isEmpty())
                    ++(f[1] == "AlliesGrid" ? dump.alliesNamed : dump.enemiesNamed);
            }
        } else if (f[0] == "label" && f.size() == 3) {
            dump.labels.insert(f[1], f[2]);
        } else if (f[0] == "status" && f.size() == 2) {
            dump.status = f[1];
        } else {
            return dump.error = "unexpected line " + lines[i], dump;
        }
    }
    if (tables != QStringList{"AlliesGrid", "EnemiesGrid"}) dump.error = "tables " + tables.join(',');
    return dump;
}

// What the decoder makes of a replay: nothing when it fails or the single
// battle refuses its version, else the teams its vehicle rows name.
std::optional<QSet<QString>> decodedTeams(const QString& replay, const QString& programDir) {
    int exitCode = 0;
    const QStringList lines = runProbe({"--program-dir", programDir, "decode", replay}, &exitCode);
    if (exitCode != 0 || lines.contains(QStringLiteral("failed\tdecode"))) return std::nullopt;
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

TEST(ProbeSingle, EveryRealReplayGivesAFullDumpAndTheDecodableOnesShowBothTeams) {
    const QString replays = QStringLiteral(VANTREL_SHARED_DIR "/replays");
    if (!QDir(replays).exists()) GTEST_SKIP() << "skipped: no real replays at " << replays.toStdString();
    QTemporaryDir programDir;  // no tanks.ini: Russian texts, tank tags as they are
    int analysed = 0, total = 0;
    QDirIterator it(replays, {"*.wotreplay"}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString replay = it.next();
        ++total;
        int exitCode = 0;
        const SingleDump dump =
            parse(runProbe({"--program-dir", programDir.path(), "single", replay}, &exitCode));
        const std::string name = QFileInfo(replay).fileName().toStdString();
        ASSERT_EQ(exitCode, 0) << name;
        EXPECT_TRUE(dump.error.isEmpty()) << name << ": " << dump.error.toStdString();
        EXPECT_EQ(dump.labels.size(), 34) << name;
        EXPECT_TRUE(dump.status.has_value()) << name;
        const auto teams = decodedTeams(replay, programDir.path());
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
        EXPECT_NE(dump.labels.value("Label_battleType"), "") << name;
    }
    EXPECT_GT(total, 0);
    EXPECT_GT(analysed, 0);
}

TEST(ProbeSingle, ARandomBattleOnHimmelsdorfReadsRandom) {
    const QString replay =
        QStringLiteral(VANTREL_SHARED_DIR
                       "/replays/dacite__wot-replay-test-dataset/1-1_5_0_0-04_himmelsdorf-EU-full.wotreplay");
    if (!QFileInfo::exists(replay)) GTEST_SKIP() << "skipped: no real replay at " << replay.toStdString();
    QTemporaryDir programDir;
    int exitCode = 0;
    const SingleDump dump =
        parse(runProbe({"--program-dir", programDir.path(), "single", replay}, &exitCode));
    ASSERT_EQ(exitCode, 0);
    // Its arenaTypeID is 3, the map's number; its bonusType 1.
    EXPECT_EQ(dump.labels.value("Label_battleType"), "случайный");
    EXPECT_EQ(dump.labels.value("Label_map"), "Himmelsdorf, обычный");
    EXPECT_EQ(dump.alliesNamed, 15);
    EXPECT_EQ(dump.enemiesNamed, 15);
}

}  // namespace
