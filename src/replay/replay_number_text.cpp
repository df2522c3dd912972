/*
 * Converts number texts of the results merge to values and back. isIntegerText is the gate:
 * jsonNumberText copies a text that passes it and reformats the others, and integerValue parses
 * only what passes. decimalValue checks its own grammar while rewriting the user's form into the
 * one from_chars reads.
 */
#include "replay/replay_number_text.h"

#include "tables/number_format.h"

#include "base/conversion_error.h"
#include "base/user_locale.h"

#include <cmath>
#include <charconv>
#include <string>

namespace vantrel::replay_numbers {

QString generalNumberText(double value, int significant) { return FormatGeneral(value, significant); }

bool isIntegerText(std::string_view text) {
    std::size_t i = (!text.empty() && (text[0] == '-' || text[0] == '+')) ? 1 : 0;
    // An empty text or a lone sign has no digits and is no integer.
    if (i == text.size()) return false;
    for (; i < text.size(); ++i)
        if (text[i] < '0' || text[i] > '9') return false;
    return true;
}

std::string jsonNumberText(std::string_view source) {
    if (isIntegerText(source)) return std::string(source);
    // from_chars ignores the process locale, which a Qt application sets from the environment.
    double value = 0;
    std::from_chars(source.data(), source.data() + source.size(), value);
    return generalNumberText(value, 15).toStdString();
}

std::optional<qint64> integerValue(std::string_view text) {
    if (!isIntegerText(text)) return std::nullopt;
    // from_chars takes a leading minus but refuses a plus, so the plus is stepped over.
    const char* begin = text.data() + (text.front() == '+' ? 1 : 0);
    qint64 value = 0;
    const auto [end, error] = std::from_chars(begin, text.data() + text.size(), value);
    // Only digits reach this point, so an error means overflow: 9223372036854775807 is returned,
    // 9223372036854775808 throws.
    if (error != std::errc() || end != text.data() + text.size())
        throw ConversionError(QString::fromUtf8(text.data(), qsizetype(text.size())));
    return value;
}

std::optional<double> decimalValue(std::string_view text) {
    const std::string separator = QString(decimalSeparator()).toStdString();
    // Collects the from_chars form: with a comma as separator, "-1,5e+3" becomes "-1.5e+3" and
    // reads as -1500.
    std::string c;
    c.reserve(text.size());
    std::size_t i = 0;
    auto digitsFrom = [&](std::size_t from) {
        std::size_t j = from;
        while (j < text.size() && text[j] >= '0' && text[j] <= '9') ++j;
        return j;
    };
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
        // A leading plus is dropped because from_chars refuses it; one in the exponent is accepted
        // and kept.
        if (text[i] == '-') c += '-';
        ++i;
    }
    std::size_t j = digitsFrom(i);
    bool anyDigit = j > i;
    c.append(text.substr(i, j - i));
    i = j;
    if (text.substr(i, separator.size()) == separator) {
        i += separator.size();
        j = digitsFrom(i);
        anyDigit = anyDigit || j > i;
        c += '.';
        c.append(text.substr(i, j - i));
        i = j;
    }
    // Digits on one side of the separator are enough: with a comma, ",5" and "5," pass but ","
    // does not.
    if (!anyDigit) return std::nullopt;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        c += 'e';
        ++i;
        if (i < text.size() && (text[i] == '-' || text[i] == '+')) c += text[i++];
        j = digitsFrom(i);
        if (j == i) return std::nullopt;
        c.append(text.substr(i, j - i));
        i = j;
    }
    if (i != text.size()) return std::nullopt;
    double value = 0;
    const auto [end, error] = std::from_chars(c.data(), c.data() + c.size(), value);
    if (error != std::errc() || end != c.data() + c.size()) return std::nullopt;
    return value;
}

}  // namespace vantrel::replay_numbers
