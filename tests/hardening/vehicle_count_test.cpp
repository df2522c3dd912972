// A battle of 10,000 vehicles decodes completely, in time that rules out work
// growing with the square of the vehicle count (a guard, not a benchmark).
#include "refdata/ini_store.h"
#include "replay/replay_decoding.h"
#include "base/notices.h"
#include "support/replay_builder.h"

#include <QElapsedTimer>
#include <QSet>
#include <gtest/gtest.h>

namespace vantrel {
namespace {

TEST(VehicleCount, TenThousandVehiclesDecodeWithinAMinute) {
    const testing::BattleBuilder battle(5000);
    const ReplayBlocks blocks = battle.blockTexts();
    const IniStore store(QStringLiteral("/nonexistent/tanks.ini"));
    Notices notices;
    QElapsedTimer timer;
    timer.start();
    const DecodedBattle decoded = DecodeReplay(blocks, store, notices);
    const qint64 ms = timer.elapsed();
    std::printf("10,000 vehicles decoded in %lld ms\n", ms);
    EXPECT_LT(ms, 60000) << "decoding time grows faster than the vehicle count";
    ASSERT_EQ(decoded.rows.size(), 10000u);
    EXPECT_TRUE(notices.empty());
    QSet<QString> names;
    for (const VehicleRow& row : decoded.rows) names.insert(row[VehicleRow::PlayerName]);
    EXPECT_EQ(names.size(), 10000) << "every vehicle keeps its own player";
    EXPECT_EQ(decoded.rows.back()[VehicleRow::PlayerName], battle.vehicles().back().name);
}

}  // namespace
}  // namespace vantrel
