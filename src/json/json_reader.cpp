#include "json/json_value.h"
#include "base/per_thread.h"

#include "json/checked_text.h"

#include <rapidjson/reader.h>

#include <algorithm>
#include <cstdint>
#include <span>
#include <cstring>

namespace vantrel::json {

// Builds Values from the SAX events of RapidJSON's reader. Each open
// container collects its members in the vector of its depth, which it takes
// over when it closes, so members are never moved. A key opens its member at
// once and the value is written into it in place. The vector of a depth is
// sized like the last container of its kind there: sibling containers (the
// vehicles of a battle) are alike, so a vector rarely regrows.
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
        const std::string_view name(str, length);
        if (depth_ == 1 && frames_.front().object) {
            // Only the first root member of the name `within` has its inner objects selected.
            inWithin_ =
                select_.innerDepth > 0 && !withinSeen_ && (select_.within.empty() || name == select_.within);
            if (inWithin_ && !select_.within.empty()) withinSeen_ = true;
            if (!select_.rootNames.empty() && !keeps(select_.rootNames, rootKept_, name)) return skipNext_ = true;
        } else if (inWithin_ && int(depth_) == select_.innerDepth && frames_[depth_ - 1].object &&
                   !keeps(select_.innerNames, innerKept_, name)) {
            return skipNext_ = true;
        }
        // Constructed, not assigned: assignment takes the slower general path.
        add().emplace_back(std::string(str, length));
        return true;
    }
    bool StartObject() { return skipping() ? skipOpen() : open(Value::Type::Object); }
    bool EndObject(rapidjson::SizeType) { return skipClose() || close(); }
    bool StartArray() { return skipping() ? skipOpen() : open(Value::Type::Array); }
    bool EndArray(rapidjson::SizeType) { return skipClose() || close(); }

    // A parse that ended by an exception (out of memory) may have left members behind.
    ValueBuilder() { clearScratch(); }

    Value root;
    // After a failed parse members may be left behind; a parse always starts empty.
    void clearScratch() {
        for (Frame& frame : frames_) std::vector<Member>().swap(frame.members);
        depth_ = 0;
    }
    // Builds only the selected members; the others are still read, so
    // validity and depth limits are unchanged.
    void select(const MemberSelection& selection) { select_ = selection; }

private:
    struct Frame {
        bool object = false;
        std::vector<Member> members;
        // The sizes of the last object and the last array closed at this depth.
        std::size_t objectHint = 0, arrayHint = 0;
    };

    // The members of the innermost open container, sized on their first use.
    std::vector<Member>& add() {
        Frame& frame = frames_[depth_ - 1];
        if (frame.members.capacity() == 0)
            frame.members.reserve(frame.object ? frame.objectHint : frame.arrayHint);
        return frame.members;
    }
    // Where the next value goes: the root, the member its key opened, or a new array item.
    Value& slot() {
        if (depth_ == 0) return root;
        if (frames_[depth_ - 1].object) return frames_[depth_ - 1].members.back().value;
        return add().emplace_back().value;
    }
    bool scalar(Value::Type type, const Ch* str, rapidjson::SizeType length) {
        Value& value = slot();
        value.type_ = type;
        value.text_.assign(str, length);
        return true;
    }
    bool open(Value::Type type) {
        if (int(depth_) >= kMaxJsonDepth) return false;
        slot().type_ = type;
        if (depth_ == frames_.size()) frames_.emplace_back();
        frames_[depth_++].object = type == Value::Type::Object;
        if (int(depth_) == select_.innerDepth) innerKept_ = 0;
        return true;
    }
    bool close() {
        Frame& frame = frames_[--depth_];
        Value& value = depth_ == 0 ? root : frames_[depth_ - 1].members.back().value;
        const std::size_t size = frame.members.size();
        // Capped, so that one huge container does not make every later one reserve as much.
        (frame.object ? frame.objectHint : frame.arrayHint) = std::min<std::size_t>(size, 1024);
        // A container much smaller than its vector gives the spare room back.
        if (frame.members.capacity() > 2 * size + 8) frame.members.shrink_to_fit();
        value.members_ = std::move(frame.members);
        frame.members = std::vector<Member>();
        return true;
    }

    // Whether the member is the first of one of the names; kept marks those already built.
    static bool keeps(std::span<const std::string_view> names, std::uint32_t& kept, std::string_view name) {
        std::uint32_t bit = 1;
        for (std::string_view wanted : names) {
            if (wanted == name) {
                if (kept & bit) return false;
                kept |= bit;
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
        return int(depth_) + skipping_ <= kMaxJsonDepth;
    }
    bool skipClose() {
        if (skipping_ == 0) return false;
        --skipping_;
        return true;
    }

    MemberSelection select_;
    std::uint32_t rootKept_ = 0, innerKept_ = 0;
    bool inWithin_ = false, withinSeen_ = false;
    bool skipNext_ = false;
    int skipping_ = 0;
    // Kept from parse to parse, with the sizes they learnt.
    static std::vector<Frame>& framePool() { return PerThread<std::vector<Frame>, struct FramePoolTag>(); }
    std::vector<Frame>& frames_ = framePool();
    std::size_t depth_ = 0;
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
#ifdef VANTREL_SIMDJSON
    if (const auto root = CheckedRoot(text)) return root->is_object();
#endif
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
std::string& insituBuffer() { return PerThread<std::string, struct InsituBufferTag>(); }

std::optional<Value> parseIn(std::string_view text, const MemberSelection& selection = {}) {
    // A NUL byte is never valid JSON; rejecting it here keeps the stream's end marker unambiguous.
    if (text.empty() || std::memchr(text.data(), 0, text.size()) != nullptr) return std::nullopt;
    std::string& buffer = insituBuffer();
    buffer.assign(text);
    rapidjson::InsituStringStream stream(buffer.data());
    ValueBuilder builder;
    builder.select(selection);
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

std::optional<Value> parse(const QByteArray& text) {
    return parseIn({text.constData(), std::size_t(text.size())});
}
std::optional<Value> parse(const std::string& text) { return parseIn(text); }
std::optional<Value> parse(const char* text) { return parseIn(text); }
std::optional<Value> parseObject(const QByteArray& text) {
    return objectIn({text.constData(), std::size_t(text.size())});
}
std::optional<Value> parseObject(const std::string& text) { return objectIn(text); }
std::optional<Value> parseObject(const char* text) { return objectIn(text); }
bool isObjectText(const QByteArray& text) { return isObjectTextIn({text.constData(), std::size_t(text.size())}); }
bool isObjectText(const std::string& text) { return isObjectTextIn(text); }
bool isObjectText(const char* text) { return isObjectTextIn(text); }
std::optional<Value> parseKeeping(const QByteArray& text, std::initializer_list<std::string_view> names) {
    MemberSelection selection;
    selection.rootNames = std::span<const std::string_view>(names.begin(), names.size());
    return parseSelected(text, selection);
}
std::optional<Value> parseSelected(const QByteArray& text, const MemberSelection& selection) {
    return parseIn({text.constData(), std::size_t(text.size())}, selection);
}

}  // namespace vantrel::json
