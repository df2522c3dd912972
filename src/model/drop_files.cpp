#include "model/drop_files.h"

#include "tables/grid_operations.h"

namespace vantrel {

namespace {

const char* const kSeriesTables[] = {"SeriesGridExp",     "SeriesGridFrags", "SeriesGridDamage",
                                     "SeriesGridSupport", "SeriesGridShots", "SeriesGridSummary"};

}  // namespace

bool IsDroppedReplay(const QString& path) {
    return path.endsWith(QStringLiteral(".wotreplay"), Qt::CaseSensitive) &&
           !path.contains(QStringLiteral("temp"), Qt::CaseSensitive);
}

void WMDropFiles(WindowState& window, PageCalls& pages, const QStringList& paths) {
    // A drop while a series run lets events through would resize the tables under it.
    if (window.busy()) return;
    const QString listName = QStringLiteral("Label_replaysList");
    ListControl& list = window.list(listName);

    StringGrid& exp = window.grid(QStringLiteral("SeriesGridExp"));
    exp.setColumnCount(list.count() + 2);
    exp.setRowCount(18);
    for (const char* name : kSeriesTables) ClearGridData(window.grid(QString::fromLatin1(name)));

    list.clear();
    for (const QString& path : paths)
        if (IsDroppedReplay(path)) list.add(path);
    window.listChanged(listName);

    if (list.count() == 1) {
        pages.OpenAsSingleBattle(list.items().front());
        window.setCurrentTab(QStringLiteral("AnalyseType"), QStringLiteral("SingleReplay"));
        return;
    }
    window.setVisible(listName, true);
    window.setCurrentTab(QStringLiteral("AnalyseType"), QStringLiteral("SeriesReplays"));
}

}  // namespace vantrel
