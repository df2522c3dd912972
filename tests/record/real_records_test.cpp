// The records of the shared real replays against their battle results: from
// game version 1.11 on, the damage received equals the results in every
// replay, the damage dealt in at least four of five, and the others say
// partial; battles left early give the record's figures.
#include "refdata/ini_store.h"
#include "refdata/tank_names.h"
#include "single/recorded_battle.h"
#include "support/real_replays.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace vantrel {
namespace {

TEST(RealRecords, DamageFromTheRecordMatchesTheResults) {
    SKIP_WITHOUT_REAL_REPLAYS();
    QTemporaryDir dir;
    const IniStore store(dir.filePath("tanks.ini"));
    const TankNames names(store);
    int withResults = 0, dealtEqual = 0, leftEarly = 0;
    for (const QString& file : testing::RealReplayFiles()) {
        SCOPED_TRACE(file.toStdString());
        const std::optional<ReplayBlocks> blocks = ReadReplayFile(file);
        ASSERT_TRUE(blocks);
        const RecordedBattle battle = ReadRecordedBattle(file, *blocks, names);
        const TimelineRequest request = RecordTimelineRequest(*blocks);
        const BattleTimeline& t = battle.timeline;
        if (!request.version || *request.version < GameVersion{{1, 11, 0, 0}}) continue;
        if (!request.results) {
            EXPECT_EQ(t.state, TimelineState::LeftEarly);
            EXPECT_GT(t.sums.received + t.sums.dealt, 0);
            ++leftEarly;
            continue;
        }
        ++withResults;
        ASSERT_NE(t.state, TimelineState::None);
        EXPECT_EQ(t.sums.received, request.results->received);
        if (t.sums.dealt == request.results->dealt) {
            ++dealtEqual;
            EXPECT_EQ(t.state, TimelineState::Whole);
        } else {
            EXPECT_EQ(t.state, TimelineState::Partial);
        }
        for (const TimelineEvent& event : t.events) EXPECT_GE(event.clock, -60);
    }
    ASSERT_GT(withResults, 0);
    EXPECT_GE(dealtEqual * 5, withResults * 4) << dealtEqual << " of " << withResults;
    EXPECT_GT(leftEarly, 0);
}

}  // namespace
}  // namespace vantrel
