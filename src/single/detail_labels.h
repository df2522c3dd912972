#pragma once

#include "replay/battle_decoder.h"

namespace vantrel {

class WindowState;

// The labels of the page "Подробно" from the author's results, in their order;
// stops with a SingleAnalysisError at the first member that is missing or no
// integer, leaving the labels written before it.
void FillDetailLabels(WindowState& window, const BattleHeader& header, const AuthorResults& author);

}  // namespace vantrel
