#pragma once

#include <QWidget>

namespace vantrel {

// The filter box above the catalogue tables: its caption
// (Label_ReplaysFilter), the field ed_ReplaysFilter, which Esc empties, and
// the count of shown replays (Label_ReplaysCount). The controls carry their
// names for the state binder.
QWidget* BuildCatalogueFilterBox(QWidget* parent);

}  // namespace vantrel
