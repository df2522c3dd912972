/*
 * Turns a battle's vehicle records into table rows in two steps and finds the replay author's
 * team. KeyVehiclesByName first re-keys each record by the bare text of its "name" member;
 * BuildVehicleRows and FindAuthorTeam then work on that result. The withoutPlayer flags run
 * parallel to the records by position, so both must keep the same order.
 */
#include "replay/battle_decoder.h"
#include "json/json_text.h"
#include "replay/replay_decode_failure.h"
#include "replay/vehicle_row_fields.h"

namespace vantrel {

namespace {

// The record of a one-element array; any other value goes the way of its text.
std::optional<json::Value> elementRecord(json::Value& value) {
    // The common shape is moved out directly, which spares writing the value to text and parsing
    // it again.
    if (value.isArray() && value.size() == 1 && value.members().front().value.isObject())
        return std::move(value.members().front().value);
    const QByteArray text = StripBrackets(json::toJsonBytes(value));
    return json::parseObject(text);
}

}  // namespace

VehicleRecordsByName KeyVehiclesByName(VehicleDetails details) {
    VehicleRecordsByName byName;
    byName.records.reserve(details.records.members().size());
    std::size_t index = 0;
    for (json::Member& m : details.records.members()) {
        // The flag list may be shorter than the records; a vehicle beyond its end counts as having
        // a player.
        const bool bot = index < details.withoutPlayer.size() && details.withoutPlayer[index];
        ++index;
        auto record = elementRecord(m.value);
        if (!record) throw ReplayDecodeFailure(QStringLiteral("vehicle %1 has no record").arg(json::qtext(m.name)));
        auto name = json::bareTextOf(*record, "name");
        if (!name && !bot) throw ReplayDecodeFailure(QStringLiteral("vehicle %1 without name").arg(json::qtext(m.name)));
        // A bot without a name is stored under the empty key. The record is moved in, so name has
        // to be read before this line.
        byName.records.append(name.value_or(std::string()), std::move(*record));
        byName.withoutPlayer.push_back(bot);
    }
    return byName;
}

std::vector<VehicleRow> BuildVehicleRows(const VehicleRecordsByName& records) {
    std::vector<VehicleRow> rows;
    rows.reserve(records.records.members().size());
    std::size_t index = 0;
    for (const json::Member& m : records.records.members()) {
        const bool bot = index < records.withoutPlayer.size() && records.withoutPlayer[index];
        ++index;
        // For a bot, missing required members read as empty texts instead of failing the decoding.
        rows.push_back(VehicleRowFields(m.value).row(bot, m.name));
    }
    return rows;
}

AuthorTeam FindAuthorTeam(const VehicleRecordsByName& records, const QString& authorName, const QString& winningTeam) {
    const json::Value* author = records.records.find(authorName.toStdString());
    if (!author) throw ReplayDecodeFailure(QStringLiteral("author %1 is not among the vehicles").arg(authorName));
    const json::Value* team = author->find("team");
    return AuthorTeamOf(team ? json::qtext(json::toJson(*team)) : QString(), winningTeam);
}

AuthorTeam AuthorTeamOf(const QString& team, const QString& winningTeam) {
    return {team, team == winningTeam ? QStringLiteral("true") : QStringLiteral("false")};
}

}  // namespace vantrel
