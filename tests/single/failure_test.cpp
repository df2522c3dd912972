/*
 * Gives the analysis missing, unreadable, outdated and damaged replays and checks both the message
 * and what remains in the window. The analysis writes as it goes: version, map, time and battle
 * type, then the tables and the result, the author's figures, the balance and at last the sort. A
 * failure therefore keeps what was written before it and leaves the rest cleared, and the expected
 * labels mark the place of the stop. A missing file with no other one picked is different: it ends
 * before the clearing, so the previous battle stays.
 */
#include <functional>

#include "single_fixture.h"
#include "model/control_names.h"
#include "model/result_labels.h"

namespace vantrel::testing {
namespace {

using Failures = SingleFixture;

// The labels the window dump writes, then the status bar and the replay path.
std::vector<Control> probeLabels() {
    // Built from the model's own lists of labels, so a label added there is included in the
    // comparison without a change here.
    std::vector<Control> labels(std::begin(kBattleResultLabels), std::end(kBattleResultLabels));
    labels.insert(labels.end(), std::begin(kDetailResultLabels), std::end(kDetailResultLabels));
    labels.push_back(ctl::StatusBar);
    labels.push_back(ctl::ReplayPath);
    return labels;
}

// Everything the single-battle tab shows.
QStringList snapshot(const WindowState& window) {
    // One flat list, so that two states of the window compare in a single check. Labels become
    // "name=text", a form the test of the missing file relies on to find the path entry; grid rows
    // follow with their cells joined by tabs, titles included.
    QStringList shown;
    for (Control label : probeLabels()) shown << label.text() + "=" + window.text(label);
    for (const auto name : {ctl::AlliesGrid, ctl::EnemiesGrid}) {
        const StringGrid& grid = window.grid(name);
        for (int r = 0; r < grid.rowCount(); ++r) shown << grid.rowTexts(r).join('\t');
    }
    return shown;
}

TEST_F(Failures, MissingFileAndCancelledDialogOnlyBeepsAndKeepsThePreviousBattle) {
    analyse(battle());
    const QStringList before = snapshot(window);
    // A new desktop has no file to offer, so its dialog acts as cancelled, and it has no events
    // recorded yet.
    desktop = FakeDesktop();
    // Nothing was written under this name, so the path leads to no file.
    const QString gone = QDir(folder.path()).filePath("moved.wotreplay");
    QStringList expected = before;
    const qsizetype pathEntry = expected.indexOf("ReplayPath=" + label(ctl::ReplayPath));
    // An entry that is not found gives -1, which must not be used as an index in the next step.
    ASSERT_GE(pathEntry, 0);
    // The path typed by the user stays in its field; everything else must equal the earlier state.
    expected[pathEntry] = "ReplayPath=" + gone;
    window.setText(ctl::ReplayPath, gone);
    // Presses the button directly after setting the path, so the field holds exactly the missing
    // file.
    handlers.SingleReplayAnalyseClick();
    // One event in all, which rules out a message beside the beep and makes the access to the
    // first entry valid.
    ASSERT_EQ(desktop.events.size(), 1u);
    EXPECT_EQ(desktop.events[0].kind, "beep");
    EXPECT_EQ(desktop.tones, (std::vector<FakeDesktop::Tone>{{400, 200}}));
    EXPECT_EQ(snapshot(window), expected);
}

TEST_F(Failures, AFilePickedInTheDialogIsAnalysed) {
    const QString path = write(battle());
    desktop.replayFiles.push_back(path);
    // With no path given the analysis asks the dialog, which hands over the file queued above; the
    // path then appears in the field as if typed.
    analyse(QString());
    EXPECT_EQ(label(ctl::ReplayPath), path);
    EXPECT_EQ(label(ctl::Label_map), "Руинберг, обычный");
    EXPECT_TRUE(desktop.tones.empty());
}

// One way to damage a complete battle, and the state the window must be in after it.
struct FailureCase {
    const char* name;
    // Applied to a fresh battle before the file is written.
    std::function<void(BattleBuilder&)> change;
    // The messages shown, "%1" standing for the replay's path.
    QStringList messages;
    // True when the stop comes after the tables were filled. It says nothing about their order,
    // since the sort is the last step.
    bool tablesFilled;
    std::vector<std::pair<Control, const char*>> labels;
    // False: the file ends after the start record (battle left before the end).
    bool withResults = true;
};

TEST_F(Failures, EachKindStopsWhereItHappensAndKeepsWhatWasWritten) {
    // Holds no-break spaces, as the label shows them; ordinary spaces would not compare equal.
    const char* xml = "World\u00a0of\u00a0Tanks v.1.19.0.1 #65";
    // The cases run roughly in the order of the analysis. Messages about a bad number quote the
    // text that could not be read: the version "1.x.0" is quoted as "1x0", without its dots. An
    // absent member gives the general message about lacking data instead.
    const FailureCase cases[] = {
        {"no results: the decoder's own message",
         [](BattleBuilder&) {},
         {"В реплее нет результатов боя: запись закончилась до конца боя"},
         false,
         {{ctl::Label_replayVersionXml, xml}, {ctl::Label_map, ""}},
         false},
        {"start record without vehicles",
         [](BattleBuilder& b) { b.start().remove("vehicles"); },
         {"Файл не удалось прочитать как реплей: он повреждён или не является реплеем игры.\n%1"},
         false,
         {{ctl::Label_replayVersionXml, xml}}},
        {"version no integer",
         [](BattleBuilder& b) { b.start().set("clientVersionFromExe", "1.x.0"); },
         {"В реплее повреждены данные боя: вместо числа записано \"1x0\"\n%1"},
         false,
         {{ctl::Label_replayVersionXml, xml}}},
        {"no version",
         [](BattleBuilder& b) { b.start().remove("clientVersionFromExe"); },
         {"Этот реплей записан старой версией игры. Программа читает реплеи этих версий: World of Tanks 0.8.11 – "
          "2.x, Мир танков 1.18 – 1.4x."},
         false,
         {{ctl::Label_replayVersionXml, xml}}},
        {"author results unreadable",
         [](BattleBuilder& b) { b.results().set("personal", "broken"); },
         {"В реплее нет результатов боя: запись закончилась до конца боя"},
         true,
         {{ctl::Label_map, "Руинберг, обычный"},
          {ctl::Label_isWinner, "Победа"},
          {ctl::Label_spotted, "0"},
          {ctl::Label_xp, "0"}}},
        {"no map name",
         [](BattleBuilder& b) { b.start().remove("mapDisplayName"); },
         {"В реплее не хватает данных боя.\n%1"},
         false,
         {{ctl::Label_replayVersionXml, xml}, {ctl::Label_map, ""}}},
        {"no date",
         [](BattleBuilder& b) { b.start().remove("dateTime"); },
         {"В реплее не хватает данных боя.\n%1"},
         false,
         {{ctl::Label_map, "Руинберг, обычный"}, {ctl::Label_time, ""}}},
        {"no battle type",
         [](BattleBuilder& b) {
             // Both members have to go: without bonusType alone the type would still be found by
             // arenaTypeID.
             b.results()["common"].remove("bonusType");
             b.results()["common"].remove("arenaTypeID");
         },
         {"В реплее не хватает данных боя.\n%1"},
         false,
         {{ctl::Label_time, "18.12.2022 03:28:03"}, {ctl::Label_battleType, ""}}},
        {"battle type no integer",
         [](BattleBuilder& b) { b.results()["common"].set("bonusType", "x1"); },
         {"В реплее повреждены данные боя: вместо числа записано \"x1\"\n%1"},
         false,
         {{ctl::Label_battleType, ""}}},
        {"no piercings",
         [](BattleBuilder& b) { b.authorFigures().remove("piercings"); },
         {"В реплее не хватает данных боя.\n%1"},
         true,
         {{ctl::Label_isWinner, "Победа"},
          {ctl::Label_shots, "12"},
          {ctl::Label_pierced, "0"},
          {ctl::Label_damageReceived, "0"}}},
        {"mileage no integer",
         [](BattleBuilder& b) { b.authorFigures().set("mileage", "12a"); },
         {"В реплее повреждены данные боя: вместо числа записано \"12a\"\n%1"},
         true,
         {{ctl::Label_damageAssistedTrack, "61"}, {ctl::Label_mileage, "0"}, {ctl::Label_lifetime_duration, "0"}}},
        {"duration no integer",
         [](BattleBuilder& b) { b.results()["common"].set("duration", "7:01"); },
         {"В реплее повреждены данные боя: вместо числа записано \"7:01\"\n%1"},
         true,
         {{ctl::Label_mileage, "1,436 км"}, {ctl::Label_lifetime_duration, "0"}}},
        {"factor no integer",
         [](BattleBuilder& b) { b.authorFigures().set("dailyXPFactor10", TestJson::raw("1.5")); },
         {"В реплее повреждены данные боя: вместо числа записано \"1.5\"\n%1"},
         true,
         {{ctl::Label_premium, "Да"}, {ctl::Label_xp, "970"}, {ctl::Label_freeXp, "0"}}},
        {"equipment cost without credits part",
         [](BattleBuilder& b) { b.authorFigures().set("autoEquipCost", 12); },
         {"В реплее повреждены данные боя: вместо числа записано \"\"\n%1"},
         true,
         {{ctl::Label_autoEquipCost, ""},
          {ctl::Label_creditsContributionIn, "200"},
          {ctl::Label_silverSumm, "0"}}},
        {"credit balance beyond 64 bits",
         [](BattleBuilder& b) {
             // The largest signed 64-bit number, written raw to keep every digit. It can be read
             // and shown as credits, so the failure comes only with the balance.
             b.authorFigures().set("credits", TestJson::raw("9223372036854775807"));
             // Adding 1 leaves the 64-bit range. The costs taken off afterwards would bring the
             // result back into it, so this checks that the sum is guarded at the addition too.
             b.authorFigures().set("creditsContributionIn", 1);
         },
         {"В реплее повреждены данные боя: вместо числа записано \"9223372036854775807\"\n%1"},
         true,
         {{ctl::Label_credits, "9223372036854775807"}, {ctl::Label_silverSumm, "0"}}},
        {"experience of a player no number",
         [](BattleBuilder& b) { b.resultEntry(20).set("xp", "abc"); },
         {"В реплее повреждены данные боя: вместо числа записано \"abc\"\n%1"},
         true,
         {{ctl::Label_silverSumm, "5"}}},
    };
    for (const FailureCase& c : cases) {
        // A battle shown before is cleared by every failure after the dialog step.
        analyse(battle());
        // Starts with no messages or tones, so those found later come from this case.
        desktop = FakeDesktop();
        // The status bar gets its text from a finished analysis, so this marker must survive every
        // failure.
        window.setText(ctl::StatusBar, "before");
        BattleBuilder b = battle();
        c.change(b);
        // The file without results ends after the start record, like a battle that was left early.
        const QString path = write(c.withResults ? b.file() : b.fileWithoutResults(), "case.wotreplay");
        analyse(path);
        QStringList expected = c.messages;
        // Works on a copy, as the case itself is constant. Messages without "%1" stay as they are.
        expected.replaceInStrings("%1", path);
        EXPECT_EQ(desktop.messages, expected) << c.name;
        EXPECT_TRUE(desktop.tones.empty()) << c.name;
        EXPECT_EQ(label(ctl::StatusBar), "before") << c.name;
        // Row 1, column 1 is the first player's name. It is empty if the stop came before the
        // tables, even though a full battle was shown just before.
        EXPECT_EQ(allies().cell(1, 1).isEmpty(), !c.tablesFilled) << c.name;
        EXPECT_EQ(enemies().cell(1, 1).isEmpty(), !c.tablesFilled) << c.name;
        for (const auto& [name, text] : c.labels)
            EXPECT_EQ(label(name), QString::fromUtf8(text)) << c.name << " " << name.name();
    }
}

TEST_F(Failures, TablesOfAStopBeforeTheSortStayInVehicleOrder) {
    BattleBuilder b = battle();
    // Stops among the author's figures, after the tables were filled and before they are sorted.
    b.authorFigures().remove("piercings");
    analyse(b);
    // The builder's experience grows with the vehicle's place, so the unsorted
    // tables start with the first vehicle of each team.
    EXPECT_EQ(allies().cell(1, 1), "Player01");
    EXPECT_EQ(enemies().cell(1, 1), "Player16");
    // The counterpart: a complete analysis sorts by experience, and Player01, with less than later
    // players, no longer comes first.
    analyse(battle());
    EXPECT_NE(allies().cell(1, 1), "Player01");
}

TEST_F(Failures, AReplayThatCannotBeOpenedShowsTheReadersMessageOverEmptyTables) {
    analyse(battle());
    desktop = FakeDesktop();
    window.setText(ctl::StatusBar, "before");
    // The dialog hands over a folder: it exists, but no file can be read from it.
    QDir(folder.path()).mkdir("folder.wotreplay");
    // Goes through the dialog, because the file is then taken as picked and the failure happens at
    // opening it.
    desktop.replayFiles.push_back(QDir(folder.path()).filePath("folder.wotreplay"));
    analyse(QString());
    EXPECT_EQ(desktop.messages, QStringList{"Файл реплея не удалось открыть для чтения."});
    // Unlike the missing file, this failure comes after the clearing, so the battle shown before
    // is gone.
    EXPECT_TRUE(allies().cell(1, 1).isEmpty());
    EXPECT_TRUE(enemies().cell(1, 1).isEmpty());
    EXPECT_EQ(label(ctl::Label_replayVersionXml), "");
    EXPECT_EQ(label(ctl::Label_xp), "0");
    EXPECT_EQ(label(ctl::StatusBar), "before");
}

TEST_F(Failures, AStartRecordThatIsNoJsonIsNamedAsUndecodable) {
    ReplayFileBuilder file;
    // The first block, the start record, breaks off inside its JSON; the second is valid, so the
    // message can only be about the first.
    file.block("{\"playerName\": \"x\", broken").block("[]");
    const QString path = write(file, "broken.wotreplay");
    analyse(path);
    EXPECT_EQ(
        desktop.messages,
        QStringList{"Файл не удалось прочитать как реплей: он повреждён или не является реплеем игры.\n" + path});
    // The version is read from the start record, so here even this first label stays empty,
    // whereas a readable record without vehicles still shows it.
    EXPECT_EQ(label(ctl::Label_replayVersionXml), "");
}

// Every failure reaches the user in the interface language, in plain words:
// no message names a member of the replay's data.
TEST_F(Failures, OwnMessagesFollowTheLanguage) {
    // QFile::copy does not overwrite, so this also requires that no file is at that path yet.
    // Without the copy the test stops at once.
    ASSERT_TRUE(QFile::copy(QStringLiteral(VANTREL_SOURCE_DIR "/data/tanks.ini"), context.tanksIniPath()));
    const struct {
        const char* name;
        // The same kind of change as in the cases above, here with one text per language to
        // compare.
        std::function<void(BattleBuilder&)> change;
        bool withResults;
        const char* russian;
        const char* english;
    } cases[] = {
        {"left before the end", [](BattleBuilder&) {}, false,
         "В реплее нет результатов боя: запись закончилась до конца боя",
         "The replay holds no battle results: the recording ended before the battle did"},
        {"no version (before 0.8.6)", [](BattleBuilder& b) { b.start().remove("clientVersionFromExe"); }, true,
         "Этот реплей записан старой версией игры. Программа читает реплеи этих версий: World of Tanks 0.8.11 – "
         "2.x, Мир танков 1.18 – 1.4x.",
         "This replay was recorded by an old version of the game. The program reads replays of these versions: "
         "World "
         "of Tanks 0.8.11 – 2.x, Mir Tankov 1.18 – 1.4x."},
        {"0.8.10", [](BattleBuilder& b) { b.version("0, 8, 10, 0", ""); }, true,
         "Этот реплей записан старой версией игры. Программа читает реплеи этих версий: World of Tanks 0.8.11 – "
         "2.x, Мир танков 1.18 – 1.4x.",
         "This replay was recorded by an old version of the game. The program reads replays of these versions: "
         "World "
         "of Tanks 0.8.11 – 2.x, Mir Tankov 1.18 – 1.4x."},
        {"no map name", [](BattleBuilder& b) { b.start().remove("mapDisplayName"); }, true,
         "В реплее не хватает данных боя.\n%1", "The replay lacks part of the battle's data.\n%1"},
        {"no number", [](BattleBuilder& b) { b.results()["common"].set("duration", "7:01"); }, true,
         "В реплее повреждены данные боя: вместо числа записано \"7:01\"\n%1",
         "The replay's battle data are damaged: where a number belongs it holds \"7:01\"\n%1"},
        {"damaged players", [](BattleBuilder& b) { b.player(3) = 4; }, true,
         "Результаты боя в реплее повреждены, их не удалось прочитать.",
         "The battle results in the replay are damaged and could not be read."},
    };
    for (const char* language : {"ru", "en"}) {
        // Has to come before the analyses, since their messages are worded in the language loaded
        // at that time.
        LanguagesLoad(context, language);
        for (const auto& c : cases) {
            BattleBuilder b = battle();
            c.change(b);
            // The same file name serves each case and both languages, so each replay replaces the
            // one before.
            const QString path = write(c.withResults ? b.file() : b.fileWithoutResults(), "case.wotreplay");
            // Reset for each case, otherwise the messages would pile up and the list could not
            // equal a single text.
            desktop = FakeDesktop();
            analyse(path);
            // The view compares the letters of the language code; comparing the two pointers would
            // not be reliable. Texts without "%1" pass through the replacement unchanged.
            const QString expected =
                QString::fromUtf8(QByteArrayView(language) == "ru" ? c.russian : c.english).replace("%1", path);
            EXPECT_EQ(desktop.messages, QStringList{expected}) << language << " " << c.name;
        }
    }
}

}  // namespace
}  // namespace vantrel::testing
