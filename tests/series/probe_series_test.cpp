// vantrel-probe series over the shared real replays, run on copies so the
// replays that the series moves aside are moved inside a temporary folder.
#include "model/control_names.h"
#include "support/probe_runner.h"
#include "support/real_replays.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace vantrel::testing {
namespace {

// Checks the shape of the dump, not the figures: each table has the size it announces, the tables
// and labels come in a fixed order, and the status closes the dump.
TEST(ProbeSeries, RealReplaysGiveAFullDump) {
    SKIP_WITHOUT_REAL_REPLAYS();
    QTemporaryDir copies, programDir;
    QStringList paths;
    for (const QString& source : RealReplayFiles()) {
        // The path below the replay folder is kept, so files of the same name from different
        // subfolders do not collide; QFile::copy refuses to overwrite and would fail the test.
        const QString target = QDir(copies.path()).filePath(QDir(RealReplaysFolder()).relativeFilePath(source));
        ASSERT_TRUE(QDir().mkpath(QFileInfo(target).path()));
        ASSERT_TRUE(QFile::copy(source, target));
        paths.append(target);
    }
    ASSERT_FALSE(paths.isEmpty());

    const ProbeRun run = RunProbe(programDir.path(), QStringList{"--additional", "series"} + paths, 300000);
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();

    const std::vector<QStringList>& records = run.records;
    QStringList tables, labels;
    std::size_t i = 0;
    // The records are walked with one index. A "table" record announces its name, columns and
    // rows, and its rows follow at once without a keyword of their own, so they must be consumed
    // here before the next keyword is read.
    while (i < records.size()) {
        const QStringList& fields = records[i];
        ++i;
        if (fields[0] == "table") {
            tables.append(fields[1]);
            const int columns = fields[2].toInt(), rows = fields[3].toInt();
            // Checked before the loop, as a dump cut short would otherwise be read past its end.
            ASSERT_LE(i + rows, records.size());
            for (int r = 0; r < rows; ++r, ++i)
                ASSERT_EQ(records[i].size(), columns) << fields[1].toStdString() << " row " << r;
        } else if (fields[0] == "label") {
            labels.append(fields[1]);
        } else if (fields[0] == "status") {
            EXPECT_TRUE(fields[1].startsWith("Время выполнения: ")) << fields[1].toStdString();
            // The index was already moved past this record, so it equals the size only when
            // nothing follows.
            EXPECT_EQ(i, records.size()) << "status is the last record";
        }
    }
    // Compared as a whole list, so a missing, repeated or reordered table fails.
    EXPECT_EQ(tables, (QStringList{ctl::SeriesGridExp, ctl::SeriesGridFrags, ctl::SeriesGridDamage,
                                   ctl::SeriesGridSupport, ctl::SeriesGridShots, ctl::SeriesGridSummary}));
    EXPECT_EQ(labels.size(), 33);
    EXPECT_EQ(labels.front(), ctl::Label_m_battles.text());
    EXPECT_EQ(labels.back(), ctl::Label_m_duration.text());
    // The replays the series cannot use (files of another kind, battles left
    // before the end, versions before 0.8.11) were moved aside in the copies.
    QStringList moved;
    // The folders for unusable replays are made beside each replay, at whatever depth it lies, so
    // the search has to go through the subfolders.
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
    const QString replay = RealReplaysFolder() +
                           "/madlsz__wotreplays-rparser/20240519_2300_uk-GB91_Super_Conqueror_10_hills.wotreplay";
    if (!QFileInfo::exists(replay)) GTEST_SKIP() << "skipped: no real replay at " << replay.toStdString();
    QTemporaryDir copies, programDir;
    // Two names for identical bytes: the repeat has to be recognised by the battle itself, not by
    // the file name.
    const QStringList paths = {QDir(copies.path()).filePath("a.wotreplay"),
                               QDir(copies.path()).filePath("b.wotreplay")};
    for (const QString& path : paths) ASSERT_TRUE(QFile::copy(replay, path));
    const ProbeRun run = RunProbe(programDir.path(), QStringList{"series"} + paths, 60000);
    ASSERT_EQ(run.exitCode, 0);
    const QStringList& lines = run.lines;
    ASSERT_GT(lines.size(), 4);
    ASSERT_TRUE(lines[0].startsWith("table\tSeriesGridExp\t6\t"));
    const QStringList outcomes = lines[3].split(u'\t');
    // Two leading columns, two replays and two totals make the six cells; the replays are cells 2
    // and 3, the total is cell 4.
    ASSERT_EQ(outcomes.size(), 6);
    EXPECT_EQ(outcomes[2], "Поражение");
    EXPECT_EQ(outcomes[3], "Повтор");
    EXPECT_EQ(outcomes[4], "Боёв: 1, побед: 0");
    // A repeat is not an unusable replay, so neither file may be moved aside.
    for (const QString& path : paths) EXPECT_TRUE(QFile::exists(path));
}

}  // namespace
}  // namespace vantrel::testing
