#pragma once

#include <QHash>
#include <QString>

namespace vantrel {

// How much one encyclopedia answer may add to tanks.ini. The game has about a
// dozen nations of a few hundred vehicles each with names of a few words; an
// answer past these is hostile or broken, and every start would pay for it.
class AnswerBounds {
public:
    static constexpr int kMaxNations = 64;
    static constexpr int kMaxNamesPerNation = 2000;
    static constexpr int kMaxTextLength = 100;  // tag and short name, in characters

    // Whether the entry stays within the bounds; an entry that passes counts
    // against its nation's share.
    bool admits(const QString& nation, const QString& tag, const QString& shortName);
    // Entries refused so far.
    int refused() const { return refused_; }

private:
    QHash<QString, int> namesPerNation_;
    int refused_ = 0;
};

}  // namespace vantrel
