#include "json/json_text.h"

#include <bit>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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
    if (text.size() >= 2 && text.front() == '[' && text.back() == ']')
        return text.sliced(1, text.size() - 2).toByteArray();
    return text.toByteArray();
}

qsizetype FindBraceQuote(QByteArrayView text) {
    const char* data = text.data();
    const qsizetype size = text.size();
    for (qsizetype i = 0; i + 1 < size; ++i) {
        const void* hit = std::memchr(data + i, '{', std::size_t(size - 1 - i));
        if (!hit) return -1;
        i = static_cast<const char*>(hit) - data;
        if (data[i + 1] == '"') return i;
    }
    return -1;
}

namespace {

// Where the next brace at or after from lies, or to. Blocks of replay texts
// hold long runs without braces, so these are passed over many bytes at a time.
qsizetype nextBrace(const char* data, qsizetype from, qsizetype to) {
#if defined(__SSE2__)
    const __m128i open = _mm_set1_epi8('{');
    const __m128i close = _mm_set1_epi8('}');
    for (; from + 16 <= to; from += 16) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + from));
        const int mask =
            _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(bytes, open), _mm_cmpeq_epi8(bytes, close)));
        if (mask != 0) return from + std::countr_zero(unsigned(mask));
    }
#endif
    for (; from < to; ++from)
        if (data[from] == '{' || data[from] == '}') return from;
    return to;
}

}  // namespace

JsonBlockSpan FindJsonBlock(QByteArrayView text) {
    const qsizetype pair = FindBraceQuote(text);
    const qsizetype start = pair < 0 ? 0 : pair;
    const char* data = text.data();
    const qsizetype size = text.size();
    int depth = 0;
    qsizetype i = start;
    // Depth is zero only before the first byte: past it, only braces can
    // change it, and the bytes between them are passed over.
    if (i < size) {
        const char c = data[i];
        if (c == '{')
            ++depth;
        else if (c == '}')
            --depth;
        if (depth == 0) return {start, 1, true};
        ++i;
    }
    for (i = nextBrace(data, i, size); i < size; i = nextBrace(data, i + 1, size)) {
        depth += data[i] == '{' ? 1 : -1;
        if (depth == 0) return {start, i - start + 1, true};
    }
    return {start, size - start, false};
}

QByteArray ExtractJsonBlock(QByteArrayView text) {
    const JsonBlockSpan span = FindJsonBlock(text);
    return text.sliced(span.start, span.length).toByteArray();
}

}  // namespace vantrel
