/*
 * Searches and edits the members of a Value and writes the tree out as compact JSON or as
 * quote-free text. Lookups and removals scan the member vector in order, so the first of several
 * equal names wins and the cost grows with the member count. Output runs through writeCompact,
 * which appends to the caller's string and recurses into children; the bare forms take shortcuts
 * for strings and numbers that must match toJson with its quotes stripped.
 */
#include "json/json_value.h"

#include "json/json_text.h"

#include <cstring>

namespace vantrel::json {

namespace {

// Names of one object often differ only at their end (vehicle ids, account
// ids, player names): the last byte rejects most of them before a full comparison.
bool sameName(const std::string& a, std::string_view b) {
    // The empty test has to precede back(), which is undefined on an empty string; the sizes are
    // equal by then, so it covers both sides. "id_1041" and "id_1042" part at the last byte
    // without a memcmp.
    return a.size() == b.size() &&
           (b.empty() || (a.back() == b.back() && std::memcmp(a.data(), b.data(), b.size()) == 0));
}

}  // namespace

const Value* Value::find(std::string_view name) const {
    // Array items carry empty names, so without this test a search for "" in an array would return
    // its first item.
    if (type_ != Type::Object) return nullptr;
    for (const Member& m : members_)
        if (sameName(m.name, name)) return &m.value;
    return nullptr;
}

Value* Value::find(std::string_view name) {
    return const_cast<Value*>(static_cast<const Value*>(this)->find(name));
}

bool Value::remove(std::string_view name) { return take(name).has_value(); }

std::optional<Value> Value::take(std::string_view name) {
    if (type_ != Type::Object) return std::nullopt;
    for (auto it = members_.begin(); it != members_.end(); ++it) {
        if (sameName(it->name, name)) {
            // The value must move out before erase destroys or overwrites its slot. Later members
            // shift down in order, so a duplicate of the name is what the next search finds.
            Value taken = std::move(it->value);
            members_.erase(it);
            return taken;
        }
    }
    return std::nullopt;
}

Value& Value::append(std::string name, Value value) {
    // Growing the vector may move its members, which invalidates pointers and references that find
    // or append returned earlier.
    members_.push_back({std::move(name), std::move(value)});
    return members_.back().value;
}

Value& Value::append(std::string_view name, std::string stringValue) {
    return append(std::string(name), Value::string(std::move(stringValue)));
}

Value& Value::push(Value item) { return append(std::string(), std::move(item)); }

namespace {

void writeString(std::string_view text, std::string& out) {
    static const char hex[] = "0123456789abcdef";
    out += '"';
    for (char ch : text) {
        // As plain char, bytes from 0x80 up could be negative, pass the c < 0x20 test and be
        // escaped; as unsigned they go out as the UTF-8 they were.
        const auto c = static_cast<unsigned char>(ch);
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\b':
            out += "\\b";
            break;
        case '\f':
            out += "\\f";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            if (c < 0x20) {
                out += "\\u00";
                out += hex[c >> 4];
                out += hex[c & 15];
            } else {
                out += ch;
            }
        }
    }
    out += '"';
}

// Has to be true for every byte writeString changes, or bareStringText would leave out an escape;
// the short forms such as \n all lie below 0x20.
bool needsEscape(std::string_view text) {
    for (char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        if (c < 0x20 || c == '"' || c == '\\') return true;
    }
    return false;
}

}  // namespace

void writeCompact(const Value& value, std::string& out) {
    switch (value.type()) {
    case Value::Type::Null:
        out += "null";
        return;
    case Value::Type::False:
        out += "false";
        return;
    case Value::Type::True:
        out += "true";
        return;
    case Value::Type::Number:
        out += value.text();
        return;
    case Value::Type::String:
        writeString(value.text(), out);
        return;
    case Value::Type::Object:
    case Value::Type::Array: {
        const bool object = value.isObject();
        out += object ? '{' : '[';
        bool first = true;
        for (const Member& m : value.members()) {
            if (!first) out += ',';
            first = false;
            if (object) {
                writeString(m.name, out);
                out += ':';
            }
            writeCompact(m.value, out);
        }
        out += object ? '}' : ']';
        return;
    }
    }
}

std::string toJson(const Value& value) {
    std::string out;
    writeCompact(value, out);
    return out;
}

QByteArray toJsonBytes(const Value& value) {
    const std::string text = toJson(value);
    return QByteArray(text.data(), qsizetype(text.size()));
}

std::string bareText(const Value& value) {
    if (value.isString()) return bareStringText(value.text());
    if (value.isNumber()) return value.text();
    return StripQuotes(std::string_view(toJson(value)));
}

std::string bareStringText(std::string_view characters) {
    // Plain strings need no escape, so their bare text is their characters.
    if (!needsEscape(characters)) return std::string(characters);
    // For a"b the written form is "a\"b", and stripping leaves a\b: the quote goes, its backslash
    // stays.
    std::string text;
    writeString(characters, text);
    return StripQuotes(std::string_view(text));
}

bool isPlainString(std::string_view characters) { return !needsEscape(characters); }

void writeCompactString(std::string_view characters, std::string& out) { writeString(characters, out); }

std::optional<std::string> bareTextOf(const Value& object, std::string_view name) {
    const Value* member = object.find(name);
    if (!member) return std::nullopt;
    return bareText(*member);
}

std::optional<std::string> readValue(const Value& value) {
    switch (value.type()) {
    case Value::Type::Null:
        // Null reads as a present but empty text, distinct from the nullopt of a missing member;
        // bareText gives "null" instead.
        return std::string();
    case Value::Type::False:
        return std::string("false");
    case Value::Type::True:
        return std::string("true");
    case Value::Type::Number:
    case Value::Type::String:
        return value.text();
    case Value::Type::Object:
    case Value::Type::Array:
        break;
    }
    return std::nullopt;
}

std::optional<std::string> readMember(const Value& object, std::string_view name) {
    const Value* member = object.find(name);
    if (!member) return std::nullopt;
    return readValue(*member);
}

}  // namespace vantrel::json
