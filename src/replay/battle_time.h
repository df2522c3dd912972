#pragma once

#include <QString>
#include <optional>

namespace vantrel {

// When a battle was fought, as its start record's dateTime tells it.

// dateTime "day.month.year hours:minutes:seconds" (one or two digits each but
// the four-digit year) as "yyyy.mm.dd hh:nn:ss", which sorts as time runs;
// nothing when it does not read as a valid date and time.
std::optional<QString> SortableBattleTime(const QString& dateTime);

}  // namespace vantrel
