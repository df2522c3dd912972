#pragma once

#include "json/json_value.h"

#include <QString>

namespace vantrel {

// The start record's version text: clientVersionFromExe read as a value. Some
// 1.13 and 1.14 clients write "0.0.0.0" there; then the digits come from
// clientVersionFromXml (the numbers after "v." up to the next blank, padded
// to four parts), so the replay shows and checks its real version.
QString ClientVersionText(const json::Value& startRecord);

// The version code: the version text without " ", "," and ".", then "08100"
// replaced by "0810" and "08110" by "0811", read as a decimal integer.
// Throws ConversionError when that is no integer.
int ClientVersionCode(const json::Value& startRecord);

// From this version code on, the battle results' personal member holds the
// author's results one level down, under their vehicle's key.
inline constexpr int kPersonalByVehicleVersion = 980;
inline bool PersonalResultsByVehicle(int versionCode) { return versionCode >= kPersonalByVehicleVersion; }

}  // namespace vantrel
