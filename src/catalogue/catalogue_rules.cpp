/*
 * Turns raw replay fields into the text a catalogue row shows. Each function depends on its
 * arguments alone, and a mode or mastery code it does not know comes back as it is.
 */
#include "catalogue/catalogue_rules.h"

#include <stdexcept>

#include "tables/number_format.h"

namespace vantrel {

// Without a dash indexOf gives -1 and the text returns unchanged; "a-b-c" becomes "a:b-c".
QString VehicleKey(const QString& playerVehicle) {
    QString key = playerVehicle;
    const qsizetype dash = key.indexOf(QLatin1Char('-'));
    if (dash >= 0) key[dash] = QLatin1Char(':');
    return key;
}

QString CatalogueVersionText(const QString& clientVersionFromExe) {
    QString text = clientVersionFromExe;
    text.remove(QLatin1Char(' '));
    text.replace(QLatin1Char(','), QLatin1Char('.'));
    return text;
}

// Each test compares the whole text, letter case included, so "ctf30x30" is not caught by the
// "ctf" test above it.
QString ModeShortText(const QString& gameplayId, const CatalogueTexts& texts) {
    if (gameplayId == QLatin1String("domination")) return texts.dominationShort;
    if (gameplayId == QLatin1String("assault")) return texts.assaultShort;
    if (gameplayId == QLatin1String("ctf")) return texts.ctfShort;
    if (gameplayId == QLatin1String("nations")) return texts.nationsShort;
    if (gameplayId == QLatin1String("ctf30x30")) return texts.ctf30x30Short;
    if (gameplayId == QLatin1String("epic")) return texts.epicShort;
    return gameplayId;
}

// The scale runs backwards, 1 giving "3" and 3 giving "1"; an empty text matches no case and stays
// empty, as "0" does.
QString MasteryText(const QString& markOfMastery) {
    if (markOfMastery == QLatin1String("0")) return QString();
    if (markOfMastery == QLatin1String("1")) return QStringLiteral("3");
    if (markOfMastery == QLatin1String("2")) return QStringLiteral("2");
    if (markOfMastery == QLatin1String("3")) return QStringLiteral("1");
    if (markOfMastery == QLatin1String("4")) return QStringLiteral("M");
    return markOfMastery;
}

}  // namespace vantrel
