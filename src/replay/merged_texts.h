#pragma once

#include "replay/json_value.h"

#include <string>
#include <vector>

namespace vantrel {

// One member of a merged results entry: every merged value is a string.
struct MergedText {
    std::string name;
    std::string text;
};

// MergeResultEntries as (name, text) pairs in the merged object's order,
// without building the object. An rvalue lends its names and texts.
std::vector<MergedText> MergeEntryTexts(json::Value&& entries);
std::vector<MergedText> MergeEntryTexts(const json::Value& entries);

}  // namespace vantrel
