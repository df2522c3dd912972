#pragma once

#include "replay/battle_decoder.h"
#include "single/single_battle.h"

namespace vantrel {

// Reads the author's figures of the page "Подробно" into details, in their
// order; stops with a SingleAnalysisError at the first member that is missing
// or no integer, keeping the figures read before it.
void ReadAuthorDetails(const BattleHeader& header, const AuthorResults& author, AuthorDetails& details);

}  // namespace vantrel
