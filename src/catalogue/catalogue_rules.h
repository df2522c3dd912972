#pragma once

#include <QString>
#include <optional>

#include "catalogue/catalogue_texts.h"

namespace vantrel {

// The small text rules of a catalogue row, one each.

// playerVehicle "nation-tag" as "nation:tag": only the first "-" is replaced,
// so tags that hold "-" themselves stay whole.
QString VehicleKey(const QString& playerVehicle);

// clientVersionFromExe with every blank removed and every "," turned into ".":
// "1, 8, 0, 2" becomes "1.8.0.2".
QString CatalogueVersionText(const QString& clientVersionFromExe);

// The short mode word of a gameplayID; an unknown one shows itself.
QString ModeShortText(const QString& gameplayId, const CatalogueTexts& texts);

// markOfMastery as the class shown: 0 nothing, 1 "3", 2 "2", 3 "1", 4 "M";
// any other text unchanged.
QString MasteryText(const QString& markOfMastery);

}  // namespace vantrel
