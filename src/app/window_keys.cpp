/*
 * Ties the window's keys to its commands. Controls are looked up by name, so installKeys must run
 * after they are built. Keys that start a handler go through runCommand and are ignored while a
 * long operation runs, whereas Escape calls requestCancel directly because it is needed just then.
 */
#include <QKeySequence>
#include <QLineEdit>
#include <QShortcut>
#include <QTabWidget>

#include "app/grid_widget.h"
#include "app/vantrel_src.h"
#include "model/control_names.h"

namespace vantrel {

namespace {

// The owner keeps the shortcut alive as its parent and is also the widget the context is measured
// from.
QShortcut* shortcut(QWidget* owner, QKeySequence keys, Qt::ShortcutContext context) {
    auto* key = new QShortcut(keys, owner);
    key->setContext(context);
    return key;
}

}  // namespace

void TVantrelForm::installKeys() {
    // Hides the class's static run inside this function: this one calls nothing yet, it makes the
    // slot that will.
    const auto run = [this](Handlers::Action Handlers::*handler) {
        // The handler pointer is captured by value, since the slot fires long after installKeys
        // has returned.
        return [this, handler] { runCommand(handler); };
    };
    connect(shortcut(this, QKeySequence(Qt::CTRL | Qt::Key_O), Qt::WindowShortcut), &QShortcut::activated, this,
            run(&Handlers::OpenReplayClick));
    // A close like any other, so the settings are written.
    connect(shortcut(this, QKeySequence(Qt::CTRL | Qt::Key_Q), Qt::WindowShortcut), &QShortcut::activated, this,
            &QWidget::close);
    connect(shortcut(this, QKeySequence(Qt::Key_F5), Qt::WindowShortcut), &QShortcut::activated, this,
            run(&Handlers::bt_RefreshClick));
    // Stops a long scan or run between two replays.
    connect(shortcut(this, QKeySequence(Qt::Key_Escape), Qt::WindowShortcut), &QShortcut::activated, this,
            [this] { context_.window.requestCancel(); });

    auto* path = findChild<QLineEdit*>(ctl::ReplayPath);
    connect(path, &QLineEdit::returnPressed, this, run(&Handlers::SingleReplayAnalyseClick));

    // The catalogue's keys work in its tables, not in its folder field.
    auto* catalogue = findChild<QTabWidget*>(ctl::pc_ReplaysList);
    const Qt::ShortcutContext inTables = Qt::WidgetWithChildrenShortcut;
    connect(shortcut(catalogue, QKeySequence(Qt::Key_Delete), inTables), &QShortcut::activated, this,
            run(&Handlers::bt_DeleteSelectedClick));
    // Qt gives the main Return key and the keypad's Enter different codes, so both are bound.
    for (Qt::Key enter : {Qt::Key_Return, Qt::Key_Enter})
        connect(shortcut(catalogue, QKeySequence(enter), inTables), &QShortcut::activated, this,
                run(&Handlers::bt_ProcessInVTClick));
    // Ctrl+F goes to the catalogue's filter box from anywhere in the window.
    connect(shortcut(this, QKeySequence::Find, Qt::WindowShortcut), &QShortcut::activated, this, [this] {
        // The tab is chosen before the focus moves, so the filter box is on the page being shown.
        context_.window.setCurrentTab(ctl::AnalyseType, ctl::ts_ReplaysList);
        auto* filter = findChild<QLineEdit*>(ctl::ed_ReplaysFilter);
        filter->setFocus(Qt::ShortcutFocusReason);
        filter->selectAll();
    });
    connect(shortcut(catalogue, QKeySequence(Qt::CTRL | Qt::Key_A), inTables), &QShortcut::activated, this,
            [catalogue] {
                // Searches the selected tab's page alone; a page without a grid gives null and the
                // key does nothing.
                auto* table = catalogue->currentWidget()->findChild<GridWidget*>();
                if (!table) return;
                const StringGrid& grid = table->grid();
                // Fixed rows stay out of the selection: with 1 fixed row and 5 in total, rows 1 to
                // 4 are selected, and with the fixed row alone nothing is.
                if (grid.rowCount() > grid.fixedRows()) table->selectRows(grid.fixedRows(), grid.rowCount() - 1);
            });
}

}  // namespace vantrel
