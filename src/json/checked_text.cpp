#include "json/checked_text.h"

#ifdef VANTREL_SIMDJSON

#include "base/per_thread.h"
#include "json/json_value.h"

#include <cstring>
#include <string>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace vantrel::json {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

bool longExponentAt(std::string_view text, std::size_t at) {
    if (at == 0 || !isDigit(text[at - 1]) || (text[at] | 0x20) != 'e') return false;
    std::size_t i = at + 1;
    if (i < text.size() && text[i] == '+') ++i;
    return i + 3 <= text.size() && isDigit(text[i]) && isDigit(text[i + 1]) && isDigit(text[i + 2]);
}

// Whether an exponent of three digits or more may occur: a digit, e or E,
// then three digits or a plus and three digits. The reader refuses exponents
// beyond its range where the value is zero ("0e400", "0.0e310"), while
// simdjson takes them. Strings may hold the same pattern, which only costs
// the fast way.
bool mayHoldLongExponent(std::string_view text) {
    std::size_t at = 1;
#if defined(__SSE2__)
    // Sixteen places at a time.
    const char* data = text.data();
    auto load = [data](std::size_t i) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + i)); };
    auto digits = [](__m128i bytes) {
        return _mm_and_si128(_mm_cmpgt_epi8(bytes, _mm_set1_epi8('0' - 1)),
                             _mm_cmplt_epi8(bytes, _mm_set1_epi8('9' + 1)));
    };
    for (; at + 20 <= text.size(); at += 16) {
        const __m128i e = _mm_and_si128(
            digits(load(at - 1)), _mm_cmpeq_epi8(_mm_or_si128(load(at), _mm_set1_epi8(0x20)), _mm_set1_epi8('e')));
        // A digit before an e is rare: most places are decided here.
        if (_mm_movemask_epi8(e) == 0) continue;
        const __m128i d2 = digits(load(at + 2)), d3 = digits(load(at + 3));
        const __m128i plain = _mm_and_si128(digits(load(at + 1)), _mm_and_si128(d2, d3));
        const __m128i plus = _mm_and_si128(_mm_cmpeq_epi8(load(at + 1), _mm_set1_epi8('+')),
                                           _mm_and_si128(_mm_and_si128(d2, d3), digits(load(at + 4))));
        if (_mm_movemask_epi8(_mm_and_si128(e, _mm_or_si128(plain, plus))) != 0) return true;
    }
#endif
    for (; at < text.size(); ++at)
        if (longExponentAt(text, at)) return true;
    return false;
}

bool mayDisagree(std::string_view text) {
    // A NUL byte is never JSON to the reader.
    return text.empty() || std::memchr(text.data(), 0, text.size()) != nullptr || mayHoldLongExponent(text);
}

struct Checker {
    Checker() {
        // The reader's depth limit: a text nested deeper is no JSON to either.
        ready = !parser.allocate(kStartCapacity, std::size_t(kMaxJsonDepth));
    }
    static constexpr std::size_t kStartCapacity = 256 * 1024;
    simdjson::dom::parser parser;
    bool ready = false;
    // The text with simdjson's padding behind it, kept from text to text.
    std::string padded;
};

Checker& checker() { return PerThread<Checker, Checker>(); }

}  // namespace

std::optional<simdjson::dom::element> CheckedRoot(std::string_view text) {
    Checker& check = checker();
    if (!check.ready || mayDisagree(text)) return std::nullopt;
    check.padded.assign(text);
    check.padded.append(simdjson::SIMDJSON_PADDING, '\0');
    simdjson::dom::element root;
    if (check.parser.parse(check.padded.data(), text.size(), false).get(root)) return std::nullopt;
    return root;
}

}  // namespace vantrel::json

#endif
