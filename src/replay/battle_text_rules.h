#pragma once

#include <QString>

namespace vantrel {

// Readings of battle-results texts that the single battle, the series and the
// catalogue share.

// The credits of a cost list's JSON text ([1234,0] gives 1234): the first "["
// removed, cut before the first ","; empty when there is no ",".
QString CostListCredits(const QString& jsonText);
// The battle length's whole seconds as text: the header's duration cut before
// its first "." (421.7 gives 421).
QString BattleLengthText(const QString& durationText);

}  // namespace vantrel
