#pragma once

#include <QChar>
#include <QString>
#include <QStringView>
#include <cstdint>
#include <optional>

namespace vantrel {

// General number format: at most `significantDigits` significant digits, no
// trailing zeros, fixed notation while the decimal exponent lies in
// [-5, significantDigits) and mantissa + "E" + exponent otherwise (1E20, 1,5E-6).
// The two-argument forms use the user's decimal separator.
QString FormatGeneral(double value, int significantDigits, QChar separator);
QString FormatGeneral(double value, int significantDigits = 15);

// A share in percent as the game keeps it (the mark-of-excellence progress):
// cut, not rounded, to at most two decimals, in general format with the
// user's separator: 96, 73,88.
QString PercentCutText(double percent);

// Nearest integer, halves to the even neighbour (12.5 gives 12, 13.5 gives 14).
// Values beyond the 64-bit range are a std::range_error.
std::int64_t RoundHalfEven(long double value);

// An integer: an optional "-" followed by decimal digits, nothing else (no
// blanks, no "+", no digit grouping). Texts beyond the 64-bit range are no integer.
std::optional<std::int64_t> TryReadInteger(QStringView text);
// As above; a text that is no integer is a ConversionError naming it.
std::int64_t ReadInteger(const QString& text);

// A decimal number written with `separator`: optional sign, digits with at most
// one separator, optionally an exponent "E" [sign] digits. At least one digit.
std::optional<double> TryReadDecimal(QStringView text, QChar separator);
// The same with the user's decimal separator; a ConversionError when it is none.
std::optional<double> TryReadDecimal(QStringView text);
double ReadDecimal(const QString& text);

}  // namespace vantrel
