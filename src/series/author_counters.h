#pragma once

#include <span>
#include <utility>

#include "json/json_value.h"
#include "model/control_names.h"
#include "series/series_results.h"

namespace vantrel {

class WindowState;

// The battle length in seconds: the header's duration cut before its first
// "." and read as an integer (a ConversionError when it is none); nothing when
// the header has no duration.
std::optional<std::int64_t> BattleLengthSeconds(const json::Value& header);

// Adds one counted battle of the replay author to the counters: the battle,
// the win when won, each personal figure to its counter, the battle length,
// the share of the battle the author lived (in percent, rounded) and the
// survival when the author's health is not "0". A figure missing from the
// record adds nothing; one that is present but no integer is a ConversionError.
void FeedAuthorCounters(AuthorCounters& counters, const json::Value& author, const json::Value& header, bool won);

// The label of the page "Дополнительно" that shows each counter.
std::span<const std::pair<AuthorFigure, Control>> AuthorCounterLabels();

// Shows the counters as they stand on the page "Дополнительно", one number a
// label: a run's running totals.
void ShowAuthorCounters(WindowState& window, const AuthorCounters& counters);

}  // namespace vantrel
