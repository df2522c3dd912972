#include "export/archive_stats_csv.h"

#include "base/user_locale.h"
#include "export/export_destination.h"
#include "export/summary_csv.h"
#include "export/text_lines_file.h"
#include "model/control_names.h"
#include "model/file_failure_texts.h"

namespace vantrel {

void StatsExportClick(AppContext& context) {
    const WindowState& window = context.window;
    const StringGrid& table = window.grid(ctl::StatsGrid);
    const std::optional<QString> path = ChooseExportFile(context, window.text(ctl::bt_StatsExport),
                                                         QStringLiteral("statistics.csv"), QStringLiteral("CSV (*.csv)"));
    if (!path) return;
    if (const auto failure = WriteTextLinesFile(*path, SummaryCsvLines(table, decimalSeparator())))
        context.desktop.showMessage(FileFailureMessage(*failure, FileFailureTextsOf(window)));
}

}  // namespace vantrel
