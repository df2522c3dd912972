#include "single/detail_texts.h"

#include "single/replay_members.h"
#include "tables/number_format.h"

namespace vantrel {

QString MileageText(std::int64_t metres) {
    return FormatGeneral(double(metres) / 1000.0) + QStringLiteral(" км");
}

std::int64_t BattleSeconds(const QString& durationText) {
    const qsizetype dot = durationText.indexOf(QLatin1Char('.'));
    return IntegerOf(dot < 0 ? durationText : durationText.left(dot), QStringLiteral("duration"));
}

QString LifetimeText(std::int64_t lifeSeconds, std::int64_t battleSeconds) {
    // Minutes carry the Cyrillic м and a blank, seconds the Latin c.
    const auto part = [](std::int64_t seconds) {
        return QString::number(seconds / 60) + QStringLiteral("м ") + QString::number(seconds % 60) +
               QLatin1Char('c');
    };
    return part(lifeSeconds) + QStringLiteral(" / ") + part(battleSeconds);
}

std::int64_t ExperienceFactor(std::int64_t factor10) { return RoundHalfEven((long double)factor10 / 10.0L); }

QString CostListCredits(const QString& jsonText) {
    QString text = jsonText;
    const qsizetype bracket = text.indexOf(QLatin1Char('['));
    if (bracket >= 0) text.remove(bracket, 1);
    const qsizetype comma = text.indexOf(QLatin1Char(','));
    return comma < 0 ? QString() : text.left(comma);
}

}  // namespace vantrel
