#pragma once

#include "replay/json_value.h"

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

}  // namespace vantrel
