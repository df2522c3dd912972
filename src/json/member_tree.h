#pragma once

#include <QByteArray>
#include <optional>
#include <span>
#include <string_view>

#include "json/json_value.h"

namespace vantrel::json {

// The members a caller reads of a large JSON object, nested: a name (empty for
// the object's first member, whatever its name; kEveryMember below the root
// for each member, as in an object keyed by ids) and, for an object value, the
// members read of it (none: the whole value). Of an object reached through
// kEveryMember only the named members may be built (no nulls in the place of
// the others).
inline constexpr std::string_view kEveryMember = "*";

struct MemberTree {
    std::string_view name;
    std::span<const MemberTree> inner = {};
};

// parse() of an object text, by the same rules and with the same verdict,
// that builds what the tree names: the first member of each name at each
// level. The root may hold only those; below it every other member may stand
// in its place with a null value, so that member order, counts and the first
// member stay as they are. Nothing when the text is no JSON object. For
// callers that need a few members of texts that hold whole battles.
std::optional<Value> parseMemberTree(const QByteArray& text, std::span<const MemberTree> tree);

}  // namespace vantrel::json
