#pragma once

#include <QString>
#include <cstdint>

namespace vantrel {

// x (single precision, widened unchanged) in the general format with 15
// significant digits, cut without rounding after two decimals behind the
// user's decimal separator: 2.3 gives 2,29 with a comma, 2.29 with a point.
QString DecimalText2(float x);

// value ÷ unit truncated toward zero; a quotient outside the 32-bit range, or a
// zero unit, is a std::range_error.
std::int32_t UnitQuotient(float value, float unit);
// value − unit × UnitQuotient(value, unit) in single precision; it has the sign of value.
float UnitRemainder(float value, float unit);

// The kinds of RegroupPairText / RegroupPairLabel.
inline constexpr int kRegroupThousands = 0;
inline constexpr int kRegroupMinutes = 1;
inline constexpr int kRegroupKilometres = 2;

// A pair text total " / " average rewritten into thousands (kind 0: 12 345),
// minutes and seconds (kind 1: 4 м 5 с) or kilometres and metres (kind 2:
// 12 км 5 м); halves whose magnitude is not above the unit stay. A text without
// "/" is returned unchanged. Halves that are no decimal numbers (user's
// separator) are a ConversionError; an unknown kind is a std::invalid_argument.
QString RegroupPairText(const QString& text, int kind);
// The same with the units of kinds 1 and 2 in another language: the larger
// unit (м, км) and the smaller (с, м); kind 0 has none and ignores them.
QString RegroupPairText(const QString& text, int kind, const QString& largeUnit, const QString& smallUnit);

// The larger of two integers, the first when they are equal.
inline int MaxOf(int a, int b) { return a >= b ? a : b; }

}  // namespace vantrel
