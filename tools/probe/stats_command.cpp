// stats FOLDER: the catalogue command, then the archive statistics over the
// rows both catalogue tables show, grouped as --by says.
#include "probe_command.h"
#include "probe_window.h"
#include "catalogue/archive_stats.h"
#include "catalogue/catalogue_texts.h"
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
    }
    return {};
}

void runStats(ProbeContext& probe) {
    ProbeWindow w(probe);
    RunCatalogue(w, probe);

    // main() refused a --by word that names no grouping.
    const ArchiveGrouping by = ArchiveGroupingNamed(probe.options.by.value_or(QStringLiteral("tank"))).value();
    std::vector<ArchiveBattle> battles;
    const StringGrid& all = w.window.grid(ctl::sg_AllReplays);
    CollectArchiveBattles(all, battles);
    CollectArchiveBattles(w.window.grid(ctl::sg_FavoriteReplays), battles);
    const CatalogueTexts texts = ReadCatalogueTexts(w.window, QString());
    const auto rows = ArchiveStatsTable(battles, by, all.rowTexts(0), texts.win);

    probe.out.desktopEvents(probe.desktop);
    probe.out.table(tableName(by), int(rows.front().size()), rows);
    probe.out.status(w.window);
}

const ProbeCommandRegistration registration({QStringLiteral("stats"), 1, 1, &runStats});

}  // namespace
}  // namespace vantrel::probe
