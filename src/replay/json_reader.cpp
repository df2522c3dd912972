#include "replay/json_value.h"

#include <rapidjson/reader.h>

#include <cstring>

namespace vantrel::json {

// Builds Values from the SAX events of RapidJSON's reader. Containers under
// construction are reached through a stack of pointers; a parent never grows
// while one of its children is open, so the pointers stay valid.
class ValueBuilder {
public:
    using Ch = char;

    bool Null() { return add(Value()); }
    bool Bool(bool b) { return add(Value::boolean(b)); }
    // Numbers arrive as raw text (kParseNumbersAsStringsFlag), so these never run.
    bool Int(int) { return false; }
    bool Uint(unsigned) { return false; }
    bool Int64(int64_t) { return false; }
    bool Uint64(uint64_t) { return false; }
    bool Double(double) { return false; }
    bool RawNumber(const Ch* str, rapidjson::SizeType length, bool) {
        return add(Value(Value::Type::Number, std::string(str, length)));
    }
    bool String(const Ch* str, rapidjson::SizeType length, bool) {
        return add(Value(Value::Type::String, std::string(str, length)));
    }
    bool Key(const Ch* str, rapidjson::SizeType length, bool) {
        key_.assign(str, length);
        return true;
    }
    bool StartObject() { return open(Value::Type::Object); }
    bool EndObject(rapidjson::SizeType) { return close(); }
    bool StartArray() { return open(Value::Type::Array); }
    bool EndArray(rapidjson::SizeType) { return close(); }

    Value root;

private:
    Value* add(Value&& value, bool) {
        if (stack_.empty()) {
            root = std::move(value);
            return &root;
        }
        Value* top = stack_.back();
        if (top->isObject()) top->members_.push_back({std::move(key_), std::move(value)});
        else top->members_.push_back({std::string(), std::move(value)});
        return &top->members_.back().value;
    }
    bool add(Value&& value) { return add(std::move(value), true) != nullptr; }
    bool open(Value::Type type) {
        if (int(stack_.size()) >= kMaxJsonDepth) return false;
        stack_.push_back(add(Value(type), true));
        return true;
    }
    bool close() {
        stack_.pop_back();
        return true;
    }

    std::vector<Value*> stack_;
    std::string key_;
};

namespace {

// A read-only stream over a byte range; RapidJSON's own string stream stops at
// the first NUL, which would accept "{}" followed by a NUL and garbage.
struct RangeStream {
    using Ch = char;
    const char* begin;
    const char* cur;
    const char* end;
    Ch Peek() const { return cur == end ? '\0' : *cur; }
    Ch Take() { return cur == end ? '\0' : *cur++; }
    std::size_t Tell() const { return std::size_t(cur - begin); }
    Ch* PutBegin() { return nullptr; }
    void Put(Ch) {}
    void Flush() {}
    std::size_t PutEnd(Ch*) { return 0; }
};

}  // namespace

// Accepts every event and only tracks the depth, for validity checks.
class DepthCheck : public rapidjson::BaseReaderHandler<rapidjson::UTF8<>, DepthCheck> {
public:
    bool Default() { return true; }
    bool StartObject() { return ++depth_ <= kMaxJsonDepth; }
    bool StartArray() { return ++depth_ <= kMaxJsonDepth; }
    bool EndObject(rapidjson::SizeType) { return --depth_, true; }
    bool EndArray(rapidjson::SizeType) { return --depth_, true; }

private:
    int depth_ = 0;
};

bool isObjectText(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\n\r");
    if (first == std::string_view::npos || text[first] != '{') return false;
    if (std::memchr(text.data(), 0, text.size()) != nullptr) return false;
    RangeStream stream{text.data(), text.data(), text.data() + text.size()};
    DepthCheck handler;
    rapidjson::Reader reader;
    return bool(reader.Parse<rapidjson::kParseNumbersAsStringsFlag>(stream, handler));
}

std::optional<Value> parse(std::string_view text) {
    // A NUL byte is never valid JSON; rejecting it here keeps the stream's end marker unambiguous.
    if (text.empty() || std::memchr(text.data(), 0, text.size()) != nullptr) return std::nullopt;
    RangeStream stream{text.data(), text.data(), text.data() + text.size()};
    ValueBuilder builder;
    rapidjson::Reader reader;
    if (!reader.Parse<rapidjson::kParseNumbersAsStringsFlag>(stream, builder)) return std::nullopt;
    return std::move(builder.root);
}

std::optional<Value> parseObject(std::string_view text) {
    auto value = parse(text);
    if (!value || !value->isObject()) return std::nullopt;
    return value;
}

}  // namespace vantrel::json
