#pragma once

#include "replay/json_value.h"

#include <string>
#include <string_view>
#include <vector>

namespace vantrel {

// One member of a merged results entry: every merged value is a string.
// Its name is a view into the merged entries.
struct MergedText {
    std::string_view name;
    std::string text;
};

// MergeResultEntries as (name, text) pairs in the merged object's order,
// without building the object. The entries must outlive the result; texts
// move out of entries given as non-const.
std::vector<MergedText> MergeEntryTexts(json::Value& entries);
std::vector<MergedText> MergeEntryTexts(const json::Value& entries);

}  // namespace vantrel
