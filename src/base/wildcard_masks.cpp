/*
 * Turns wildcard masks into patterns once, so many names can be tested without converting the
 * masks again. The patterns keep the masks' order, so an index from FirstMatch also points into
 * the mask list.
 */
#include "base/wildcard_masks.h"

namespace vantrel {

std::vector<QRegularExpression> WildcardPatterns(const QStringList& masks) {
    std::vector<QRegularExpression> patterns;
    patterns.reserve(std::size_t(masks.size()));
    for (const QString& mask : masks)
        patterns.emplace_back(QRegularExpression::wildcardToRegularExpression(mask),
                              QRegularExpression::CaseInsensitiveOption);
    return patterns;
}

// The order decides when several match: with *.txt before *.t*, "a.txt" gives 0.
std::optional<std::size_t> FirstMatch(const std::vector<QRegularExpression>& patterns, const QString& name) {
    for (std::size_t i = 0; i < patterns.size(); ++i)
        if (patterns[i].match(name).hasMatch()) return i;
    return std::nullopt;
}

QStringList JoinedLists(const std::vector<QStringList>& lists) {
    QStringList joined;
    for (const QStringList& list : lists) joined += list;
    return joined;
}

}  // namespace vantrel
