#pragma once

#include <QString>
#include <functional>

namespace vantrel {

class WindowState;

// The status bar's last report (the time an analysis took, a run's report),
// kept as how to word it, so a change of language says it again in the new
// words; only while the bar still shows it, since a later text replaced it.
class StatusReport {
public:
    using Wording = std::function<QString(const WindowState& window)>;

    // Shows the report in the status bar in the current words.
    void show(WindowState& window, Wording wording);
    // After a change of language: the report again, if the bar still shows it.
    void retell(WindowState& window);

private:
    Wording wording_;
    QString shown_;
};

}  // namespace vantrel
