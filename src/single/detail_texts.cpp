/*
 * Turns the author's raw figures into the forms the detail labels show; a battle length that is no
 * integer is refused through IntegerOf, while the other forms accept whatever number they get.
 */
#include "single/detail_texts.h"

#include "replay/battle_text_rules.h"

#include "single/replay_members.h"
#include "tables/number_format.h"

namespace vantrel {

QString MileageText(std::int64_t metres, const QString& kilometres) {
    // The division is done in double, so the metres below a whole kilometre survive as decimals.
    return FormatGeneral(double(metres) / 1000.0) + u' ' + kilometres;
}

std::int64_t BattleSeconds(const QString& durationText) {
    return IntegerOf(BattleLengthText(durationText), QStringLiteral("duration"));
}

QString LifetimeText(std::int64_t lifeSeconds, std::int64_t battleSeconds, const QString& minutes,
                     const QString& seconds) {
    // A blank after the minutes' unit, none after the seconds'.
    const auto part = [&](std::int64_t value) {
        // 245 gives 4 and 5: the remainder is not padded to two digits.
        return QString::number(value / 60) + minutes + u' ' + QString::number(value % 60) + seconds;
    };
    return part(lifeSeconds) + QStringLiteral(" / ") + part(battleSeconds);
}

std::int64_t ExperienceFactor(std::int64_t factor10) { return RoundHalfEven((long double)factor10 / 10.0L); }

}  // namespace vantrel
