#pragma once

#include <QString>
#include <QStringList>

namespace vantrel {

// What a reading or decoding step has to tell the user, in the order it
// arose: the texts of the message boxes that the page shows once the step
// is done. The step itself never talks to the desktop.
class Notices {
public:
    void add(QString text) { texts_.append(std::move(text)); }
    const QStringList& texts() const { return texts_; }
    qsizetype size() const { return texts_.size(); }
    bool empty() const { return texts_.isEmpty(); }

private:
    QStringList texts_;
};

}  // namespace vantrel
