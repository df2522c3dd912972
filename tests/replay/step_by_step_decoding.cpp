/*
 * Turns the vehicles of a start record into table rows and finds the author's team, one
 * intermediate JSON form at a time. MergeVehicleDetails joins the sources into one record per
 * vehicle, and KeyVehiclesByName files those records under player names. BuildVehicleRows and
 * FindAuthorTeam then both read that keyed form. A list of flags for vehicles without a player
 * travels beside the records and is matched to them by position alone, so records and flags must
 * be added together and in the same order.
 */
#include "step_by_step_decoding.h"

#include "base/notices.h"
#include "json/json_text.h"
#include "refdata/tank_names.h"
#include "replay/replay_decode_failure.h"
#include "replay/vehicle_row_fields.h"
#include "replay/vehicle_sources.h"

#include <type_traits>

namespace vantrel {

std::optional<VehicleDetails> MergeVehicleDetails(json::Value startVehicles, const PlayersByName& players,
                                                  JsonText resultVehicles, JsonText frags, const TankNames& names,
                                                  Notices& notices) {
    // Must come first: the loop dereferences both resultVehicles and frags without another check.
    if (!VehicleSourcesUsable(resultVehicles, frags, notices)) return std::nullopt;
    VehicleDetails details;
    details.records.reserve(startVehicles.members().size());
    details.withoutPlayer.reserve(startVehicles.members().size());
    for (json::Member& vehicle : startVehicles.members()) {
        const VehicleSources sources = CollectVehicleSources(vehicle, players, *resultVehicles, *frags, names);
        json::Value record = json::Value::object();
        // Members arrive as one of three types: plain text, a merged value that is turned into its
        // text by name, or a pointer to a JSON value. The record stores its own strings, as the
        // sources last only for one pass of the loop.
        VisitRecordMembers(sources, [&record](std::string_view name, auto value) {
            if constexpr (std::is_same_v<decltype(value), std::string_view>)
                record.append(name, std::string(value));
            else if constexpr (std::is_same_v<decltype(value), MergedValue>)
                record.append(name, std::string(MergedValueText(name, *value.value).text));
            else
                record.append(std::string(name), json::Value(*value));
            return true;
        });
        // The record is wrapped in a one-element array, the shape that elementRecord unwraps.
        json::Value entry = json::Value::array();
        entry.push(std::move(record));
        details.records.append(vehicle.name, std::move(entry));
        details.withoutPlayer.push_back(!sources.hasPlayer);
    }
    return details;
}

namespace {

// The record of a one-element array; any other value goes the way of its text.
std::optional<json::Value> elementRecord(json::Value& value) {
    // The usual shape is moved out without a round trip through text, which leaves the caller's
    // value emptied.
    if (value.isArray() && value.size() == 1 && value.members().front().value.isObject())
        return std::move(value.members().front().value);
    // An object that is not in an array has no outer brackets to lose, so {"k":1} is parsed back
    // as it stands.
    const QByteArray text = StripBrackets(json::toJsonBytes(value));
    return json::parseObject(text);
}

}  // namespace

VehicleRecordsByName KeyVehiclesByName(VehicleDetails details) {
    VehicleRecordsByName byName;
    byName.records.reserve(details.records.members().size());
    std::size_t index = 0;
    for (json::Member& m : details.records.members()) {
        // A vehicle beyond the end of the flags counts as having a player, so it must have a name.
        const bool bot = index < details.withoutPlayer.size() && details.withoutPlayer[index];
        ++index;
        auto record = elementRecord(m.value);
        if (!record)
            throw ReplayDecodeFailure(QStringLiteral("vehicle %1 has no record").arg(json::qtext(m.name)));
        // The name is read before the record is moved below. Only a bot may lack one, and it is
        // then filed under an empty name.
        auto name = json::bareTextOf(*record, "name");
        if (!name && !bot)
            throw ReplayDecodeFailure(QStringLiteral("vehicle %1 without name").arg(json::qtext(m.name)));
        byName.records.append(name.value_or(std::string()), std::move(*record));
        byName.withoutPlayer.push_back(bot);
    }
    return byName;
}

// Rows keep the order of the records, and each takes its name from the record's key.
std::vector<VehicleRow> BuildVehicleRows(const VehicleRecordsByName& records) {
    std::vector<VehicleRow> rows;
    rows.reserve(records.records.members().size());
    std::size_t index = 0;
    for (const json::Member& m : records.records.members()) {
        const bool bot = index < records.withoutPlayer.size() && records.withoutPlayer[index];
        ++index;
        rows.push_back(VehicleRowFields(m.value).row(bot, m.name));
    }
    return rows;
}

// An author who is not found is a decode failure, but a missing team is passed on as an empty
// text. Teams are handed over as JSON text, so the number 2 becomes "2".
AuthorTeam FindAuthorTeam(const VehicleRecordsByName& records, const QString& authorName,
                          const QString& winningTeam) {
    const json::Value* author = records.records.find(authorName.toStdString());
    if (!author) throw ReplayDecodeFailure(QStringLiteral("author %1 is not among the vehicles").arg(authorName));
    const json::Value* team = author->find("team");
    return AuthorTeamOf(team ? json::qtext(json::toJson(*team)) : QString(), winningTeam);
}

}  // namespace vantrel
