/*
 * Builds replay files with small changes to a default battle, runs BuildCatalogueRow on them and
 * compares the whole table row with an expected list of 25 texts. The expected lists start from
 * the complete, started and partial row helpers, so a case names just what differs from the
 * default battle. The fixture writes the replay, passes the file's path to the builder and reads
 * the cells back from row 1 of the table. Side effects are checked through the same fixture: tones
 * and messages gather in the fake desktop, and the status bar text stays in the window, for as
 * long as one test runs.
 */
#include <functional>
#include <map>

#include "catalogue/build_catalogue_row.h"
#include "catalogue_fixture.h"
#include "support/catalogue_battle.h"
#include "model/control_names.h"

namespace vantrel::testing {
namespace {

using Kind = CatalogueRowKind;
using Change = std::function<void(BattleBuilder&)>;

// The row of the default battle (CatalogueBattle) with the Russian words.
QStringList completeRow(const QString& path) {
    // The net profit in column 19 follows from the four columns before it: 41059 - 28144 - 12960 -
    // 0 = -45. The path stands in column 21, after the version in column 20.
    return {"2022.12.18 03:28:03", "Руинберг", "Player01", "Leopard 1", "случайный", "", "Победа", "+", "3", "970",
            "647", "4197", "2", "520", "61", "41059", "28144", "12960", "0", "-45", "1.19.0.0", path,
            // The author's marks: the battle holds marksOnGun only.
            "", "", "2"};
}

// Gives an empty list for a count of 0. The counts used below fill a run of columns exactly, so a
// wrong count shifts every cell after it.
QStringList repeated(const QString& text, int count) {
    QStringList texts;
    for (int i = 0; i < count; ++i) texts.append(text);
    return texts;
}

// A row that is not complete shows no marks.
const QStringList kNoMarks{"", "", ""};

// Columns 0 to 2 of the default battle, then the rest of a row that is not complete.
QStringList startedRow(const QStringList& middle, const QString& path) {
    // The middle part must hold 17 texts for columns 3 to 19. Then 3 + 17 + 2 + 3 makes 25 cells,
    // with the path in column 20, where a complete row has its version, and an empty path column
    // 21.
    return QStringList{"2022.12.18 03:28:03", "Руинберг", "Player01"} + middle + QStringList{path, ""} + kNoMarks;
}
// A partial row keeps the tank's raw tag in column 3 instead of its name, leaves columns 4 and 5
// empty and shows the error word in the 14 columns from 6 to 19.
QStringList partialRow(const QString& path) {
    return startedRow(QStringList{"germany-G89_Leopard1", "", ""} + repeated("Ошибка", 14), path);
}

// One fixture object serves a whole test, so tones, messages and the status bar text carry over
// from one build to the next within it.
class CatalogueRowTest : public CatalogueFixture {
protected:
    // Builds the row of the file at path into row 1 of sg_AllReplays.
    QStringList build(const QString& path) {
        // Row 0 is the heading, so two rows leave room for exactly one replay.
        all().setRowCount(2);
        BuildCatalogueRow(context, path, 1, all());
        return all().rowTexts(1);
    }
    // Applies the change to a fresh default battle, writes it to r.wotreplay and builds its row.
    // Each call overwrites the file of the call before, so cases in a loop share one path but not
    // their changes.
    QStringList buildBattle(const Change& change, bool withResults = true) {
        BattleBuilder battle = CatalogueBattle();
        // Cases that pass nullptr give an empty std::function, and calling one of those throws.
        if (change) change(battle);
        const QString path = replayFolder() + "r.wotreplay";
        EXPECT_TRUE((withResults ? battle.file() : battle.fileWithoutResults()).writeTo(path));
        return build(path);
    }
    // Must name the same file as buildBattle writes, because the expected rows contain this path.
    QString path() const { return replayFolder() + "r.wotreplay"; }
};

// A complete row with the given columns changed.
QStringList completeWith(const QString& path, const std::map<int, QString>& columns) {
    // Replaces cells of an existing row and cannot add any, so the column keys must lie within 0
    // to 24.
    QStringList row = completeRow(path);
    for (const auto& [c, text] : columns) row[c] = text;
    return row;
}

// Each case lists just the columns that differ from the default row, yet the whole row is
// compared, so a change that leaks into another column fails too.
TEST_F(CatalogueRowTest, CompleteRowsFollowTheColumnRules) {
    const QString p = path();
    struct Case {
        const char* name;
        Change change;
        std::map<int, QString> columns;
    };
    const Case cases[] = {
        {"default battle", nullptr, {}},
        {"the author's marks: the progress as a percent cut to hundredths",
         [](BattleBuilder& b) {
             // Cutting and rounding part ways here: 73.8857 is cut to 73.88 but would round to
             // 73.89.
             b.authorFigures().set("damageRating", TestJson::raw("73.88571428571429"));
             b.authorFigures().set("movingAvgDamage", 2161);
             b.authorFigures().set("marksOnGun", 3);
         },
         {{22, "73.88"}, {23, "2161"}, {24, "3"}}},
        {"a progress and marks of 0 read 0",
         [](BattleBuilder& b) {
             // A member that is present with 0 must show "0", unlike a missing one, which leaves
             // its cell empty as in the next case.
             b.authorFigures().set("damageRating", 0);
             b.authorFigures().set("marksOnGun", 0);
         },
         {{22, "0"}, {24, "0"}}},
        {"results without marks read empty",
         [](BattleBuilder& b) { b.authorFigures().remove("marksOnGun"); },
         {{24, ""}}},
        {"0.8.10 is built normally",
         [](BattleBuilder& b) { b.version("0, 8, 10, 0", "").flatPersonal(); },
         {{20, "0.8.10.0"}}},
        {"before 0.9.8 the figures are personal itself",
         [](BattleBuilder& b) { b.version("0, 9, 7, 0", "").flatPersonal(); },
         {{20, "0.9.7.0"}}},
        {"0.9.8 takes the first member of personal",
         [](BattleBuilder& b) { b.version("0, 9, 8, 0", ""); },
         {{20, "0.9.8.0"}}},
        {"an all-zero version shows the version of clientVersionFromXml",
         [](BattleBuilder& b) { b.version("0.0.0.0", "World of Tanks v.1.14.0.0 #1234"); },
         {{20, "1.14.0.0"}}},
        {"net profit: credits paid + compensation - fine - repair - ammunition - equipment",
         [](BattleBuilder& b) {
             // The expected total is 92803 + 50 - 100 - 3000 - 1200 - 500 = 88053. The 200 of
             // creditsContributionOut does not enter it.
             TestJson& a = b.authorFigures();
             // What the premium factor and the original credits would give is no part of it.
             a.set("premiumCreditsFactor100", 150);
             a.set("originalCredits", 10000);
             a.set("creditsContributionOut", 200);
             a.set("credits", 92803);
             a.set("creditsContributionIn", 50);
             a.set("creditsPenalty", 100);
             a.set("autoRepairCost", 3000);
             a.set("autoEquipCost", TestJson::array({500, 0}));
             a.set("autoLoadCost", TestJson::array({1200, 0}));
         },
         {{15, "92803"}, {16, "3000"}, {17, "1200"}, {18, "500"}, {19, "88053"}}},
        {"a missing fine counts as none",
         [](BattleBuilder& b) {
             // Without the fine the sum is 1000 + 0 - 300 - 200 - 0 = 500. Only its absence is
             // tolerated: a fine of 1.5 makes the row partial in the next test.
             TestJson& a = b.authorFigures();
             a.remove("creditsPenalty");
             a.set("credits", 1000);
             a.set("creditsContributionIn", 0);
             a.set("autoRepairCost", 300);
             a.set("autoEquipCost", TestJson::array({0, 0}));
             a.set("autoLoadCost", TestJson::array({200, 0}));
         },
         {{15, "1000"}, {16, "300"}, {17, "200"}, {18, "0"}, {19, "500"}}},
        {"battle type by the bonusType",
         [](BattleBuilder& b) { b.results()["common"].set("bonusType", 3); },
         {{4, "ротный"}}},
        {"an event from bonusType 100 on",
         [](BattleBuilder& b) { b.results()["common"].set("bonusType", 104); },
         {{4, "событие"}}},
        {"without bonusType the arenaTypeID names it",
         [](BattleBuilder& b) {
             // The fallback applies only when bonusType is absent, so it is removed first. The
             // value 3 then gives the same word as bonusType 3 does.
             b.results()["common"].remove("bonusType");
             b.results()["common"].set("arenaTypeID", 3);
         },
         {{4, "ротный"}}},
        {"a bonusType that is no integer leaves it empty",
         [](BattleBuilder& b) { b.results()["common"].set("bonusType", "x"); },
         {{4, ""}}},
        {"draw although the teams differ", [](BattleBuilder& b) { b.winnerTeam(0); }, {{6, "Ничья"}}},
        {"defeat", [](BattleBuilder& b) { b.winnerTeam(2); }, {{6, "Поражение"}}},
        {"destroyed", [](BattleBuilder& b) { b.authorFigures().set("health", 0); }, {{7, ""}}},
        {"mastery 4 is M", [](BattleBuilder& b) { b.authorFigures().set("markOfMastery", 4); }, {{8, "M"}}},
        {"mastery 0 is nothing", [](BattleBuilder& b) { b.authorFigures().set("markOfMastery", 0); }, {{8, ""}}},
        {"mastery 3 is 1", [](BattleBuilder& b) { b.authorFigures().set("markOfMastery", 3); }, {{8, "1"}}},
        {"domination", [](BattleBuilder& b) { b.start().set("gameplayID", "domination"); }, {{5, "Встреч."}}},
        {"assault2 shows itself",
         [](BattleBuilder& b) { b.start().set("gameplayID", "assault2"); },
         {{5, "assault2"}}},
        {"unknown tank shows its tag",
         [](BattleBuilder& b) { b.start().set("playerVehicle", "usa-A35_Pershing-X"); },
         {{3, "Pershing-X"}}},
        {"one-digit date fields",
         [](BattleBuilder& b) { b.start().set("dateTime", "1.2.2019 4:05:09"); },
         {{0, "2019.02.01 04:05:09"}}},
        {"Infinity in the results is cleaned as the decoder does",
         [](BattleBuilder& b) {
             // Raw values put a bare Infinity and -Infinity into the results, which JSON does not
             // allow. The player name holds the same word inside a string, and the row must still
             // equal the default one.
             b.results()["common"].set("racingFinishTime", TestJson::raw("Infinity"));
             b.authorFigures().set("racingFinishTime", TestJson::raw("-Infinity"));
             b.playerName(3, "Infinity691");
         },
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(buildBattle(c.change), completeWith(p, c.columns));
    }
    // Checked after the loop, this covers all the cases at once: no complete row may sound a tone
    // or show a message.
    EXPECT_TRUE(desktop.tones.empty());
    EXPECT_TRUE(desktop.messages.isEmpty());
}

TEST_F(CatalogueRowTest, RowsThatAreNotCompleteCarryNoPath) {
    const QString p = path();
    // Error rows name the file without its folder in column 20, while started rows show the full
    // path there.
    const QStringList error = repeated("Ошибка", 20) + QStringList{"r.wotreplay", ""} + kNoMarks;
    struct Case {
        const char* name;
        Change change;
        bool withResults;
        QStringList expected;
    };
    // Version 0.8.12 counts as old although 0, 8, 10, 0 is built normally above, so versions are
    // not compared part by part.
    const Case cases[] = {
        {"0.8.9 is an old version", [](BattleBuilder& b) { b.version("0, 8, 9, 0", "").flatPersonal(); }, true,
         repeated("Старая версия", 20) + QStringList{"r.wotreplay", ""} + kNoMarks},
        {"code 812 is old", [](BattleBuilder& b) { b.version("0.8.12", "").flatPersonal(); }, true,
         repeated("Старая версия", 20) + QStringList{"r.wotreplay", ""} + kNoMarks},
        {"left before the end: without results", nullptr, false,
         startedRow(QStringList{"Leopard 1"} + repeated("Ошибка", 16), p)},
        {"results without spotted",
         [](BattleBuilder& b) {
             // Both members lose their objects here. With personal alone replaced, as in the next
             // case, the row has 17 empty cells instead of the error words.
             b.results().set("personal", 1);
             b.results().set("vehicles", 1);
         },
         true, startedRow(QStringList{"Leopard 1"} + repeated("Ошибка", 16), p)},
        {"personal no object from 0.9.8 on", [](BattleBuilder& b) { b.results().set("personal", "error"); }, true,
         startedRow(repeated("", 17), p)},
        {"flat personal no object before 0.9.8",
         [](BattleBuilder& b) {
             // The same damage that leaves blanks from 0.9.8 on makes a full error row here,
             // because the older layout reads the figures from personal itself.
             b.version("0, 9, 5, 0", "");
             b.results().set("personal", "error");
         },
         true, error},
        {"first member of personal no object",
         [](BattleBuilder& b) {
             // The position matters: from 0.9.8 on the first member is the one taken, so the
             // number 5 has to stand before the author's valid figures.
             TestJson& personal = b.results()["personal"];
             personal.members().insert(personal.members().begin(), {QString("16960"), TestJson(5)});
         },
         true, error},
        {"results are no JSON", [](BattleBuilder& b) { b.results().set("arenaUniqueID", TestJson::raw("12 34")); },
         true, error},
        {"common no object", [](BattleBuilder& b) { b.results().set("common", "error"); }, true, error},
        {"missing start member", [](BattleBuilder& b) { b.start().remove("mapDisplayName"); }, true,
         [&] {
             QStringList row = partialRow(p);
             row[1] = "Руинберг";  // the map code still names the map
             return row;
         }()},
        {"dateTime that does not read", [](BattleBuilder& b) { b.start().set("dateTime", "31.02.2022 03:28:03"); },
         true,
         [&] {
             // There is no 31 February, so the text stays as the replay gives it instead of being
             // turned into year-first order.
             QStringList row = partialRow(p);
             row[0] = "31.02.2022 03:28:03";
             return row;
         }()},
        {"version text no integer", [](BattleBuilder& b) { b.version("1.x.0", ""); }, true, partialRow(p)},
        {"author member missing", [](BattleBuilder& b) { b.authorFigures().remove("originalXP"); }, true,
         partialRow(p)},
        {"a fine that is no integer",
         [](BattleBuilder& b) { b.authorFigures().set("creditsPenalty", TestJson::raw("1.5")); }, true,
         partialRow(p)},
        {"winnerTeam missing", [](BattleBuilder& b) { b.results()["common"].remove("winnerTeam"); }, true,
         partialRow(p)},
        {"personal missing", [](BattleBuilder& b) { b.results().remove("personal"); }, true, partialRow(p)},
        {"cost no integer at the profit",
         [](BattleBuilder& b) { b.authorFigures().set("autoRepairCost", TestJson::raw("12.5")); }, true,
         partialRow(p)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(buildBattle(c.change, c.withResults), c.expected);
    }
}

TEST_F(CatalogueRowTest, UnreadablePersonalResultsSoundTheShortTone) {
    // An array is no object either, so it takes the same path as the string "error" in the table
    // above.
    buildBattle([](BattleBuilder& b) { b.results().set("personal", TestJson::array({1})); });
    // Comparing the whole list also proves that the tone sounds once for the replay.
    EXPECT_EQ(desktop.tones, (std::vector<FakeDesktop::Tone>{{400, 200}}));
    EXPECT_TRUE(desktop.messages.isEmpty());
}

TEST_F(CatalogueRowTest, FilesThatAreNoReplaysAreErrorRows) {
    auto error = [](const QString& name) { return repeated("Ошибка", 20) + QStringList{name, ""} + kNoMarks; };
    // The length is 8 bytes plus the 7 letters of "garbage". It must be given, since without it
    // QByteArray would stop at the first zero byte and keep 5.
    writeFile(replayFolder() + "garbage.wotreplay", QByteArray("\x12\x32\x34\x11\x01\x00\x00\x00garbage", 15));
    EXPECT_EQ(build(replayFolder() + "garbage.wotreplay"), error("garbage.wotreplay"));
    writeFile(replayFolder() + "empty.wotreplay", QByteArray());
    EXPECT_EQ(build(replayFolder() + "empty.wotreplay"), error("empty.wotreplay"));

    EXPECT_TRUE(desktop.messages.isEmpty()) << "a file that reads is no unreadable one";

    // A file that cannot be opened does not reach the status bar; it is told as unreadable.
    window.setText(ctl::StatusBar, "before");
    EXPECT_EQ(build(replayFolder() + "missing.wotreplay"), error("missing.wotreplay"));
    EXPECT_EQ(window.text(ctl::StatusBar), "before");
    // The list holds this one message, so the garbage and empty files added none. The text counts
    // the unreadable files and names them without their folder.
    EXPECT_EQ(desktop.messages, QStringList{"Не удалось прочитать файлов: 1\nmissing.wotreplay"});
}

TEST_F(CatalogueRowTest, TheStatusBarNamesTheReplayAndTheColumnsWiden) {
    const QString p = writeReplay("wide.wotreplay", CatalogueBattle());
    build(p);
    EXPECT_EQ(window.text(ctl::StatusBar), "Текущий реплей: " + p);
    EXPECT_GT(desktop.repaintCalls, 0);
    // The fixed measurer gives 7 pixels a character; the shown columns fit their texts.
    EXPECT_EQ(all().columnWidth(0), std::max(50, 7 * 19 + 1 + 10));
    EXPECT_EQ(all().columnWidth(kCatalogueVersionColumn), std::max(50, 7 * 8 + 1 + 10));
}

TEST_F(CatalogueRowTest, WordsFollowTheCurrentLanguage) {
    // The words are replaced before the build because they are read while the row is made. The
    // gameplay must be domination, as the default battle leaves column 5 empty.
    window.setText(ctl::Label_common_win, "Victory");
    window.setText(ctl::Label_common_domination_short, "Enc.");
    const QStringList row = buildBattle([](BattleBuilder& b) { b.start().set("gameplayID", "domination"); });
    EXPECT_EQ(row[6], "Victory");
    EXPECT_EQ(row[5], "Enc.");
}

}  // namespace
}  // namespace vantrel::testing
