#include "replay/vehicle_row_fields.h"

#include "replay/json_text.h"
#include "replay/replay_decode_failure.h"

#include <bit>
#include <cstdint>

namespace vantrel {

namespace {

using Fields = VehicleRowFields;

constexpr std::string_view kNames[Fields::NameCount] = {
    "code", "vehicleType", "name", "igrType", "clanAbbrev", "team", "events", "isTeamKiller", "kills", "xp",
    "accountDBID", "clanDBID", "damageDealt", "damageAssistedRadio", "damageAssistedTrack", "shots", "directHits",
    "hits", "piercings", "pierced", "explosionHits", "he_hits", "deathCount", "isAlive"};

// For each name length, the wanted names of that length as bits: most
// members are rejected by their length alone.
constexpr std::size_t kLongest = 24;
constexpr std::array<std::uint32_t, kLongest> kByLength = [] {
    std::array<std::uint32_t, kLongest> byLength{};
    for (int i = 0; i < Fields::NameCount; ++i) byLength[kNames[i].size()] |= 1u << i;
    return byLength;
}();

// A merged value as the string the merge makes of it.
struct FieldText {
    MergedText text;
    Fields::Field field;
};
FieldText resolved(const Fields::Field& f) {
    FieldText r{MergedValueText({}, *f.merged), {}};
    r.field.characters = r.text.text;
    return r;
}

// The texts a row takes from a field.
QString bareOf(const Fields::Field& f);
QString jsonTextOf(const Fields::Field& f);
std::optional<std::string> readValueOf(const Fields::Field& f);

QString bareOf(const Fields::Field& f) {
    if (f.merged) return bareOf(resolved(f).field);
    if (f.characters) {
        if (json::isPlainString(*f.characters)) return json::qtext(*f.characters);
        return json::qtext(json::bareStringText(*f.characters));
    }
    // Numbers and most strings are their own bare text: no copy on the way to the row.
    if (f.value->isNumber() || (f.value->isString() && json::isPlainString(f.value->text())))
        return json::qtext(f.value->text());
    return json::qtext(json::bareText(*f.value));
}

QString jsonTextOf(const Fields::Field& f) {
    if (f.merged) return jsonTextOf(resolved(f).field);
    std::string text;
    if (f.characters) json::writeCompactString(*f.characters, text);
    else json::writeCompact(*f.value, text);
    return json::qtext(text);
}

std::optional<std::string> readValueOf(const Fields::Field& f) {
    if (f.merged) return readValueOf(resolved(f).field);
    if (f.characters) return std::string(*f.characters);
    return json::readValue(*f.value);
}

class RowReader {
public:
    RowReader(const Fields& fields, bool bot, const std::string& key) : fields_(fields), bot_(bot), key_(key) {}

    bool required(Fields::Name name) const {
        if (fields_[name]) return true;
        if (!bot_) {
            const std::string_view text = Fields::nameText(name);
            throw ReplayDecodeFailure(QStringLiteral("vehicle of %1 without %2")
                                          .arg(json::qtext(key_), QString::fromLatin1(text.data(), qsizetype(text.size()))));
        }
        return false;
    }
    QString bare(Fields::Name name) const { return required(name) ? bareOf(fields_[name]) : QString(); }
    QString jsonText(Fields::Name name) const { return required(name) ? jsonTextOf(fields_[name]) : QString(); }
    // A try-read of the first name present, quotes removed; empty when none is.
    QString tryRead(Fields::Name name, Fields::Name oldName) const {
        for (Fields::Name n : {name, oldName}) {
            if (const Fields::Field f = fields_[n]) {
                auto text = readValueOf(f);
                return text ? json::qtext(StripQuotes(std::string_view(*text))) : QString();
            }
        }
        return QString();
    }
    QString alive() const {
        if (const Fields::Field deaths = fields_[Fields::DeathCount]) {
            auto text = readValueOf(deaths);
            const std::string count = text ? StripQuotes(std::string_view(*text)) : std::string();
            return count != "0" ? QStringLiteral("false") : QStringLiteral("true");
        }
        if (const Fields::Field alive = fields_[Fields::IsAlive])
            return alive.value && alive.value->type() == json::Value::Type::True ? QStringLiteral("true")
                                                                                 : QStringLiteral("false");
        return QString();
    }

private:
    const Fields& fields_;
    bool bot_;
    const std::string& key_;
};

}  // namespace

std::string_view VehicleRowFields::nameText(Name name) { return kNames[name]; }

VehicleRowFields::VehicleRowFields(const json::Value& record) {
    if (!record.isObject()) return;
    for (const json::Member& m : record.members())
        if (!offer(m.name, &m.value)) return;
}

VehicleRowFields::VehicleRowFields(const VehicleSources& sources) {
    VisitRecordMembers(sources, [this](std::string_view name, auto value) { return offer(name, value); });
}

int VehicleRowFields::slotOf(std::string_view name) const {
    if (name.size() >= kLongest) return -1;
    for (std::uint32_t bits = kByLength[name.size()]; bits != 0; bits &= bits - 1) {
        const int i = std::countr_zero(bits);
        // The first byte rejects most names of a matching length without a call.
        if (name[0] == kNames[i][0] && name == kNames[i]) return fields_[i] ? -1 : i;
    }
    return -1;
}

bool VehicleRowFields::offer(std::string_view name, const json::Value* value) {
    const int i = slotOf(name);
    if (i < 0) return true;
    fields_[std::size_t(i)].value = value;
    return --missing_ > 0;
}

bool VehicleRowFields::offer(std::string_view name, std::string_view characters) {
    const int i = slotOf(name);
    if (i < 0) return true;
    fields_[std::size_t(i)].characters = characters;
    return --missing_ > 0;
}

bool VehicleRowFields::offer(std::string_view name, MergedValue merged) {
    const int i = slotOf(name);
    if (i < 0) return true;
    fields_[std::size_t(i)].merged = merged.value;
    return --missing_ > 0;
}

std::optional<std::string> VehicleRowFields::recordKey() const {
    const Field f = fields_[PlayerName];
    if (f.merged) return json::bareStringText(MergedValueText({}, *f.merged).text);
    if (f.characters) return json::bareStringText(*f.characters);
    if (f.value) return json::bareText(*f.value);
    return std::nullopt;
}

VehicleRow VehicleRowFields::row(bool bot, const std::string& key) const {
    const RowReader r(*this, bot, key);
    VehicleRow row;
    row[VehicleRow::VehicleId] = r.bare(Code);
    row[VehicleRow::TankName] = r.bare(VehicleType);
    row[VehicleRow::Alive] = r.alive();
    row[VehicleRow::PlayerName] = r.bare(PlayerName);
    row[VehicleRow::IgrType] = r.jsonText(IgrType);
    row[VehicleRow::ClanTag] = r.bare(ClanAbbrev);
    row[VehicleRow::Team] = r.jsonText(Team);
    row[VehicleRow::Events] = r.jsonText(Events);
    row[VehicleRow::TeamKiller] = r.jsonText(IsTeamKiller);
    row[VehicleRow::Kills] = r.bare(Kills);
    row[VehicleRow::Xp] = r.bare(Xp);
    row[VehicleRow::AccountId] = r.bare(AccountDbid);
    row[VehicleRow::ClanId] = r.bare(ClanDbid);
    row[VehicleRow::DamageDealt] = r.bare(DamageDealt);
    row[VehicleRow::AssistRadio] = r.bare(AssistRadio);
    row[VehicleRow::AssistTrack] = r.bare(AssistTrack);
    row[VehicleRow::Shots] = r.bare(Shots);
    row[VehicleRow::DirectHits] = r.tryRead(DirectHits, Hits);
    row[VehicleRow::Piercings] = r.tryRead(Piercings, Pierced);
    row[VehicleRow::ExplosionHits] = r.tryRead(ExplosionHits, HeHits);
    return row;
}

}  // namespace vantrel
