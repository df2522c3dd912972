/*
 * Picks the members a battle row needs out of one vehicle's record and turns them into the row's
 * texts. The constructors pass the record's members to offer, which keeps the first of each wanted
 * name and tells when the walk can stop. Nothing is converted at that stage: a field only refers
 * to a JSON value, to characters or to a value still to be merged, so the record or sources must
 * outlive the object. The caller takes recordKey first and hands it to row, which reads the fields
 * through RowReader; that class decides whether a missing member is an empty text or a failure.
 */
#include "replay/vehicle_row_fields.h"
#include "base/per_thread.h"

#include "json/json_text.h"
#include "replay/replay_decode_failure.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cstring>
#include <cstdint>

namespace vantrel {

namespace {

using Fields = VehicleRowFields;

// A name's position is its Fields::Name value: nameText indexes by it and slotOf returns it as the
// index into fields_, so this order and the enum must change together. Each name is also one bit
// of a 32-bit mask, which limits the table to 32 names.
constexpr std::string_view kNames[Fields::NameCount] = {"code",
                                                        "vehicleType",
                                                        "name",
                                                        "igrType",
                                                        "clanAbbrev",
                                                        "team",
                                                        "events",
                                                        "isTeamKiller",
                                                        "kills",
                                                        "xp",
                                                        "accountDBID",
                                                        "clanDBID",
                                                        "damageDealt",
                                                        "damageAssistedRadio",
                                                        "damageAssistedTrack",
                                                        "shots",
                                                        "directHits",
                                                        "hits",
                                                        "piercings",
                                                        "pierced",
                                                        "explosionHits",
                                                        "he_hits",
                                                        "deathCount",
                                                        "health",
                                                        "isAlive",
                                                        "damageAssistedStun",
                                                        "marksOnGun"};

// For each name length and first byte (its low five bits), the wanted names
// of that kind as bits: most members are rejected by one look-up.
constexpr std::size_t kLongest = 24;
constexpr auto kByLengthAndFirst = [] {
    std::array<std::array<std::uint32_t, 32>, kLongest> table{};
    // damageAssistedRadio and damageAssistedTrack (positions 13 and 14) both have 19 characters
    // and start with "d", so they share the cell [19][4], which holds 0x6000. A name of kLongest
    // or more characters would index past the table.
    for (int i = 0; i < Fields::NameCount; ++i) table[kNames[i].size()][kNames[i][0] & 31] |= 1u << i;
    return table;
}();

// A merged value as the string the merge makes of it.
struct FieldText {
    // Held beside the field whose characters are set from it, so that both live until the end of
    // the expression in which a caller uses resolved(f).field.
    MergedText text;
    Fields::Field field;
};
// The returned field has characters and no merged value, so the text functions below, which call
// themselves with it, go one level deep.
FieldText resolved(const Fields::Field& f) {
    FieldText r{MergedValueText({}, *f.merged), {}};
    r.field.characters = r.text.text;
    return r;
}

// Row fields repeat a few short texts in every vehicle ("0", "1", "false",
// "{}", clan tags); a shared copy of an earlier equal text saves an
// allocation and a conversion. Longer texts are mostly unique.
QString rowText(std::string_view utf8) {
    // Seven bytes and the length byte just fill the 64-bit key; a longer text would not fit.
    if (utf8.empty() || utf8.size() > 7) return json::qtext(utf8);
    // The length in the low byte and the bytes above it: one key per text.
    std::uint64_t key = utf8.size();
    // On a little-endian machine "1" gives 0x3101. The length tells "0" from the same text
    // followed by a zero byte, and as it is at least 1 here, no text matches the key 0 of an
    // unused slot.
    std::memcpy(reinterpret_cast<char*>(&key) + 1, utf8.data(), utf8.size());
    struct Slot {
        std::uint64_t key = 0;
        QString text;
    };
    // Direct-mapped: a colliding text replaces the earlier one, so the cache never grows.
    std::array<Slot, 256>& cache = PerThread<std::array<Slot, 256>, struct TankNameCacheTag>();
    // The top byte of the product is 0 to 255, just the range of the slots.
    Slot& slot = cache[std::size_t((key * 0x9e3779b97f4a7c15ull) >> 56)];
    if (slot.key != key) {
        slot.key = key;
        slot.text = json::qtext(utf8);
    }
    return slot.text;
}

// The texts a row takes from a field.
QString bareOf(const Fields::Field& f);
QString jsonTextOf(const Fields::Field& f);
std::optional<std::string> readValueOf(const Fields::Field& f);

QString bareOf(const Fields::Field& f) {
    if (f.merged) return bareOf(resolved(f).field);
    if (f.characters) {
        if (json::isPlainString(*f.characters)) return rowText(*f.characters);
        return rowText(json::bareStringText(*f.characters));
    }
    // Numbers and most strings are their own bare text: no copy on the way to the row.
    if (f.value->isNumber() || (f.value->isString() && json::isPlainString(f.value->text())))
        return rowText(f.value->text());
    // What is left, such as true, false, objects, arrays and strings that are not plain, needs a
    // text built for it.
    return rowText(json::bareText(*f.value));
}

// Unlike bareOf this keeps the JSON form, and a merged value is written as a JSON string whatever
// it was merged from. FindAuthorTeam passes the Team text made here on to AuthorTeamOf, so a
// change of form reaches the team comparison too.
QString jsonTextOf(const Fields::Field& f) {
    if (f.merged) return jsonTextOf(resolved(f).field);
    std::string text;
    if (f.characters)
        json::writeCompactString(*f.characters, text);
    else
        json::writeCompact(*f.value, text);
    return rowText(text);
}

std::optional<std::string> readValueOf(const Fields::Field& f) {
    if (f.merged) return readValueOf(resolved(f).field);
    if (f.characters) return std::string(*f.characters);
    return json::readValue(*f.value);
}

// The whole text must be one integer within 64 bits: "-5" gives -5, while "12.5", "+3", " 3" and a
// number out of range give nothing instead of throwing.
std::optional<std::int64_t> integerOf(const std::optional<std::string>& text) {
    if (!text || text->empty()) return std::nullopt;
    std::int64_t value = 0;
    const char* end = text->data() + text->size();
    const auto [ptr, ec] = std::from_chars(text->data(), end, value);
    if (ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

// Lives only within one call of row, as it keeps references to the fields and the key. The key
// serves only to name the vehicle in the failure message.
class RowReader {
public:
    RowReader(const Fields& fields, bool missingAsEmpty, const std::string& key)
        : fields_(fields), missingAsEmpty_(missingAsEmpty), key_(key) {}

    // Returns false only when missing members count as empty; otherwise a missing one throws and
    // the row is abandoned.
    bool required(Fields::Name name) const {
        if (fields_[name]) return true;
        if (!missingAsEmpty_) {
            const std::string_view text = Fields::nameText(name);
            throw ReplayDecodeFailure(
                QStringLiteral("vehicle of %1 without %2")
                    .arg(json::qtext(key_), QString::fromLatin1(text.data(), qsizetype(text.size()))));
        }
        return false;
    }
    QString bare(Fields::Name name) const { return required(name) ? bareOf(fields_[name]) : QString(); }
    QString jsonText(Fields::Name name) const { return required(name) ? jsonTextOf(fields_[name]) : QString(); }
    // A member only some game versions write: its bare text, empty when absent.
    QString optionalBare(Fields::Name name) const { return fields_[name] ? bareOf(fields_[name]) : QString(); }
    // A try-read of the first name present, quotes removed; empty when none is.
    QString tryRead(Fields::Name name, Fields::Name oldName) const {
        // The first name present decides even when its value cannot be read: the result is then
        // empty and the older name is not tried.
        for (Fields::Name n : {name, oldName}) {
            if (const Fields::Field f = fields_[n]) {
                auto text = readValueOf(f);
                return text ? rowText(StripQuotes(std::string_view(*text))) : QString();
            }
        }
        return QString();
    }
    // Takes the first usable source of deathCount, health and isAlive; with none of them the text
    // is empty, and no failure is thrown even for a player's vehicle.
    QString alive() const {
        if (const Fields::Field deaths = fields_[Fields::DeathCount]) {
            auto text = readValueOf(deaths);
            const std::string count = text ? StripQuotes(std::string_view(*text)) : std::string();
            // An unreadable count is an empty text here and so reads as not alive, just as "1"
            // does.
            return count != "0" ? QStringLiteral("false") : QStringLiteral("true");
        }
        // Results before 0.9.8 count no deaths, and the start record's isAlive
        // is the state at the start: the health left at the end tells.
        if (const Fields::Field health = fields_[Fields::Health]) {
            // Health that is no integer is passed over and isAlive decides; 350 gives "true", 0
            // gives "false".
            if (const auto left = integerOf(readValueOf(health)))
                return *left > 0 ? QStringLiteral("true") : QStringLiteral("false");
        }
        // Only the JSON literal true counts: a field held as characters or as a merged value has
        // no value pointer and gives "false".
        if (const Fields::Field alive = fields_[Fields::IsAlive])
            return alive.value && alive.value->type() == json::Value::Type::True ? QStringLiteral("true")
                                                                                 : QStringLiteral("false");
        return QString();
    }

private:
    const Fields& fields_;
    bool missingAsEmpty_;
    const std::string& key_;
};

}  // namespace

std::string_view VehicleRowFields::nameText(Name name) { return kNames[name]; }
std::span<const std::string_view> VehicleRowFields::names() { return kNames; }
std::span<const std::string_view> VehicleRowFields::startNames() {
    // Static because the returned span refers to it after the call.
    static const auto names = [] {
        std::array<std::string_view, NameCount + 1> all{};
        std::ranges::copy(kNames, all.begin());
        // Not a row member, but CollectVehicleSources finds the vehicle's player by it. Left out,
        // it would be dropped when the start record is parsed, and players listed under that name
        // would not be found.
        all.back() = "fakeName";
        return all;
    }();
    return names;
}

VehicleRowFields::VehicleRowFields(const json::Value& record) {
    // All fields then stay unset, as for an object without any wanted member.
    if (!record.isObject()) return;
    for (const json::Member& m : record.members())
        if (!offer(m.name, &m.value)) return;
}

VehicleRowFields::VehicleRowFields(const VehicleSources& sources) {
    // The kind of value visited selects the offer overload; the visiting order decides which of
    // several members of one name is kept.
    VisitRecordMembers(sources, [this](std::string_view name, auto value) { return offer(name, value); });
}

int VehicleRowFields::slotOf(std::string_view name) const {
    // Guards the two look-ups below: name[0] needs a character, and the length must be a row of
    // the table.
    if (name.empty() || name.size() >= kLongest) return -1;
    // Names already found are no longer wanted.
    for (std::uint32_t bits = kByLengthAndFirst[name.size()][name[0] & 31] & ~found_; bits != 0;
         bits &= bits - 1) {
        // Takes the lowest candidate, and the loop step clears it. For damageAssistedTrack bit 13
        // is compared first and fails, then bit 14 matches; once damageAssistedRadio has been
        // found, only bit 14 is left.
        const int i = std::countr_zero(bits);
        if (name == kNames[i]) return i;
    }
    return -1;
}

// Returns whether names are still wanted. A repeated or unwanted name changes nothing, so missing_
// drops once per name found and must stay in step with found_. The overloads differ only in which
// part of the field they set.
bool VehicleRowFields::offer(std::string_view name, const json::Value* value) {
    const int i = slotOf(name);
    if (i < 0) return true;
    fields_[std::size_t(i)].value = value;
    found_ |= 1u << i;
    return --missing_ > 0;
}

bool VehicleRowFields::offer(std::string_view name, std::string_view characters) {
    const int i = slotOf(name);
    if (i < 0) return true;
    fields_[std::size_t(i)].characters = characters;
    found_ |= 1u << i;
    return --missing_ > 0;
}

// The merged text is not made here but at each reading of the field, so members no row reads cost
// no merge.
bool VehicleRowFields::offer(std::string_view name, MergedValue merged) {
    const int i = slotOf(name);
    if (i < 0) return true;
    fields_[std::size_t(i)].merged = merged.value;
    found_ |= 1u << i;
    return --missing_ > 0;
}

// Nothing means that no name member was found, which fails the decoding for a player's vehicle; a
// name that is present but empty still gives a key.
std::optional<std::string> VehicleRowFields::recordKey() const {
    const Field f = fields_[PlayerName];
    if (f.merged) return json::bareStringText(MergedValueText({}, *f.merged).text);
    if (f.characters) return json::bareStringText(*f.characters);
    if (f.value) return json::bareText(*f.value);
    return std::nullopt;
}

// Members read by bare and jsonText are mandatory unless missingAsEmpty is set, and the first one
// missing in this order is the one the failure names. The row's vehicleType is left for
// DecodeVehicleRows to fill in.
VehicleRow VehicleRowFields::row(bool missingAsEmpty, const std::string& key) const {
    const RowReader r(*this, missingAsEmpty, key);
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
    // These three pairs cover members that go by either of two names; a vehicle with neither gets
    // an empty text, not a failure.
    row[VehicleRow::DirectHits] = r.tryRead(DirectHits, Hits);
    row[VehicleRow::Piercings] = r.tryRead(Piercings, Pierced);
    row[VehicleRow::ExplosionHits] = r.tryRead(ExplosionHits, HeHits);
    row.stunAssist = r.optionalBare(DamageAssistedStun);
    row.marksOnGun = r.optionalBare(MarksOnGun);
    return row;
}

}  // namespace vantrel
