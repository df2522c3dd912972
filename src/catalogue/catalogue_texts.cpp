/*
 * Copies the localized words out of the window's labels into one plain struct, so the workers that
 * compute rows read this copy and not the window.
 */
#include "catalogue/catalogue_texts.h"
#include "model/control_names.h"

namespace vantrel {

CatalogueTexts ReadCatalogueTexts(const WindowState& window, const QString& language) {
    CatalogueTexts t;
    // The language comes from the caller while the words are whatever the labels hold now, so both
    // must belong to the same language at the call.
    t.language = language;
    t.currentReplay = window.text(ctl::Label_current_replay);
    t.error = window.text(ctl::Label_common_error);
    t.oldVersion = window.text(ctl::Label_common_old_ver);
    t.win = window.text(ctl::Label_common_win);
    t.draw = window.text(ctl::Label_common_draw);
    t.defeat = window.text(ctl::Label_common_defeat);
    t.dominationShort = window.text(ctl::Label_common_domination_short);
    t.assaultShort = window.text(ctl::Label_common_assault_short);
    t.ctfShort = window.text(ctl::Label_common_ctf_short);
    t.nationsShort = window.text(ctl::Label_common_nations_short);
    t.ctf30x30Short = window.text(ctl::Label_common_ctf30x30_short);
    t.epicShort = window.text(ctl::Label_common_epic_short);
    return t;
}

}  // namespace vantrel
