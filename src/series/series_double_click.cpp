#include <QUrl>

#include "model/window_state.h"
#include "model/portal_holders.h"
#include "series/series_page.h"
#include "series/series_texts.h"

namespace vantrel {

namespace {

// The battle a column of a finished series table shows: the columns 2 to N + 1
// hold the battles in order, unless the total and average columns were
// exchanged with the first two (the same exchanges undone here, which also
// covers a single battle, rotated behind the two summary columns).
std::optional<int> battleOfColumn(const StringGrid& grid, int column, bool toBegin) {
    const int battles = grid.columnCount() - 4;
    if (battles < 1 || column < 2 || column >= grid.columnCount()) return std::nullopt;
    int source = column;
    if (toBegin) {
        const int total = battles + 2;
        // Undo in reverse order: (3, total + 1), then (2, total).
        for (auto [a, b] : {std::pair{3, total + 1}, std::pair{2, total}}) {
            if (source == a)
                source = b;
            else if (source == b)
                source = a;
        }
    }
    if (source < 2 || source >= battles + 2) return std::nullopt;
    return source - 2;
}

}  // namespace

void SeriesPage::SeriesGridExpDblClick(StringGrid& sender, std::optional<GridCell> cell) {
    if (!cell) return;
    WindowState& window = context_.window;
    const auto [column, row] = *cell;
    if (column == 0 && row >= sender.fixedRows()) {
        const QString& name = sender.cell(0, row);
        if (name.isEmpty()) return;
        context_.desktop.open(SeriesPlayerSearch(window) + QString::fromLatin1(QUrl::toPercentEncoding(name)));
        return;
    }
    // A single battle resets the author's counters, so none opens while a run collects them.
    if (running_ || row >= sender.fixedRows()) return;
    if (sender.cell(column, 2) == window.text(series_holders::kLeaved)) return;
    const std::optional<int> battle = battleOfColumn(sender, column, window.checked(series_controls::kToBegin));
    const QStringList& replays = window.list(series_controls::kReplayList).items();
    if (!battle || *battle >= replays.size()) return;
    context_.pages().OpenAsSingleBattle(replays[*battle]);
    window.setCurrentTab(series_controls::kPageControl, series_controls::kSinglePage);
}

}  // namespace vantrel
