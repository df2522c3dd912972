#include "model/window_state.h"
#include "model/control_names.h"

#include <QCollator>
#include <algorithm>
#include <numeric>
#include <stdexcept>

namespace vantrel {

namespace {
const QCollator& listCollator() {
    static const QCollator collator = [] {
        QCollator c;
        c.setCaseSensitivity(Qt::CaseInsensitive);
        return c;
    }();
    return collator;
}
}  // namespace

void ListControl::add(const QString& item) {
    if (!sorted_) {
        items_.append(item);
        return;
    }
    const QCollator& collator = listCollator();
    auto at = std::upper_bound(items_.begin(), items_.end(), item,
                               [&](const QString& a, const QString& b) { return collator.compare(a, b) < 0; });
    items_.insert(at, item);
}

void ListControl::addAll(const QStringList& items) {
    items_ += items;
    if (!sorted_) return;
    const QCollator& collator = listCollator();
    std::vector<QCollatorSortKey> keys;
    keys.reserve(size_t(items_.size()));
    // Keys of the lower-case texts: what a case-blind compare of the collator compares.
    for (const QString& item : items_) keys.push_back(collator.sortKey(item.toLower()));
    std::vector<int> order(keys.size());
    std::iota(order.begin(), order.end(), 0);
    // Stable, so equal items keep the order in which they came, as add() keeps it.
    std::stable_sort(order.begin(), order.end(),
                     [&](int a, int b) { return keys[size_t(a)].compare(keys[size_t(b)]) < 0; });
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
    return lists_.insert_or_assign(control, ListControl(sorted)).first->second;
}

ListControl& WindowState::listOf(Control control) { return lists_[control]; }

const ListControl& WindowState::listOf(Control control) const {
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

void WindowState::notify(const QString& control) {
    for (const auto& listener : listeners_) listener(control);
}

}  // namespace vantrel
