/*
 * Cuts single values out of result texts by plain character search, without checking that what
 * remains is a number.
 */
#include "replay/battle_text_rules.h"

namespace vantrel {

QString CostListCredits(const QString& jsonText) {
    QString text = jsonText;
    const qsizetype bracket = text.indexOf(QLatin1Char('['));
    // A second bracket stays: [[5,0] gives [5.
    if (bracket >= 0) text.remove(bracket, 1);
    const qsizetype comma = text.indexOf(QLatin1Char(','));
    return comma < 0 ? QString() : text.left(comma);
}

QString BattleLengthText(const QString& durationText) {
    const qsizetype dot = durationText.indexOf(QLatin1Char('.'));
    return dot < 0 ? durationText : durationText.left(dot);
}

}  // namespace vantrel
