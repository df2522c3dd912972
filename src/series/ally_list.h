#pragma once

#include <array>
#include <optional>
#include <vector>

#include "replay/battle_decoder.h"

namespace vantrel {

// One player of the replay author's side in one battle: the decoder's row and
// the marks its figures got among the team.
struct AllyRow {
    VehicleRow row;
    // The mark of a figure field (-1, 0, +1); nothing when the figure is not a
    // whole number (the cell then shows the failed figure).
    std::array<std::optional<int>, VehicleRow::FieldCount> marks{};
};
using AllyList = std::vector<AllyRow>;

// The rows of the author's team, in the decoder's order, without the
// spectator "Наблюдатель".
AllyList BuildAllyList(const std::vector<VehicleRow>& rows, const QString& authorTeam);

// Marks one figure field of every row: the lowest below 10000 "-1", the highest
// above 0 "+1" (the first of equal figures wins, and one row that is both gets
// "+1"), every other "0". A figure that is no whole number gets no mark and
// takes no part.
void MarkBattleMinMax(AllyList& allies, VehicleRow::Field field);
// The same on the sum of both assistance figures (lowest below 1000000), the
// mark kept with AssistTrack; an empty assistance figure becomes "0".
void MarkSupportMinMax(AllyList& allies);

}  // namespace vantrel
