#include "catalogue/catalogue_rules.h"

#include <QDate>
#include <QTime>
#include <stdexcept>

#include "tables/number_format.h"

namespace vantrel {

namespace {

// Reads one to `maxDigits` digits at pos, then expects `delimiter` (or the end
// when delimiter is null).
std::optional<int> readField(QStringView text, qsizetype& pos, int minDigits, int maxDigits, QChar delimiter) {
    int value = 0, digits = 0;
    while (pos < text.size() && text[pos].isDigit() && text[pos].unicode() < 128 && digits < maxDigits) {
        value = value * 10 + (text[pos].unicode() - '0');
        ++pos;
        ++digits;
    }
    if (digits < minDigits) return std::nullopt;
    if (delimiter.isNull()) {
        if (pos != text.size()) return std::nullopt;
    } else {
        if (pos >= text.size() || text[pos] != delimiter) return std::nullopt;
        ++pos;
    }
    return value;
}

QString twoDigits(int value) { return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0')); }

}  // namespace

std::optional<QString> CatalogueDate(const QString& dateTime) {
    qsizetype pos = 0;
    const auto day = readField(dateTime, pos, 1, 2, QLatin1Char('.'));
    const auto month = day ? readField(dateTime, pos, 1, 2, QLatin1Char('.')) : std::nullopt;
    const auto year = month ? readField(dateTime, pos, 4, 4, QLatin1Char(' ')) : std::nullopt;
    const auto hour = year ? readField(dateTime, pos, 1, 2, QLatin1Char(':')) : std::nullopt;
    const auto minute = hour ? readField(dateTime, pos, 1, 2, QLatin1Char(':')) : std::nullopt;
    const auto second = minute ? readField(dateTime, pos, 1, 2, QChar()) : std::nullopt;
    if (!second) return std::nullopt;
    if (!QDate::isValid(*year, *month, *day) || !QTime::isValid(*hour, *minute, *second)) return std::nullopt;
    return QStringLiteral("%1.%2.%3 %4:%5:%6")
        .arg(*year, 4, 10, QLatin1Char('0'))
        .arg(twoDigits(*month), twoDigits(*day), twoDigits(*hour), twoDigits(*minute), twoDigits(*second));
}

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

QString ModeShortText(const QString& gameplayId, const CatalogueTexts& texts) {
    if (gameplayId == QLatin1String("domination")) return texts.dominationShort;
    if (gameplayId == QLatin1String("assault")) return texts.assaultShort;
    if (gameplayId == QLatin1String("ctf")) return texts.ctfShort;
    if (gameplayId == QLatin1String("nations")) return texts.nationsShort;
    if (gameplayId == QLatin1String("ctf30x30")) return texts.ctf30x30Short;
    if (gameplayId == QLatin1String("epic")) return texts.epicShort;
    return gameplayId;
}

QString OutcomeText(const QString& winnerTeam, const QString& authorTeam, const CatalogueTexts& texts) {
    if (winnerTeam == authorTeam) return texts.win;
    if (winnerTeam == QLatin1String("0")) return texts.draw;
    return texts.defeat;
}

QString MasteryText(const QString& markOfMastery) {
    if (markOfMastery == QLatin1String("0")) return QString();
    if (markOfMastery == QLatin1String("1")) return QStringLiteral("3");
    if (markOfMastery == QLatin1String("2")) return QStringLiteral("2");
    if (markOfMastery == QLatin1String("3")) return QStringLiteral("1");
    if (markOfMastery == QLatin1String("4")) return QStringLiteral("M");
    return markOfMastery;
}

}  // namespace vantrel
