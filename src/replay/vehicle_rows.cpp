#include "replay/battle_decoder.h"
#include "replay/json_text.h"
#include "replay/replay_decode_failure.h"

#include <array>
#include <bit>
#include <cstdint>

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

// The names a row reads, each found once by a single pass over the record
// instead of one search per field.
enum RowName {
    Code, VehicleType, Name, IgrType, ClanAbbrev, TeamName, EventsName, IsTeamKiller, KillsName, XpName,
    AccountDbid, ClanDbid, DamageDealtName, AssistRadioName, AssistTrackName, ShotsName, DirectHitsName, HitsName,
    PiercingsName, PiercedName, ExplosionHitsName, HeHitsName, DeathCount, IsAlive, RowNameCount
};
constexpr std::string_view kRowNames[RowNameCount] = {
    "code", "vehicleType", "name", "igrType", "clanAbbrev", "team", "events", "isTeamKiller", "kills", "xp",
    "accountDBID", "clanDBID", "damageDealt", "damageAssistedRadio", "damageAssistedTrack", "shots", "directHits",
    "hits", "piercings", "pierced", "explosionHits", "he_hits", "deathCount", "isAlive"};

class FirstOfNames {
public:
    explicit FirstOfNames(const json::Value& record) {
        if (!record.isObject()) return;
        int missing = RowNameCount;
        for (const json::Member& m : record.members()) {
            const std::size_t length = m.name.size();
            if (length >= kByLength.size()) continue;
            for (std::uint32_t bits = kByLength[length]; bits != 0; bits &= bits - 1) {
                const int i = std::countr_zero(bits);
                if (!values_[i] && m.name == kRowNames[i]) {
                    values_[i] = &m.value;
                    if (--missing == 0) return;
                    break;
                }
            }
        }
    }
    const json::Value* operator[](RowName name) const { return values_[name]; }

private:
    // For each name length, the names of that length as bits.
    static constexpr std::array<std::uint32_t, 24> kByLength = [] {
        std::array<std::uint32_t, 24> byLength{};
        for (int i = 0; i < RowNameCount; ++i) byLength[kRowNames[i].size()] |= 1u << i;
        return byLength;
    }();
    std::array<const json::Value*, RowNameCount> values_{};
};

class RowReader {
public:
    RowReader(const json::Value& record, bool bot, const std::string& key) : first_(record), bot_(bot), key_(key) {}

    const json::Value* required(RowName name) const {
        const json::Value* value = first_[name];
        if (!value && !bot_)
            throw ReplayDecodeFailure(QStringLiteral("vehicle of %1 without %2")
                                          .arg(json::qtext(key_), QString::fromLatin1(kRowNames[name].data(),
                                                                                      qsizetype(kRowNames[name].size()))));
        return value;
    }
    QString bare(RowName name) const {
        const json::Value* value = required(name);
        if (!value) return QString();
        // Numbers and most strings are their own bare text: no copy on the way to the row.
        if (value->isNumber()) return json::qtext(value->text());
        return json::qtext(json::bareText(*value));
    }
    QString jsonText(RowName name) const {
        const json::Value* value = required(name);
        return value ? json::qtext(json::toJson(*value)) : QString();
    }
    // A try-read of the first name present, quotes removed; empty when none is.
    QString tryRead(RowName name, RowName oldName) const {
        for (RowName n : {name, oldName}) {
            if (const json::Value* value = first_[n]) {
                auto text = json::readValue(*value);
                return text ? json::qtext(StripQuotes(std::string_view(*text))) : QString();
            }
        }
        return QString();
    }
    QString alive() const {
        if (const json::Value* deaths = first_[DeathCount]) {
            auto text = json::readValue(*deaths);
            const std::string count = text ? StripQuotes(std::string_view(*text)) : std::string();
            return count != "0" ? QStringLiteral("false") : QStringLiteral("true");
        }
        if (const json::Value* alive = first_[IsAlive])
            return alive->type() == json::Value::Type::True ? QStringLiteral("true") : QStringLiteral("false");
        return QString();
    }

private:
    FirstOfNames first_;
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
        row[VehicleRow::VehicleId] = r.bare(Code);
        row[VehicleRow::TankName] = r.bare(VehicleType);
        row[VehicleRow::Alive] = r.alive();
        row[VehicleRow::PlayerName] = r.bare(Name);
        row[VehicleRow::IgrType] = r.jsonText(IgrType);
        row[VehicleRow::ClanTag] = r.bare(ClanAbbrev);
        row[VehicleRow::Team] = r.jsonText(TeamName);
        row[VehicleRow::Events] = r.jsonText(EventsName);
        row[VehicleRow::TeamKiller] = r.jsonText(IsTeamKiller);
        row[VehicleRow::Kills] = r.bare(KillsName);
        row[VehicleRow::Xp] = r.bare(XpName);
        row[VehicleRow::AccountId] = r.bare(AccountDbid);
        row[VehicleRow::ClanId] = r.bare(ClanDbid);
        row[VehicleRow::DamageDealt] = r.bare(DamageDealtName);
        row[VehicleRow::AssistRadio] = r.bare(AssistRadioName);
        row[VehicleRow::AssistTrack] = r.bare(AssistTrackName);
        row[VehicleRow::Shots] = r.bare(ShotsName);
        row[VehicleRow::DirectHits] = r.tryRead(DirectHitsName, HitsName);
        row[VehicleRow::Piercings] = r.tryRead(PiercingsName, PiercedName);
        row[VehicleRow::ExplosionHits] = r.tryRead(ExplosionHitsName, HeHitsName);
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
