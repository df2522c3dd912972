#pragma once

#include <span>

namespace vantrel {

// One text of the tank-name update dialog: its key in the language section,
// the Russian text that stands when the key is missing, and the holder
// (or the dialog's caption, target "Tfm_techscollect") that shows it.
struct TechsText {
    const char* key;
    const char* russianDefault;
    const char* target;
};

// Every text TechsLanguageLoad applies, in the order of lookup.
std::span<const TechsText> techsTexts();

inline constexpr char kTechsCaptionTarget[] = "Tfm_techscollect";

}  // namespace vantrel
