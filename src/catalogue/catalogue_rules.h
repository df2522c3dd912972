#pragma once

#include <QString>
#include <optional>

#include "catalogue/catalogue_texts.h"

namespace vantrel {

// The small text rules of a catalogue row, one each.

// dateTime "day.month.year hours:minutes:seconds" (one or two digits each but
// the four-digit year) as "yyyy.mm.dd hh:nn:ss"; nothing when it does not read
// as a valid date and time.
std::optional<QString> CatalogueDate(const QString& dateTime);

// playerVehicle "nation-tag" as "nation:tag": only the first "-" is replaced,
// so tags that hold "-" themselves stay whole.
QString VehicleKey(const QString& playerVehicle);

// clientVersionFromExe with every blank removed and every "," turned into ".":
// "1, 8, 0, 2" becomes "1.8.0.2".
QString CatalogueVersionText(const QString& clientVersionFromExe);

// The short mode word of a gameplayID; an unknown one shows itself.
QString ModeShortText(const QString& gameplayId, const CatalogueTexts& texts);

// The author's outcome: win when the winning team is the author's, draw when
// it is "0", else defeat.
QString OutcomeText(const QString& winnerTeam, const QString& authorTeam, const CatalogueTexts& texts);

// markOfMastery as the class shown: 0 nothing, 1 "3", 2 "2", 3 "1", 4 "M";
// any other text unchanged.
QString MasteryText(const QString& markOfMastery);

// The premium factor as an integer text: premiumCreditsFactor10 when it was
// read as a value, else premiumCreditsFactor100 ÷ 10 rounded halves to even.
// Nothing when neither gives an integer.
std::optional<QString> PremiumFactor(const std::optional<QString>& factor10,
                                     const std::optional<QString>& factor100);

// The figures of the net profit, as their texts.
struct ProfitFigures {
    QString originalCredits, creditsContributionIn, creditsContributionOut, autoRepairCost;
    QString equipCredits, loadCredits;  // credit parts
    QString premiumFactor;              // integer text, tenths
};
// originalCredits × F + contributionIn − contributionOut × F − repair − equip −
// load with F = factor ÷ 10, in extended precision, rounded halves to even.
// Nothing when a figure is no integer.
std::optional<QString> NetProfit(const ProfitFigures& figures);

}  // namespace vantrel
