#pragma once

#include <QString>
#include <functional>

#include "base/notices.h"
#include "single/single_battle.h"

namespace vantrel {

class Desktop;
class TankNames;
class WindowState;

// Reads the replay at path into battle, step by step (steps 5 to 18): the
// version, the block, the teams, the author's details and the killer. Before
// each step that may show a notice, drawSoFar lets the window show what was
// read by then. Returns false when a step ended the analysis after its
// message (the reader's or the decoder's, kept in notices), and throws what
// stops it without one: SingleAnalysisError, ConversionError,
// ReplayDecodeFailure. What was read before a stop stays in battle.
bool AnalyseBattle(Desktop& desktop, const WindowState& window, Notices& notices, const TankNames& names,
                   const QString& path, SingleBattle& battle, const std::function<void()>& drawSoFar);

}  // namespace vantrel
