#include "base/conversion_error.h"
#include "base/per_thread.h"
#include "replay/battle_decoder.h"
#include "replay/merged_texts.h"
#include "replay/replay_number_text.h"

#include <cstdint>
#include <cstring>

namespace vantrel {

namespace {

// A member's value as the merge's text: a view of the entry's own text where
// it serves as it is, else a text of its own.
MergedText entryText(std::string_view name, const json::Value& value) {
    switch (value.type()) {
    case json::Value::Type::String:
        return {name, value.text(), nullptr};
    case json::Value::Type::Number: {
        // Integers keep their digits.
        if (replay_numbers::isIntegerText(value.text())) return {name, value.text(), nullptr};
        auto made = std::make_shared<const std::string>(replay_numbers::jsonNumberText(value.text()));
        const std::string_view text = *made;
        return {name, text, std::move(made)};
    }
    case json::Value::Type::True:
        return {name, "true", nullptr};
    case json::Value::Type::False:
        return {name, "false", nullptr};
    case json::Value::Type::Null:
        return {name, "null", nullptr};
    case json::Value::Type::Object:
    case json::Value::Type::Array:
        break;
    }
    return {name, std::string_view(), nullptr};
}

std::optional<bool> booleanWord(std::string_view text) {
    auto equalsIgnoringCase = [text](std::string_view word) {
        if (text.size() != word.size()) return false;
        for (std::size_t i = 0; i < text.size(); ++i)
            if (char(text[i] | 0x20) != word[i]) return false;
        return true;
    };
    if (equalsIgnoringCase("true")) return true;
    if (equalsIgnoringCase("false")) return false;
    return std::nullopt;
}

std::string combine(std::string_view earlier, std::string_view next) {
    const auto a = replay_numbers::integerValue(earlier);
    const auto b = a ? replay_numbers::integerValue(next) : std::nullopt;
    if (a && b) {
        qint64 sum = 0;
        if (__builtin_add_overflow(*a, *b, &sum))
            throw ConversionError(json::qtext(earlier) + u'+' + json::qtext(next));
        return std::to_string(sum);
    }
    const auto p = booleanWord(earlier);
    const auto q = p ? booleanWord(next) : std::nullopt;
    if (p && q) return (*p && *q) ? "-1" : "0";
    const auto x = replay_numbers::decimalValue(earlier);
    const auto y = x ? replay_numbers::decimalValue(next) : std::nullopt;
    if (x && y) return replay_numbers::generalNumberText(*x + *y, 3).toStdString();
    return std::string(next).append(earlier);
}

constexpr std::string_view kFirstKept = "killerID,accountDBID";

// A cheap hash of a member name: its length and its first and last eight
// bytes. Names of one entry rarely share all of these, and a collision costs
// only a comparison.
std::size_t nameHash(std::string_view name) {
    std::uint64_t head = 0, tail = 0;
    const std::size_t n = name.size();
    if (n >= 8) {
        std::memcpy(&head, name.data(), 8);
        std::memcpy(&tail, name.data() + n - 8, 8);
    } else if (n > 0) {
        std::memcpy(&head, name.data(), n);
    }
    std::uint64_t h = (head ^ (tail * 0x9e3779b97f4a7c15ull) ^ n) * 0xff51afd7ed558ccdull;
    return std::size_t(h ^ (h >> 29));
}

// Open addressing over indices into the merged texts: the merge runs for
// every vehicle, and a node-based map would allocate once per member.
class NameIndex {
public:
    explicit NameIndex(std::size_t count) {
        std::size_t size = 16;
        while (size < 2 * count) size *= 2;
        mask_ = size - 1;
        table_.assign(size, kEmpty);
    }
    // The index stored for name, or where to store one.
    template <typename NameOf>
    std::uint32_t& find(std::string_view name, NameOf nameOf) {
        std::size_t i = nameHash(name) & mask_;
        while (table_[i] != kEmpty && nameOf(table_[i]) != name) i = (i + 1) & mask_;
        return table_[i];
    }
    static constexpr std::uint32_t kEmpty = 0xffffffffu;

private:
    // One table per thread, reused: a merge runs for every player and vehicle.
    static std::vector<std::uint32_t>& sharedTable() {
        return PerThread<std::vector<std::uint32_t>, struct MergeTableTag>();
    }
    std::vector<std::uint32_t>& table_ = sharedTable();
    std::size_t mask_ = 0;
};

std::vector<MergedText> mergeTexts(const json::Value& entries) {
    std::size_t total = 0;
    for (const json::Member& element : entries.members())
        if (element.value.isObject()) total += element.value.members().size();
    std::vector<MergedText> merged;
    merged.reserve(total);
    NameIndex index(total);
    // A combined member moves to the end; its earlier place is marked by a
    // name without data and dropped at the end.
    auto nameOf = [&merged](std::uint32_t at) { return merged[at].name; };
    bool anyDropped = false;
    for (const json::Member& element : entries.members()) {
        if (!element.value.isObject()) continue;
        for (const json::Member& m : element.value.members()) {
            std::uint32_t& at = index.find(m.name, nameOf);
            if (at == NameIndex::kEmpty) {
                at = std::uint32_t(merged.size());
                merged.push_back(entryText(m.name, m.value));
                continue;
            }
            if (kFirstKept.find(m.name) != std::string_view::npos) continue;
            const MergedText next = entryText(m.name, m.value);
            MergedText& old = merged[at];
            auto made = std::make_shared<const std::string>(combine(old.text, next.text));
            const std::string_view name = old.name;
            old.name = std::string_view();
            anyDropped = true;
            at = std::uint32_t(merged.size());
            const std::string_view text = *made;
            merged.push_back({name, text, std::move(made)});
        }
    }
    if (anyDropped) std::erase_if(merged, [](const MergedText& m) { return m.name.data() == nullptr; });
    return merged;
}

void appendTexts(std::vector<MergedText> merged, json::Value& target) {
    target.reserve(target.members().size() + merged.size());
    for (const MergedText& m : merged)
        target.append(std::string(m.name), json::Value::string(std::string(m.text)));
}

bool hasRepeatedNames(const json::Value& object) {
    const std::vector<json::Member>& members = object.members();
    NameIndex index(members.size());
    auto nameOf = [&members](std::uint32_t at) { return std::string_view(members[at].name); };
    for (std::size_t i = 0; i < members.size(); ++i) {
        std::uint32_t& at = index.find(members[i].name, nameOf);
        if (at != NameIndex::kEmpty) return true;
        at = std::uint32_t(i);
    }
    return false;
}

}  // namespace

std::vector<MergedText> MergeEntryTexts(const json::Value& entries) { return mergeTexts(entries); }

MergedText MergedValueText(std::string_view name, const json::Value& value) { return entryText(name, value); }

MergedEntries MergeEntries(const json::Value& entries) {
    const json::Value* single = nullptr;
    int objects = 0;
    for (const json::Member& element : entries.members()) {
        if (element.value.isObject()) {
            ++objects;
            single = &element.value;
        }
    }
    // Without a repeated name nothing combines: every member keeps its place and its text.
    if (objects == 1 && !hasRepeatedNames(*single)) return {single, {}};
    return {nullptr, mergeTexts(entries)};
}

void MergeResultEntriesInto(json::Value&& entries, json::Value& target) {
    // Consumed as a by-value argument would be: the caller is left an empty array.
    json::Value owned = std::move(entries);
    appendTexts(MergeEntryTexts(owned), target);
}
void MergeResultEntriesInto(const json::Value& entries, json::Value& target) {
    appendTexts(MergeEntryTexts(entries), target);
}

json::Value MergeResultEntries(json::Value entries) {
    json::Value merged = json::Value::object();
    MergeResultEntriesInto(std::move(entries), merged);
    return merged;
}

}  // namespace vantrel
