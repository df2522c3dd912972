// The team tables' marks on the gun, stun assist and combined damage: on
// built battles whose figures are known, and on the shared real replays of
// the versions where the results began to hold them.
#include <QFileInfo>

#include "base/notices.h"
#include "json/json_value.h"
#include "model/table_columns.h"
#include "replay/replay_blocks.h"
#include "single/team_tables.h"
#include "single_fixture.h"
#include "support/real_replays.h"

namespace vantrel::testing {
namespace {

int rowOf(const StringGrid& grid, const QString& name) {
    for (int r = 1; r < grid.rowCount(); ++r)
        if (grid.cell(kTeamNameColumn, r) == name) return r;
    return -1;
}

class MarksAndStun : public SingleFixture {
protected:
    // The cells of marks, stun and combined damage in the row of a player.
    QStringList addedCells(const QString& name) {
        for (StringGrid* grid : {&allies(), &enemies()})
            if (const int r = rowOf(*grid, name); r > 0)
                return {grid->cell(kTeamMarksColumn, r), grid->cell(kTeamStunColumn, r),
                        grid->cell(kTeamCombinedColumn, r)};
        ADD_FAILURE() << "no row of " << name.toStdString();
        return {};
    }
};

TEST_F(MarksAndStun, BuiltBattleShowsWhatTheResultsHoldAndEmptyWhereTheyDoNot) {
    BattleBuilder b = battle();
    // The builder's figures of vehicle i: damage 300 + 113 i mod 3000, radio
    // 71 i mod 900, track 37 i mod 400; the author's own results hold marks 2.
    b.resultEntry(2).set("damageAssistedStun", 340);  // Player03: 526 + 142 + 74 + 340
    b.resultEntry(4).set("damageAssistedStun", 0);    // Player05: 752 + 284 + 148 + 0
    b.resultEntry(4).set("marksOnGun", 3);
    b.resultEntry(16).set("damageAssistedStun", 55);  // Player17, an enemy: 2108 + 236 + 192 + 55
    b.resultEntry(16).set("marksOnGun", 0);
    analyse(b);

    const struct {
        const char* name;
        QStringList cells;  // marks, stun, combined
    } cases[] = {
        {"Player01", {"2", "", ""}},  // the author: marks from the own results, no stun
        {"Player03", {"", "340", "1082"}}, {"Player05", {"3", "0", "1184"}},  // a stun of 0 reads 0 and counts
        {"Player17", {"0", "55", "2591"}}, {"Player02", {"", "", ""}},        // nothing held: empty, never 0
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(addedCells(c.name), c.cells);
    }
    EXPECT_EQ(allies().cell(kTeamMarksColumn, 0), "Отметки");
    EXPECT_EQ(allies().cell(kTeamStunColumn, 0), "Оглуш.");
    EXPECT_EQ(enemies().cell(kTeamCombinedColumn, 0), "Урон+помощь");
    EXPECT_FALSE(window.columnToolTip(ctl::AlliesGrid, kTeamStunColumn).isEmpty());
}

TEST_F(MarksAndStun, TheAuthorsRowKeepsMarksItsVehicleResultsHold) {
    BattleBuilder b = battle();
    b.resultEntry(0).set("marksOnGun", 1);  // since 1.24 every vehicle's results hold them
    analyse(b);
    EXPECT_EQ(addedCells("Player01").value(0), "1");
}

TEST_F(MarksAndStun, TitleClicksSortBothTablesByTheAddedColumns) {
    BattleBuilder b = battle();
    for (int v = 0; v < 30; ++v) {
        b.resultEntry(v).set("damageAssistedStun", (v * 53) % 700);
        b.resultEntry(v).set("marksOnGun", v % 4);
    }
    analyse(b);
    for (const int column : {kTeamMarksColumn, kTeamStunColumn, kTeamCombinedColumn}) {
        SCOPED_TRACE(column);
        handlers.SingleGridsFixedCellClick(allies(), column, 0);
        for (StringGrid* grid : {&allies(), &enemies()}) {
            for (int r = 2; r < grid->rowCount(); ++r)
                EXPECT_GE(grid->cell(column, r - 1).toLongLong(), grid->cell(column, r).toLongLong())
                    << grid->name().toStdString() << " row " << r;
        }
    }
}

// The shared replays of the versions around the two thresholds: stun assist
// since 0.9.18, every vehicle's marks since 1.24 (before, only the author's).
TEST_F(MarksAndStun, SharedReplaysAcrossVersions) {
    SKIP_WITHOUT_REAL_REPLAYS();
    const struct {
        const char* file;
        bool everyonesMarks, stun;
    } cases[] = {
        {"dacite__wot-replay-test-dataset/1-0_9_8_0-18_cliff-EU-full.wotreplay", false, false},
        {"dacite__wot-replay-test-dataset/1-0_9_17_0-44_north_america-EU-full.wotreplay", false, false},
        {"kosh04__wotreplay/20170608_0452_ussr-R41_T-50_73_asia_korea.wotreplay", false, true},  // 0.9.19
        {"gabriel-oana__wotreplay/v1.18_full.wotreplay", false, true},
        {"madlsz__wotreplays-rparser/20240519_2045_poland-Pl21_CS_63_05_prohorovka.wotreplay", true, true},
        {"shuhei0916__wot-replay2video/20260604_1729_china-Ch20_Type58_115_sweden.wotreplay", true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const QString path = RealReplaysFolder() + u'/' + QString::fromLatin1(c.file);
        ASSERT_TRUE(QFileInfo::exists(path));
        Notices notices;
        const auto blocks = ReadReplayBlocks(path, notices);
        ASSERT_TRUE(blocks);
        const auto start = json::parseObject((*blocks)[StartRecordSlot]);
        ASSERT_TRUE(start);
        const QString author = json::qtext(json::bareTextOf(*start, "playerName").value_or(""));
        analyse(path);
        int players = 0;
        for (StringGrid* grid : {&allies(), &enemies()}) {
            for (int r = 1; r < grid->rowCount(); ++r) {
                const QString name = grid->cell(kTeamNameColumn, r);
                if (name.isEmpty()) continue;
                ++players;
                SCOPED_TRACE(name.toStdString());
                const QString marks = grid->cell(kTeamMarksColumn, r);
                if (c.everyonesMarks || name == author) {
                    bool number = false;
                    const int value = marks.toInt(&number);
                    EXPECT_TRUE(number && value >= 0 && value <= 3) << marks.toStdString();
                } else {
                    EXPECT_EQ(marks, "");
                }
                const QString stun = grid->cell(kTeamStunColumn, r);
                const QString combined = grid->cell(kTeamCombinedColumn, r);
                if (c.stun) {
                    bool number = false;
                    const qint64 value = stun.toLongLong(&number);
                    ASSERT_TRUE(number) << stun.toStdString();
                    // Damage, radio and track from their own columns, by hand.
                    const qint64 sum = grid->cell(7, r).toLongLong() + grid->cell(8, r).toLongLong() +
                                       grid->cell(9, r).toLongLong() + value;
                    EXPECT_EQ(combined, QString::number(sum));
                } else {
                    EXPECT_EQ(stun, "");
                    EXPECT_EQ(combined, "");
                }
            }
        }
        EXPECT_GE(players, 20);
        EXPECT_GE(rowOf(allies(), author), 1);
    }
}

}  // namespace
}  // namespace vantrel::testing
