#pragma once

#include "probe_command.h"
#include "probe_window.h"

namespace vantrel::probe {

// The single command's run: the replay of the call opened as the window
// opens one, a conversion error shown as the window's handler boundary shows it.
void OpenSingleBattle(ProbeContext& probe, ProbeWindow& w);
// The single command's records: what the desktop was asked, both team
// tables, the battle's and the details' labels, the status bar.
void WriteSingleDump(ProbeContext& probe, ProbeWindow& w);

}  // namespace vantrel::probe
