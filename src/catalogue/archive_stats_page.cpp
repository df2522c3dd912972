/*
 * Keeps the statistics grid in step with the battles the catalogue shows. Choices and title clicks
 * change only this page's state, then go through Show(), which rewrites the choices, builds the
 * table from the catalogue's battles and fills the grid. Sorting is applied at each write, so the
 * order outlasts a new filter or language. A double click goes the other way and hands the row's
 * key to the catalogue.
 */
#include "catalogue/archive_stats_page.h"

#include "catalogue/catalogue_page.h"
#include "catalogue/catalogue_row.h"
#include "catalogue/catalogue_texts.h"
#include "model/window_state.h"
#include "tables/grid_operations.h"

namespace vantrel {

namespace {

// The position of the combo box's text among its items; 0 when it is none.
int pickedIndex(const WindowState& window, ComboBoxId combo) {
    // indexOf gives -1 for a text that is no item, and max turns that into the first choice.
    return std::max(0, int(window.list(combo).items().indexOf(window.text(combo))));
}

}  // namespace

ArchiveTitles ReadArchiveTitles(const WindowState& window) {
    ArchiveTitles t;
    // Pairs with kTitles by position: the assertion below catches a differing count, but two
    // swapped entries would still compile and put titles over the wrong figures.
    QString* const targets[] = {&t.tank,       &t.map,          &t.type,     &t.day,        &t.player,
                                &t.battles,    &t.wins,         &t.survival, &t.damage,     &t.combined,
                                &t.experience, &t.spotted,      &t.frags,    &t.netCredits, &t.mark,
                                &t.together,   &t.winsTogether, &t.against,  &t.winsAgainst};
    static_assert(std::size(targets) == std::size(stats_controls::kTitles));
    for (std::size_t i = 0; i < std::size(targets); ++i) *targets[i] = window.text(stats_controls::kTitles[i]);
    return t;
}

ArchiveStatsPage::ArchiveStatsPage(AppContext& context, CataloguePage& catalogue)
    : context_(context), catalogue_(catalogue) {}

void ArchiveStatsPage::registerHandlers(Handlers& handlers) {
    handlers.cb_StatsGroupingChange = std::bind_front(&ArchiveStatsPage::cb_StatsGroupingChange, this);
    handlers.cb_StatsRangeChange = std::bind_front(&ArchiveStatsPage::cb_StatsRangeChange, this);
    handlers.StatsGridFixedCellClick = [this](StringGrid&, int column, int) { StatsGridFixedCellClick(column); };
    handlers.StatsGridDblClick = [this](StringGrid&, std::optional<GridCell> cell) { StatsGridDblClick(cell); };
    // The handlers and this listener hold the page's address, so the page must outlive their use.
    catalogue_.setShownRowsListener([this] { ShowIfActive(); });
}

bool ArchiveStatsPage::active() const { return catalogue_.statisticsTabActive(); }

void ArchiveStatsPage::ShowIfActive() {
    if (active()) Show();
}

void ArchiveStatsPage::fillChoices() {
    WindowState& window = context_.window;
    auto fill = [&](ComboBoxId combo, std::span<const LabelId> words, int picked) {
        ListControl& list = window.list(combo);
        QStringList items;
        for (const LabelId word : words) items.append(window.text(word));
        // The items are rebuilt only when the words differ, as after a language change.
        if (list.items() != items) {
            list.clear();
            for (const QString& item : items) list.add(item);
            window.listChanged(combo);
        }
        // The choice is kept as a number, so its text is written anew in the current language,
        // where pickedIndex can find it again.
        window.setText(combo, items.value(picked));
    };
    fill(stats_controls::kGrouping, stats_controls::kGroupingWords, int(grouping_));
    fill(stats_controls::kRange, stats_controls::kRangeWords, int(range_));
}

std::vector<QStringList> ArchiveStatsPage::table() const {
    std::vector<ArchiveBattle> battles = catalogue_.shownBattles();
    if (range_ != ArchiveRange::All) {
        // Read once, so that one table judges its battles by the same day even across midnight.
        const QDate today = today_();
        std::erase_if(battles, [&](const ArchiveBattle& b) {
            return !InArchiveRange(b.cells.value(kCatalogueTimeColumn), range_, today);
        });
    }
    const CatalogueTexts words = ReadCatalogueTexts(context_.window, context_.currentLanguage);
    return ArchiveTable(battles, grouping_, catalogue_.playerNames(), ReadArchiveTitles(context_.window),
                        words.win);
}

void ArchiveStatsPage::Show() {
    fillChoices();
    write(table());
}

void ArchiveStatsPage::write(std::vector<QStringList> rows) {
    if (sortColumn_) SortArchiveRows(rows, *sortColumn_, sortDescending_);
    StringGrid& grid = context_.window.grid(stats_controls::kGrid);
    StringGrid::Batch batch(grid);
    const int columns = rows.empty() ? 1 : int(rows.front().size());
    grid.setColumnCount(columns);
    // A table of titles alone has 1 row, yet the grid gets 2; the loop below then blanks row 1,
    // clearing what an earlier table left there.
    grid.setRowCount(std::max(2, int(rows.size())));
    for (int r = 0; r < grid.rowCount(); ++r)
        grid.assignRow(r, r < int(rows.size()) ? rows[std::size_t(r)] : QStringList());
    AutoSizeGridColumns(grid);
}

void ArchiveStatsPage::setGrouping(ArchiveGrouping grouping) {
    // A column number means another figure under another grouping, so the sort is dropped; picking
    // the same grouping again keeps it.
    if (grouping != grouping_) sortColumn_.reset();
    grouping_ = grouping;
    Show();
}

void ArchiveStatsPage::setRange(ArchiveRange range) {
    range_ = range;
    Show();
}

void ArchiveStatsPage::cb_StatsGroupingChange() {
    const int index = pickedIndex(context_.window, stats_controls::kGrouping);
    // The words stand in enum order, so the position is the value; the cap, 4 for five words,
    // keeps the cast inside the enum.
    setGrouping(ArchiveGrouping(std::min(index, int(std::size(stats_controls::kGroupingWords)) - 1)));
}

void ArchiveStatsPage::cb_StatsRangeChange() {
    const int index = pickedIndex(context_.window, stats_controls::kRange);
    setRange(ArchiveRange(std::min(index, int(std::size(stats_controls::kRangeWords)) - 1)));
}

// Clicking column 4 sorts it down, a second click up; column 0 clicked next starts upwards.
void ArchiveStatsPage::StatsGridFixedCellClick(int column) {
    if (sortColumn_ == column) {
        sortDescending_ = !sortDescending_;
    } else {
        sortColumn_ = column;
        // Names and days read best from the top; figures from the largest.
        sortDescending_ = column != 0;
    }
    Show();
}

void ArchiveStatsPage::StatsGridDblClick(std::optional<GridCell> cell) {
    const StringGrid& grid = context_.window.grid(stats_controls::kGrid);
    if (!cell || cell->row < grid.fixedRows() || cell->row >= grid.rowCount()) return;
    const QString key = grid.cell(0, cell->row);
    // The blank row under a table without battles has no key to search for.
    if (key.isEmpty()) return;
    catalogue_.FindInCatalogue(key, grouping_ == ArchiveGrouping::Players);
}

}  // namespace vantrel
