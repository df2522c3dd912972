// vantrel-probe catalogue on built replays and on the shared real replays.
#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <map>

#include "catalogue/catalogue_row.h"
#include "model/control_names.h"
#include "support/catalogue_battle.h"
#include "support/probe_runner.h"
#include "support/real_replays.h"
#include "support/file_bytes.h"

namespace vantrel::testing {
namespace {

// The output of one run: the two tables' data rows and every other record.
struct CatalogueDump {
    int exitCode = -1;
    std::vector<QStringList> allRows, favouriteRows;
    QStringList others;
};

CatalogueDump runCatalogue(const QString& programDir, const QString& folder, const QStringList& options = {}) {
    const ProbeRun run = RunProbe(programDir, options + QStringList{"catalogue", folder});
    EXPECT_NE(run.exitCode, -1) << "the probe finished";
    CatalogueDump dump;
    dump.exitCode = run.exitCode;
    for (std::size_t i = 0; i < run.records.size(); ++i) {
        const QStringList& fields = run.records[i];
        if (fields.size() == 4 && fields[0] == "table") {
            auto& rows = fields[1] == ctl::sg_AllReplays.text() ? dump.allRows : dump.favouriteRows;
            EXPECT_EQ(fields[2], QString::number(kCatalogueBaseColumns));
            const int count = fields[3].toInt();
            for (int r = 0; r < count && i + 1 < run.records.size(); ++r) {
                const QStringList& cells = run.records[++i];
                EXPECT_EQ(cells.size(), kCatalogueBaseColumns) << run.lines[qsizetype(i)].toStdString();
                if (r > 0) rows.push_back(cells);
            }
            continue;
        }
        dump.others.append(run.lines[qsizetype(i)]);
    }
    return dump;
}

// The kind of a dumped row, told by its cells alone.
QString kindOf(const QStringList& c) {
    if (c.size() != kCatalogueBaseColumns) return "malformed";
    if (!c[kCataloguePathColumn].isEmpty()) return "complete";
    if (c[0] == "Ошибка" && c[19] == "Ошибка") return "error";
    if (c[0] == "Старая версия") return "old version";
    if (c[4] == "Ошибка") return "without results";
    if (c[6] == "Ошибка" && c[4].isEmpty()) return "partial";
    if (c[3].isEmpty() && c[19].isEmpty()) return "unreadable personal";
    return "unknown";
}

// The file a row stands for: the file name in the version column, or the path there.
QString fileOf(const QStringList& c) {
    return c[kCataloguePathColumn].isEmpty() ? QFileInfo(c[kCatalogueVersionColumn]).fileName()
                                             : QFileInfo(c[kCataloguePathColumn]).fileName();
}

// A folder of replays of every row kind, with one favourite.
void writeEveryKind(const QString& folder) {
    QDir().mkpath(folder + "/[Избранное]");
    auto write = [&](const QString& name, const QByteArray& bytes) {
        ASSERT_TRUE(vantrel::testing::writeBytes(folder + "/" + name, bytes));
    };
    BattleBuilder infinity = CatalogueBattle();
    infinity.results()["common"].set("racingFinishTime", TestJson::raw("Infinity"));
    infinity.playerName(2, "Infinity691");
    BattleBuilder old = CatalogueBattle();
    old.version("0, 8, 9, 0", "").flatPersonal();
    BattleBuilder unreadable = CatalogueBattle();
    unreadable.results().set("personal", "error");
    BattleBuilder partial = CatalogueBattle();
    partial.authorFigures().remove("xp");
    write("a_complete.wotreplay", CatalogueBattle().file().bytes());
    write("b_infinity.wotreplay", infinity.file().bytes());
    write("c_old.wotreplay", old.file().bytes());
    write("d_left.wotreplay", CatalogueBattle().fileWithoutResults().bytes());
    write("e_unreadable.wotreplay", unreadable.file().bytes());
    write("f_partial.wotreplay", partial.file().bytes());
    write("g_error.wotreplay", "no replay");
    write("temp.wotreplay", CatalogueBattle().file().bytes());
    write("[Избранное]/fav.wotreplay", CatalogueBattle().file().bytes());
}

// The real replays copied flat into folder (the catalogue lists one folder); their names.
QStringList copyRealReplays(const QString& folder) {
    QDir().mkpath(folder);
    QStringList copied;
    for (const QString& source : RealReplayFiles()) {
        const QString name = QFileInfo(source).fileName();
        EXPECT_TRUE(QFile::copy(source, folder + "/" + name)) << name.toStdString();
        copied.append(name);
    }
    return copied;
}

TEST(CatalogueProbe, BuiltReplaysOfEveryKind) {
    QTemporaryDir home;
    const QString folder = home.filePath("replays");
    writeEveryKind(folder);

    const CatalogueDump dump = runCatalogue(home.path(), folder);
    EXPECT_EQ(dump.exitCode, 0);
    std::vector<std::pair<QString, QString>> rows;
    for (const QStringList& row : dump.allRows) rows.emplace_back(fileOf(row), kindOf(row));
    // Newest first, the battles of one time by file name; rows without a
    // battle time below them.
    const std::vector<std::pair<QString, QString>> expected = {
        {"f_partial.wotreplay", "partial"},      {"e_unreadable.wotreplay", "unreadable personal"},
        {"d_left.wotreplay", "without results"}, {"b_infinity.wotreplay", "complete"},
        {"a_complete.wotreplay", "complete"},    {"g_error.wotreplay", "error"},
        {"c_old.wotreplay", "old version"},
    };
    EXPECT_EQ(rows, expected);
    ASSERT_EQ(dump.favouriteRows.size(), 1u);
    EXPECT_EQ(dump.favouriteRows[0][kCataloguePathColumn], folder + "/[Избранное]/fav.wotreplay");
    EXPECT_EQ(dump.others, (QStringList{"beep\t400\t200", "status\t"}));
}

TEST(CatalogueProbe, SharedRealReplaysGetTheirKinds) {
    SKIP_WITHOUT_REAL_REPLAYS();
    // The catalogue lists one folder: the replays are copied flat into a temporary one.
    QTemporaryDir home;
    const QString folder = home.filePath("replays");
    QStringList copied = copyRealReplays(folder);
    ASSERT_FALSE(copied.isEmpty());

    const std::map<QString, QString> notComplete = {
        // No results: the battle was left before its end, or an older layout.
        {"20230714_1038_germany-G138_VK168_02_02_malinovka.wotreplay", "without results"},
        {"15271752204742_china_Ch41_WZ_111_5A_desert.wotreplay", "without results"},
        {"20140622_1426_china-Ch20_Type58_13_erlenberg.wotreplay", "without results"},
        {"20150208_1800_germany-Pro_Ag_A_10_hills.wotreplay", "without results"},
        {"20211205_2322_germany-G42_Maus_45_north_america.wotreplay", "without results"},
        {"v1.18_partial.wotreplay", "without results"},
        {"v1.9_partial.wotreplay", "without results"},
        {"xvm-5.0.2-0.8.10_test.wotreplay", "without results"},
        // 0.8.6, 0.8.8, 0.8.9.
        {"xvm-dossier_sunk.wotreplay", "old version"},
        {"xvm-tankcarousel_cw.wotreplay", "old version"},
        {"xvm-5.0-0.8.9_cw.wotreplay", "old version"},
        // Other signatures, no start record.
        {"wotreplayData_without_owner_info.wotreplay", "error"},
        {"unpack.wotreplay", "error"},
        {"xvm-1.7_15.wotreplay", "error"},
        // Before 0.8.6: no version fields in the start record.
        {"500120062-lakeville-26042012011412.wotreplay", "partial"},
        {"500120062-mannerheim_line-16062012235251.wotreplay", "partial"},
        {"20130220_2151_Win__T-127_02_malinovka.wotreplay", "partial"},
        {"cw20130220_2136_STAFF_SAO___Win__Bat_Chatillon25t_34_redshire.wotreplay", "partial"},
        {"20130621_1418_usa-T69_29_el_hallouf.wotreplay", "partial"},
        {"2.5.2_fogofwar.wotreplay", "partial"},
        {"3.4.0_cw.wotreplay", "partial"},
        {"xvm-2.1.1_8x8.wotreplay", "partial"},
        {"xvm-2.3_fogofwar.wotreplay", "partial"},
        {"xvm-3.1_13x13.wotreplay", "partial"},
        {"xvm-3.1_hits.wotreplay", "partial"},
        {"xvm-3.5-0.8.4_cap.wotreplay", "partial"},
        {"xvm-4.0-0.8.5_cap.wotreplay", "partial"},
    };

    const CatalogueDump dump = runCatalogue(home.path(), folder);
    EXPECT_EQ(dump.exitCode, 0);
    ASSERT_EQ(dump.allRows.size(), std::size_t(copied.size()));
    QStringList listed;
    for (const QStringList& row : dump.allRows) {
        const QString file = fileOf(row);
        listed.append(file);
        const auto known = notComplete.find(file);
        EXPECT_EQ(kindOf(row), known == notComplete.end() ? QString("complete") : known->second)
            << file.toStdString();
    }
    listed.sort();
    copied.sort();
    EXPECT_EQ(listed, copied);
}

// One profit rule: every complete row's net profit is the details page's total of the same replay.
TEST(CatalogueProbe, NetProfitOfEveryRealReplayEqualsTheDetailsPagesTotal) {
    SKIP_WITHOUT_REAL_REPLAYS();
    QTemporaryDir home;
    const QString folder = home.filePath("replays");
    copyRealReplays(folder);
    const CatalogueDump dump = runCatalogue(home.path(), folder);
    int compared = 0;
    for (const QStringList& row : dump.allRows) {
        if (kindOf(row) != "complete") continue;
        const ProbeRun single = RunProbe(home.path(), {"single", row[kCataloguePathColumn]});
        QString total;
        for (const QStringList& fields : single.records)
            if (fields.size() == 3 && fields[0] == "label" && fields[1] == ctl::Label_silverSumm.text())
                total = fields[2];
        EXPECT_EQ(row[19], total) << row[kCataloguePathColumn].toStdString();
        ++compared;
    }
    EXPECT_GT(compared, 30);
}

// The rows of a full dump that hold the text in a shown column (0 to 20), letter case ignored.
std::vector<QStringList> rowsHolding(const std::vector<QStringList>& rows, const QString& text) {
    std::vector<QStringList> holding;
    for (const QStringList& row : rows)
        for (int c = 0; c < 21 && c < row.size(); ++c)
            if (row[c].contains(text, Qt::CaseInsensitive)) {
                holding.push_back(row);
                break;
            }
    return holding;
}

void expectFilterDumpsHoldTheMatchingRows(const QString& programDir, const QString& folder,
                                          const QStringList& texts) {
    const CatalogueDump full = runCatalogue(programDir, folder);
    ASSERT_EQ(full.exitCode, 0);
    for (const QString& text : texts) {
        SCOPED_TRACE(text.toStdString());
        const CatalogueDump filtered = runCatalogue(programDir, folder, {"--filter", text});
        EXPECT_EQ(filtered.exitCode, 0);
        EXPECT_EQ(filtered.allRows, rowsHolding(full.allRows, text));
        EXPECT_EQ(filtered.favouriteRows, rowsHolding(full.favouriteRows, text));
        EXPECT_EQ(filtered.others, full.others);
    }
}

TEST(CatalogueProbe, AFilterDumpHoldsTheRowsOfTheFullDumpThatContainTheText) {
    QTemporaryDir home;
    const QString folder = home.filePath("replays");
    writeEveryKind(folder);
    BattleBuilder himmelsdorf = CatalogueBattle();
    himmelsdorf.start().set("mapDisplayName", "Himmelsdorf");
    ASSERT_TRUE(himmelsdorf.file().writeTo(folder + "/h_map.wotreplay"));
    // A map, other letter case, Cyrillic in other case (the error word), a file
    // name (column 20 of error and old-version rows), a folder name that only
    // the hidden path column holds for complete rows, a text no row holds, and
    // the empty text, which shows every row.
    expectFilterDumpsHoldTheMatchingRows(
        home.path(), folder,
        {"Himmelsdorf", "HIMMELS", "ошибка", "c_old", QFileInfo(home.path()).fileName(), "no such text", ""});
    // The hidden path column is not searched: the complete rows hold the folder only there.
    const CatalogueDump byFolder =
        runCatalogue(home.path(), folder, {"--filter", QFileInfo(home.path()).fileName()});
    for (const QStringList& row : byFolder.allRows)
        EXPECT_NE(kindOf(row), "complete") << row.join(' ').toStdString();
}

TEST(CatalogueProbe, AFilterOverTheSharedRealReplays) {
    SKIP_WITHOUT_REAL_REPLAYS();
    QTemporaryDir home;
    const QString folder = home.filePath("replays");
    ASSERT_FALSE(copyRealReplays(folder).isEmpty());
    expectFilterDumpsHoldTheMatchingRows(home.path(), folder, {"xvm", "2023", "ОШИБКА", "Malinovka", "1.2"});
}

TEST(CatalogueProbe, TheFilterIsAnOptionOfTheCatalogueOnly) {
    const ProbeRun run = RunProbe({}, {"--filter", "x", "single", "none.wotreplay"}, 30000);
    EXPECT_EQ(run.exitCode, 2);
}

}  // namespace
}  // namespace vantrel::testing
