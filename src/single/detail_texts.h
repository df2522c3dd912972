#pragma once

#include <QString>
#include <cstdint>
#include "model/control_names.h"

namespace vantrel {

// The forms of the author's figures on the page "Подробно".

// Holders of the words those forms carry in the current language (units: model/unit_words.h).
inline constexpr auto kYesHolder = ctl::Label_common_yes;
inline constexpr auto kNoHolder = ctl::Label_common_no;

// Metres as kilometres in the general format with the user's separator, a
// blank and the unit: 2,345 км.
QString MileageText(std::int64_t metres, const QString& kilometres);
// The battle length in whole seconds from the header's duration text: the text
// before its first "." read as an integer (SingleAnalysisError when it is none).
std::int64_t BattleSeconds(const QString& durationText);
// Time alive and battle length as minutes and seconds with their units:
// 4м 5c / 7м 1c.
QString LifetimeText(std::int64_t lifeSeconds, std::int64_t battleSeconds, const QString& minutes,
                     const QString& seconds);
// dailyXPFactor10 as the whole factor, halves to even (25 gives 2).
std::int64_t ExperienceFactor(std::int64_t factor10);

}  // namespace vantrel
