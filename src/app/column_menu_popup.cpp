/*
 * Turns column descriptions into a checkable menu, runs it modally and reports a single pick
 * through the callback.
 */
#include "app/column_menu_popup.h"

#include <QAction>
#include <QMenu>

namespace vantrel {

void FillColumnMenu(QMenu& menu, const std::vector<ColumnMenuItem>& items) {
    for (const ColumnMenuItem& item : items) {
        QAction* action = menu.addAction(item.title);
        action->setCheckable(true);
        action->setChecked(item.checked);
        action->setEnabled(item.enabled);
        // The id travels with the action, so a pick is identified without relying on its title or
        // position.
        action->setData(item.id);
    }
}

void PopUpColumnMenu(QWidget* parent, const std::vector<ColumnMenuItem>& items, const QPoint& globalPoint,
                     const std::function<void(const QString& id, bool shown)>& chosen) {
    // With no items no menu opens and the callback is not called.
    if (items.empty()) return;
    QMenu menu(parent);
    FillColumnMenu(menu, items);
    // A checkable action has turned its check by the time exec returns it.
    if (const QAction* picked = menu.exec(globalPoint)) chosen(picked->data().toString(), picked->isChecked());
}

}  // namespace vantrel
