/*
 * Keeps what the window's controls show in maps keyed by control. A notifying setter stores its
 * value first and only then calls the listeners, so one that reads the control back gets the new
 * value. Edits made through a list's reference notify nobody; listChanged() does that separately.
 * Tables are owned here and share one text measurer, whether added before or after it was set.
 */
#include "model/window_state.h"
#include "model/control_names.h"

#include "base/text_order.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>
#include <utility>

namespace vantrel {

namespace {
// Letter case ignored, and where only case tells two items apart, case decides:
// so the order never rests on the order in which the items came (a folder
// listing's, which differs between systems).
struct ListOrder {
    TextOrder caseIgnored{Qt::CaseInsensitive};
    TextOrder caseCounted{Qt::CaseSensitive};
    std::pair<QByteArray, QByteArray> key(const QString& item) const {
        return {caseIgnored.sortKey(item), caseCounted.sortKey(item)};
    }
};
}  // namespace

void ListControl::add(const QString& item) {
    if (!sorted_) {
        items_.append(item);
        return;
    }
    const ListOrder order;
    const auto key = order.key(item);
    // An equal item goes after those already there; the binary search relies on items_ being in
    // this order already.
    auto at = std::upper_bound(items_.begin(), items_.end(), key,
                               [&](const auto& wanted, const QString& b) { return wanted < order.key(b); });
    items_.insert(at, item);
}

void ListControl::addAll(const QStringList& items) {
    items_ += items;
    if (!sorted_) return;
    const ListOrder listOrder;
    std::vector<std::pair<QByteArray, QByteArray>> keys;
    keys.reserve(size_t(items_.size()));
    // Each key is built once here instead of at each comparison. The sort then moves indices only:
    // b, a, c gives the order 1, 0, 2, and the strings are collected in that order.
    for (const QString& item : items_) keys.push_back(listOrder.key(item));
    std::vector<int> order(keys.size());
    std::iota(order.begin(), order.end(), 0);
    // Stable, so equal items keep the order in which they came, as add() keeps it.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return keys[size_t(a)] < keys[size_t(b)]; });
    QStringList sortedItems;
    sortedItems.reserve(items_.size());
    for (int index : order) sortedItems.append(items_[index]);
    items_ = std::move(sortedItems);
}

void ListControl::setItems(const QStringList& items) {
    items_.clear();
    addAll(items);
}

WindowState::WindowState() : measurer_(std::make_shared<FixedTextMeasurer>()) {}

void WindowState::setText(Control control, const QString& text) {
    texts_[control] = text;
    notify(control);
}

void WindowState::setToolTip(Control control, const QString& text) {
    toolTips_[control] = text;
    notify(control);
}

// Unlike setToolTip(), this sends no notification.
void WindowState::setColumnToolTip(GridId table, int column, const QString& text) {
    columnToolTips_[table][column] = text;
}

void WindowState::setChecked(CheckBoxId control, bool checked) {
    checks_[control] = checked;
    notify(control);
}

void WindowState::setVisible(Control control, bool visible) {
    visible_[control] = visible;
    notify(control);
}

void WindowState::setEnabled(Control control, bool enabled) {
    enabled_[control] = enabled;
    notify(control);
}

void WindowState::setCurrentTab(TabsId tabControl, PageId page) {
    tabs_[tabControl] = page;
    notify(tabControl);
}

ListControl& WindowState::addList(ListBoxId control, bool sorted) {
    // Adding a control again replaces its list in place with an empty one, so references handed
    // out earlier stay valid and see the new list.
    return lists_.insert_or_assign(control, ListControl(sorted)).first->second;
}

ListControl& WindowState::listOf(Control control) { return lists_[control]; }

const ListControl& WindowState::listOf(Control control) const {
    // A const lookup cannot insert, so unknown controls share this one empty list.
    static const ListControl empty;
    auto it = lists_.find(control);
    return it == lists_.end() ? empty : it->second;
}

StringGrid& WindowState::addGrid(GridId name, int columns, int rows, int fixedColumns, int fixedRows,
                                 int defaultColumnWidth, int defaultRowHeight) {
    auto grid = std::make_unique<StringGrid>(name, columns, rows, fixedColumns, fixedRows, defaultColumnWidth,
                                             defaultRowHeight);
    grid->setMeasurer(measurer_);
    StringGrid& ref = *grid;
    // The move leaves grid null, hence the reference taken above. Adding a name again destroys the
    // earlier table, and references to it end with it.
    grids_[name] = std::move(grid);
    return ref;
}

StringGrid& WindowState::grid(GridId name) {
    auto it = grids_.find(name);
    if (it == grids_.end()) throw std::out_of_range(std::string("no table ") + name.name());
    return *it->second;
}

const StringGrid& WindowState::grid(GridId name) const {
    auto it = grids_.find(name);
    if (it == grids_.end()) throw std::out_of_range(std::string("no table ") + name.name());
    return *it->second;
}

void WindowState::setMeasurer(std::shared_ptr<const TextMeasurer> measurer) {
    measurer_ = std::move(measurer);
    for (auto& [name, grid] : grids_) grid->setMeasurer(measurer_);
}

// Listeners run in the order they were added, before the setter returns. None may add another
// listener meanwhile, as growing the vector would invalidate this loop.
void WindowState::notify(const QString& control) {
    for (const auto& listener : listeners_) listener(control);
}

}  // namespace vantrel
