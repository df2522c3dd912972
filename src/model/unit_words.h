#pragma once

namespace vantrel {

// Holders of the units that figures carry, in the current language.
inline constexpr char kKilometresHolder[] = "Label_common_unit_km";
inline constexpr char kMetresHolder[] = "Label_common_unit_m";
inline constexpr char kMinutesHolder[] = "Label_common_unit_minutes";
// Seconds on the details page (the Latin c in Russian) and in the series
// statistics (the Cyrillic с).
inline constexpr char kSecondsHolder[] = "Label_common_unit_seconds";
inline constexpr char kSeriesSecondsHolder[] = "Label_common_unit_sec";

}  // namespace vantrel
