// vantrel-probe series over the shared real replays, run on copies so the
// replays that the series moves aside are moved inside a temporary folder.
#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

namespace {

TEST(ProbeSeries, RealReplaysGiveAFullDump) {
    const QString shared = QStringLiteral(VANTREL_SHARED_DIR "/replays");
    if (!QDir(shared).exists())
        GTEST_SKIP() << "skipped: no shared replay folder at " << shared.toStdString();
    QTemporaryDir copies, programDir;
    QStringList paths;
    QDirIterator it(shared, {"*.wotreplay"}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString source = it.next();
        const QString target = QDir(copies.path()).filePath(QDir(shared).relativeFilePath(source));
        ASSERT_TRUE(QDir().mkpath(QFileInfo(target).path()));
        ASSERT_TRUE(QFile::copy(source, target));
        paths.append(target);
    }
    ASSERT_FALSE(paths.isEmpty());

    QProcess probe;
    probe.start(QStringLiteral(VANTREL_PROBE),
                QStringList{"--program-dir", programDir.path(), "--additional", "series"} + paths);
    ASSERT_TRUE(probe.waitForFinished(300000));
    ASSERT_EQ(probe.exitStatus(), QProcess::NormalExit);
    ASSERT_EQ(probe.exitCode(), 0) << probe.readAllStandardError().toStdString();

    const QStringList lines =
        QString::fromUtf8(probe.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    QStringList tables, labels;
    int i = 0;
    while (i < lines.size()) {
        const QStringList fields = lines[i].split(u'\t');
        ++i;
        if (fields[0] == "table") {
            tables.append(fields[1]);
            const int columns = fields[2].toInt(), rows = fields[3].toInt();
            ASSERT_LE(i + rows, lines.size());
            for (int r = 0; r < rows; ++r, ++i)
                ASSERT_EQ(lines[i].count(u'\t') + 1, columns) << fields[1].toStdString() << " row " << r;
        } else if (fields[0] == "label") {
            labels.append(fields[1]);
        } else if (fields[0] == "status") {
            EXPECT_TRUE(fields[1].startsWith("Время выполнения: ")) << fields[1].toStdString();
            EXPECT_EQ(i, lines.size()) << "status is the last record";
        }
    }
    EXPECT_EQ(tables, (QStringList{"SeriesGridExp", "SeriesGridFrags", "SeriesGridDamage",
                                   "SeriesGridSupport", "SeriesGridShots", "SeriesGridSummary"}));
    EXPECT_EQ(labels.size(), 33);
    EXPECT_EQ(labels.front(), "Label_m_battles");
    EXPECT_EQ(labels.back(), "Label_m_duration");
    // The replays the series cannot use (files of another kind, battles left
    // before the end, versions before 0.8.11) were moved aside in the copies.
    QStringList moved;
    QDirIterator movedIt(copies.path(), {"*.wotreplay"}, QDir::Files, QDirIterator::Subdirectories);
    while (movedIt.hasNext()) {
        const QString path = movedIt.next();
        if (path.contains("/_Ошибка/") || path.contains("/_Старая версия/")) moved.append(path);
    }
    EXPECT_FALSE(moved.isEmpty());
}

// A clan member's copy of the same battle: its column reads "Повтор" and the
// copy stays where it is.
TEST(ProbeSeries, TheSameRealBattleTwiceCountsOnce) {
    const QString replay = QStringLiteral(VANTREL_SHARED_DIR
                                          "/replays/madlsz__wotreplays-rparser/20240519_2300_uk-GB91_Super_Conqueror_10_hills.wotreplay");
    if (!QFileInfo::exists(replay)) GTEST_SKIP() << "skipped: no real replay at " << replay.toStdString();
    QTemporaryDir copies, programDir;
    const QStringList paths = {QDir(copies.path()).filePath("a.wotreplay"), QDir(copies.path()).filePath("b.wotreplay")};
    for (const QString& path : paths) ASSERT_TRUE(QFile::copy(replay, path));
    QProcess probe;
    probe.start(QStringLiteral(VANTREL_PROBE), QStringList{"--program-dir", programDir.path(), "series"} + paths);
    ASSERT_TRUE(probe.waitForFinished(60000));
    ASSERT_EQ(probe.exitCode(), 0);
    const QStringList lines = QString::fromUtf8(probe.readAllStandardOutput()).split(u'\n');
    ASSERT_GT(lines.size(), 4);
    ASSERT_TRUE(lines[0].startsWith("table\tSeriesGridExp\t6\t"));
    const QStringList outcomes = lines[3].split(u'\t');
    ASSERT_EQ(outcomes.size(), 6);
    EXPECT_EQ(outcomes[2], "Поражение");
    EXPECT_EQ(outcomes[3], "Повтор");
    EXPECT_EQ(outcomes[4], "Боёв: 1, побед: 0");
    for (const QString& path : paths) EXPECT_TRUE(QFile::exists(path));
}

}  // namespace
