/*
 * Walks tables of controls and overwrites each label's text through the window, keeping no state
 * of its own, so a repeated call gives the same texts. ClearControls only chains the two resets,
 * which stay separate so that one can run without the other.
 */
#include "single/zero_labels.h"

#include "model/window_state.h"
#include "model/control_names.h"
#include "model/result_labels.h"

namespace vantrel {

namespace {

// Hidden holders of the analysis that read "0" until a battle fills them.
const Control kHiddenDetailHolders[] = {ctl::Label_heroVehicleIDs, ctl::Label_arenaTypeID,
                                        ctl::Label_achieveIndices};

}  // namespace

void ZeroBattleLabels(WindowState& window) {
    const QString zero = QStringLiteral("0");
    for (const Control label : kDetailResultLabels) window.setText(label, zero);
    for (const Control label : kHiddenDetailHolders) window.setText(label, zero);
    // This loop runs last, so a label listed in two tables would end up empty.
    for (const Control label : kBattleResultLabels) window.setText(label, QString());
}

void ZeroAuthorValueLabels(WindowState& window) {
    for (const Control label : kAuthorValueLabels) window.setText(label, QStringLiteral("0"));
}

void ClearControls(WindowState& window) {
    ZeroBattleLabels(window);
    ZeroAuthorValueLabels(window);
}

}  // namespace vantrel
