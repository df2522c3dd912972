// Every real replay of the shared folder goes through the reader and the
// decoder without a crash; the ones that carry battle results decode to rows
// whose teams and author agree with their start record.
#include "base/conversion_error.h"
#include "refdata/ini_store.h"
#include "replay/replay_decode_failure.h"
#include "replay/replay_decoding.h"
#include "base/notices.h"
#include "support/real_replays.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <algorithm>
#include <map>

namespace vantrel {
namespace {

bool carriesResults(const ReplayBlocks& blocks) {
    const auto results = json::parseObject(blocks[BattleResultsSlot]);
    return results && results->find("arenaUniqueID") && results->find("players") && results->find("vehicles");
}

TEST(RealReplays, DecodeWithTeamsAndAuthorOfTheStartRecord) {
    SKIP_WITHOUT_REAL_REPLAYS();
    const QStringList files = testing::RealReplayFiles();
    ASSERT_FALSE(files.isEmpty());
    QTemporaryDir dir;
    const IniStore store(dir.filePath("tanks.ini"));  // no file: tank names are the nation:tag texts
    int withResults = 0;
    for (const QString& file : files) {
        SCOPED_TRACE(file.toStdString());
        Notices notices;
        const auto blocks = ReadReplayBlocks(file, notices);
        ASSERT_TRUE(blocks);
        std::optional<DecodedBattle> battle;
        try {
            battle = DecodeReplay(*blocks, store, notices);
        } catch (const ReplayDecodeFailure&) {
        } catch (const ConversionError&) {}
        if (!carriesResults(*blocks)) continue;
        ++withResults;
        ASSERT_TRUE(battle) << "a replay with results failed to decode";

        const auto start = json::parseObject((*blocks)[StartRecordSlot]);
        const auto results = json::parseObject((*blocks)[BattleResultsSlot]);
        ASSERT_TRUE(start && results);
        const json::Value* vehicles = start->find("vehicles");
        ASSERT_TRUE(vehicles);
        // The start record's vehicles first, in its order; then those of the
        // results that it lacks (the other team of a clan battle).
        const int resultVehicles = results->find("vehicles")->size();
        ASSERT_EQ(battle->rows.size(), std::size_t(std::max(resultVehicles, vehicles->size())));
        std::map<QString, int> startTeams, rowTeams;
        QString authorTeam;
        for (std::size_t i = 0; i < battle->rows.size(); ++i) {
            const VehicleRow& row = battle->rows[i];
            if (i >= std::size_t(vehicles->size())) {
                EXPECT_FALSE(vehicles->find(row[VehicleRow::VehicleId].toStdString()));
                EXPECT_TRUE(results->find("vehicles")->find(row[VehicleRow::VehicleId].toStdString()));
                EXPECT_NE(row[VehicleRow::Team], battle->team.team);
                continue;
            }
            const json::Member& v = vehicles->members()[i];
            const QString team = json::qtext(json::toJson(*v.value.find("team")));
            ++startTeams[team];
            ++rowTeams[row[VehicleRow::Team]];
            EXPECT_EQ(row[VehicleRow::VehicleId], json::qtext(v.name));
            EXPECT_EQ(row[VehicleRow::Team], team);
            if (row[VehicleRow::PlayerName] == battle->authorName && authorTeam.isEmpty()) authorTeam = team;
        }
        EXPECT_EQ(rowTeams, startTeams);
        EXPECT_EQ(battle->authorName, json::qtext(json::readMember(*start, "playerName").value_or("")));
        EXPECT_EQ(battle->team.team, authorTeam);
        const QString winner = json::qtext(json::readMember(battle->header, "winnerTeam").value_or(""));
        EXPECT_EQ(battle->team.won, authorTeam == winner ? "true" : "false");
    }
    EXPECT_GT(withResults, 0);
    std::printf("%lld real replays read, %d with results decoded and checked\n", qlonglong(files.size()),
                withResults);
}

}  // namespace
}  // namespace vantrel
