#pragma once

#include <QString>

#include "base/realm.h"
#include "json/json_value.h"

namespace vantrel {

// The realm of a replay: Mir Tankov when its file is a ".mtreplay" or its
// start record's clientVersionFromXml names "Мир танков" (a Mir Tankov
// client's replay renamed, or one written before the clients had their own
// suffix); else the Western game.
Realm ReplayRealm(const QString& path, const json::Value& startRecord);

}  // namespace vantrel
