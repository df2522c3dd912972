#pragma once

#include <QByteArray>
#include <QString>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vantrel::json {

struct Member;

// A JSON value that keeps what the replay texts need and common DOMs drop:
// object members in source order, duplicate names, and every number as the
// text it had in the source. Strings and names are UTF-8 bytes, escapes decoded.
// Array items are held as members with empty names.
class Value {
public:
    enum class Type : unsigned char { Null, False, True, Number, String, Object, Array };

    Value();
    ~Value();
    Value(const Value&);
    Value(Value&&) noexcept;
    Value& operator=(const Value&);
    Value& operator=(Value&&) noexcept;
    static Value null() { return Value(); }
    static Value boolean(bool value) { return Value(value ? Type::True : Type::False); }
    static Value number(std::string sourceText) { return Value(Type::Number, std::move(sourceText)); }
    static Value string(std::string text) { return Value(Type::String, std::move(text)); }
    static Value string(const QString& text) { return string(text.toStdString()); }
    static Value object() { return Value(Type::Object); }
    static Value array() { return Value(Type::Array); }

    Type type() const { return type_; }
    bool isObject() const { return type_ == Type::Object; }
    bool isArray() const { return type_ == Type::Array; }
    bool isString() const { return type_ == Type::String; }
    bool isNumber() const { return type_ == Type::Number; }
    bool isNull() const { return type_ == Type::Null; }
    bool isBool() const { return type_ == Type::True || type_ == Type::False; }
    // A string's characters or a number's source text; empty for the others.
    const std::string& text() const { return text_; }
    // Moves the text out (the value keeps its type).
    std::string takeText() { return std::move(text_); }

    // Members of an object, items of an array (with empty names), in order.
    const std::vector<Member>& members() const { return members_; }
    std::vector<Member>& members() { return members_; }
    int size() const;

    // The first member of the name (objects only), or nullptr.
    const Value* find(std::string_view name) const;
    Value* find(std::string_view name);
    // Removes the first member of the name; false when there is none.
    bool remove(std::string_view name);
    // Removes the first member of the name and returns its value.
    std::optional<Value> take(std::string_view name);
    // Appends a member at the end, even when the name occurs already.
    Value& append(std::string name, Value value);
    Value& append(std::string_view name, std::string stringValue);
    // Appends an array item.
    Value& push(Value item);
    void reserve(std::size_t count);

private:
    explicit Value(Type type);
    Value(Type type, std::string text);
    friend class ValueBuilder;

    Type type_ = Type::Null;
    std::string text_;
    std::vector<Member> members_;
};

struct Member {
    // Spelled out because clang before 16 has no aggregate construction from parentheses.
    Member() = default;
    explicit Member(std::string name) : name(std::move(name)) {}
    Member(std::string name, Value value) : name(std::move(name)), value(std::move(value)) {}

    std::string name;
    Value value;
};

// Defined once Member is complete: clang instantiates the vector's members eagerly.
inline Value::Value() = default;
inline Value::~Value() = default;
inline Value::Value(const Value&) = default;
inline Value::Value(Value&&) noexcept = default;
inline Value& Value::operator=(const Value&) = default;
inline Value& Value::operator=(Value&&) noexcept = default;
inline Value::Value(Type type) : type_(type) {}
inline Value::Value(Type type, std::string text) : type_(type), text_(std::move(text)) {}
inline int Value::size() const { return int(members_.size()); }
inline void Value::reserve(std::size_t count) { members_.reserve(count); }

// Deeper nesting than this is rejected as invalid JSON, so hostile input
// cannot exhaust the stack of the recursive writers and destructors.
inline constexpr int kMaxJsonDepth = 512;

// Parses one whole JSON text (surrounding white space allowed). Invalid JSON,
// trailing text, NUL bytes or nesting beyond kMaxJsonDepth yield nothing.
// The inputs are NUL-terminated texts, which lets the reader run without a
// bounds check per character.
std::optional<Value> parse(const QByteArray& text);
std::optional<Value> parse(const std::string& text);
std::optional<Value> parse(const char* text);
// parse() of the text when it yields an object, else nothing.
std::optional<Value> parseObject(const QByteArray& text);
std::optional<Value> parseObject(const std::string& text);
std::optional<Value> parseObject(const char* text);

// parse() of the text, except that of a root object only the first member of
// each of the names (at most 32) is built; the rest is read and checked all the
// same. For callers that need a few members of a large text.
std::optional<Value> parseKeeping(const QByteArray& text, std::initializer_list<std::string_view> names);

// Which members parseSelected builds. Of a root object: the first member of
// each of rootNames, or all when rootNames is empty. Of the objects at
// innerDepth (2: the values of root members, 3: one level deeper; 0: none) in
// the first root member named within, or in every root member when within is
// empty: the first member of each of innerNames. At most 32 names each; the
// names must outlive the parse.
struct MemberSelection {
    std::span<const std::string_view> rootNames;
    int innerDepth = 0;
    std::string_view within;
    std::span<const std::string_view> innerNames;
};
// parse() of the text building only the selected members; the rest is read
// and checked all the same. For callers that need a few members of a large text.
std::optional<Value> parseSelected(const QByteArray& text, const MemberSelection& selection);

// Whether the text is one JSON object (the same rules as parse), without building it.
bool isObjectText(const QByteArray& text);
bool isObjectText(const std::string& text);
bool isObjectText(const char* text);

// The compact JSON text form: no white space, numbers as their source text,
// strings with the escapes for quote, backslash and control characters.
void writeCompact(const Value& value, std::string& out);
std::string toJson(const Value& value);
QByteArray toJsonBytes(const Value& value);

// The text form with every double quote removed (StripQuotes of toJson).
std::string bareText(const Value& value);
// bareText and writeCompact of a string value with these characters, without
// building the value; isPlainString: its bare text is the characters themselves.
std::string bareStringText(std::string_view characters);
void writeCompactString(std::string_view characters, std::string& out);
bool isPlainString(std::string_view characters);
// bareText of the first member of the name, or nothing when it is missing.
std::optional<std::string> bareTextOf(const Value& object, std::string_view name);

// Reading a member as a value: a string's characters, a number's source text,
// "true"/"false", empty for null; nothing when the member is missing or is an
// object or an array.
std::optional<std::string> readValue(const Value& value);
std::optional<std::string> readMember(const Value& object, std::string_view name);

inline QString qtext(const std::string& utf8) { return QString::fromUtf8(utf8.data(), qsizetype(utf8.size())); }
inline QString qtext(std::string_view utf8) { return QString::fromUtf8(utf8.data(), qsizetype(utf8.size())); }
inline QString qtext(const char* utf8) { return qtext(std::string_view(utf8)); }

}  // namespace vantrel::json
