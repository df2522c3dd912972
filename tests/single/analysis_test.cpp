/*
 * Runs whole analyses of one battle through the shared window fixture and compares what the window
 * then shows with literal texts. A test takes a complete battle from battle(), changes a few
 * members of its start record, player list or results, hands it to analyse() and reads back
 * through allies(), enemies() and label(). The window and the fake desktop live on between
 * analyses of one test, so loops build a fresh battle per case, and some tests show a battle first
 * to prove that its values go away. Players are looked up by name, because the sort decides their
 * rows.
 */
#include <QFile>
#include <array>
#include <functional>

#include "single_fixture.h"
#include "tables/grid_operations.h"
#include "tables/number_format.h"
#include "model/control_names.h"
#include "model/table_columns.h"
#include "support/file_bytes.h"

namespace vantrel::testing {
namespace {

using Analysis = SingleFixture;

// Row 0 holds the titles, so counting starts at 1. Both tables get the height of the larger team,
// so this count, not rowCount(), is the size of a team: with 16 against 14 both grids have 17
// rows, but the enemies' count is 14.
int dataRowsWithName(const StringGrid& grid) {
    int n = 0;
    for (int r = 1; r < grid.rowCount(); ++r) n += grid.cell(1, r).isEmpty() ? 0 : 1;
    return n;
}

// Compares each filled row with the one above it; equal experience is allowed. Row 1 is the first
// player and has no neighbour to compare with, so the loop starts at 2.
void expectDescendingExperience(const StringGrid& grid) {
    for (int r = 2; r < grid.rowCount(); ++r) {
        // Empty rows are allowed below the players. One between players is still noticed: its
        // empty text reads as 0, which is less than the experience of a filled row under it.
        if (grid.cell(6, r).isEmpty()) continue;
        EXPECT_GE(grid.cell(6, r - 1).toInt(), grid.cell(6, r).toInt())
            << grid.name().toStdString() << " row " << r;
    }
}

// Gives -1 for a name not in the grid, which cannot be mistaken for a row; a found player is at
// row 1 or below, under the titles.
int rowOf(const StringGrid& grid, const QString& name) { return grid.findInColumn(1, name).value_or(-1); }

TEST_F(Analysis, FifteenAgainstFifteenFillsBothTablesSortedByExperience) {
    // Starts on the other tab, so the later check of the current tab proves that the analysis
    // itself switched it.
    window.setCurrentTab(ctl::AnalyseType, ctl::SeriesReplays);
    analyse(battle());
    EXPECT_TRUE(desktop.events.empty());
    EXPECT_EQ(window.currentTab(ctl::AnalyseType), ctl::SingleReplay);
    for (StringGrid* grid : {&allies(), &enemies()}) {
        // 15 players and the title row.
        EXPECT_EQ(grid->rowCount(), 16);
        EXPECT_EQ(dataRowsWithName(*grid), 15);
        expectDescendingExperience(*grid);
        EXPECT_EQ(grid->cell(1, 0), "Ник");
        EXPECT_EQ(grid->cell(9, 0), "Гусли");
    }
    // Player01 belongs to the allies alone; a mix-up of the sides would show here even with both
    // counts right.
    EXPECT_GE(rowOf(allies(), "Player01"), 1);
    EXPECT_EQ(rowOf(enemies(), "Player01"), -1);
    // Player05 (an ally) and Player17 (an enemy) cell by cell: a survivor
    // without kills (empty kills cell), hidden clan and account ids; the
    // built results hold no marks and no stun, so those cells are empty.
    EXPECT_EQ(allies().rowTexts(rowOf(allies(), "Player05")),
              (QStringList{"", "Player05", "-MS-", "Super Conqueror", "+", "", "414", "752", "284", "148",
                           "1000021500", "500000005", "", "", ""}));
    EXPECT_EQ(enemies().rowTexts(rowOf(enemies(), "Player17")),
              (QStringList{"", "Player17", "-MS-", "M41 90 GrandFinal", "+", "", "906", "2108", "236", "192",
                           "1000021500", "500000017", "", "", ""}));
    // A destroyed player with kills, without a clan.
    EXPECT_EQ(allies().rowTexts(rowOf(allies(), "Player03")),
              (QStringList{"", "Player03", "", "AMX M4 Mle1949 Ter", "-", "2", "332", "526", "142", "74", "0",
                           "500000003", "", "", ""}));
    // The time taken, with its caption and unit.
    const QStringList status = label(ctl::StatusBar).split(' ');
    // Stops the test here if the parts are not four, since the lines below index them: two words
    // of the caption, the number and the unit.
    ASSERT_EQ(status.size(), 4) << label(ctl::StatusBar).toStdString();
    EXPECT_EQ(status[0] + ' ' + status[1], "Время выполнения:");
    // The time differs from run to run, so it is only checked to be a decimal number.
    EXPECT_TRUE(TryReadDecimal(status[2]).has_value()) << label(ctl::StatusBar).toStdString();
    EXPECT_EQ(status[3], "сек.");
}

// tanks.ini is read for an analysis only when it changed since the last one,
// and a change shows in the next analysis.
TEST_F(Analysis, TankNamesFollowTanksIniReadOncePerChange) {
    // The replay is written once and analysed three times, so a different tank name can come only
    // from the names file.
    const QString replay = write(battle());
    // Finds the row anew at each call, because every analysis fills and sorts the table again.
    auto tankOfPlayer05 = [&] { return allies().cell(3, rowOf(allies(), "Player05")); };
    analyse(replay);
    EXPECT_EQ(tankOfPlayer05(), "Super Conqueror");
    // The new file gives a name to the tank of Player05 under its nation's section, and that name
    // wins over the one shown before.
    ASSERT_TRUE(vantrel::testing::writeBytes(context.tanksIniPath(), "[uk]\r\nGB91_Super_Conqueror=Renamed\r\n"));
    analyse(replay);
    EXPECT_EQ(tankOfPlayer05(), "Renamed");
    analyse(replay);
    EXPECT_EQ(tankOfPlayer05(), "Renamed");
    // Three analyses but two reads: the third found the file unchanged and used the names already
    // held.
    EXPECT_EQ(context.tanksIniSnapshot.reads(), 2);
}

TEST_F(Analysis, ColumnWidthsFitColumnsZeroToFiveAndHideTheIds) {
    analyse(battle());
    // The widest text of each column, 7 pixels a character, the grid line and 7:
    // the titles "Взв", "Жив" and "Убил", "Player01", the clan tags of 5
    // letters, and the longest tank of each team ("AMX M4 Mle1949 Ter" among
    // the allies).
    const struct {
        // A width is 7 times the number of characters plus 8. "Взв" gives 3 * 7 + 8 = 29,
        // "Player01" gives 64, and the longest ally tank, with 18 characters, gives 134. The
        // enemies' longest, "M41 90 GrandFinal", has 17 and gives 127, the one width in which the
        // two tables differ.
        StringGrid* grid;
        std::array<int, 6> widths;
    } tables[] = {{&allies(), {29, 64, 43, 134, 29, 36}}, {&enemies(), {29, 64, 43, 127, 29, 36}}};
    for (const auto& [grid, widths] : tables) {
        for (int c = 0; c <= 5; ++c) EXPECT_EQ(grid->columnWidth(c), widths[std::size_t(c)]) << c;
        // The columns of figures are not fitted to their text and keep the grid's default width.
        for (int c = 6; c <= 9; ++c) EXPECT_EQ(grid->columnWidth(c), grid->defaultColumnWidth()) << c;
        // Width 0 hides the clan and account ids from view while their texts stay in the cells,
        // where rowTexts() still reads them.
        EXPECT_EQ(grid->columnWidth(10), 0);
        EXPECT_EQ(grid->columnWidth(11), 0);
    }
}

TEST_F(Analysis, SixteenAgainstFourteenLeavesTheEmptyEnemyRowsAtTheBottom) {
    // Vehicles are counted from 0, so 15 is Player16. The side is recorded in the start record,
    // the player list and the results, and all three must agree for the battle to be a consistent
    // 16 against 14.
    BattleBuilder b = battle();
    // The first vehicle of team 2 changes sides, in every source.
    b.startVehicle(15).set("team", 1);
    b.player(15).set("team", 1);
    b.resultEntry(15).set("team", 1);
    analyse(b);
    // Both tables are sized for the larger team, 16 players and the titles, so that they stay
    // equally high.
    EXPECT_EQ(allies().rowCount(), 17);
    EXPECT_EQ(enemies().rowCount(), 17);
    EXPECT_EQ(dataRowsWithName(allies()), 16);
    EXPECT_EQ(dataRowsWithName(enemies()), 14);
    expectDescendingExperience(allies());
    expectDescendingExperience(enemies());
    // The 14 enemies fill rows 1 to 14, which leaves rows 15 and 16 empty in all their columns. A
    // sort that took empty experience for a value to put first would fail here.
    for (int r = 15; r <= 16; ++r) EXPECT_EQ(enemies().rowTexts(r), QStringList(kTeamColumns, QString())) << r;
}

TEST_F(Analysis, ResultWord) {
    const struct {
        // The author plays in team 1, so winner 1 is a victory and 2 a defeat; 0 stands for no
        // winning team.
        int winner;
        const char* word;
    } cases[] = {{1, "Победа"}, {2, "Поражение"}, {0, "Ничья"}};
    for (const auto& c : cases) {
        BattleBuilder b = battle();
        b.winnerTeam(c.winner);
        analyse(b);
        EXPECT_EQ(label(ctl::Label_isWinner), c.word) << c.winner;
    }
}

TEST_F(Analysis, ModeWordFollowsTheMapName) {
    // The word is added to the map's name after a comma. Two modes share one word, and a mode
    // without a word leaves the whole label empty rather than showing the map alone.
    const struct {
        const char* mode;
        const char* map;
    } cases[] = {
        {"ctf", "Руинберг, обычный"},
        {"domination", "Руинберг, встречный"},
        {"assault", "Руинберг, штурм"},
        {"nations", "Руинберг, противостояние"},
        {"assault2", "Руинберг, превосходство"},
        {"ctf30x30", "Руинберг, превосходство"},
        {"epic", "Руинберг, генеральное сражение"},
        {"bootcamp", ""},
    };
    for (const auto& c : cases) {
        BattleBuilder b = battle();
        b.start().set("gameplayID", c.mode);
        analyse(b);
        EXPECT_EQ(label(ctl::Label_map), c.map) << c.mode;
    }
}

TEST_F(Analysis, BattleTypeWordByBonusTypeOrElseByArenaTypeId) {
    const struct {
        // An empty value takes the member out of the results, which is the condition for using
        // arenaTypeID. When bonusType is there it decides alone, even if it is unknown: 13 with
        // arena type 9 is "ГК", while 9 by itself is "спорт_5".
        std::optional<int> bonusType;
        int arenaTypeId;
        const char* word;
    } cases[] = {
        // A random battle on Himmelsdorf: the map's number 3 must not read as a company battle.
        {1, 3, "случайный"},
        {3, 1, "ротный"},
        {8, 1, "исторический"},
        {9, 1, "спорт_5"},
        {2, 1, "тренировка"},
        {25, 1, "тренировка"},
        {48, 1, "тренировка"},
        {4, 1, "турнир"},
        {14, 1, "турнир"},
        {47, 1, "турнир"},
        {5, 7, "ГК"},
        {13, 9, "ГК"},
        {6, 1, "боев.обучение"},
        {23, 1, "боев.обучение"},
        {7, 1, "командный"},
        {12, 1, "командный"},
        {10, 1, "укрепрайон"},
        {11, 1, "укрепрайон"},
        {20, 1, "укрепрайон"},
        {21, 1, "укрепрайон"},
        {22, 1, "ранговый"},
        {24, 1, "генеральное сражение"},
        {27, 1, "линия фронта"},
        {29, 1, "стальной охотник"},
        {30, 1, "стальной охотник"},
        {43, 1, "натиск"},
        {49, 1, "натиск"},
        {26, 1, "событие"},
        {42, 1, "событие"},
        {100, 1, "событие"},
        {54321, 1, "событие"},
        {0, 1, "неизвестный"},
        {16, 1, "неизвестный"},
        {99, 1, "неизвестный"},
        {-3, 1, "неизвестный"},
        // Without bonusType the arena type's own table.
        {std::nullopt, 2, "тренировка"},
        {std::nullopt, 5, "ГК"},
        {std::nullopt, 9, "спорт_5"},
        {std::nullopt, 10, "укрепрайон"},
        {std::nullopt, 11, "неизвестный"},
        {std::nullopt, 13, "неизвестный"},
        {std::nullopt, 65543, "неизвестный"},
    };
    for (const auto& c : cases) {
        BattleBuilder b = battle();
        // A reference into the builder's results, so the changes below go into the replay that
        // analyse() writes.
        TestJson& common = b.results()["common"];
        common.set("arenaTypeID", c.arenaTypeId);
        if (c.bonusType)
            common.set("bonusType", *c.bonusType);
        else
            common.remove("bonusType");
        analyse(b);
        // In the failure text -1 means that bonusType was absent; no case uses -1 as a value, so
        // the two cannot be confused.
        EXPECT_EQ(label(ctl::Label_battleType), c.word) << c.bonusType.value_or(-1) << " " << c.arenaTypeId;
    }
}

TEST_F(Analysis, BattleAndDetailLabels) {
    analyse(battle());
    // These are the figures of the unchanged battle, which the other tests vary one or two at a
    // time. A change to the builder's defaults has to be carried over here and into the sums
    // derived from them.
    const std::pair<Control, const char*> expected[] = {
        {ctl::Label_replayVersionXml, "World\u00a0of\u00a0Tanks v.1.19.0.1 #65"},
        {ctl::Label_map, "Руинберг, обычный"},
        {ctl::Label_time, "18.12.2022 03:28:03"},
        {ctl::Label_battleType, "случайный"},
        {ctl::Label_isWinner, "Победа"},
        {ctl::Label_spotted, "5"},
        {ctl::Label_damaged, "3"},
        {ctl::Label_kills, "2"},
        {ctl::Label_hits, "11"},
        {ctl::Label_damageDealt, "4197"},
        {ctl::Label_capturePoints, "0"},
        {ctl::Label_arenaCreateTime, "1671362880"},
        {ctl::Label_credits, "41059"},
        {ctl::Label_shotsReceived, "7"},
        {ctl::Label_droppedCapturePoints, "12"},
        {ctl::Label_xp, "970"},
        {ctl::Label_shots, "12"},
        {ctl::Label_he_hits, "0"},
        {ctl::Label_pierced, "9"},
        {ctl::Label_damageReceived, "2500 / 4420"},
        {ctl::Label_damageAssistedRadio, "520"},
        {ctl::Label_damageAssistedTrack, "61"},
        {ctl::Label_mileage, "1,436 км"},
        {ctl::Label_lifetime_duration, "5м 12c / 5м 50c"},
        {ctl::Label_premium, "Да"},
        {ctl::Label_freeXp, "48"},
        {ctl::Label_autoRepairCost, "28144"},
        {ctl::Label_autoLoadCost, "12960"},
        {ctl::Label_autoEquipCost, "0"},
        {ctl::Label_xpPenalty, "0"},
        {ctl::Label_creditsPenalty, "150"},
        {ctl::Label_creditsContributionIn, "200"},
        // 41059 + 200 - 150 - 28144 - 12960 - 0
        {ctl::Label_silverSumm, "5"},
        {ctl::Label_killerID, "Player21"},
    };
    // The texts hold Cyrillic letters and no-break spaces, so they are converted from UTF-8 before
    // the comparison.
    for (const auto& [name, text] : expected) EXPECT_EQ(label(name), QString::fromUtf8(text)) << name;
}

TEST_F(Analysis, DetailRules) {
    // Each case changes one rule's input and checks one label. The factor is stored times ten and
    // rounded half to even: 25 is 2.5 and shows x2, 35 is 3.5 and shows x4, 5 is 0.5 and becomes
    // 0. Factors that round to 0 or 1 show the experience without brackets.
    const struct {
        const char* what;
        // Gets both the author's figures and the common part, because the duration line takes one
        // number from each.
        std::function<void(TestJson& author, TestJson& common)> change;
        Control label;
        const char* text;
    } cases[] = {
        {"factor 10", [](TestJson& a, TestJson&) { a.set("xp", 1200).set("dailyXPFactor10", 10); }, ctl::Label_xp,
         "1200"},
        {"factor 25 halves to even", [](TestJson& a, TestJson&) { a.set("xp", 1200).set("dailyXPFactor10", 25); },
         ctl::Label_xp, "1200 (x2)"},
        {"factor 35 halves to even", [](TestJson& a, TestJson&) { a.set("dailyXPFactor10", 35); }, ctl::Label_xp,
         "970 (x4)"},
        {"factor 15", [](TestJson& a, TestJson&) { a.set("dailyXPFactor10", 15); }, ctl::Label_xp, "970 (x2)"},
        {"factor 5 rounds to none", [](TestJson& a, TestJson&) { a.set("dailyXPFactor10", 5); }, ctl::Label_xp,
         "970"},
        {"duration 421.7",
         [](TestJson& a, TestJson& c) {
             a.set("lifeTime", 245);
             // Written raw to keep the fraction in the file. The seconds are cut, not rounded:
             // 421.7 becomes 421, which is 7 minutes and 1 second, and 245 is 4 minutes and 5
             // seconds.
             c.set("duration", TestJson::raw("421.7"));
         },
         ctl::Label_lifetime_duration, "4м 5c / 7м 1c"},
        {"mileage 2345", [](TestJson& a, TestJson&) { a.set("mileage", 2345); }, ctl::Label_mileage, "2,345 км"},
        {"mileage 1000", [](TestJson& a, TestJson&) { a.set("mileage", 1000); }, ctl::Label_mileage, "1 км"},
        {"not premium", [](TestJson& a, TestJson&) { a.set("isPremium", false); }, ctl::Label_premium, "Нет"},
        {"premium as a string", [](TestJson& a, TestJson&) { a.set("isPremium", "true"); }, ctl::Label_premium,
         "Нет"},
        {"load cost",
         [](TestJson& a, TestJson&) {
             // The cost is an array, and the label shows its first number.
             a.set("autoLoadCost", TestJson::array({1234, 0}));
         },
         ctl::Label_autoLoadCost, "1234"},
        {"balance with the load cost",
         [](TestJson& a, TestJson&) {
             // The same number enters the balance: 41059 + 200 - 150 - 28144 - 1234 = 11731.
             a.set("autoLoadCost", TestJson::array({1234, 0}));
         },
         ctl::Label_silverSumm, "11731"},
        {"negative balance", [](TestJson& a, TestJson&) { a.set("credits", 1000); }, ctl::Label_silverSumm,
         "-40054"},
        {"no potential damage: blocked by armour",
         [](TestJson& a, TestJson&) { a.remove("potentialDamageReceived"); }, ctl::Label_damageReceived,
         "2500 / 1240"},
        {"killer of another vehicle", [](TestJson& a, TestJson&) { a.set("killerID", 10000003); },
         ctl::Label_killerID, "Player04"},
        {"killer 0", [](TestJson& a, TestJson&) { a.set("killerID", 0); }, ctl::Label_killerID, ""},
        {"no killer", [](TestJson& a, TestJson&) { a.remove("killerID"); }, ctl::Label_killerID, ""},
        {"killer of no vehicle", [](TestJson& a, TestJson&) { a.set("killerID", 12345); }, ctl::Label_killerID,
         ""},
    };
    for (const auto& c : cases) {
        // A new battle for each case, so that no change carries over into the next one.
        BattleBuilder b = battle();
        c.change(b.authorFigures(), b.results()["common"]);
        analyse(b);
        EXPECT_EQ(label(c.label), c.text) << c.what;
        // A label can hold the expected text although the analysis stopped later, so the absence
        // of messages is checked as well.
        EXPECT_TRUE(desktop.messages.isEmpty()) << c.what << ": " << desktop.messages.join('|').toStdString();
    }
}

TEST_F(Analysis, MileageUsesTheUsersDecimalSeparator) {
    // Has to be set before the analysis, which writes the finished text into the label. The other
    // tests see a comma: the same 2345 metres give "2,345 км" there.
    setDecimalSeparator(QLatin1Char('.'));
    BattleBuilder b = battle();
    b.authorFigures().set("mileage", 2345);
    analyse(b);
    EXPECT_EQ(label(ctl::Label_mileage), "2.345 км");
}

TEST_F(Analysis, ClientVersions) {
    // Unlike the messages about damaged data, this one does not end with the path of the replay.
    const QString refused = QStringLiteral(
        "Этот реплей записан старой версией игры. Программа читает реплеи этих версий: World of Tanks 0.8.11 – "
        "2.x, Мир танков 1.18 – 1.4x.");
    const struct {
        // The version comes with commas or with dots, and both must be understood. Its parts are
        // compared as numbers: 0.8.9 is refused because 9 is less than 11, although as text "9"
        // would sort after "11".
        const char* exe;
        bool analysed;
    } cases[] = {
        {"0, 8, 10, 0", false}, {"0, 8, 6, 0", false}, {"0, 8, 9, 0", false}, {"0, 9, 0, 0", true},
        {"0.9.10.0", true},     {"1.8.0.0", true},     {"2.3.0.0", true},
    };
    for (const auto& c : cases) {
        // A battle shown before must be gone either way.
        analyse(battle());
        // Drops what the first analysis left on the desktop, so the messages below belong to this
        // case.
        desktop = FakeDesktop();
        BattleBuilder b = battle();
        b.version(c.exe, QStringLiteral("World of Tanks v.%1 #1").arg(c.exe));
        // Clients before 0.9.8 write the author's figures flat.
        if (QString::fromLatin1(c.exe).startsWith(QLatin1String("0, "))) b.flatPersonal();
        // A marker text: a refused replay must leave the status bar as it was, so finding "before"
        // proves that no time was written.
        window.setText(ctl::StatusBar, "before");
        analyse(b);
        // The version label is filled even for a refused replay, so the user can see which version
        // it was.
        EXPECT_EQ(label(ctl::Label_replayVersionXml), QStringLiteral("World of Tanks v.%1 #1").arg(c.exe))
            << c.exe;
        if (c.analysed) {
            EXPECT_TRUE(desktop.messages.isEmpty()) << c.exe;
            EXPECT_EQ(dataRowsWithName(allies()), 15) << c.exe;
            continue;
        }
        EXPECT_EQ(desktop.messages, QStringList{refused}) << c.exe;
        // Both tables are emptied although nothing new is filled in, otherwise the earlier battle
        // would appear to belong to the refused replay.
        EXPECT_EQ(dataRowsWithName(allies()) + dataRowsWithName(enemies()), 0) << c.exe;
        EXPECT_EQ(label(ctl::Label_map), "") << c.exe;
        // Cleared labels do not all look alike: figures such as the experience go back to "0", the
        // map to an empty text.
        EXPECT_EQ(label(ctl::Label_xp), "0") << c.exe;
        EXPECT_EQ(label(ctl::StatusBar), "before") << c.exe;
    }
}

TEST_F(Analysis, Version0811ShowsTheRenamedMembers) {
    BattleBuilder b = battle();
    b.version("0, 8, 11, 0", "World of Tanks v.0.8.11 #578").flatPersonal();
    TestJson& a = b.authorFigures();
    // Takes the later names away, so the labels can be filled only from the older ones set below.
    for (const char* name :
         {"directHits", "piercings", "explosionHits", "directHitsReceived", "damageBlockedByArmor"})
        a.remove(name);
    // The first four values differ from those of the unchanged battle (11, 9, 0 and 7), so a label
    // filled from the wrong member would be noticed.
    a.set("hits", 14)
        .set("pierced", 8)
        .set("he_hits", 3)
        .set("shotsReceived", 6)
        .set("potentialDamageReceived", 4420);
    analyse(b);
    EXPECT_TRUE(desktop.messages.isEmpty()) << desktop.messages.join('|').toStdString();
    EXPECT_EQ(label(ctl::Label_hits), "14");
    EXPECT_EQ(label(ctl::Label_pierced), "8");
    EXPECT_EQ(label(ctl::Label_he_hits), "3");
    EXPECT_EQ(label(ctl::Label_shotsReceived), "6");
    EXPECT_EQ(label(ctl::Label_damageReceived), "2500 / 4420");
    EXPECT_EQ(dataRowsWithName(allies()), 15);
}

}  // namespace
}  // namespace vantrel::testing

namespace vantrel::testing {
namespace {

// The author's marks and stun assist on the page "Подробно", across versions:
// shown where the results hold them, empty (never 0) where they do not, and
// empty again for the next battle that lacks them.
TEST_F(Analysis, MarksAndStunWhereTheResultsHoldThem) {
    BattleBuilder marked = battle();
    TestJson& a = marked.authorFigures();
    // Written raw to keep all its digits. The label cuts after two places: rounding would give
    // 73,89, but 73,88 is expected.
    a.set("damageRating", TestJson::raw("73.88571428571429"));
    a.set("movingAvgDamage", 2161);
    a.set("marksOnGun", 1);
    a.set("damageAssistedStun", 340);
    analyse(marked);
    EXPECT_EQ(label(ctl::Label_damageRating), "73,88");
    EXPECT_EQ(label(ctl::Label_movingAvgDamage), "2161");
    EXPECT_EQ(label(ctl::Label_marksOnGun), "1");
    EXPECT_EQ(label(ctl::Label_damageAssistedStun), "340");

    // Analysed in the same window right after the marked battle, so values left over from that one
    // would show.
    BattleBuilder older = battle();
    for (const char* m : {"damageRating", "movingAvgDamage", "marksOnGun", "damageAssistedStun"})
        older.authorFigures().remove(m);
    analyse(older);
    EXPECT_EQ(label(ctl::Label_silverSumm).isEmpty(), false);
    // An empty text tells "not recorded" apart from a real 0, which is why these labels must not
    // fall back to "0" as others do.
    for (const Control l : {ctl::Label_damageRating, ctl::Label_movingAvgDamage, ctl::Label_marksOnGun,
                            ctl::Label_damageAssistedStun})
        EXPECT_EQ(label(l), "") << l;
}

}  // namespace
}  // namespace vantrel::testing
