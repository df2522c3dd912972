#include "series/ally_list.h"

#include "tables/cell_encoding.h"
#include "tables/number_format.h"

namespace vantrel {

namespace {

// The shared min/max scheme: strict comparisons from the starting bounds, both
// extreme rows starting at the first row; the highest mark is set last so it
// wins when one row is both.
template <typename FigureOf>
void markExtremes(AllyList& allies, VehicleRow::Field markField, std::int64_t startMinimum, FigureOf figureOf) {
    if (allies.empty()) return;
    std::int64_t minimum = startMinimum, maximum = 0;
    std::size_t minimumRow = 0, maximumRow = 0;
    for (std::size_t r = 0; r < allies.size(); ++r) {
        const std::optional<std::int64_t> figure = figureOf(allies[r]);
        auto& mark = allies[r].marks[std::size_t(markField)];
        if (!figure) {
            mark.reset();
            continue;
        }
        if (*figure < minimum) {
            minimum = *figure;
            minimumRow = r;
        }
        if (*figure > maximum) {
            maximum = *figure;
            maximumRow = r;
        }
        mark = kMarkNone;
    }
    // A failed figure keeps the failed form even when its row stayed an extreme.
    auto setMark = [&](std::size_t r, int value) {
        auto& mark = allies[r].marks[std::size_t(markField)];
        if (mark) mark = value;
    };
    setMark(minimumRow, kMarkLowest);
    setMark(maximumRow, kMarkHighest);
}

}  // namespace

AllyList BuildAllyList(const std::vector<VehicleRow>& rows, const QString& authorTeam) {
    static const QString kSpectator = QStringLiteral("Наблюдатель");
    AllyList allies;
    allies.reserve(rows.size() / 2 + 1);
    for (const VehicleRow& row : rows)
        if (row[VehicleRow::Team] == authorTeam && row[VehicleRow::PlayerName] != kSpectator)
            allies.push_back(AllyRow{row, {}});
    return allies;
}

void MarkBattleMinMax(AllyList& allies, VehicleRow::Field field) {
    markExtremes(allies, field, 10000, [field](const AllyRow& ally) { return TryReadInteger(ally.row[field]); });
}

void MarkSupportMinMax(AllyList& allies) {
    for (AllyRow& ally : allies) {
        for (VehicleRow::Field f : {VehicleRow::AssistRadio, VehicleRow::AssistTrack})
            if (ally.row[f].isEmpty()) ally.row[f] = QStringLiteral("0");
    }
    markExtremes(allies, VehicleRow::AssistTrack, 1000000, [](const AllyRow& ally) -> std::optional<std::int64_t> {
        const auto radio = TryReadInteger(ally.row[VehicleRow::AssistRadio]);
        const auto track = TryReadInteger(ally.row[VehicleRow::AssistTrack]);
        if (!radio || !track) return std::nullopt;
        return *radio + *track;
    });
}

}  // namespace vantrel
