/*
 * Leaves the parsing to json::parseKeeping and also turns a valid value that is no object, such as
 * an array, into nothing.
 */
#include "catalogue/top_level_members.h"

namespace vantrel {

std::optional<json::Value> ParseTopLevelMembersInPlace(QByteArray& text,
                                                       std::initializer_list<std::string_view> names) {
    std::optional<json::Value> value = json::parseKeeping(text, names);
    if (!value || !value->isObject()) return std::nullopt;
    return value;
}

}  // namespace vantrel
