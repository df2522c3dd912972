#pragma once

#include <QString>

namespace vantrel {

// Makes the fonts of the "fonts" folder beside the program usable by name.
// The Windows zip carries the tables' font (DejaVu Sans Condensed, whose
// licence allows it) so the tables measure and fit as they do on Linux, where
// the system has it; a folder that is missing adds nothing.
void LoadBundledFonts(const QString& programDir);

}  // namespace vantrel
