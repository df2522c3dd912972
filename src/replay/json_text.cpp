/*
 * Cleans and cuts JSON text byte by byte, without parsing it. FindJsonBlock starts where
 * FindBraceQuote points and counts braces until they balance, inside strings too; ExtractJsonBlock
 * copies the span it returns.
 */
#include "replay/json_text.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace vantrel {

std::string StripQuotes(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text)
        if (c != '"') out += c;
    return out;
}

QByteArray StripQuotes(QByteArrayView text) {
    QByteArray out;
    out.reserve(text.size());
    for (char c : text)
        if (c != '"') out += c;
    return out;
}

QByteArray StripBrackets(QByteArrayView text) {
    // The size test comes first because front and back need a non-empty text.
    if (text.size() >= 2 && text.front() == '[' && text.back() == ']')
        return text.sliced(1, text.size() - 2).toByteArray();
    return text.toByteArray();
}

qsizetype FindBraceQuote(QByteArrayView text) {
    const char* data = text.data();
    const qsizetype size = text.size();
    for (qsizetype i = 0; i + 1 < size; ++i) {
        // The search leaves out the last byte, so the byte after a hit can be read.
        const void* hit = std::memchr(data + i, '{', std::size_t(size - 1 - i));
        if (!hit) return -1;
        i = static_cast<const char*>(hit) - data;
        if (data[i + 1] == '"') return i;
    }
    return -1;
}

namespace {

// Whether any of the eight bytes of word equals the byte of `pattern`
// (0x0101010101010101 times the byte): exact, with no false hits.
bool hasByte(std::uint64_t word, std::uint64_t pattern) {
    // A matching byte turns to zero in x, and subtracting one from it sets its high bit.
    const std::uint64_t x = word ^ pattern;
    return ((x - 0x0101010101010101ULL) & ~x & 0x8080808080808080ULL) != 0;
}

}  // namespace

JsonBlockSpan FindJsonBlock(QByteArrayView text) {
    const qsizetype pair = FindBraceQuote(text);
    // Without a brace and quote pair the block starts at the first byte; if that is no brace, the
    // span is one byte long.
    const qsizetype start = pair < 0 ? 0 : pair;
    const char* data = text.data();
    const qsizetype size = text.size();
    constexpr std::uint64_t kOpen = 0x0101010101010101ULL * '{';
    constexpr std::uint64_t kClose = 0x0101010101010101ULL * '}';
    int depth = 0;
    qsizetype i = start;
    // Depth is zero only before the first byte: past it, runs of eight bytes
    // without a brace cannot change the depth and are passed over whole.
    if (i < size) {
        const char c = data[i];
        if (c == '{') ++depth;
        else if (c == '}') --depth;
        if (depth == 0) return {start, 1};
        ++i;
    }
    while (i < size) {
        if (i + 8 <= size) {
            std::uint64_t word;
            std::memcpy(&word, data + i, 8);
            if (!hasByte(word, kOpen) && !hasByte(word, kClose)) {
                i += 8;
                continue;
            }
        }
        // Eight bytes holding a brace, or a shorter tail, are walked singly: in {"a":{}} the depth
        // goes 1, 2, 1, 0 and the length is 8.
        const qsizetype stop = std::min(i + 8, size);
        for (; i < stop; ++i) {
            const char c = data[i];
            if (c == '{') ++depth;
            else if (c == '}') --depth;
            if (depth == 0) return {start, i - start + 1};
        }
    }
    // Braces that never balance give everything from start on; an empty text gives length 0.
    return {start, size - start};
}

QByteArray ExtractJsonBlock(QByteArrayView text) {
    const JsonBlockSpan span = FindJsonBlock(text);
    return text.sliced(span.start, span.length).toByteArray();
}

}  // namespace vantrel
