#pragma once

#include "replay/battle_decoder.h"
#include "replay/vehicle_sources.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace vantrel {

// The first member of each name a vehicle row reads, found in one pass over
// a merged record or over the sources it would be merged from.
class VehicleRowFields {
public:
    enum Name {
        Code,
        VehicleType,
        PlayerName,
        IgrType,
        ClanAbbrev,
        Team,
        Events,
        IsTeamKiller,
        Kills,
        Xp,
        AccountDbid,
        ClanDbid,
        DamageDealt,
        AssistRadio,
        AssistTrack,
        Shots,
        DirectHits,
        Hits,
        Piercings,
        Pierced,
        ExplosionHits,
        HeHits,
        DeathCount,
        Health,
        IsAlive,
        DamageAssistedStun,
        MarksOnGun,
        NameCount
    };

    // A found member: a value, or the characters of a string the merge made.
    struct Field {
        const json::Value* value = nullptr;
        std::optional<std::string_view> characters;
        const json::Value* merged = nullptr;  // read as its MergedValueText
        explicit operator bool() const { return value || characters || merged; }
    };

    explicit VehicleRowFields(const json::Value& record);
    explicit VehicleRowFields(const VehicleSources& sources);
    Field operator[](Name name) const { return fields_[name]; }
    static std::string_view nameText(Name name);
    // Every name's text, in the order of Name: the only members a row reads.
    static std::span<const std::string_view> names();
    // The same and fakeName, by which a vehicle's player is found: the members
    // a start object needs.
    static std::span<const std::string_view> startNames();

    // The bare text of the first name: the key of the vehicle's record.
    std::optional<std::string> recordKey() const;
    // The row; a missing required member fails the decoding unless it is to
    // read as the empty text (bots, vehicles of the other team's list).
    VehicleRow row(bool missingAsEmpty, const std::string& key) const;

private:
    bool offer(std::string_view name, const json::Value* value);
    bool offer(std::string_view name, std::string_view characters);
    bool offer(std::string_view name, MergedValue merged);
    int slotOf(std::string_view name) const;

    std::array<Field, NameCount> fields_{};
    int missing_ = NameCount;
    std::uint32_t found_ = 0;  // a bit per Name with its field set
};

}  // namespace vantrel
