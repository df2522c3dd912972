#pragma once

#include <QString>
#include <optional>
#include <string>
#include <string_view>

// Number readings of the results merge. Writing goes through the shared
// general format; reading stays here because the merge treats a digit run
// beyond 64 bits as a conversion error and accepts a leading "+".
namespace vantrel::replay_numbers {

// The shared general number format with the given significant digits.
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
