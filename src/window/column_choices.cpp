/*
 * Keeps the user's choice of columns for each set of tables and supplies it to the grids and the
 * titles menu. read fills choices_ from tanks.ini, and the rule that bindTables gives each grid
 * looks the choice up whenever it is called, so a change only needs tablesOfSetChanged. choose
 * updates memory and grids first and the file last.
 */
#include "window/column_choices.h"

#include <algorithm>

#include "refdata/ini_store.h"
#include "refdata/settings_keys.h"

namespace vantrel {

namespace {

QString keyOf(const ColumnSet& set) {
    return QString::fromLatin1(settings_keys::kColumnsPrefix) + QString::fromLatin1(set.table);
}

bool holds(const ColumnSet& set, const StringGrid& grid) {
    return std::any_of(set.grids.begin(), set.grids.end(), [&](GridId id) { return grid.name() == id.text(); });
}

}  // namespace

ColumnChoices::ColumnChoices(AppContext& context, std::function<bool()> playersShown)
    : context_(context), playersShown_(std::move(playersShown)) {}

// The handlers capture this, as do the rules of bindTables, so the object must outlive their use.
void ColumnChoices::registerHandlers(Handlers& handlers) {
    handlers.TitlesMenu = [this](StringGrid& sender) { return menu(sender); };
    handlers.TitlesMenuChoose = [this](StringGrid& sender, const QString& id, bool shown) {
        choose(sender, id, shown);
    };
}

void ColumnChoices::bindTables() {
    for (const ColumnSet& set : ColumnSets())
        for (const GridId name : set.grids)
            context_.window.grid(name).setHiddenColumnsRule([this](const StringGrid& grid) {
                // Looked up at each call instead of capturing set, because the set of the
                // statistics grid changes with playersShown_.
                const ColumnSet* followed = setOf(grid);
                if (!followed) return std::vector<bool>();
                return HiddenColumns(*followed, choiceOf(*followed), grid, context_.window);
            });
}

void ColumnChoices::read() {
    choices_.clear();
    const IniStore store(context_.tanksIniPath());
    if (store.fileExists()) {
        const QString section = QString::fromLatin1(settings_keys::kSection);
        for (const ColumnSet& set : ColumnSets()) {
            // A damaged value counts as the default; the file keeps it until the user chooses.
            if (const auto choice = ColumnChoice::parse(store.readString(section, keyOf(set), QString())))
                choices_[QString::fromLatin1(set.table)] = *choice;
        }
    }
    // Runs without a file too: the choices were cleared above, and the grids must drop what they
    // hid before.
    for (const ColumnSet& set : ColumnSets()) tablesOfSetChanged(set);
}

const ColumnSet* ColumnChoices::setOf(const StringGrid& grid) const {
    const bool players = playersShown_ && playersShown_();
    for (const ColumnSet& set : ColumnSets()) {
        // Without a playersShown_ callback, players is false and the statistics grid never follows
        // the "Players" set.
        if (!holds(set, grid)) continue;
        // The statistics table shows the players met or the statistics.
        if (grid.name() == ctl::StatsGrid.text() && players != (set.table == QLatin1String("Players"))) continue;
        return &set;
    }
    return nullptr;
}

// The reference points into choices_ or to the shared default; one into choices_ dies when read
// clears the map.
const ColumnChoice& ColumnChoices::choiceOf(const ColumnSet& set) const {
    static const ColumnChoice kDefault;
    const auto it = choices_.find(QString::fromLatin1(set.table));
    return it == choices_.end() ? kDefault : it->second;
}

std::vector<ColumnMenuItem> ColumnChoices::menu(const StringGrid& grid) const {
    const ColumnSet* set = setOf(grid);
    if (!set) return {};
    return ColumnMenu(*set, choiceOf(*set), grid, context_.window);
}

void ColumnChoices::choose(const StringGrid& grid, const QString& id, bool shown) {
    const ColumnSet* set = setOf(grid);
    if (!set || context_.window.busy()) return;
    // Only what the menu offers: the last shown column stays.
    const std::vector<ColumnMenuItem> items = menu(grid);
    const auto item =
        std::find_if(items.begin(), items.end(), [&](const ColumnMenuItem& i) { return i.id == id; });
    // Ignores an id the menu lacks, a disabled item and a state already in force, so none of them
    // causes a write.
    if (item == items.end() || !item->enabled || item->checked == shown) return;
    const auto placed = PlaceColumns(*set, grid, context_.window);
    const auto column =
        std::find_if(placed.begin(), placed.end(), [&](const PlacedColumn& c) { return c.id == id; });
    ColumnChoice& choice = choices_[QString::fromLatin1(set->table)];
    choice.set(id, shown, column->shownByDefault);
    // Done before the file is touched: the choice holds for this session even if the file is
    // missing or the write fails.
    tablesOfSetChanged(*set);

    IniStore store(context_.tanksIniPath());
    if (!store.fileExists()) return;
    if (!store.writeString(QString::fromLatin1(settings_keys::kSection), keyOf(*set), choice.text())) {
        const auto& failure = store.writeFailure();
        context_.desktop.showMessage(context_.window.text(ctl::Label_common_settings_failure)
                                         .arg(context_.tanksIniPath(), failure ? failure->reason : QString())
                                         .trimmed());
    }
}

void ColumnChoices::tablesOfSetChanged(const ColumnSet& set) {
    // Grids of one set share one choice, so each of them is told, not just the one whose menu was
    // used.
    for (const GridId name : set.grids) context_.window.grid(name).hiddenColumnsChanged();
}

}  // namespace vantrel
