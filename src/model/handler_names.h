#pragma once

#include <QString>
#include <QStringView>
#include <cstring>
#include <optional>
#include <span>

namespace vantrel {

// Every event handler of the window by name, in one list: the Qt layer binds
// a widget's events to the handler of its name (a button "X" to "XClick"),
// and code names a handler only through the constants below, so a misspelt
// name does not compile.
// clang-format off
#define VANTREL_HANDLER_NAMES(X)                                                                       \
    X(FormCreate) X(FormClose) X(AboutClick) X(AboutLanguageLoad) X(cb_language_selectorChange) X(bt_UpdateTankNamesClick) \
    X(HTMLExportClick) X(XlsExportClick)                                                              \
    X(SingleReplayAnalyseClick) X(OpenReplayClick) X(ViewReplayClick) X(SingleGridsDrawCell)         \
    X(SingleGridsFixedCellClick) X(AlliesGridDblClick) X(EnemiesGridDblClick)                        \
    X(SeriesAnalysisButtonClick) X(SeriesGridFixedCellClick) X(SeriesGridSummaryFixedCellClick)      \
    X(SeriesGridExpDrawCell) X(SeriesGridShotsDrawCell) X(SeriesGridsMouseWheelDown)                 \
    X(SeriesGridsMouseWheelUp) X(SeriesGridExpDblClick)                                              \
    X(ProcessReplays) X(CatalogueStartUp) X(bt_SelectFolderClick) X(bt_RefreshClick)                 \
    X(ed_AllReplaysFolderDblClick) X(bt_AddToFavoritesClick) X(bt_DeleteSelectedClick)               \
    X(bt_ProcessInVTClick) X(ReplaysListDblClick) X(ReplaysListFixedCellClick)                       \
    X(ReplaysListSelectionChange) X(ReplaysListOnDrawCell) X(bt_SaveChartClick)                   \
    X(ed_ReplaysFilterChange) X(pc_ReplaysListChange)
// clang-format on

class HandlerName {
public:
    const char* name() const { return name_; }
    QString text() const { return QString::fromLatin1(name_); }
    friend bool operator==(HandlerName a, HandlerName b) { return std::strcmp(a.name_, b.name_) == 0; }

    // The handler of that name; nothing when no handler has it.
    static std::optional<HandlerName> find(QStringView name);
    static std::span<const HandlerName> all();

private:
    constexpr explicit HandlerName(const char* name) : name_(name) {}
    friend struct HandlerNameTable;
    const char* name_;
};

struct HandlerNameTable {
#define VANTREL_HANDLER_CONSTANT(id) static constexpr HandlerName id{#id};
    VANTREL_HANDLER_NAMES(VANTREL_HANDLER_CONSTANT)
#undef VANTREL_HANDLER_CONSTANT
};

// The handlers by name: on::SingleReplayAnalyseClick, ...
namespace on {
#define VANTREL_HANDLER_ALIAS(id) inline constexpr HandlerName id = HandlerNameTable::id;
VANTREL_HANDLER_NAMES(VANTREL_HANDLER_ALIAS)
#undef VANTREL_HANDLER_ALIAS
}  // namespace on

}  // namespace vantrel
