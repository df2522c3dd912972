/*
 * Moves settings between tanks.ini and the main window: control states, language, export folder,
 * application id, window placement and last tab. FormCreate puts the controls into their starting
 * state and then reads the file over it, so a missing file leaves that state standing. FormClose
 * writes the current values back in one batch, and only into a file that exists. The placement,
 * language and export folder live in context_, while the two export flags are members of the
 * class.
 */
#include "window/settings.h"

#include <QFileInfo>

#include "base/temporary_file.h"
#include "refdata/ini_store.h"
#include "model/language_load.h"
#include "model/text_catalogue.h"
#include "model/control_names.h"

#include <optional>

namespace vantrel {

namespace {

namespace keys = settings_keys;

// This list serves only the reset in setDesignTimeState; a box added here must also be read in
// readSettings and written in FormClose to be kept.
constexpr const CheckBoxId kSettingCheckBoxes[] = {ctl::MultiAdditional, ctl::MultiToBegin, ctl::MultiGroupPlayers,
                                                   ctl::cb_AutoProcessReplays, ctl::cb_remote_export_enable};
constexpr auto kRemoteExportBox = ctl::cb_remote_export_enable;

QString key(const char* name) { return QString::fromUtf8(name); }

constexpr auto kMainTabs = ctl::AnalyseType;
// The pages of the main tab control a stored last tab may name.
constexpr const PageId kMainPages[] = {ctl::SingleReplay, ctl::SeriesReplays, ctl::ts_ReplaysList, ctl::Options};

// A missing key and text that is not a whole number both give nothing, so a stored 0 stays
// distinct from no value: "12px" gives nothing, "-8" gives -8.
std::optional<int> integer(const IniStore& store, const char* name) {
    bool ok = false;
    const int value = store.readString(key(keys::kSection), key(name), QString()).toInt(&ok);
    return ok ? std::optional<int>(value) : std::nullopt;
}

}  // namespace

void Settings::setDesignTimeState() {
    WindowState& window = context_.window;
    for (const CheckBoxId box : kSettingCheckBoxes) window.setChecked(box, false);
    window.setText(ctl::ed_AllReplaysFolder, QString::fromUtf8(kDesignTimeReplaysFolder));
    // These two languages stand when there is no file; otherwise readSettings fills the selector
    // from the stored list.
    window.list(kLanguageSelector).setItems({QStringLiteral("ru"), QStringLiteral("en")});
    window.listChanged(kLanguageSelector);
    window.setEnabled(ctl::ed_remote_server_port, false);
    exportAllHtml_ = false;
    remoteExport_ = false;
}

void Settings::FormCreate() {
    WindowState& window = context_.window;
    setDesignTimeState();
    window.setVisible(ctl::gp_options_remote_export, false);
    for (const Control control : std::initializer_list<Control>{kRemoteExportBox, ctl::ed_remote_server_address,
                                                                ctl::ed_remote_export_author})
        window.setEnabled(control, false);
    if (clearControls) clearControls();
    window.setText(ctl::ReplayPath, QString());
    for (const ListBoxId list :
         {ctl::Label_replaysList, ctl::Label_AllReplaysList, ctl::Label_favoriteReplaysList}) {
        window.list(list).clear();
        window.listChanged(list);
    }
    if (initCatalogueSort) initCatalogueSort();
    // A save that was cut off (power lost, process killed) leaves its temporary file.
    RemoveInterruptedSaves(QFileInfo(context_.tanksIniPath()).absolutePath());
    // Must follow the resets above, which would wipe the values read, and precede LanguagesLoad,
    // which needs the language it sets.
    readSettings();
    // Called directly because readSettings may return early, and the notice of a missing id must
    // match the field in that case too.
    ed_ApplicationIdChange();
    // A stored language outside the list leaves the selector empty, yet its texts are still
    // requested: with "ru,en" listed and "de" stored, LanguagesLoad gets "de".
    const bool listed = window.list(kLanguageSelector).items().contains(context_.currentLanguage);
    window.setText(kLanguageSelector, listed ? context_.currentLanguage : QString());
    LanguagesLoad(context_, context_.currentLanguage);
    if (catalogueStartup) catalogueStartup();
}

void Settings::readSettings() {
    const IniStore store(context_.tanksIniPath());
    if (!store.fileExists()) return;
    WindowState& window = context_.window;
    const QString section = key(keys::kSection);
    window.setChecked(ctl::MultiAdditional, store.readBool(section, key(keys::kAdditional), false));
    window.setChecked(ctl::MultiToBegin, store.readBool(section, key(keys::kToBegin), false));
    window.setChecked(ctl::MultiGroupPlayers, store.readBool(section, key(keys::kGroup), false));
    // This placeholder applies when the file exists without the key; with no file at all, the
    // design-time folder stays.
    window.setText(ctl::ed_AllReplaysFolder, store.readString(section, key(keys::kAllReplaysFolder),
                                                              QString::fromUtf8(kReplaysFolderPlaceholder)));
    window.setChecked(ctl::cb_AutoProcessReplays, store.readBool(section, key(keys::kAutoProcessReplays), false));
    exportAllHtml_ = store.readBool(section, key(keys::kExportAllHtml), false);
    remoteExport_ = store.readBool(section, key(keys::kRemoteExport), false);
    window.setChecked(kRemoteExportBox, remoteExport_);
    FillLanguageSelector(window, store.readString(section, key(keys::kLanguages), QStringLiteral("ru,en")));
    context_.currentLanguage = store.readString(section, key(keys::kLangLast), QStringLiteral("ru"));
    context_.exportFolder = store.readString(section, key(keys::kExportFolder), QString());
    window.setText(ctl::ed_ApplicationId, store.readString(section, key(keys::kApplicationId), QString()));
    readWindowSettings(store);
}

void Settings::ed_ApplicationIdChange() {
    // Said once, here, where it can be entered: not by every language switch.
    context_.window.setVisible(ctl::Label_application_id_missing,
                               context_.window.text(ctl::ed_ApplicationId).trimmed().isEmpty());
}

bool Settings::writeApplicationId(IniStore& store) const {
    // Only a changed id is written: a file without one gets no empty key.
    const QString section = key(keys::kSection), name = key(keys::kApplicationId);
    const QString id = context_.window.text(ctl::ed_ApplicationId).trimmed();
    // Both sides are trimmed, so blanks around a stored id cause no rewrite. Clearing the field
    // does differ from a stored id and writes an empty value over it.
    if (store.readString(section, name, QString()).trimmed() == id) return true;
    return store.writeString(section, name, id);
}

bool Settings::SaveApplicationId() {
    IniStore store(context_.tanksIniPath());
    // With no file there is nothing to save, which counts as success; the file is not created.
    return !store.fileExists() || writeApplicationId(store);
}

void Settings::readWindowSettings(const IniStore& store) {
    const QString section = key(keys::kSection);
    const auto left = integer(store, keys::kWindowLeft), top = integer(store, keys::kWindowTop);
    const auto width = integer(store, keys::kWindowWidth), height = integer(store, keys::kWindowHeight);
    context_.placement = {};
    // All four numbers or none: a missing one, or a width or height of 0 or less, leaves the
    // geometry invalid, and writeWindowSettings then skips it. Left and top may be negative, as on
    // a screen left of the main one.
    if (left && top && width && height && *width > 0 && *height > 0)
        context_.placement.geometry = QRect(*left, *top, *width, *height);
    context_.placement.maximized = store.readBool(section, key(keys::kWindowMaximized), false);
    const QString tab = store.readString(section, key(keys::kLastTab), QString());
    // A stored name that matches none of these pages leaves the current tab unchanged.
    for (const PageId page : kMainPages)
        if (tab == page.text()) context_.window.setCurrentTab(kMainTabs, page);
}

bool Settings::writeWindowSettings(IniStore& store) const {
    const QString section = key(keys::kSection);
    bool ok = true;
    const QRect& geometry = context_.placement.geometry;
    // Without a valid geometry the stored placement, including the maximized flag, stays as it is
    // in the file.
    if (geometry.isValid()) {
        // The &= does not short-circuit, so the remaining values are still written after one is
        // refused; FormClose relies on the same.
        ok &= store.writeString(section, key(keys::kWindowLeft), QString::number(geometry.x()));
        ok &= store.writeString(section, key(keys::kWindowTop), QString::number(geometry.y()));
        ok &= store.writeString(section, key(keys::kWindowWidth), QString::number(geometry.width()));
        ok &= store.writeString(section, key(keys::kWindowHeight), QString::number(geometry.height()));
        ok &= store.writeBool(section, key(keys::kWindowMaximized), context_.placement.maximized);
    }
    const QString tab = context_.window.currentTab(kMainTabs);
    if (!tab.isEmpty()) ok &= store.writeString(section, key(keys::kLastTab), tab);
    return ok;
}

bool Settings::FormClose() {
    // Cleared first, so that a failure of an earlier close is not reported again for this one.
    closeFailure_.reset();
    IniStore store(context_.tanksIniPath());
    if (!store.fileExists()) return true;
    const WindowState& window = context_.window;
    const QString section = key(keys::kSection);
    // Collects the writes below, including those of writeApplicationId and writeWindowSettings, so
    // they reach the file together at commit.
    IniStore::Batch batch(store);
    bool ok = store.writeBool(section, key(keys::kAdditional), window.checked(ctl::MultiAdditional));
    ok &= store.writeBool(section, key(keys::kToBegin), window.checked(ctl::MultiToBegin));
    ok &= store.writeBool(section, key(keys::kGroup), window.checked(ctl::MultiGroupPlayers));
    ok &= store.writeString(section, key(keys::kAllReplaysFolder), window.text(ctl::ed_AllReplaysFolder));
    ok &= store.writeBool(section, key(keys::kAutoProcessReplays), window.checked(ctl::cb_AutoProcessReplays));
    ok &= store.writeBool(section, key(keys::kExportAllHtml), exportAllHtml_);
    ok &= store.writeBool(section, key(keys::kRemoteExport), remoteExport_);
    ok &= store.writeString(section, key(keys::kRemoteServerAddress), QString());
    ok &= store.writeString(section, key(keys::kRemoteServerPort), QString());
    ok &= store.writeString(section, key(keys::kLangLast), window.text(kLanguageSelector));
    ok &= store.writeString(section, key(keys::kExportFolder), context_.exportFolder);
    ok &= writeApplicationId(store);
    ok &= writeWindowSettings(store);
    if (!batch.commit()) closeFailure_ = store.writeFailure();
    // False has two causes: the commit failed, when closeFailure_ takes the store's reason, or a
    // single write was refused, which can leave closeFailure_ empty.
    return !closeFailure_ && ok;
}

}  // namespace vantrel
