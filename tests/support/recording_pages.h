#pragma once

#include "model/page_calls.h"
#include "model/window_state.h"
#include "model/control_names.h"

#include <QStringList>
#include <functional>

namespace vantrel::testing {

// Stands in for the other pages: records what a page hands on. Like the
// window's model it shows an opened path in ReplayPath.
class RecordingPages : public PageCalls {
public:
    explicit RecordingPages(WindowState& window) : window_(window) {}

    void OpenAsSingleBattle(const QString& path) override {
        window_.setText(ctl::ReplayPath, path);
        opened.append(path);
    }
    void RunSeries() override {
        ++seriesRuns;
        if (onRunSeries) onRunSeries();
    }

    void ForgetSeries() override { ++seriesForgotten; }

    QStringList opened;
    int seriesForgotten = 0;
    int seriesRuns = 0;
    std::function<void()> onRunSeries;

private:
    WindowState& window_;
};

}  // namespace vantrel::testing
