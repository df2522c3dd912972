#pragma once

#include <QString>

namespace vantrel {

// What one page asks of another, as calls: the window's model answers them
// with the pages it holds; a page's tests answer them with a recording fake.
class PageCalls {
public:
    virtual ~PageCalls() = default;
    // Shows path in ReplayPath and analyses it on the tab "Один бой".
    virtual void OpenAsSingleBattle(const QString& path) = 0;
    // Runs the series over the replays of Label_replaysList.
    virtual void RunSeries() = 0;
    // The series tables were emptied for new replays: the last run's results go with them.
    virtual void ForgetSeries() = 0;
};

}  // namespace vantrel
