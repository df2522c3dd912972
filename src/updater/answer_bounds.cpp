/*
 * Counts accepted names per nation and refuses entries that are too long or too many; a refusal
 * leaves those counts as they were.
 */
#include "updater/answer_bounds.h"

namespace vantrel {

bool AnswerBounds::admits(const QString& nation, const QString& tag, const QString& shortName) {
    // Spellings that differ in letter case share one count.
    const QString key = nation.toCaseFolded();
    auto names = namesPerNation_.find(key);
    const bool fits =
        tag.size() <= kMaxTextLength && shortName.size() <= kMaxTextLength &&
        (names != namesPerNation_.end() ? *names < kMaxNamesPerNation : namesPerNation_.size() < kMaxNations);
    if (!fits) {
        ++refused_;
        return false;
    }
    if (names == namesPerNation_.end()) names = namesPerNation_.insert(key, 0);
    ++*names;
    return true;
}

}  // namespace vantrel
