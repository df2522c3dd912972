#pragma once

#include <QString>
#include <optional>
#include <string>
#include <string_view>

// Number texts of the results merge. Kept private to the replay reader until
// the shared formatting helpers exist; then these can be swapped for them.
namespace vantrel::replay_numbers {

// A number in general format: at most `significant` significant digits, no
// trailing zeros, scientific form only for very large or very small
// magnitudes, the user's decimal separator.
QString generalNumberText(double value, int significant);

// An optional sign and decimal digits.
bool isIntegerText(std::string_view text);

// A JSON number's source text as the merge writes it: integers keep their
// digits, every other number in general format with 15 significant digits.
std::string jsonNumberText(std::string_view source);

// An optional sign and decimal digits; nothing when the text is no integer.
// A text of digits beyond the 64-bit range throws ConversionError.
std::optional<qint64> integerValue(std::string_view text);

// A decimal number written with the user's decimal separator (sign, digits,
// separator, digits, exponent); nothing for any other text.
std::optional<double> decimalValue(std::string_view text);

}  // namespace vantrel::replay_numbers
