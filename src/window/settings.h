#pragma once

#include "model/app_context.h"
#include "refdata/settings_keys.h"

#include <functional>
#include <optional>

#include "base/file_failure.h"

namespace vantrel {

class IniStore;

// What ed_AllReplaysFolder shows before anything is read (it differs from the
// placeholder that a missing AllReplaysFolder setting gives).
inline constexpr char kDesignTimeReplaysFolder[] = "Укажите путь к реплеям -->";

// The main window's settings: restored from section options when the window
// is created, written back when it closes, both only while tanks.ini exists.
// The settings live in the window's controls in between; the two that no
// control shows are held here.
class Settings {
public:
    explicit Settings(AppContext& context) : context_(context) {}

    // Steps of the creation that other subsystems own, run at their place in
    // FormCreate; an empty hook is skipped.
    std::function<void()> clearControls;      // reset the result labels (single battle)
    std::function<void()> initCatalogueSort;  // the catalogue's initial sort state
    // After the language is applied: catalogue the folder when the option is set.
    std::function<void()> catalogueStartup;

    // Design-time state, remote-export controls, the reset steps, the settings
    // of tanks.ini, the language selector, LanguagesLoad of the last language.
    void FormCreate();
    // Writes the settings back when tanks.ini exists; false when that write
    // failed (the file is then as it was, and closeFailure() says why).
    bool FormClose();
    const std::optional<FileFailure>& closeFailure() const { return closeFailure_; }

    // The note under the application id field shows while the field is empty.
    void ed_ApplicationIdChange();
    // Writes the field's application id into tanks.ini (when the file exists
    // and the id differs), so that an update asked for now sends it; false
    // when the write failed.
    bool SaveApplicationId();

    bool exportAllHtml() const { return exportAllHtml_; }
    bool remoteExport() const { return remoteExport_; }

private:
    void setDesignTimeState();
    void readSettings();
    void readWindowSettings(const IniStore& store);
    bool writeWindowSettings(IniStore& store) const;
    bool writeApplicationId(IniStore& store) const;

    AppContext& context_;
    // Nothing reads them; they are kept to be written back.
    bool exportAllHtml_ = false;
    bool remoteExport_ = false;
    std::optional<FileFailure> closeFailure_;
};

}  // namespace vantrel
