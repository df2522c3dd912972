#pragma once

#include "replay/battle_decoder.h"
#include "replay/merged_texts.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vantrel {

class Notices;
class TankNames;

// What one vehicle's merged record is made of, in lookup order: its id
// (code), its start object (each vehicleType as its tank name), its player's
// merged entries, its results (merged when they are an array), its frags.
// The record itself need not be built to read first-of-name members from it.
struct VehicleSources {
    const std::string* id = nullptr;
    json::Value* start = nullptr;
    std::vector<std::string> tankNames;  // one per vehicleType of the start object, in order
    QString vehicleType;                 // the first of them as the start object writes it
    bool hasPlayer = false;
    // A vehicle of the other team's list (slot 2) that the start record lacks:
    // its frags are optional and its missing members read as empty texts.
    bool otherTeamList = false;
    MergedEntries player;
    json::Value resultEntries;       // the results entry when it is an array, taken out of the results
    MergedEntries mergedResults;     // merged from resultEntries
    json::Value* results = nullptr;  // the results entry when it is no array
    json::Value* frags = nullptr;
};

// The checks the decoding makes before its first vehicle: throws
// ReplayDecodeFailure for a text that is no JSON, and adds its message and
// returns false when either is JSON but no object.
bool VehicleSourcesUsable(const JsonText& resultVehicles, const JsonText& frags, Notices& notices);

// Collects the sources of one start-record vehicle; a results array is merged
// (and consumed) here. Throws ConversionError from the merges and
// ReplayDecodeFailure for an id missing from the results or (unless the
// vehicle comes from the other team's list) from the frags.
VehicleSources CollectVehicleSources(json::Member& vehicle, const PlayersByName& players,
                                     json::Value& resultVehicles, json::Value& frags, const TankNames& names,
                                     bool otherTeamList = false);

// Calls visit(name, value) for every member of the merged record, in order;
// value is a const json::Value* or, for the strings the record gets from the
// id, the tank names and the merges, a std::string_view of their characters,
// or for the members of a single merged object a MergedValue. Stops early
// when visit returns false.
template <typename Visit>
void VisitRecordMembers(const VehicleSources& s, Visit&& visit) {
    if (!visit(std::string_view("code"), std::string_view(*s.id))) return;
    if (s.start && s.start->isObject()) {
        std::size_t tank = 0;
        for (const json::Member& m : s.start->members()) {
            const bool go = m.name == "vehicleType"
                                ? visit(std::string_view(m.name), std::string_view(s.tankNames[tank++]))
                                : visit(std::string_view(m.name), &std::as_const(m.value));
            if (!go) return;
        }
    }
    for (const MergedEntries* merged : {&s.player, &s.mergedResults}) {
        if (merged->single) {
            for (const json::Member& m : merged->single->members())
                if (!visit(std::string_view(m.name), MergedValue{&m.value})) return;
        } else {
            for (const MergedText& m : merged->texts)
                if (!visit(m.name, m.text)) return;
        }
    }
    if (s.results && s.results->isObject())
        for (const json::Member& m : s.results->members())
            if (!visit(std::string_view(m.name), &std::as_const(m.value))) return;
    if (s.frags && s.frags->isObject())
        for (const json::Member& m : s.frags->members())
            if (!visit(std::string_view(m.name), &std::as_const(m.value))) return;
}

}  // namespace vantrel
