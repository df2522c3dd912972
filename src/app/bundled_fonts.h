#pragma once

#include <QString>

namespace vantrel {

// Makes the fonts of the "fonts" folder beside the program usable by name.
// The Windows zip carries the window's face and the tables' (DejaVu Sans and
// DejaVu Sans Condensed, whose licence allows it) so the tables measure and
// fit as they do on Linux, where the system has them. When the folder brings
// the window's face, it becomes the application's font too: dialogs of
// their own, Qt's included, then show Cyrillic under Wine, whose own faces
// lack it. A folder that is missing adds nothing and changes no font.
void LoadBundledFonts(const QString& programDir);

}  // namespace vantrel
