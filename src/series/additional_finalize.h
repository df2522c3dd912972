#pragma once

#include "model/control_names.h"
#include "series/series_results.h"

#include <QString>
#include <utility>
#include <vector>

namespace vantrel {

class WindowState;

// Rewrites the text of the label `label` in the window by RegroupPairText.
void RegroupPairLabel(WindowState& window, Control label, int kind);

// The texts of the value labels of the page "Дополнительно", label by label.
class AuthorPageTexts {
public:
    void set(Control label, QString text);
    // Empty for a label without a text.
    QString text(Control label) const;
    const std::vector<std::pair<Control, QString>>& all() const { return texts_; }

private:
    std::vector<std::pair<Control, QString>> texts_;
};

// The replay author's counters as a finished run shows them: wins/battles
// with the win rate, accuracy, the per-hit averages, the potential-to-received
// ratio, profit, and every counter as total " / " per-battle average,
// regrouped into thousands, minutes or kilometres in the window's words. With
// no counted battle every counter is its number (zero).
AuthorPageTexts AuthorStatisticsTexts(const WindowState& window, const AuthorCounters& counters);

// Shows AuthorStatisticsTexts on the page "Дополнительно".
void AdditionalFinalize(WindowState& window, const AuthorCounters& counters);

}  // namespace vantrel
