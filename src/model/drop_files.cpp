#include "model/drop_files.h"

#include "base/replay_file_patterns.h"

#include "tables/grid_operations.h"
#include "model/control_names.h"

namespace vantrel {

namespace {

const Control kSeriesTables[] = {ctl::SeriesGridExp,     ctl::SeriesGridFrags, ctl::SeriesGridDamage,
                                 ctl::SeriesGridSupport, ctl::SeriesGridShots, ctl::SeriesGridSummary};

}  // namespace

bool IsDroppedReplay(const QString& path) {
    return HasReplaySuffix(path) && !path.contains(QStringLiteral("temp"), Qt::CaseSensitive);
}

void WMDropFiles(WindowState& window, PageCalls& pages, const QStringList& paths) {
    // A drop while a series run lets events through would resize the tables under it.
    if (window.busy()) return;
    constexpr Control listName = ctl::Label_replaysList;
    ListControl& list = window.list(listName);

    StringGrid& exp = window.grid(ctl::SeriesGridExp);
    exp.setColumnCount(list.count() + 2);
    exp.setRowCount(18);
    for (const Control name : kSeriesTables) ClearGridData(window.grid(name));
    pages.ForgetSeries();

    list.clear();
    for (const QString& path : paths)
        if (IsDroppedReplay(path)) list.add(path);
    window.listChanged(listName);

    if (list.count() == 1) {
        pages.OpenAsSingleBattle(list.items().front());
        window.setCurrentTab(ctl::AnalyseType, ctl::SingleReplay);
        return;
    }
    window.setVisible(listName, true);
    window.setCurrentTab(ctl::AnalyseType, ctl::SeriesReplays);
}

}  // namespace vantrel
