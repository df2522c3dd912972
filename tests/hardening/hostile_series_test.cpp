// A series run over files that hold no battle: each is marked and moved aside
// as an error, the battles around it are counted, and no file is lost.
#include "hostile_files.h"
#include "series/series_fixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace vantrel::testing {
namespace {

using hardening::ReadFile;
using hardening::WriteFile;

class HostileSeries : public SeriesFixture {
protected:
    QString path(const QString& name) const { return QDir(replays.path()).filePath(name); }
    QString movedAside(const QString& name) const { return QDir(replays.path()).filePath("_Ошибка/" + name); }
    // The battle column of the list's index-th replay holds a counted battle.
    void expectCounted(int index) {
        for (const GridId table : kSeriesGridNames) {
            EXPECT_NE(cell(table, index + 2, 2), "Ошибка") << table << " column " << index + 2;
            EXPECT_FALSE(cell(table, index + 2, 2).isEmpty()) << table;
        }
    }
    void expectError(int index) {
        for (const GridId table : kSeriesGridNames) EXPECT_EQ(cell(table, index + 2, 2), "Ошибка") << table;
    }
};

TEST_F(HostileSeries, FilesWithoutABattleAreMarkedAndTheRunGoesOn) {
    BattleBuilder battle(3);
    // Names sort in this order in the list.
    ASSERT_TRUE(battle.file().writeTo(path("a-good.wotreplay")));
    ASSERT_TRUE(WriteFile(path("b-empty.wotreplay"), QByteArray()));
    ASSERT_TRUE(QDir(replays.path()).mkdir("c-folder.wotreplay"));
    ASSERT_TRUE(WriteFile(path("c-folder.wotreplay/inside.txt"), "kept"));
    ASSERT_TRUE(WriteFile(path("d-gone.wotreplay"), battle.file().bytes()));
    ASSERT_TRUE(battle.file().writeTo(path("e-good.wotreplay")));
    const QStringList listed = {path("a-good.wotreplay"), path("b-empty.wotreplay"), path("c-folder.wotreplay"),
                                path("d-gone.wotreplay"), path("e-good.wotreplay")};
    ASSERT_TRUE(QFile::remove(path("d-gone.wotreplay")));  // listed, then gone before it is read
    run(listed);

    expectCounted(0);
    expectError(1);
    expectError(2);
    expectError(3);
    expectCounted(4);
    EXPECT_EQ(rowsNamed(battle.author().name), 1) << "both good battles accumulate into one row";
    EXPECT_EQ(ReadFile(movedAside("b-empty.wotreplay")), QByteArray());
    EXPECT_TRUE(QFileInfo::exists(movedAside("b-empty.wotreplay")));
    EXPECT_EQ(ReadFile(path("c-folder.wotreplay/inside.txt")), "kept") << "a folder is never moved";
    EXPECT_FALSE(QFileInfo::exists(movedAside("d-gone.wotreplay")));
    EXPECT_EQ(ReadFile(path("e-good.wotreplay")), battle.file().bytes());
}

TEST_F(HostileSeries, AReplayThatDisappearsDuringTheRunIsAnError) {
    const QStringList paths =
        writeReplays({BattleBuilder(3), BattleBuilder(3), BattleBuilder(3), BattleBuilder(3)});
    // The run lets events through after the first battle: the user deletes the second file then.
    bool removed = false;
    desktop.onProcessEvents = [&] {
        if (!removed) removed = QFile::remove(paths[1]);
    };
    run(paths);
    ASSERT_TRUE(removed);
    expectCounted(0);
    expectError(1);
    expectCounted(2);
    expectCounted(3);
}

TEST_F(HostileSeries, TruncatedReplaysAreErrorsAndKeepTheirBytes) {
    const BattleBuilder battle(3);
    const QByteArray whole = battle.file().bytes();
    QStringList paths = {path("000.wotreplay")};
    ASSERT_TRUE(WriteFile(paths[0], whole));
    const std::vector<hardening::Cut> cuts = hardening::CutsInsideEachBlock(battle);
    for (const hardening::Cut& cut : cuts) {
        paths.append(path(QStringLiteral("%1.wotreplay").arg(paths.size(), 3, 10, QLatin1Char('0'))));
        ASSERT_TRUE(WriteFile(paths.back(), whole.left(cut.length)));
    }
    run(paths);
    expectCounted(0);
    for (std::size_t i = 0; i < cuts.size(); ++i) {
        SCOPED_TRACE(cuts[i].where);
        const int index = int(i) + 1;
        const QByteArray bytes = whole.left(cuts[i].length);
        if (cuts[i].battleWhole) {
            expectCounted(index);
            EXPECT_EQ(ReadFile(paths[index]), bytes);
        } else {
            expectError(index);
            EXPECT_EQ(ReadFile(movedAside(QFileInfo(paths[index]).fileName())), bytes);
        }
    }
    // The battle read from the cut file accumulates into the whole file's player rows.
    EXPECT_EQ(rowsNamed(battle.author().name), 1);
}

TEST_F(HostileSeries, A200MegabyteFileWithoutLineBreaksIsAnError) {
    const QStringList good = writeReplays({BattleBuilder(3)});
    const QString huge = path("zz-huge.wotreplay");
    ASSERT_TRUE(hardening::WriteFileWithoutLineBreak(huge, qint64(200) << 20));
    run({good[0], huge});
    expectCounted(0);
    expectError(1);
    EXPECT_EQ(QFileInfo(movedAside("zz-huge.wotreplay")).size(), qint64(200) << 20);
}

}  // namespace
}  // namespace vantrel::testing
