#pragma once

#include <QList>
#include <QString>
#include <utility>

namespace vantrel {

// How many replays a series run moved aside, per subfolder, in the order the
// subfolders were first used: the user is told where files went.
class MovedReplays {
public:
    void add(const QString& subfolder);
    bool empty() const { return counts_.isEmpty(); }

    // "word subfolder: n" for each subfolder, joined by "; "; the empty text
    // when nothing moved.
    QString statusText(const QString& word) const;

private:
    QList<std::pair<QString, int>> counts_;
};

}  // namespace vantrel
