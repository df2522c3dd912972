/*
 * Cuts numbers to short decimal texts and rewrites both halves of a pair text as grouped thousands
 * or as a larger and a smaller unit. Each half is parsed with the user's separator, split into a
 * truncated quotient and its remainder, and joined again. The split works in single precision.
 */
#include "tables/utilites.h"

#include "base/conversion_error.h"
#include "base/user_locale.h"
#include "tables/cell_encoding.h"
#include "tables/number_format.h"

#include <cmath>
#include <stdexcept>

namespace vantrel {

QString DecimalText2(float x) {
    const QString text = FormatGeneral(double(x), 15);
    // Looks for the user's separator, not a fixed ",": with a point the cut
    // must apply just the same.
    const qsizetype separator = text.indexOf(decimalSeparator());
    // Three characters are the separator and two digits; left() returns a shorter text whole, so
    // 2,5 stays 2,5.
    return separator < 0 ? text : text.left(separator + 3);
}

std::int32_t UnitQuotient(float value, float unit) {
    // A zero unit yields infinity or NaN. NaN fails both comparisons below, so the negated range
    // test rejects it too.
    const float quotient = std::trunc(value / unit);
    // 2^31 is exact in single precision; every float below it fits.
    if (!(quotient >= -2147483648.0f && quotient < 2147483648.0f))
        throw std::range_error("UnitQuotient outside the 32-bit range");
    return std::int32_t(quotient);
}

float UnitRemainder(float value, float unit) {
    // Truncation keeps the sign: -125 by 60 gives quotient -2 and remainder -5.
    const float product = unit * float(UnitQuotient(value, unit));
    return value - product;
}

namespace {
struct RegroupKind {
    float unit;
    QString separator, suffix;
    bool padded;
};

RegroupKind KindOf(int kind) {
    switch (kind) {
    case kRegroupThousands:
        return {1000.0f, QStringLiteral(" "), QString(), true};
    // The units of minutes and kilometres are the caller's.
    case kRegroupMinutes:
        return {60.0f, QString(), QString(), false};
    case kRegroupKilometres:
        return {1000.0f, QString(), QString(), false};
    }
    throw std::invalid_argument("RegroupPairText: unknown kind " + std::to_string(kind));
}

QString RegroupHalf(const QString& half, const RegroupKind& kind) {
    const auto number = TryReadDecimal(half);
    if (!number) throw ConversionError(half);
    const float value = float(*number);
    // The original text stays when the magnitude equals the unit, so 60 seconds are not turned
    // into minutes. Beyond it the quotient carries the sign, and the remainder loses its own.
    if (!(std::fabs(value) > kind.unit)) return half;
    QString remainder = DecimalText2(std::fabs(UnitRemainder(value, kind.unit)));
    if (kind.padded) {
        // Digit groups: the remainder's whole part has at least three digits.
        qsizetype whole = remainder.indexOf(decimalSeparator());
        // Without a separator the whole text counts as digits. For 1005,5 the remainder 5,5 has
        // one whole digit and becomes 005,5, giving 1 005,5; unpadded it would read 1 5,5.
        if (whole < 0) whole = remainder.size();
        if (whole < 3) remainder.prepend(QString(3 - whole, QLatin1Char('0')));
    }
    return QString::number(UnitQuotient(value, kind.unit)) + kind.separator + remainder + kind.suffix;
}
}  // namespace

QString RegroupPairText(const QString& text, int kind) {
    if (kind == kRegroupMinutes) return RegroupPairText(text, kind, QStringLiteral("м"), QStringLiteral("с"));
    if (kind == kRegroupKilometres) return RegroupPairText(text, kind, QStringLiteral("км"), QStringLiteral("м"));
    return RegroupPairText(text, kind, QString(), QString());
}

QString RegroupPairText(const QString& text, int kind, const QString& largeUnit, const QString& smallUnit) {
    // Looked up before the search for "/", so an unknown kind throws even for a text that would be
    // returned unchanged.
    RegroupKind regroup = KindOf(kind);
    if (!regroup.padded) {
        regroup.separator = u' ' + largeUnit + u' ';
        regroup.suffix = u' ' + smallUnit;
    }
    if (!text.contains(QLatin1Char('/'))) return text;
    const auto halves = SplitPair(text);
    if (!halves) throw ConversionError(text);
    return PairText(RegroupHalf(halves->first, regroup), RegroupHalf(halves->second, regroup));
}

}  // namespace vantrel
