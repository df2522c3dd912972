/*
 * Runs the demo tool as a separate process on a private copy of tanks.ini and examines what it
 * leaves: the replay files, the changed ini and its exit code. The replays are read back through
 * the program's own reader and their JSON blocks are checked against each other, so a battle has
 * to be consistent within itself and not just readable. Some tests go further and hand the files
 * to the probe, comparing the tables and labels it prints. Others limit the disk or the file size
 * to see that a failed run leaves the ini as it was.
 */
#include <gtest/gtest.h>

#include <QBuffer>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QMap>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <map>
#include <set>

#include "support/file_bytes.h"
#include "support/probe_runner.h"
#include "refdata/ini_store.h"
#include "replay/replay_blocks.h"
#include "support/small_filesystem.h"
#include "model/control_names.h"

namespace vantrel {
namespace {

// Text that does not parse gives an empty object, so callers test isEmpty() instead of handling a
// parse error.
QJsonObject object(const QByteArray& text) { return QJsonDocument::fromJson(text).object(); }

// Looks at the first character only: U+0400 is where the Cyrillic block begins, and Latin letters,
// digits and the underscore lie below it.
bool startsCyrillic(const QString& text) { return !text.isEmpty() && text.front().unicode() >= 0x400; }

// Each test gets its own temporary folder with its own tanks.ini, so what one run writes cannot
// reach the next test or the source tree.
class DemoReplaysTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(home.isValid());
        ASSERT_TRUE(QFile::copy(VANTREL_SOURCE_DIR "/data/tanks.ini", ini()));
        // QFile::copy carries the permissions over, so a copy from a read-only source tree could
        // not be written by the tool or the tests.
        QFile(ini()).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    }
    QString ini() const { return home.filePath("tanks.ini"); }
    QString folder(const char* name) const { return home.filePath(name); }

    // Runs the tool; its exit code (its error output in errors).
    int run(const QString& out, const QString& iniPath = {}, const QStringList& more = {}) {
        QProcess tool;
        tool.start(VANTREL_DEMO, QStringList{out, iniPath.isEmpty() ? ini() : iniPath} + more);
        // A tool that does not start or runs longer than 60 seconds gives -1, which no test
        // expects; errors then still holds the text of the run before.
        if (!tool.waitForFinished(60000)) return -1;
        errors = QString::fromLocal8Bit(tool.readAllStandardError());
        return tool.exitCode();
    }
    QString errors;

    // The files of a folder by name, read back through the replay reader.
    std::map<QString, ReplayBlocks> read(const QString& dir) {
        std::map<QString, ReplayBlocks> out;
        // The pattern leaves out the *.mtreplay files of the same folder, which is why the demo
        // gives 15 replays here and 18 files in the series test.
        for (const QString& name : QDir(dir).entryList({"*.wotreplay"}, QDir::Files)) {
            QFile file(QDir(dir).filePath(name));
            EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
            const std::optional<ReplayBlocks> blocks = ReadReplayBlocks(file);
            EXPECT_TRUE(blocks) << name.toStdString();
            // A file that cannot be decoded fails the test and stays out of the map, so the counts
            // checked by the callers drop as well.
            if (blocks) out[name] = *blocks;
        }
        return out;
    }

    QTemporaryDir home;
};

TEST_F(DemoReplaysTest, TheSameSeedGivesTheSameFiles) {
    ASSERT_EQ(run(folder("a")), 0);
    ASSERT_EQ(run(folder("b")), 0);
    const QStringList names = QDir(folder("a")).entryList(QDir::Files);
    // The lists must match first: the loop below opens each file of the first folder under the
    // same name in the second.
    ASSERT_EQ(names, QDir(folder("b")).entryList(QDir::Files));
    for (const QString& name : names) {
        QFile a(QDir(folder("a")).filePath(name)), b(QDir(folder("b")).filePath(name));
        ASSERT_TRUE(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
        EXPECT_EQ(a.readAll(), b.readAll()) << name.toStdString();
    }
}

TEST_F(DemoReplaysTest, AnEveningOfCompanyBattlesAndAFewOthersThatTheReaderDecodes) {
    ASSERT_EQ(run(folder("demo")), 0);
    const auto replays = read(folder("demo"));
    ASSERT_EQ(replays.size(), 15u);

    std::vector<QDateTime> evening;
    std::map<QString, int> appearances;
    std::set<QString> maps, modes;
    int withoutResults = 0, old = 0, cyrillic = 0, latin = 0;
    for (const auto& [name, blocks] : replays) {
        const QJsonObject start = object(blocks[StartRecordSlot]);
        ASSERT_FALSE(start.isEmpty()) << name.toStdString();
        EXPECT_EQ(start["playerName"].toString(), "Ветер_Севера");
        for (const QJsonValue& v : start["vehicles"].toObject()) {
            const QString player = v.toObject()["name"].toString();
            (startsCyrillic(player) ? cyrillic : latin)++;
        }
        if (start["clientVersionFromExe"].toString() == "0, 8, 10, 0") ++old;
        // Without results the reader cuts a scrap of the recording behind the start record.
        const QJsonObject results = object(blocks[BattleResultsSlot]);
        // Such a scrap is no JSON object, so it reads as empty; the start record has been checked
        // by now, and the rest needs results.
        if (results.isEmpty()) {
            ++withoutResults;
            continue;
        }
        const QJsonObject common = results["common"].toObject();
        ASSERT_FALSE(common.isEmpty()) << name.toStdString();
        const QJsonObject frags = object(blocks[FragsSlot]);
        const QJsonObject after = object(blocks[AfterResultsSlot]);
        ASSERT_EQ(frags.size(), 30) << name.toStdString();
        // Kills of each team match the other team's dead.
        int kills[3] = {}, dead[3] = {};
        // Both blocks are keyed alike, so the key of a row here finds its kills there; a key
        // missing from the frags block would count as 0. The team number is the array index, which
        // leaves slot 0 for rows without a team.
        for (auto it = after.begin(); it != after.end(); ++it) {
            const int team = it->toObject()["team"].toInt();
            kills[team] += frags[it.key()].toObject()["frags"].toInt();
            dead[team] += it->toObject()["isAlive"].toBool() ? 0 : 1;
        }
        // Crosswise on purpose: if team 2 lost 9 tanks, the kills of team 1 must add up to 9.
        EXPECT_EQ(kills[1], dead[2]) << name.toStdString();
        EXPECT_EQ(kills[2], dead[1]) << name.toStdString();
        // The author's own figures agree with his row of the shared results.
        const QJsonObject personal = results["personal"].toObject().begin()->toObject();
        // The author's row is found by a fixed key, and each vehicle entry is an array whose first
        // element holds the figures.
        const QJsonObject authorRow = results["vehicles"].toObject()["10000000"].toArray().first().toObject();
        EXPECT_EQ(personal["damageDealt"], authorRow["damageDealt"]) << name.toStdString();
        EXPECT_EQ(personal["kills"], authorRow["kills"]) << name.toStdString();
        // Of the 15 replays 2 have no results and 10 pass this test; the 3 left over are checked
        // for consistency above but stay out of the evening's figures.
        if (common["bonusType"].toInt() == 3) {
            evening.push_back(QDateTime::fromSecsSinceEpoch(common["arenaCreateTime"].toInteger()));
            maps.insert(start["mapName"].toString());
            modes.insert(start["gameplayID"].toString());
            for (const QJsonValue& p : results["players"].toObject())
                ++appearances[p.toObject()["name"].toString()];
        }
    }
    EXPECT_EQ(withoutResults, 2);
    EXPECT_EQ(old, 1);
    EXPECT_GT(cyrillic, 100);
    EXPECT_GT(latin, 100);

    ASSERT_EQ(evening.size(), 10u);
    // The replays came in the order of their file names; the gaps below make sense only in order
    // of time, as a later battle before an earlier one would give a negative gap.
    std::sort(evening.begin(), evening.end());
    for (std::size_t i = 1; i < evening.size(); ++i) {
        const qint64 gap = evening[i - 1].secsTo(evening[i]);
        EXPECT_GE(gap, 6 * 60);
        EXPECT_LE(gap, 14 * 60);
    }
    EXPECT_GE(maps.size(), 3u);
    EXPECT_GE(modes.size(), 2u);
    // Two clans of recurring players: more than thirty names, each in several battles.
    EXPECT_GT(appearances.size(), 30u);
    // The size is checked before the lookup below, because operator[] would add a missing name to
    // the map.
    EXPECT_LE(appearances.size(), 35u);
    EXPECT_EQ(appearances["Ветер_Севера"], 10);
    for (const auto& [player, count] : appearances) EXPECT_GE(count, 4) << player.toStdString();
}

TEST_F(DemoReplaysTest, NamesEveryTankUsedAndPointsANewCatalogueAtTheFolder) {
    ASSERT_EQ(run(folder("demo")), 0);
    const IniStore store(ini());
    EXPECT_EQ(store.readString("options", "AllReplaysFolder", {}), folder("demo"));
    // The value is compared as stored text; the next test shows that a false written with
    // writeBool reads back as "0".
    EXPECT_EQ(store.readString("options", "AutoProcessReplays", {}), "-1");
    EXPECT_EQ(store.readString("options", "Languages", {}), "ru,en");
    EXPECT_EQ(store.readString("en", "analyse_page_4", {}), ctl::Options);
    for (const auto& [name, blocks] : read(folder("demo")))
        for (const QJsonValue& v : object(blocks[StartRecordSlot])["vehicles"].toObject()) {
            const QString type = v.toObject()["vehicleType"].toString();
            // The type is split at its first colon: the part before it is the ini section, the
            // part after it the key.
            const qsizetype colon = type.indexOf(':');
            EXPECT_TRUE(store.hasKey(type.left(colon), type.mid(colon + 1))) << type.toStdString();
        }
    // The file's names are Russian until an update says otherwise.
    const QStringList ussr = store.keys("ussr");
    // Without this an empty section would pass, as the loop would have nothing to check.
    EXPECT_FALSE(ussr.isEmpty());
    for (const QString& tag : ussr)
        EXPECT_TRUE(startsCyrillic(store.readString("ussr", tag, {}))) << tag.toStdString();
}

TEST_F(DemoReplaysTest, KeepsAFolderAndNamesTheFileAlreadyHas) {
    {
        // The block ends this store before the tool opens the same file; a new store reads the
        // result afterwards.
        IniStore store(ini());
        ASSERT_TRUE(store.writeString("options", "AllReplaysFolder", "/home/me/replays"));
        ASSERT_TRUE(store.writeBool("options", "AutoProcessReplays", false));
        ASSERT_TRUE(store.writeString("options", "LangTanks", "en"));
        ASSERT_TRUE(store.writeString("ussr", "Object_140", "My favourite"));
    }
    ASSERT_EQ(run(folder("demo")), 0);
    const IniStore store(ini());
    EXPECT_EQ(store.readString("options", "AllReplaysFolder", {}), "/home/me/replays");
    EXPECT_EQ(store.readString("options", "AutoProcessReplays", {}), "0");
    EXPECT_EQ(store.readString("ussr", "Object_140", {}), "My favourite");
    // Names follow the language of the stored names.
    const QStringList ussr = store.keys("ussr");
    // The preset name is the user's and not the tool's, so it says nothing about the language the
    // tool chose.
    for (const QString& tag : ussr)
        if (tag != "Object_140") {
            EXPECT_FALSE(startsCyrillic(store.readString("ussr", tag, {}))) << tag.toStdString();
        }
    // More than the preset key: the tool did add names of its own, so the loop above had something
    // to check.
    EXPECT_GT(ussr.size(), 1);
}

TEST_F(DemoReplaysTest, OnAFullDiskTanksIniStaysByteForByte) {
    testing::SmallFilesystem disk;
    // Where the small filesystem cannot be mounted the test is skipped with the reason, not
    // failed.
    if (!disk.mounted()) GTEST_SKIP() << qPrintable(disk.whyNot());
    const QString fullIni = disk.filePath("tanks.ini");
    // The copy has to be made before the disk is filled, since there would be no room for it
    // later.
    ASSERT_TRUE(QFile::copy(ini(), fullIni));
    const QByteArray before = testing::readBytes(fullIni);
    ASSERT_TRUE(disk.fill());
    // The replays go to the home folder, which is not on the full disk, so the ini is the only
    // write that can run out of space.
    EXPECT_EQ(run(folder("demo"), fullIni), 1);
    EXPECT_EQ(errors.trimmed(), QStringLiteral("cannot write %1: No space left on device").arg(fullIni));
    EXPECT_EQ(testing::readBytes(fullIni), before);
    // Exactly these two entries: no half-written temporary file stays beside the ini.
    EXPECT_EQ(testing::FolderEntries(disk.path()), QStringList({"filler", "tanks.ini"}));
}

TEST_F(DemoReplaysTest, AReplayThatCannotBeWrittenWholeStopsTheToolAndLeavesNoPart) {
    const QByteArray before = testing::readBytes(ini());
    {
        // The tool inherits the limit: its first replay cannot be written whole.
        const testing::FileSizeLimit limit(4096);
        EXPECT_EQ(run(folder("demo")), 1);
    }
    EXPECT_TRUE(errors.contains("File too large")) << errors.toStdString();
    EXPECT_EQ(testing::FolderEntries(folder("demo")), QStringList{});
    // A run that stops at a replay must not have changed the ini either, or the catalogue would
    // point at a folder without replays.
    EXPECT_EQ(testing::readBytes(ini()), before);
}

// The label texts of a probe's dump by name.
QMap<QString, QString> labels(const testing::ProbeRun& run) {
    // A label record has three fields: the word label, the name and the text. If a name comes
    // twice the last text wins, and a name that is missing reads as an empty text.
    QMap<QString, QString> out;
    for (const QStringList& record : run.records)
        if (record.size() == 3 && record[0] == "label") out[record[1]] = record[2];
    return out;
}

TEST_F(DemoReplaysTest, MirTankovBattlesShowAsABattleAndInASeriesWithTheOthers) {
    ASSERT_EQ(run(folder("demo")), 0);
    const QDir demo(folder("demo"));
    const QStringList mirTankov = demo.entryList({"*.mtreplay"}, QDir::Files);
    ASSERT_EQ(mirTankov.size(), 3);
    const QString strela = demo.filePath("20260210_2104_intunion-Iu10_Strela_M_06_ensk.mtreplay");
    ASSERT_TRUE(mirTankov.contains(QFileInfo(strela).fileName()));

    // No list names Mir Tankov's own tank: the tag rule reads it.
    const testing::ProbeRun single = testing::RunProbe(home.path(), {"--decimal", ",", "single", strela});
    ASSERT_EQ(single.exitCode, 0) << single.errors.toStdString();
    EXPECT_TRUE(single.messages.isEmpty()) << single.messages.join('|').toStdString();
    EXPECT_EQ(labels(single)["Label_replayVersionXml"], "Мир\u00a0танков v.1.41.0.0 #1187");
    EXPECT_EQ(labels(single)["Label_map"], "Энск, обычный");
    int authorRows = 0;
    for (const QStringList& row : single.tables["AlliesGrid"])
        if (row.value(1) == "Ветер_Севера") {
            ++authorRows;
            EXPECT_EQ(row.value(3), "Strela M");
        }
    // The counter is needed because the check inside the loop would pass silently if the author
    // had no row.
    EXPECT_EQ(authorRows, 1);

    // Both realms' battles of the folder in one series: the author's tanks of both.
    QStringList every;
    for (const QString& name : demo.entryList({"*.wotreplay", "*.mtreplay"}, QDir::Files))
        every.append(demo.filePath(name));
    ASSERT_EQ(every.size(), 18);
    const testing::ProbeRun series =
        testing::RunProbe(home.path(), QStringList{"--decimal", ",", "series"} + every);
    ASSERT_EQ(series.exitCode, 0) << series.errors.toStdString();
    const std::vector<QStringList>& exp = series.tables["SeriesGridExp"];
    ASSERT_FALSE(exp.empty());
    // Two columns before the battles, total and average after them.
    EXPECT_EQ(exp.front().size(), 2 + 18 + 2);
    bool authorSeen = false;
    for (const QStringList& row : exp) {
        if (row.value(0) != "Ветер_Севера") continue;
        authorSeen = true;
        for (const char* tank : {"Strela M", "Kirasir", "ИС-7", "Объект 140"})
            EXPECT_TRUE(row.value(1).contains(tank)) << row.value(1).toStdString();
        // The old battle and the one left before its end are set aside; the others count.
        int counted = 0;
        // The battles take columns 2 to 19, and an empty cell is a battle that was not counted: 18
        // less the 2 set aside gives 16.
        for (int c = 2; c < 2 + 18; ++c) counted += row.value(c).isEmpty() ? 0 : 1;
        EXPECT_EQ(counted, 16);
    }
    EXPECT_TRUE(authorSeen);
    // The probe must leave the replays where they were, under the same names.
    EXPECT_EQ(demo.entryList({"*.mtreplay"}, QDir::Files), mirTankov);
}

TEST_F(DemoReplaysTest, ASeasonSpreadsItsBattlesOverEveningsWithTheSamePlatoon) {
    // The empty path stands for the test's own ini, and the third argument asks for 60 battles.
    ASSERT_EQ(run(folder("season"), {}, {"60"}), 0) << errors.toStdString();
    const auto replays = read(folder("season"));
    ASSERT_EQ(replays.size(), 60u);
    std::set<QDate> days;
    std::map<QString, int> appearances;
    for (const auto& [name, blocks] : replays) {
        const QJsonObject start = object(blocks[StartRecordSlot]);
        EXPECT_EQ(start["playerName"].toString(), "Ветер_Севера") << name.toStdString();
        days.insert(QDateTime::fromString(start["dateTime"].toString(), "dd.MM.yyyy hh:mm:ss").date());
        const QJsonObject results = object(blocks[BattleResultsSlot]);
        // Unlike the evening above, a season has results in every replay, so nothing is skipped
        // and the author's count can be exactly 60.
        ASSERT_FALSE(results.isEmpty()) << name.toStdString();
        for (const QJsonValue& p : results["players"].toObject()) ++appearances[p.toObject()["name"].toString()];
    }
    // Evenings of three to twelve battles.
    EXPECT_GE(days.size(), 5u);
    // 60 battles at 12 an evening make 5 days at least, and at 3 an evening 20 days at most.
    EXPECT_LE(days.size(), 20u);
    EXPECT_EQ(appearances["Ветер_Севера"], 60);
    // Clan mates come back, strangers mostly do not.
    int regulars = 0, once = 0;
    for (const auto& [player, battles] : appearances) {
        if (battles >= 3) ++regulars;
        if (battles == 1) ++once;
    }
    EXPECT_GE(regulars, 10);
    EXPECT_GE(once, 200);

    // A count that is negative or no number is a wrong call and gives 2, apart from the 1 of a
    // failed write.
    for (const char* wrong : {"-3", "many"}) EXPECT_EQ(run(folder("wrong"), {}, {wrong}), 2) << wrong;
}

}  // namespace
}  // namespace vantrel
