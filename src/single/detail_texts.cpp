#include "single/detail_texts.h"

#include "replay/battle_text_rules.h"

#include "single/replay_members.h"
#include "tables/number_format.h"

namespace vantrel {

QString MileageText(std::int64_t metres) {
    return FormatGeneral(double(metres) / 1000.0) + QStringLiteral(" км");
}

std::int64_t BattleSeconds(const QString& durationText) {
    return IntegerOf(BattleLengthText(durationText), QStringLiteral("duration"));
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

}  // namespace vantrel
