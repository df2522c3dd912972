#pragma once

#include "json/json_value.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace vantrel {

// The figures of what a battle left the player in credits. `credits` is what
// the battle actually paid: premium, boosters and reserves are in it already.
struct CreditFigures {
    std::int64_t credits = 0;
    std::int64_t contributionIn = 0;  // compensation received
    std::int64_t penalty = 0;         // fine for damage to allies
    std::int64_t repair = 0;
    std::int64_t ammunition = 0;  // credit part of the cost list
    std::int64_t equipment = 0;   // credit part of the cost list
};

// The one rule of the net profit that the details page, the catalogue and the
// author statistics show: credits + compensation − fine − repair − ammunition
// − equipment. Nothing when the sum leaves 64 bits.
std::optional<std::int64_t> NetCredits(const CreditFigures& figures);

// The figures from the author's results; nothing when a member is missing or
// no integer (a missing fine counts as none: older clients do not write it).
std::optional<CreditFigures> CreditFiguresOf(const json::Value& author);
// The members CreditFiguresOf reads, for readers that build only what they read.
inline constexpr std::array<std::string_view, 6> kCreditFigureMembers = {
    "credits", "creditsContributionIn", "autoRepairCost", "autoLoadCost", "autoEquipCost", "creditsPenalty"};

}  // namespace vantrel
