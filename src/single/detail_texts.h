#pragma once

#include <QString>
#include <cstdint>

namespace vantrel {

// The forms of the author's figures on the page "Подробно".

// Metres as kilometres in the general format with the user's separator, then " км".
QString MileageText(std::int64_t metres);
// The battle length in whole seconds from the header's duration text: the text
// before its first "." read as an integer (SingleAnalysisError when it is none).
std::int64_t BattleSeconds(const QString& durationText);
// Time alive and battle length as minutes and seconds: 4м 5c / 7м 1c.
QString LifetimeText(std::int64_t lifeSeconds, std::int64_t battleSeconds);
// dailyXPFactor10 as the whole factor, halves to even (25 gives 2).
std::int64_t ExperienceFactor(std::int64_t factor10);

}  // namespace vantrel
