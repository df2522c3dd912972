#include "catalogue/catalogue_texts.h"

namespace vantrel {

CatalogueTexts ReadCatalogueTexts(const WindowState& window) {
    CatalogueTexts t;
    t.currentReplay = window.text(QStringLiteral("Label_current_replay"));
    t.error = window.text(QStringLiteral("Label_common_error"));
    t.oldVersion = window.text(QStringLiteral("Label_common_old_ver"));
    t.win = window.text(QStringLiteral("Label_common_win"));
    t.draw = window.text(QStringLiteral("Label_common_draw"));
    t.defeat = window.text(QStringLiteral("Label_common_defeat"));
    t.dominationShort = window.text(QStringLiteral("Label_common_domination_short"));
    t.assaultShort = window.text(QStringLiteral("Label_common_assault_short"));
    t.ctfShort = window.text(QStringLiteral("Label_common_ctf_short"));
    t.nationsShort = window.text(QStringLiteral("Label_common_nations_short"));
    t.ctf30x30Short = window.text(QStringLiteral("Label_common_ctf30x30_short"));
    t.epicShort = window.text(QStringLiteral("Label_common_epic_short"));
    return t;
}

}  // namespace vantrel
