#pragma once

#include "model/control_names.h"

#include <span>

namespace vantrel {

// Where one looked-up text goes in the window model.
struct TextTarget {
    enum class Kind {
        // The text of a control in WindowState: a caption, a tab's or a group's
        // caption, a check box's caption, or a hidden holder label.
        Text,
        // One header cell (column, row) of the table WindowState::grid(control).
        HeaderCell,
        // What the control tells when the pointer rests on it.
        ToolTip,
        // The same for the title of one column of a table.
        ColumnToolTip,
        // ed_AllReplaysFolder: replaced only while it shows the Russian placeholder.
        Placeholder,
        // A value label that the analyses fill: its caption text is not applied
        // on a language switch, so a shown result is never replaced by a caption.
        ValueLabel,
    };
    Kind kind;
    Control control;
    int column = -1;
    int row = -1;
};

// One look-up: the key in the language's section, the Russian text that stands
// when the file, the section or the key is missing, and the target.
struct TextEntry {
    const char* key;
    const char* russianDefault;
    TextTarget target;
};

// The main window's look-ups in the order of lookup; a key that feeds several
// targets has one entry per target.
std::span<const TextEntry> mainWindowTexts();
// The About box (its caption is the text of ctl::TAboutBox).
std::span<const TextEntry> aboutBoxTexts();
// The tank-name update dialog (its caption is the text of ctl::Tfm_techscollect).
std::span<const TextEntry> techsDialogTexts();

// The placeholder that ed_AllReplaysFolder shows while no folder is chosen.
inline constexpr char kReplaysFolderPlaceholder[] = "Укажите папку с реплеями -->";

}  // namespace vantrel
