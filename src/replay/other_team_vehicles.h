#pragma once

#include <QByteArray>
#include <cstddef>

#include "replay/battle_decoder.h"

namespace vantrel {

// Clan battles (global map, stronghold) list only the author's team in the
// start record; the vehicles object after the results (slot 2) lists both.
// Appends to startVehicles, in slot 2's order, each vehicle of slot 2 that the
// results' vehicles hold and the start record lacks, with slot 2's members as
// its start members. Returns how many were appended. A slot 2 that is no
// object appends nothing.
std::size_t AppendOtherTeamVehicles(json::Value& startVehicles, const QByteArray& slot2,
                                    const json::Value& resultVehicles);

}  // namespace vantrel
