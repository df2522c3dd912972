#pragma once

#include <QPoint>
#include <functional>
#include <vector>

#include "model/column_menu.h"

class QMenu;
class QWidget;

namespace vantrel {

// The menu's lines as checkable actions, each holding its column's id.
void FillColumnMenu(QMenu& menu, const std::vector<ColumnMenuItem>& items);

// Pops the menu of a table's columns up at a point of the screen and tells
// the column the user picked with its new state; nothing when none was picked.
void PopUpColumnMenu(QWidget* parent, const std::vector<ColumnMenuItem>& items, const QPoint& globalPoint,
                     const std::function<void(const QString& id, bool shown)>& chosen);

}  // namespace vantrel
