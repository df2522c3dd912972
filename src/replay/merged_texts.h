#pragma once

#include "json/json_value.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace vantrel {

// One member of a merged results entry: every merged value is a string.
// Its name and text are views into the merged entries, or, for a text the
// merge made (a sum, a number in general format), into its own copy.
struct MergedText {
    std::string_view name;
    std::string_view text;
    std::shared_ptr<const std::string> made;
};

// MergeResultEntries as (name, text) pairs in the merged object's order,
// without building the object. The entries must outlive the result.
std::vector<MergedText> MergeEntryTexts(const json::Value& entries);

// The text the merge gives a member's value (a string's characters, a
// number's digits or general format, true, false, null; empty for the others).
MergedText MergedValueText(std::string_view name, const json::Value& value);

// A merge of entries whose only object has no repeated name is that object's
// members, each with MergedValueText; then it is kept as that object rather
// than as texts, which saves building them.
struct MergedEntries {
    const json::Value* single = nullptr;
    std::vector<MergedText> texts;  // when single is not set
};
MergedEntries MergeEntries(const json::Value& entries);

// A member of a single merged object, read through MergedValueText.
struct MergedValue {
    const json::Value* value;
};

}  // namespace vantrel
