#pragma once

#include "replay/battle_decoder.h"
#include "replay/vehicle_sources.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace vantrel {

// The first member of each name a vehicle row reads, found in one pass over
// a merged record or over the sources it would be merged from.
class VehicleRowFields {
public:
    enum Name {
        Code, VehicleType, PlayerName, IgrType, ClanAbbrev, Team, Events, IsTeamKiller, Kills, Xp,
        AccountDbid, ClanDbid, DamageDealt, AssistRadio, AssistTrack, Shots, DirectHits, Hits,
        Piercings, Pierced, ExplosionHits, HeHits, DeathCount, IsAlive, NameCount
    };

    explicit VehicleRowFields(const json::Value& record);
    explicit VehicleRowFields(const VehicleSources& sources);
    // Points into itself: neither copied nor moved.
    VehicleRowFields(const VehicleRowFields&) = delete;
    VehicleRowFields& operator=(const VehicleRowFields&) = delete;

    const json::Value* operator[](Name name) const { return values_[name]; }
    static std::string_view nameText(Name name);

    // The bare text of the first name: the key of the vehicle's record.
    std::optional<std::string> recordKey() const;
    // The row; a missing required member fails the decoding unless the vehicle is a bot.
    VehicleRow row(bool bot, const std::string& key) const;

private:
    bool offer(std::string_view name, const json::Value* value);
    bool offer(std::string_view name, const std::string* text);
    int slotOf(std::string_view name) const;

    std::array<const json::Value*, NameCount> values_{};
    // Members that exist only as merged texts, held as string values.
    std::array<json::Value, NameCount> strings_;
    int missing_ = NameCount;
};

}  // namespace vantrel
