#pragma once

#include "base/notices.h"
#include "model/desktop.h"

#include <utility>

namespace vantrel {

// Shows each notice from index `from` on in a message box, in order.
inline void ShowNotices(Desktop& desktop, const Notices& notices, qsizetype from = 0) {
    for (qsizetype i = from; i < notices.size(); ++i)
        desktop.showMessage(notices.texts()[i], Desktop::Buttons::Ok);
}

// Runs step(notices) and shows the notices it added, also when it throws, so
// they come before anything the page shows for the throw.
template <class Step>
decltype(auto) ShowingNotices(Desktop& desktop, Notices& notices, Step&& step) {
    const qsizetype from = notices.size();
    try {
        decltype(auto) result = std::forward<Step>(step)(notices);
        ShowNotices(desktop, notices, from);
        return result;
    } catch (...) {
        ShowNotices(desktop, notices, from);
        throw;
    }
}

}  // namespace vantrel
