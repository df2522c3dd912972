#include "json/member_tree.h"

#include "json/checked_text.h"

#include <cstdint>
#include <string>
#include <vector>

namespace vantrel::json {

namespace {

#ifdef VANTREL_SIMDJSON

// A selected number whose source text simdjson does not keep.
struct NoSourceText {};

// simdjson reads the integer -0 as 0: in a text that may hold one, a zero's
// sign is not known. A "-0" that goes on with a digit is no number, and one
// that goes on with a fraction or an exponent is kept as a double anyway.
bool mayHoldMinusZero(std::string_view text) {
    for (std::size_t at = text.find("-0"); at != std::string_view::npos; at = text.find("-0", at + 1)) {
        const char next = at + 2 < text.size() ? text[at + 2] : ' ';
        if (!(next >= '0' && next <= '9') && next != '.' && (next | 0x20) != 'e') return true;
    }
    return false;
}

// Builds values from simdjson's elements as the reader builds them from text.
struct Builder {
    bool zeroSignUnknown;

    Value whole(simdjson::dom::element element) const {
        switch (element.type()) {
        case simdjson::dom::element_type::OBJECT: {
            Value object = Value::object();
            const simdjson::dom::object members = element.get_object().value_unsafe();
            object.reserve(members.size());
            for (const simdjson::dom::key_value_pair field : members)
                object.append(std::string(field.key), whole(field.value));
            return object;
        }
        case simdjson::dom::element_type::ARRAY: {
            Value array = Value::array();
            const simdjson::dom::array items = element.get_array().value_unsafe();
            for (const simdjson::dom::element item : items) array.push(whole(item));
            return array;
        }
        case simdjson::dom::element_type::INT64: {
            const std::int64_t number = element.get_int64().value_unsafe();
            if (number == 0 && zeroSignUnknown) throw NoSourceText{};
            return Value::number(std::to_string(number));
        }
        case simdjson::dom::element_type::UINT64:
            return Value::number(std::to_string(element.get_uint64().value_unsafe()));
        case simdjson::dom::element_type::DOUBLE:
            throw NoSourceText{};
        case simdjson::dom::element_type::STRING:
            return Value::string(std::string(element.get_string().value_unsafe()));
        case simdjson::dom::element_type::BOOL:
            return Value::boolean(element.get_bool().value_unsafe());
        case simdjson::dom::element_type::NULL_VALUE:
            break;
        }
        return Value::null();
    }

    // sparse: only the named members are built (each member of an object read through kEveryMember).
    Value selected(simdjson::dom::object members, std::span<const MemberTree> tree, bool sparse = false) const {
        Value object = Value::object();
        object.reserve(members.size());
        std::vector<bool> taken(tree.size(), false);
        bool first = true;
        for (const simdjson::dom::key_value_pair field : members) {
            const MemberTree* wanted = nullptr;
            for (std::size_t i = 0; i < tree.size() && !wanted; ++i) {
                if (tree[i].name == kEveryMember) {
                    wanted = &tree[i];
                    break;
                }
                if (taken[i] || !(tree[i].name.empty() ? first : tree[i].name == field.key)) continue;
                taken[i] = true;
                wanted = &tree[i];
            }
            first = false;
            if (!wanted && sparse) continue;
            Value value;
            if (wanted) {
                simdjson::dom::object inner;
                value = !wanted->inner.empty() && !field.value.get_object().get(inner)
                            ? selected(inner, wanted->inner, wanted->name == kEveryMember)
                            : whole(field.value);
            }
            object.append(std::string(field.key), std::move(value));
        }
        return object;
    }
};

// The members are looked up without building the rest; nothing when
// simdjson cannot vouch for the text, or does not keep the source text of a
// selected number (a fraction, an exponent, a zero that may be "-0").
std::optional<Value> fast(const QByteArray& text, std::span<const MemberTree> tree) {
    const std::string_view source(text.constData(), std::size_t(text.size()));
    const auto root = CheckedRoot(source);
    simdjson::dom::object members;
    if (!root || root->get_object().get(members)) return std::nullopt;
    try {
        return Builder{mayHoldMinusZero(source)}.selected(members, tree);
    } catch (const NoSourceText&) {
        return std::nullopt;
    }
}

#else
std::optional<Value> fast(const QByteArray&, std::span<const MemberTree>) { return std::nullopt; }
#endif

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
