#pragma once

#include "base/notices.h"
#include "model/control_names.h"
#include "model/desktop.h"
#include "model/window_state.h"

#include <utility>

namespace vantrel {

// The holder of each notice's words in the interface language.
inline Control NoticeHolder(Notice notice) {
    switch (notice) {
    case Notice::ReplayUnreadable:
        return ctl::Label_common_replay_unreadable;
    case Notice::NoBattleResults:
        return ctl::Label_common_no_battle_results;
    case Notice::DamagedResults:
        break;
    }
    return ctl::Label_common_damaged_results;
}

// Shows each notice from index `from` on in a message box, in order.
inline void ShowNotices(Desktop& desktop, const WindowState& window, const Notices& notices, qsizetype from = 0) {
    for (qsizetype i = from; i < notices.size(); ++i)
        desktop.showMessage(window.text(NoticeHolder(notices.items()[size_t(i)])), Desktop::Buttons::Ok);
}

// Runs step(notices) and shows the notices it added, also when it throws, so
// they come before anything the page shows for the throw.
template <class Step>
decltype(auto) ShowingNotices(Desktop& desktop, const WindowState& window, Notices& notices, Step&& step) {
    const qsizetype from = notices.size();
    try {
        decltype(auto) result = std::forward<Step>(step)(notices);
        ShowNotices(desktop, window, notices, from);
        return result;
    } catch (...) {
        ShowNotices(desktop, window, notices, from);
        throw;
    }
}

}  // namespace vantrel
