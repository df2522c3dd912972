#include "json/member_tree.h"

#include <simdjson.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace vantrel::json {

namespace {

// simdjson checks a text many times faster than the reader and its members
// are then looked up without building the rest. It is trusted only where its
// verdict is the reader's: what it rejects (invalid UTF-8 among it, which the
// reader keeps as it is) goes to the reader, and so does every text on which
// the two could disagree (mayDisagree) and every selected number whose
// source text it does not keep (a fraction or an exponent).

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
    // A NUL byte is never JSON to the reader; simdjson reads "-0" as the
    // integer 0, so its sign would be lost.
    return text.empty() || std::memchr(text.data(), 0, text.size()) != nullptr ||
           text.find("-0") != std::string_view::npos || mayHoldLongExponent(text);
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

Checker& checker() {
    static thread_local Checker instance;
    return instance;
}

// A selected number simdjson keeps only as a double.
struct NoSourceText {};

Value whole(simdjson::dom::element element) {
    switch (element.type()) {
    case simdjson::dom::element_type::OBJECT: {
        Value object = Value::object();
        const simdjson::dom::object members = element.get_object().value_unsafe();
        object.reserve(members.size());
        for (const simdjson::dom::key_value_pair field : members) object.append(std::string(field.key), whole(field.value));
        return object;
    }
    case simdjson::dom::element_type::ARRAY: {
        Value array = Value::array();
        const simdjson::dom::array items = element.get_array().value_unsafe();
        for (const simdjson::dom::element item : items) array.push(whole(item));
        return array;
    }
    case simdjson::dom::element_type::INT64: return Value::number(std::to_string(element.get_int64().value_unsafe()));
    case simdjson::dom::element_type::UINT64:
        return Value::number(std::to_string(element.get_uint64().value_unsafe()));
    case simdjson::dom::element_type::DOUBLE: throw NoSourceText{};
    case simdjson::dom::element_type::STRING: return Value::string(std::string(element.get_string().value_unsafe()));
    case simdjson::dom::element_type::BOOL: return Value::boolean(element.get_bool().value_unsafe());
    case simdjson::dom::element_type::NULL_VALUE: break;
    }
    return Value::null();
}

Value selected(simdjson::dom::object members, std::span<const MemberTree> tree) {
    Value object = Value::object();
    object.reserve(members.size());
    std::vector<bool> taken(tree.size(), false);
    bool first = true;
    for (const simdjson::dom::key_value_pair field : members) {
        const MemberTree* wanted = nullptr;
        for (std::size_t i = 0; i < tree.size() && !wanted; ++i) {
            if (taken[i] || !(tree[i].name.empty() ? first : tree[i].name == field.key)) continue;
            taken[i] = true;
            wanted = &tree[i];
        }
        first = false;
        Value value;
        if (wanted) {
            simdjson::dom::object inner;
            value = !wanted->inner.empty() && !field.value.get_object().get(inner) ? selected(inner, wanted->inner)
                                                                                   : whole(field.value);
        }
        object.append(std::string(field.key), std::move(value));
    }
    return object;
}

// Nothing when simdjson cannot vouch for the text.
std::optional<Value> fast(const QByteArray& text, std::span<const MemberTree> tree) {
    const std::string_view source(text.constData(), std::size_t(text.size()));
    Checker& check = checker();
    if (!check.ready || mayDisagree(source)) return std::nullopt;
    simdjson::dom::element root;
    simdjson::dom::object members;
    check.padded.assign(source);
    check.padded.append(simdjson::SIMDJSON_PADDING, '\0');
    if (check.parser.parse(check.padded.data(), source.size(), false).get(root) || root.get_object().get(members))
        return std::nullopt;
    try {
        return selected(members, tree);
    } catch (const NoSourceText&) {
        return std::nullopt;
    }
}

}  // namespace

std::optional<Value> parseMemberTree(const QByteArray& text, std::span<const MemberTree> tree) {
    if (std::optional<Value> value = fast(text, tree)) return value;
    // The reader builds the named members whole; a first member of any name means all of them.
    std::vector<std::string_view> names;
    for (const MemberTree& member : tree) {
        if (member.name.empty()) {
            names.clear();
            break;
        }
        names.push_back(member.name);
    }
    MemberSelection selection;
    selection.rootNames = names;
    std::optional<Value> value = parseSelected(text, selection);
    if (!value || !value->isObject()) return std::nullopt;
    return value;
}

}  // namespace vantrel::json
