#pragma once

#include "model/app_context.h"
#include "model/portal_holders.h"
#include "model/window_state.h"
#include "refdata/ini_store.h"
#include "model/text_catalogue.h"
#include "model/control_names.h"

#include <QString>
#include <span>

namespace vantrel {

// Hidden holders of the main window that are not catalogue targets.
inline constexpr auto kMainWindowCaption = ctl::TVantrelForm;
// The language selector: its items are the list control of this name, the
// selected item is the control's text (empty when none is selected).
inline constexpr auto kLanguageSelector = ctl::cb_language_selector;
// The About box's hidden holders.
inline constexpr auto kAboutLanguageHolder = ctl::Label_current_language;
inline constexpr auto kForumThreadHolder = ctl::Label_forum_thread;

// Reads every entry's text from section lang (its Russian default when
// missing) into its target. Value labels are left alone.
void ApplyTexts(WindowState& window, const IniStore& store, const QString& lang,
                std::span<const TextEntry> entries);

// Applies every main-window text of lang, the address holders and the
// caption ("ru" and "en" only; any other code keeps them), the placeholder of
// ed_AllReplaysFolder, then repaints. CurrentLanguage is left to the caller.
void LanguagesLoad(AppContext& context, const QString& lang);

// The text of key in each of the languages, in their order, each text once; a
// language without it gives the Russian default of the main window's catalogue.
QStringList TextInEveryLanguage(const IniStore& store, const QStringList& languages, const QString& key);

// The selector's items become the codes of a comma-separated list (a final
// comma adds no empty item); the first item is selected.
void FillLanguageSelector(WindowState& window, const QString& list);

// The hidden holder of both realms' lines of versions in the interface
// language, which the old-version message states.
inline constexpr Control kRealmVersionLinesHolder = ctl::Label_common_versions_read;

// The About box's texts of the language in Label_current_language, both
// realms' lines of versions after the versions-read caption, and the forum
// link Label_forum_thread for "ru" and "en".

void AboutLanguageLoad(WindowState& window, const QString& tanksIniPath);

// The update dialog's caption and holders in language lang.
void TechsLanguageLoad(WindowState& window, const QString& tanksIniPath, const QString& lang);

}  // namespace vantrel
