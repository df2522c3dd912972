#pragma once

#include <QString>
#include <algorithm>
#include <vector>

namespace vantrel {

// What a reading or decoding step has to tell the user. The step names what
// happened; the page words it in the interface language.
enum class Notice {
    ReplayUnreadable,  // the file could not be opened or read
    NoBattleResults,   // the recording ended before the battle did
    DamagedResults,    // the battle results are there but cannot be read
};

// The notices of one step, in the order they arose: the message boxes that the
// page shows once the step is done. The step itself never talks to the desktop.
class Notices {
public:
    // A notice already given is not repeated: the user reads each once.
    void add(Notice notice) {
        if (std::find(items_.begin(), items_.end(), notice) == items_.end()) items_.push_back(notice);
    }
    const std::vector<Notice>& items() const { return items_; }
    qsizetype size() const { return qsizetype(items_.size()); }
    bool empty() const { return items_.empty(); }

private:
    std::vector<Notice> items_;
};

}  // namespace vantrel
