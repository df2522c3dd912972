#include "replay/json_value.h"

#include <rapidjson/reader.h>

#include <cstring>

namespace vantrel::json {

// Builds Values from the SAX events of RapidJSON's reader. Members of open
// containers collect on one scratch stack and move into an exactly sized
// vector when their container closes, so no member vector ever regrows. A key
// opens its member on the stack at once and the value is written into it in
// place: every member is moved exactly once, into its container.
class ValueBuilder {
public:
    using Ch = char;

    bool Null() { return skipScalar() || (slot(), true); }
    bool Bool(bool b) { return skipScalar() || (slot().type_ = b ? Value::Type::True : Value::Type::False, true); }
    // Numbers arrive as raw text (kParseNumbersAsStringsFlag), so these never run.
    bool Int(int) { return false; }
    bool Uint(unsigned) { return false; }
    bool Int64(int64_t) { return false; }
    bool Uint64(uint64_t) { return false; }
    bool Double(double) { return false; }
    bool RawNumber(const Ch* str, rapidjson::SizeType length, bool) {
        return skipScalar() || scalar(Value::Type::Number, str, length);
    }
    bool String(const Ch* str, rapidjson::SizeType length, bool) {
        return skipScalar() || scalar(Value::Type::String, str, length);
    }
    bool Key(const Ch* str, rapidjson::SizeType length, bool) {
        if (skipping_ > 0) return true;
        if (keep_ && frames_.size() == 1 && frames_.front().object && !keepsMember({str, length})) {
            skipNext_ = true;
            return true;
        }
        // Constructed, not assigned: assignment takes the slower general path.
        scratch_.emplace_back(std::string(str, length));
        return true;
    }
    bool StartObject() { return skipping() ? skipOpen() : open(Value::Type::Object); }
    bool EndObject(rapidjson::SizeType) { return skipClose() || close(); }
    bool StartArray() { return skipping() ? skipOpen() : open(Value::Type::Array); }
    bool EndArray(rapidjson::SizeType) { return skipClose() || close(); }

    Value root;
    // After a failed parse members may be left behind; a parse always starts empty.
    void clearScratch() { scratch_.clear(); }
    // Of a root object, builds only the first member of each of these names;
    // the others are still read, so validity and depth limits are unchanged.
    void keepOnly(std::initializer_list<std::string_view> names) { keep_ = names; }

private:
    struct Frame {
        bool object;
        std::size_t first;  // its first member on the scratch stack
    };

    // Where the next value goes: the root, the member its key opened, or a new array item.
    Value& slot() {
        if (frames_.empty()) return root;
        if (frames_.back().object) return scratch_.back().value;
        return scratch_.emplace_back().value;
    }
    bool scalar(Value::Type type, const Ch* str, rapidjson::SizeType length) {
        Value& value = slot();
        value.type_ = type;
        value.text_ = std::string(str, length);
        return true;
    }
    bool open(Value::Type type) {
        if (int(frames_.size()) >= kMaxJsonDepth) return false;
        slot().type_ = type;
        frames_.push_back({type == Value::Type::Object, scratch_.size()});
        return true;
    }
    bool close() {
        const Frame frame = frames_.back();
        frames_.pop_back();
        Value& value = frames_.empty() ? root : scratch_[frame.first - 1].value;
        value.members_.assign(std::make_move_iterator(scratch_.begin() + std::ptrdiff_t(frame.first)),
                              std::make_move_iterator(scratch_.end()));
        scratch_.resize(frame.first);
        return true;
    }

    bool keepsMember(std::string_view name) {
        std::uint32_t bit = 1;
        for (std::string_view wanted : *keep_) {
            if (wanted == name) {
                if (kept_ & bit) return false;
                kept_ |= bit;
                return true;
            }
            bit <<= 1;
        }
        return false;
    }
    // The events of a member that is not kept only move the depth.
    bool skipScalar() {
        if (skipping_ > 0) return true;
        if (!skipNext_) return false;
        skipNext_ = false;
        return true;
    }
    bool skipping() const { return skipping_ > 0 || skipNext_; }
    // The same depth limit as open().
    bool skipOpen() {
        skipNext_ = false;
        ++skipping_;
        return int(frames_.size()) + skipping_ <= kMaxJsonDepth;
    }
    bool skipClose() {
        if (skipping_ == 0) return false;
        --skipping_;
        return true;
    }

    std::optional<std::initializer_list<std::string_view>> keep_;
    std::uint32_t kept_ = 0;
    bool skipNext_ = false;
    int skipping_ = 0;
    std::vector<Frame> frames_;
    // Reused from parse to parse: a fresh large buffer each time would be
    // mapped and faulted in anew.
    static std::vector<Member>& scratchBuffer() {
        static thread_local std::vector<Member> buffer;
        return buffer;
    }
    std::vector<Member>& scratch_ = scratchBuffer();
};

namespace {

// A read-only stream over a NUL-terminated text that holds no other NUL, so
// the terminator is its only end mark (RapidJSON's own string stream would
// accept "{}" followed by a NUL and garbage).
struct TerminatedStream {
    using Ch = char;
    const char* begin;
    const char* cur;
    Ch Peek() const { return *cur; }
    Ch Take() { return *cur++; }
    std::size_t Tell() const { return std::size_t(cur - begin); }
    Ch* PutBegin() { return nullptr; }
    void Put(Ch) {}
    void Flush() {}
    std::size_t PutEnd(Ch*) { return 0; }
};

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

bool isObjectTextIn(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\n\r");
    if (first == std::string_view::npos || text[first] != '{') return false;
    if (std::memchr(text.data(), 0, text.size()) != nullptr) return false;
    TerminatedStream stream{text.data(), text.data()};
    DepthCheck handler;
    rapidjson::Reader reader;
    return bool(reader.Parse<rapidjson::kParseNumbersAsStringsFlag>(stream, handler));
}

// A mutable copy of the text for RapidJSON's in-place mode: strings are
// unescaped and numbers delimited where they stand instead of being pushed
// through the reader's stack. Reused from parse to parse.
std::string& insituBuffer() {
    static thread_local std::string buffer;
    return buffer;
}

std::optional<Value> parseIn(std::string_view text,
                             std::optional<std::initializer_list<std::string_view>> keep = std::nullopt) {
    // A NUL byte is never valid JSON; rejecting it here keeps the stream's end marker unambiguous.
    if (text.empty() || std::memchr(text.data(), 0, text.size()) != nullptr) return std::nullopt;
    std::string& buffer = insituBuffer();
    buffer.assign(text);
    rapidjson::InsituStringStream stream(buffer.data());
    ValueBuilder builder;
    if (keep) builder.keepOnly(*keep);
    rapidjson::Reader reader;
    const bool parsed =
        bool(reader.Parse<rapidjson::kParseInsituFlag | rapidjson::kParseNumbersAsStringsFlag>(stream, builder));
    builder.clearScratch();
    if (!parsed) return std::nullopt;
    return std::move(builder.root);
}

std::optional<Value> objectIn(std::string_view text) {
    auto value = parseIn(text);
    if (!value || !value->isObject()) return std::nullopt;
    return value;
}

}  // namespace

std::optional<Value> parse(const QByteArray& text) { return parseIn({text.constData(), std::size_t(text.size())}); }
std::optional<Value> parse(const std::string& text) { return parseIn(text); }
std::optional<Value> parse(const char* text) { return parseIn(text); }
std::optional<Value> parseObject(const QByteArray& text) { return objectIn({text.constData(), std::size_t(text.size())}); }
std::optional<Value> parseObject(const std::string& text) { return objectIn(text); }
std::optional<Value> parseObject(const char* text) { return objectIn(text); }
bool isObjectText(const QByteArray& text) { return isObjectTextIn({text.constData(), std::size_t(text.size())}); }
bool isObjectText(const std::string& text) { return isObjectTextIn(text); }
bool isObjectText(const char* text) { return isObjectTextIn(text); }
std::optional<Value> parseKeeping(const QByteArray& text, std::initializer_list<std::string_view> names) {
    return parseIn({text.constData(), std::size_t(text.size())}, names);
}

}  // namespace vantrel::json
