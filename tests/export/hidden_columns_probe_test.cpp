// The columns the user hides change what the window shows, not what the
// probe dumps, the exports write or the catalogue's filter finds.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "refdata/ini_store.h"
#include "support/catalogue_battle.h"
#include "support/probe_runner.h"

namespace vantrel::testing {
namespace {

QByteArray contentOf(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class HiddenColumnsProbeTest : public ::testing::Test {
protected:
    HiddenColumnsProbeTest() {
        for (const QString& dir : {plain, hiding}) {
            QDir(home.path()).mkpath(dir);
            EXPECT_TRUE(QFile::copy(VANTREL_SOURCE_DIR "/data/tanks.ini", programDir(dir) + "/tanks.ini"));
            QFile(programDir(dir) + "/tanks.ini").setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        }
        IniStore store(programDir(hiding) + "/tanks.ini");
        const struct {
            const char* key;
            const char* value;
        } choices[] = {
            {"ColumnsCatalogue", "-map,-tank,-damage,-version"},   {"ColumnsFavourites", "-time,-player"},
            {"ColumnsTeams", "-player,-damage,-platoon"},          {"ColumnsSeries", "-tank,-total,-average"},
            {"ColumnsSummary", "-totalExperience,-averageDamage"}, {"ColumnsTimeline", "-event"},
        };
        for (const auto& c : choices) EXPECT_TRUE(store.writeString("options", c.key, c.value));
        QDir(home.path()).mkpath("replays");
        const char* maps[] = {"08_ruinberg", "02_malinovka"};
        for (int i = 0; i < 2; ++i) {
            BattleBuilder battle = CatalogueBattle();
            battle.start().set("mapName", maps[i]);
            battle.authorFigures().set("damageDealt", 700 * (i + 1));
            const QString path = home.filePath(QString("replays/%1.wotreplay").arg(i));
            EXPECT_TRUE(battle.file().writeTo(path));
            replays.append(path);
        }
    }
    QString programDir(const QString& name) const { return home.filePath(name); }
    // The dump with the program folder's own path and an export's time taken
    // out of its file records (the two folders' runs may fall into different
    // seconds), and without the status bar's time taken.
    QStringList dump(const QString& dir, const QStringList& arguments) const {
        const ProbeRun run = RunProbe(programDir(dir), arguments);
        EXPECT_EQ(run.exitCode, 0) << run.errors.toStdString();
        QStringList lines = run.lines;
        lines.removeIf([](const QString& line) { return line.startsWith("status\t"); });
        static const QRegularExpression exportTime(R"(\d{4}\.\d{2}\.\d{2} \d{2}\.\d{2}\.\d{2})");
        return lines.replaceInStrings(programDir(dir), "PROGRAM").replaceInStrings(exportTime, "TIME");
    }

    QTemporaryDir home;
    const QString plain = "plain", hiding = "hiding";
    QStringList replays;
};

TEST_F(HiddenColumnsProbeTest, DumpsAndExportsKeepEveryColumn) {
    const QStringList calls[] = {
        {"single", replays[0]},
        {"timeline", replays[0]},
        {"series", replays[0], replays[1]},
        {"catalogue", home.filePath("replays")},
        // The filter looks into the hidden map column.
        {"--filter", "Малиновка", "catalogue", home.filePath("replays")},
        {"--filter", "Leopard", "catalogue", home.filePath("replays")},
        {"html", replays[0], replays[1]},
        {"xlsx", replays[0], replays[1]},
    };
    for (const QStringList& call : calls) {
        const QStringList shown = dump(plain, call);
        EXPECT_GT(shown.size(), 3) << call.join(' ').toStdString();
        EXPECT_EQ(dump(hiding, call), shown) << call.join(' ').toStdString();
    }
    const QStringList filtered = dump(hiding, {"--filter", "Малиновка", "catalogue", home.filePath("replays")});
    EXPECT_TRUE(filtered.contains("table\tsg_AllReplays\t22\t2")) << filtered.join('\n').toStdString();

    // The HTML exports of both folders, byte for byte, in the order of their times.
    const QStringList exports = QDir(programDir(plain)).entryList({"*.htm*"}, QDir::Files, QDir::Name);
    const QStringList hidingExports = QDir(programDir(hiding)).entryList({"*.htm*"}, QDir::Files, QDir::Name);
    ASSERT_FALSE(exports.isEmpty());
    ASSERT_EQ(hidingExports.size(), exports.size());
    for (qsizetype i = 0; i < exports.size(); ++i)
        EXPECT_EQ(contentOf(programDir(hiding) + "/" + hidingExports[i]),
                  contentOf(programDir(plain) + "/" + exports[i]))
            << exports[i].toStdString();
}

}  // namespace
}  // namespace vantrel::testing
