#pragma once

#include <QRegularExpression>
#include <QStringList>
#include <optional>
#include <vector>

namespace vantrel {

// Folder listings match each name against several wildcard masks in one pass.
// The masks as patterns, letter case ignored.
std::vector<QRegularExpression> WildcardPatterns(const QStringList& masks);
// The index of the first pattern the name matches.
std::optional<std::size_t> FirstMatch(const std::vector<QRegularExpression>& patterns, const QString& name);
// The lists one after the other.
QStringList JoinedLists(const std::vector<QStringList>& lists);

}  // namespace vantrel
