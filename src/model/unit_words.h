#pragma once

#include "model/control_names.h"

namespace vantrel {

// Holders of the units that figures carry, in the current language.
inline constexpr auto kKilometresHolder = ctl::Label_common_unit_km;
inline constexpr auto kMetresHolder = ctl::Label_common_unit_m;
inline constexpr auto kMinutesHolder = ctl::Label_common_unit_minutes;
// Seconds on the details page (the Latin c in Russian) and in the series
// statistics (the Cyrillic с).
inline constexpr auto kSecondsHolder = ctl::Label_common_unit_seconds;
inline constexpr auto kSeriesSecondsHolder = ctl::Label_common_unit_sec;

}  // namespace vantrel
