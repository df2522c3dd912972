#pragma once

#include <QApplication>
#include <optional>

#include "model/control_names.h"
#include "model/window_state.h"

namespace vantrel {

// One page of the window as the user reaches it: a main tab, and the page of
// its inner tab control where it has one.
struct WindowView {
    PageId page;
    std::optional<TabsId> subTabs;
    std::optional<PageId> subPage;

    PageId name() const { return subPage ? *subPage : page; }
};

// Every page a walk over the window looks at, each kind of page once.
inline const WindowView kWindowViews[] = {
    {ctl::SingleReplay, ctl::SingleReplayResults, ctl::Commands},
    {ctl::SingleReplay, ctl::SingleReplayResults, ctl::Details},
    {ctl::SeriesReplays, ctl::Multi, ctl::MultiExp},
    {ctl::SeriesReplays, ctl::Multi, ctl::MultiTotal},
    {ctl::SeriesReplays, ctl::Multi, ctl::MultiSummary},
    {ctl::ts_ReplaysList, ctl::pc_ReplaysList, ctl::ts_AllReplays},
    {ctl::Options, std::nullopt, std::nullopt},
};

// Selects the view's tabs and lets the window lay itself out.
inline void ShowView(WindowState& window, const WindowView& view) {
    window.setCurrentTab(ctl::AnalyseType, view.page);
    if (view.subTabs) window.setCurrentTab(*view.subTabs, *view.subPage);
    QApplication::processEvents();
}

}  // namespace vantrel
