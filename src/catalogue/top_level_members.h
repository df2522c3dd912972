#pragma once

#include <QByteArray>
#include <initializer_list>
#include <optional>
#include <string_view>

#include "json/json_value.h"

namespace vantrel {

// Reads a JSON object text by the rules of json::parseObject (the whole text,
// no NUL byte, numbers as their source text, nesting limited) but keeps only
// the first member of each of the given names of the outermost object, in
// source order: every other value is checked and dropped. A catalogue row
// needs a handful of members of texts that hold whole battles, so nothing
// else is built (json::parseKeeping). The text may be overwritten.
// Nothing when the text is no JSON object.
std::optional<json::Value> ParseTopLevelMembersInPlace(QByteArray& text,
                                                       std::initializer_list<std::string_view> names);

}  // namespace vantrel
