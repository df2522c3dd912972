#include "model/drop_files.h"

#include "base/replay_file_patterns.h"

#include <algorithm>

#include "tables/grid_operations.h"
#include "model/control_names.h"

namespace vantrel {

namespace {

const GridId kSeriesTables[] = {ctl::SeriesGridExp,     ctl::SeriesGridFrags, ctl::SeriesGridDamage,
                                ctl::SeriesGridSupport, ctl::SeriesGridShots, ctl::SeriesGridSummary};

}  // namespace

bool IsDroppedReplay(const QString& path) {
    const qsizetype slash = std::max(path.lastIndexOf(u'/'), path.lastIndexOf(u'\\'));
    return HasReplaySuffix(path) && !IsBattleInProgressName(path.mid(slash + 1));
}

void WMDropFiles(WindowState& window, PageCalls& pages, const QStringList& paths) {
    // A drop while a series run lets events through would resize the tables under it.
    if (window.busy()) return;
    constexpr auto listName = ctl::Label_replaysList;
    ListControl& list = window.list(listName);

    QStringList replays;
    for (const QString& path : paths)
        if (IsDroppedReplay(path)) replays.append(path);
    // Nothing to take: the window stays as it is.
    if (replays.isEmpty()) return;
    // One replay is a battle: the series list and its results stay.
    if (replays.size() == 1) {
        pages.OpenAsSingleBattle(replays.front());
        window.setCurrentTab(ctl::AnalyseType, ctl::SingleReplay);
        return;
    }

    StringGrid& exp = window.grid(ctl::SeriesGridExp);
    exp.setColumnCount(list.count() + 2);
    exp.setRowCount(18);
    for (const GridId name : kSeriesTables) ClearGridData(window.grid(name));
    pages.ForgetSeries();

    list.clear();
    list.addAll(replays);
    window.listChanged(listName);
    window.setVisible(listName, true);
    window.setCurrentTab(ctl::AnalyseType, ctl::SeriesReplays);
}

}  // namespace vantrel
