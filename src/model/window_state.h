#pragma once

#include "model/control_names.h"
#include "tables/string_grid.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace vantrel {

// A list box's items. A sorted list keeps its items in locale order, letter
// case ignored, as items are added.
class ListControl {
public:
    explicit ListControl(bool sorted = false) : sorted_(sorted) {}
    bool sorted() const { return sorted_; }
    const QStringList& items() const { return items_; }
    int count() const { return int(items_.size()); }
    void clear() { items_.clear(); }
    void add(const QString& item);
    // The same order as adding them one by one, sorted once: a folder lists thousands.
    void addAll(const QStringList& items);
    void setItems(const QStringList& items);

private:
    bool sorted_;
    QStringList items_;
};

struct ProgressState {
    int minimum = 0, maximum = 100, position = 0;
};

// The headless state of the main window and its dialogs: every caption, text,
// check box, list, table and tab selection, addressed by the control (ctl::...).
// Pages (single battle, series, catalogue, options, texts) own their handlers
// and reach their controls here; the Qt layer binds widgets to the same names
// and repaints on the change notification.
class WindowState {
public:
    WindowState();

    // Caption or text of a label, button, edit field, group, tab or the status bar.
    QString text(Control control) const { return texts_.value(control); }
    void setText(Control control, const QString& text);

    // What a control tells when the pointer rests on it; for a table, what
    // the title of each column tells.
    QString toolTip(Control control) const { return toolTips_.value(control); }
    void setToolTip(Control control, const QString& text);
    QString columnToolTip(GridId table, int column) const { return columnToolTips_.value(table).value(column); }
    void setColumnToolTip(GridId table, int column, const QString& text);

    bool checked(CheckBoxId control) const { return checks_.value(control, false); }
    void setChecked(CheckBoxId control, bool checked);

    bool visible(Control control) const { return visible_.value(control, true); }
    void setVisible(Control control, bool visible);

    bool enabled(Control control) const { return enabled_.value(control, true); }
    void setEnabled(Control control, bool enabled);

    // A long operation (the series run) is in progress and lets interface
    // events through; commands that would rewrite its tables wait for its end.
    bool busy() const { return busy_; }
    void setBusy(bool busy) { busy_ = busy; }
    // The user asked the long operation in progress to stop (Esc, closing the
    // window); it stops between two items.
    bool cancelRequested() const { return cancelRequested_; }
    void requestCancel() { cancelRequested_ = busy_; }
    void clearCancelRequest() { cancelRequested_ = false; }

    // The page shown by a tab control, by the page's name.
    QString currentTab(TabsId tabControl) const { return tabs_.value(tabControl); }
    void setCurrentTab(TabsId tabControl, PageId page);

    // A list box is created once; list() of an unknown one creates an unsorted
    // one. A combo box's items are a list too.
    ListControl& addList(ListBoxId control, bool sorted);
    ListControl& list(ListBoxId control) { return listOf(control); }
    ListControl& list(ComboBoxId control) { return listOf(control); }
    const ListControl& list(ListBoxId control) const { return listOf(control); }
    const ListControl& list(ComboBoxId control) const { return listOf(control); }
    void listChanged(ListBoxId control) { notify(control); }
    void listChanged(ComboBoxId control) { notify(control); }

    ProgressState& progress() { return progress_; }
    void progressChanged() { notify(ctl::SeriesProgress); }

    // Tables are created once, by name, and live as long as the window.
    StringGrid& addGrid(GridId name, int columns, int rows, int fixedColumns, int fixedRows,
                        int defaultColumnWidth, int defaultRowHeight);
    StringGrid& grid(GridId name);
    const StringGrid& grid(GridId name) const;
    bool hasGrid(GridId name) const { return grids_.count(name) != 0; }
    // Every table uses this measurer for its text widths.
    void setMeasurer(std::shared_ptr<const TextMeasurer> measurer);

    // Called with the control's name after every change.
    using Listener = std::function<void(const QString& control)>;
    void addListener(Listener listener) { listeners_.push_back(std::move(listener)); }

private:
    void notify(const QString& control);
    ListControl& listOf(Control control);
    const ListControl& listOf(Control control) const;

    QHash<QString, QString> texts_;
    QHash<QString, QString> toolTips_;
    QHash<QString, QHash<int, QString>> columnToolTips_;
    QHash<QString, bool> checks_, visible_, enabled_;
    QHash<QString, QString> tabs_;
    std::map<QString, ListControl> lists_;
    ProgressState progress_;
    bool busy_ = false;
    bool cancelRequested_ = false;
    std::map<QString, std::unique_ptr<StringGrid>> grids_;
    std::shared_ptr<const TextMeasurer> measurer_;
    std::vector<Listener> listeners_;
};

}  // namespace vantrel
