#include "replay/battle_decoder.h"
#include "replay/json_text.h"
#include "replay/replay_decode_failure.h"

namespace vantrel {

namespace {

// The record of a one-element array; any other value goes the way of its text.
std::optional<json::Value> elementRecord(json::Value& value) {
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
        const bool bot = index < details.withoutPlayer.size() && details.withoutPlayer[index];
        ++index;
        auto record = elementRecord(m.value);
        if (!record) throw ReplayDecodeFailure(QStringLiteral("vehicle %1 has no record").arg(json::qtext(m.name)));
        auto name = json::bareTextOf(*record, "name");
        if (!name && !bot) throw ReplayDecodeFailure(QStringLiteral("vehicle %1 without name").arg(json::qtext(m.name)));
        byName.records.append(name.value_or(std::string()), std::move(*record));
        byName.withoutPlayer.push_back(bot);
    }
    return byName;
}

namespace {

class RowReader {
public:
    RowReader(const json::Value& record, bool bot, const std::string& key) : record_(record), bot_(bot), key_(key) {}

    const json::Value* required(std::string_view name) const {
        const json::Value* value = record_.find(name);
        if (!value && !bot_)
            throw ReplayDecodeFailure(QStringLiteral("vehicle of %1 without %2")
                                          .arg(json::qtext(key_), QString::fromLatin1(name.data(), qsizetype(name.size()))));
        return value;
    }
    QString bare(std::string_view name) const {
        const json::Value* value = required(name);
        if (!value) return QString();
        // Numbers and most strings are their own bare text: no copy on the way to the row.
        if (value->isNumber()) return json::qtext(value->text());
        return json::qtext(json::bareText(*value));
    }
    QString jsonText(std::string_view name) const {
        const json::Value* value = required(name);
        return value ? json::qtext(json::toJson(*value)) : QString();
    }
    // A try-read of the first name present, quotes removed; empty when none is.
    QString tryRead(std::string_view name, std::string_view oldName) const {
        for (std::string_view n : {name, oldName}) {
            if (const json::Value* value = record_.find(n)) {
                auto text = json::readValue(*value);
                return text ? json::qtext(StripQuotes(std::string_view(*text))) : QString();
            }
        }
        return QString();
    }
    QString alive() const {
        if (const json::Value* deaths = record_.find("deathCount")) {
            auto text = json::readValue(*deaths);
            const std::string count = text ? StripQuotes(std::string_view(*text)) : std::string();
            return count != "0" ? QStringLiteral("false") : QStringLiteral("true");
        }
        if (const json::Value* alive = record_.find("isAlive"))
            return alive->type() == json::Value::Type::True ? QStringLiteral("true") : QStringLiteral("false");
        return QString();
    }

private:
    const json::Value& record_;
    bool bot_;
    const std::string& key_;
};

}  // namespace

std::vector<VehicleRow> BuildVehicleRows(const VehicleRecordsByName& records) {
    std::vector<VehicleRow> rows;
    rows.reserve(records.records.members().size());
    std::size_t index = 0;
    for (const json::Member& m : records.records.members()) {
        const bool bot = index < records.withoutPlayer.size() && records.withoutPlayer[index];
        ++index;
        const RowReader r(m.value, bot, m.name);
        VehicleRow row;
        row[VehicleRow::VehicleId] = r.bare("code");
        row[VehicleRow::TankName] = r.bare("vehicleType");
        row[VehicleRow::Alive] = r.alive();
        row[VehicleRow::PlayerName] = r.bare("name");
        row[VehicleRow::IgrType] = r.jsonText("igrType");
        row[VehicleRow::ClanTag] = r.bare("clanAbbrev");
        row[VehicleRow::Team] = r.jsonText("team");
        row[VehicleRow::Events] = r.jsonText("events");
        row[VehicleRow::TeamKiller] = r.jsonText("isTeamKiller");
        row[VehicleRow::Kills] = r.bare("kills");
        row[VehicleRow::Xp] = r.bare("xp");
        row[VehicleRow::AccountId] = r.bare("accountDBID");
        row[VehicleRow::ClanId] = r.bare("clanDBID");
        row[VehicleRow::DamageDealt] = r.bare("damageDealt");
        row[VehicleRow::AssistRadio] = r.bare("damageAssistedRadio");
        row[VehicleRow::AssistTrack] = r.bare("damageAssistedTrack");
        row[VehicleRow::Shots] = r.bare("shots");
        row[VehicleRow::DirectHits] = r.tryRead("directHits", "hits");
        row[VehicleRow::Piercings] = r.tryRead("piercings", "pierced");
        row[VehicleRow::ExplosionHits] = r.tryRead("explosionHits", "he_hits");
        rows.push_back(std::move(row));
    }
    return rows;
}

AuthorTeam FindAuthorTeam(const VehicleRecordsByName& records, const QString& authorName, const QString& winningTeam) {
    const json::Value* author = records.records.find(authorName.toStdString());
    if (!author) throw ReplayDecodeFailure(QStringLiteral("author %1 is not among the vehicles").arg(authorName));
    const json::Value* team = author->find("team");
    AuthorTeam result;
    result.team = team ? json::qtext(json::toJson(*team)) : QString();
    result.won = result.team == winningTeam ? QStringLiteral("true") : QStringLiteral("false");
    return result;
}

}  // namespace vantrel
