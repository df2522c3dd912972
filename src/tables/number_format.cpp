/*
 * Turns numbers into text and text into numbers without depending on the C locale; only the
 * decimal separator follows the user. Writing goes through to_chars and then rearranges its
 * digits, while reading checks the text by hand before converting it. The Try functions return
 * nothing for a text that is no number, and the Read functions wrap them and throw a
 * ConversionError carrying that text.
 */
#include "tables/number_format.h"

#include "base/conversion_error.h"
#include "base/user_locale.h"

#include <algorithm>
#include <cmath>
#include <charconv>
#include <cstdlib>
#include <system_error>
#include <limits>
#include <stdexcept>
#include <string>

namespace vantrel {

QString FormatGeneral(double value, int significantDigits, QChar separator) {
    if (std::isnan(value)) return QStringLiteral("NAN");
    if (std::isinf(value)) return value < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");
    // The clamp keeps the precision passed below from going negative; 17 significant digits are
    // enough to tell any two doubles apart.
    const int digits = std::clamp(significantDigits, 1, 17);
    // to_chars rounds the binary value correctly to the wanted digits, whatever
    // the C locale; the exponent after rounding decides the notation (999.5 with
    // 3 digits is 1E3).
    char buffer[64];
    const auto end =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, digits - 1).ptr;
    const std::string scientific(buffer, end);
    const size_t ePos = scientific.find('e');
    const int exponent = std::atoi(scientific.c_str() + ePos + 1);
    const bool negative = scientific[0] == '-';
    std::string mantissaDigits;
    // The point and the trailing zeros are dropped, so 1234.5 with 6 digits, "1.23450e+03", leaves
    // the digits "12345" and the exponent 3.
    for (size_t i = negative ? 1 : 0; i < ePos; ++i)
        if (scientific[i] != '.') mantissaDigits += scientific[i];
    while (mantissaDigits.size() > 1 && mantissaDigits.back() == '0') mantissaDigits.pop_back();

    QString text;
    // A negative value that is zero is written without its sign.
    if (negative && mantissaDigits != "0") text += QLatin1Char('-');
    // Plain notation is used only while the whole part fits the wanted digits: with 6 digits,
    // 1200000 has the exponent 6 and becomes 1.2E6, with the user's separator.
    if (exponent >= -5 && exponent < digits) {
        if (exponent < 0) {
            text += QLatin1Char('0');
            text += separator;
            // 0.00012 has the exponent -4, so three zeros stand between the separator and "12".
            text += QString(-exponent - 1, QLatin1Char('0'));
            text += QString::fromLatin1(mantissaDigits);
        } else {
            const size_t whole = size_t(exponent) + 1;
            std::string integral = mantissaDigits.substr(0, std::min(whole, mantissaDigits.size()));
            // Restores the zeros stripped above: 1200 was reduced to "12" and needs four whole
            // digits.
            integral.append(whole - integral.size(), '0');
            text += QString::fromLatin1(integral);
            if (mantissaDigits.size() > whole) {
                text += separator;
                text += QString::fromLatin1(mantissaDigits.substr(whole));
            }
        }
        return text;
    }
    text += QLatin1Char(mantissaDigits[0]);
    if (mantissaDigits.size() > 1) {
        text += separator;
        text += QString::fromLatin1(mantissaDigits.substr(1));
    }
    text += QLatin1Char('E');
    text += QString::number(exponent);
    return text;
}

QString FormatGeneral(double value, int significantDigits) {
    return FormatGeneral(value, significantDigits, decimalSeparator());
}

std::int64_t RoundHalfEven(long double value) {
    // Written as a negated "less than" so that NaN, which fails every comparison, is refused too.
    // The limit lies just inside the 64-bit range, so the cast and the step up by one cannot
    // overflow.
    if (!(std::fabs(value) < 9.2e18L)) throw std::range_error("rounding beyond the 64-bit range");
    const long double lower = std::floor(value);
    const long double fraction = value - lower;
    auto whole = std::int64_t(lower);
    // Because floor goes downwards, the fraction is never negative and one rule serves both signs:
    // 2.5 stays 2, 3.5 becomes 4, and -2.5 goes from -3, which is odd, up to -2.
    if (fraction > 0.5L || (fraction == 0.5L && (whole % 2 != 0))) ++whole;
    return whole;
}

// Accepts an optional "-" and then digits only; a "+", a blank or a lone "-" gives nothing.
std::optional<std::int64_t> TryReadInteger(QStringView text) {
    qsizetype i = 0;
    const bool negative = !text.isEmpty() && text[0] == QLatin1Char('-');
    if (negative) ++i;
    const qsizetype digits = text.size() - i;
    if (digits == 0) return std::nullopt;
    const char16_t* c = text.utf16() + i;
    if (digits <= 18) {
        // Eighteen digits cannot overflow: the common case needs no range checks.
        std::int64_t value = 0;
        for (qsizetype k = 0; k < digits; ++k) {
            // A character below "0" wraps round to a huge unsigned number, so the one comparison
            // catches both sides of the digit range.
            const unsigned digit = unsigned(c[k]) - u'0';
            if (digit > 9) return std::nullopt;
            value = value * 10 + digit;
        }
        return negative ? -value : value;
    }
    // Accumulate negatively so that the most negative value fits.
    std::int64_t value = 0;
    constexpr std::int64_t minimum = std::numeric_limits<std::int64_t>::min();
    for (qsizetype k = 0; k < digits; ++k) {
        const unsigned digit = unsigned(c[k]) - u'0';
        if (digit > 9) return std::nullopt;
        // Tests before multiplying, as signed overflow is undefined. The division truncates
        // towards zero, which makes the bound exact: after -922337203685477580 a digit 8 still
        // fits and a 9 does not.
        if (value < (minimum + std::int64_t(digit)) / 10) return std::nullopt;
        value = value * 10 - std::int64_t(digit);
    }
    if (!negative) {
        // The most negative value has no positive counterpart, so 9223372036854775808 is valid
        // only with a minus.
        if (value == minimum) return std::nullopt;
        value = -value;
    }
    return value;
}

std::int64_t ReadInteger(const QString& text) {
    if (auto value = TryReadInteger(text)) return *value;
    throw ConversionError(text);
}

std::optional<double> TryReadDecimal(QStringView text, QChar separator) {
    // Check the shape ourselves, then let from_chars (independent of the C
    // locale) convert the text rebuilt with a point.
    std::string plain;
    plain.reserve(size_t(text.size()));
    qsizetype i = 0;
    // from_chars takes no "+" before the mantissa, so only "-" is copied there.
    auto sign = [&](bool copyPlus) {
        if (i < text.size() && (text[i] == QLatin1Char('-') || text[i] == QLatin1Char('+'))) {
            if (text[i] == QLatin1Char('-') || copyPlus) plain += char(text[i].unicode());
            ++i;
        }
    };
    auto digits = [&] {
        qsizetype count = 0;
        while (i < text.size() && text[i] >= QLatin1Char('0') && text[i] <= QLatin1Char('9')) {
            plain += char(text[i++].unicode());
            ++count;
        }
        return count;
    };
    sign(false);
    qsizetype mantissa = digits();
    if (i < text.size() && text[i] == separator) {
        ++i;
        plain += '.';
        // Digits on both sides count together, so ",5" and "5," are numbers where the separator is
        // a comma, but a lone "," is not.
        mantissa += digits();
    }
    if (mantissa == 0) return std::nullopt;
    if (i < text.size() && (text[i] == QLatin1Char('E') || text[i] == QLatin1Char('e'))) {
        ++i;
        plain += 'e';
        sign(true);
        if (digits() == 0) return std::nullopt;
    }
    // Anything left over refuses the whole text, including a grouping mark or a point where the
    // separator is a comma.
    if (i != text.size()) return std::nullopt;
    double value = 0;
    const auto result = std::from_chars(plain.data(), plain.data() + plain.size(), value);
    // Out of range: from_chars leaves the value; the magnitude is all that matters here.
    if (result.ec == std::errc::result_out_of_range) {
        const bool negative = plain[0] == '-';
        if (plain.find("e-") != std::string::npos) return negative ? -0.0 : 0.0;
        return negative ? -HUGE_VAL : HUGE_VAL;
    }
    return value;
}

std::optional<double> TryReadDecimal(QStringView text) { return TryReadDecimal(text, decimalSeparator()); }

double ReadDecimal(const QString& text) {
    if (auto value = TryReadDecimal(text)) return *value;
    throw ConversionError(text);
}

// Cuts towards zero instead of rounding: 56.789 gives 56.78 and -1.239 gives -1.23.
QString PercentCutText(double percent) { return FormatGeneral(std::trunc(percent * 100.0) / 100.0); }

}  // namespace vantrel
