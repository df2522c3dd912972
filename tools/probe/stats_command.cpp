// stats FOLDER: the catalogue command, then the statistics tab over the rows
// both catalogue tables show, grouped as --by says.
#include "probe_command.h"
#include "probe_window.h"
#include "catalogue/archive_stats_page.h"
#include "model/recording_desktop.h"
#include "model/control_names.h"

namespace vantrel::probe {

namespace {

QString tableName(ArchiveGrouping by) {
    switch (by) {
    case ArchiveGrouping::Tank:
        return QStringLiteral("StatsTank");
    case ArchiveGrouping::Map:
        return QStringLiteral("StatsMap");
    case ArchiveGrouping::Type:
        return QStringLiteral("StatsType");
    case ArchiveGrouping::Day:
        return QStringLiteral("StatsDay");
    case ArchiveGrouping::Players:
        return QStringLiteral("StatsPlayers");
    }
    return {};
}

void runStats(ProbeContext& probe) {
    ProbeWindow w(probe);
    RunCatalogue(w, probe);

    // main() refused a --by word that names no grouping.
    const ArchiveGrouping by = ArchiveGroupingNamed(probe.options.by.value_or(QStringLiteral("tank"))).value();
    ArchiveStatsPage& statistics = w.model.statistics();
    statistics.setGrouping(by);
    const std::vector<QStringList> rows = statistics.table();

    probe.out.desktopEvents(probe.desktop);
    probe.out.table(tableName(by), int(rows.front().size()), rows);
    probe.out.status(w.window);
}

const ProbeCommandRegistration registration({QStringLiteral("stats"), 1, 1, &runStats});

}  // namespace
}  // namespace vantrel::probe
