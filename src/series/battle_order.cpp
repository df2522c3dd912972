/*
 * Sorts the replays whose battle time can be read among the places they hold themselves, and
 * leaves the others where they are. Each file is read once, before the sort, and the times are
 * then compared as text.
 */
#include "series/battle_order.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "json/json_value.h"
#include "json/member_tree.h"
#include "replay/battle_time.h"
#include "replay/replay_blocks.h"

namespace vantrel {

namespace {

std::optional<QString> battleTimeOf(const QString& path) {
    const std::optional<ReplayBlocks> blocks = ReadReplayFile(path);
    if (!blocks) return std::nullopt;
    static constexpr json::MemberTree kDateTime[] = {{"dateTime"}};
    const std::optional<json::Value> start = json::parseMemberTree((*blocks)[StartRecordSlot], kDateTime);
    if (!start) return std::nullopt;
    const std::optional<std::string> dateTime = json::bareTextOf(*start, "dateTime");
    if (!dateTime) return std::nullopt;
    return SortableBattleTime(json::qtext(*dateTime));
}

}  // namespace

QStringList InBattleTimeOrder(const QStringList& replays) {
    struct Timed {
        QString time, path;
    };
    std::vector<Timed> timed;
    // Indexes into replays, rising, and as many as the entries of timed.
    std::vector<qsizetype> timedPlaces;
    for (qsizetype i = 0; i < replays.size(); ++i) {
        if (std::optional<QString> time = battleTimeOf(replays[i])) {
            timed.push_back({std::move(*time), replays[i]});
            timedPlaces.push_back(i);
        }
    }
    std::stable_sort(timed.begin(), timed.end(), [](const Timed& a, const Timed& b) { return a.time < b.time; });
    QStringList ordered = replays;
    // With A at 20:10, B without a time and C at 19:55, the places are 0 and 2 and the sorted
    // paths C, A, so the list becomes C, B, A.
    for (std::size_t i = 0; i < timed.size(); ++i) ordered[timedPlaces[i]] = std::move(timed[i].path);
    return ordered;
}

}  // namespace vantrel
