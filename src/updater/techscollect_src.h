#pragma once

#include "base/realm.h"
#include "model/window_state.h"
#include "refdata/http_get.h"
#include "refdata/settings_keys.h"
#include "model/control_names.h"

#include <QString>
#include <QStringList>
#include <atomic>
#include <functional>

namespace vantrel {

// A vehicle encyclopedia the names come from, one per realm, each with its
// own settings of section `options` (only the updater reads them). An
// encyclopedia whose application id is empty is not asked.
struct EncyclopediaSource {
    Realm realm;
    const char* urlKey;
    const char* applicationIdKey;
    const char* defaultUrl;
};
inline constexpr EncyclopediaSource kEncyclopedias[] = {
    // The Western publisher's encyclopedia for the Russian region.
    {Realm::Western, "EncyclopediaUrl", settings_keys::kApplicationId,
     "https://api.worldoftanks.ru/wot/encyclopedia/vehicles/"},
    {Realm::MirTankov, "MirTankovEncyclopediaUrl", "MirTankovApplicationId",
     "https://api.tanki.su/wot/encyclopedia/vehicles/"},
};

// The headless model of the tank-name update dialog Tfm_techscollect: the
// lines of its `Memo`, its hidden text holders and its handlers. The Qt
// dialog shows memo() and caption(), repaints on the callbacks and closes on
// the close callback.
class IniStore;

class TechsCollectModel {
public:
    using Callback = std::function<void()>;

    // tanksIniPath: the store the update reads and writes; http: the client
    // for the one GET (the model does not own it).
    TechsCollectModel(QString tanksIniPath, HttpGet& http);

    const QStringList& memo() const { return memo_; }
    // Called after every change of a memo line.
    void setMemoChanged(Callback callback) { memoChanged_ = std::move(callback); }
    // Called when the dialog must repaint before the update starts.
    void setRepaint(Callback callback) { repaint_ = std::move(callback); }
    // Called by Button1Click.
    void setClose(Callback callback) { close_ = std::move(callback); }
    // Runs the request, the one step that waits on the network; the dialog
    // runs it off the interface thread and keeps painting meanwhile. Without
    // one the request runs in place.
    using RunAside = std::function<void(const std::function<void()>& work)>;
    void setRunAside(RunAside runAside) { runAside_ = std::move(runAside); }

    // The dialog's texts by control: the caption (ctl::Tfm_techscollect)
    // and the hidden holders (Label_techs_language, Label_techs_msg1 ... msg7,
    // Label_techs_processing, Label_techs_no_app_id, Label_techs_save_failed,
    // Label_techs_fail_*).
    WindowState& window() { return window_; }
    QString text(Control holder) const { return window_.text(holder); }
    void setText(Control holder, const QString& text) { window_.setText(holder, text); }
    QString caption() const { return window_.text(ctl::Tfm_techscollect); }

    void FormShow();
    // Runs the update on the first activation of a showing only.
    void FormActivate();
    void Button1Click();

    void TechsLanguageLoad(const QString& lang);
    // Asks every encyclopedia with an application id, the Western one
    // first; Mir Tankov's lines follow, under its name. The first one asked
    // replaces the stored names after a change of language; a later one only
    // adds the names still missing, so it never undoes the first one's.
    void UpdateTankNames(const QString& lang);
    // The dialog closes (Ok, Esc) or the program ends while the request
    // waits: the request ends and the update writes nothing.
    void StopUpdate();
    // The request of an update is on its way.
    bool updating() const { return requesting_; }

private:
    void setLine(int index, const QString& text);
    void appendLine(const QString& text);
    void repaint();
    std::optional<HttpResponse> request(const QString& url);
    QString failureLine() const;
    // One encyclopedia's request and names, its lines from firstLine on;
    // false when the update was stopped.
    bool updateFrom(IniStore& store, const EncyclopediaSource& source, const QString& applicationId,
                    const QString& lang, bool replaceNames, int firstLine);

    QString tanksIniPath_;
    HttpGet& http_;
    QStringList memo_;
    WindowState window_;
    bool updatedThisShowing_ = false;
    std::atomic<bool> requesting_{false}, stopped_{false};
    Callback memoChanged_, repaint_, close_;
    RunAside runAside_;
};

// The entry would break tanks.ini: an empty nation or tag, a line break in
// any of the three texts, "]" in the nation (it would end the section header)
// or "=" or "]" in the tag.
bool BreaksTanksIni(const QString& nation, const QString& tag, const QString& shortName);

// i × 100 / total rounded to the nearest integer, halves to the even one.
int ProgressPercent(qsizetype index, qsizetype total);

}  // namespace vantrel
