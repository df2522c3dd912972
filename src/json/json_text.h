#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <string>
#include <string_view>

namespace vantrel {

// Text routines on JSON texts, byte for byte.

// The text with every double-quote character removed; nothing else changes.
std::string StripQuotes(std::string_view text);
QByteArray StripQuotes(QByteArrayView text);

// Without the first and last character when the text begins with "[" and ends
// with "]"; otherwise unchanged.
QByteArray StripBrackets(QByteArrayView text);

// Where the first brace-balanced block of a text lies: everything in front of
// the first brace-quote pair is skipped, then braces are counted (strings and
// escapes are not understood) until the depth returns to zero. When it never
// does, the block runs to the end of the text and is not balanced.
struct JsonBlockSpan {
    qsizetype start = 0;
    qsizetype length = 0;
    bool balanced = false;
    qsizetype end() const { return start + length; }
};
JsonBlockSpan FindJsonBlock(QByteArrayView text);
QByteArray ExtractJsonBlock(QByteArrayView text);

// Position of the first "{" immediately followed by a double quote, or -1.
qsizetype FindBraceQuote(QByteArrayView text);

}  // namespace vantrel
