#include "catalogue/top_level_members.h"

#include <rapidjson/reader.h>

#include <cstring>
#include <vector>

namespace vantrel {

namespace {

using json::Value;

// Builds the kept members' values; every other event only moves the depth.
class MemberPicker {
public:
    using Ch = char;

    explicit MemberPicker(std::initializer_list<std::string_view> names) : wanted_(names) {}

    bool Null() { return add(Value::null()); }
    bool Bool(bool b) { return add(Value::boolean(b)); }
    bool Int(int) { return false; }
    bool Uint(unsigned) { return false; }
    bool Int64(int64_t) { return false; }
    bool Uint64(uint64_t) { return false; }
    bool Double(double) { return false; }
    bool RawNumber(const Ch* str, rapidjson::SizeType length, bool) {
        return add(Value::number(std::string(str, length)));
    }
    bool String(const Ch* str, rapidjson::SizeType length, bool) {
        return add(Value::string(std::string(str, length)));
    }
    bool Key(const Ch* str, rapidjson::SizeType length, bool) {
        if (depth_ == 1) {
            const std::string_view name(str, length);
            keeping_ = false;
            for (std::string_view w : wanted_)
                if (w == name && !root_.find(name)) keeping_ = true;
            if (keeping_) key_.assign(name);
        } else if (!open_.empty()) {
            key_.assign(str, length);
        }
        return true;
    }
    bool StartObject() { return start(Value::object()); }
    bool StartArray() { return start(Value::array()); }
    bool EndObject(rapidjson::SizeType) { return end(); }
    bool EndArray(rapidjson::SizeType) { return end(); }

    Value take() { return std::move(root_); }
    bool rootIsObject() const { return rootIsObject_; }

private:
    // Where a value at the current position goes, or nullptr when it is dropped.
    Value* place(Value&& value) {
        if (!open_.empty()) {
            Value* parent = open_.back();
            return parent->isObject() ? &parent->append(std::move(key_), std::move(value))
                                      : &parent->push(std::move(value));
        }
        if (depth_ == 1 && keeping_) {
            keeping_ = false;
            return &root_.append(std::move(key_), std::move(value));
        }
        return nullptr;
    }
    bool add(Value&& value) {
        if (depth_ == 0) return false;  // the text is no object
        place(std::move(value));
        return true;
    }
    bool start(Value&& container) {
        if (depth_ == 0) {
            if (!container.isObject()) return false;
            rootIsObject_ = true;
            depth_ = 1;
            return true;
        }
        const bool building = !open_.empty() || (depth_ == 1 && keeping_);
        Value* built = building ? place(std::move(container)) : nullptr;
        if (++depth_ > json::kMaxJsonDepth) return false;
        if (building) open_.push_back(built);
        return true;
    }
    bool end() {
        if (!open_.empty()) open_.pop_back();
        --depth_;
        return true;
    }

    std::initializer_list<std::string_view> wanted_;
    Value root_ = Value::object();
    std::vector<Value*> open_;
    std::string key_;
    int depth_ = 0;
    bool keeping_ = false;
    bool rootIsObject_ = false;
};

}  // namespace

std::optional<json::Value> ParseTopLevelMembersInPlace(QByteArray& text,
                                                       std::initializer_list<std::string_view> names) {
    // The in-place stream ends at the first NUL: the one behind the text's
    // last byte, as no NUL inside is allowed.
    if (text.isEmpty() || std::memchr(text.constData(), 0, std::size_t(text.size())) != nullptr)
        return std::nullopt;
    rapidjson::InsituStringStream stream(text.data());
    MemberPicker picker(names);
    rapidjson::Reader reader;
    if (!reader.Parse<rapidjson::kParseInsituFlag | rapidjson::kParseNumbersAsStringsFlag>(stream, picker) ||
        !picker.rootIsObject())
        return std::nullopt;
    return picker.take();
}

}  // namespace vantrel
