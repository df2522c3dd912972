#pragma once

#include <QString>

#include "model/window_state.h"
#include "model/control_names.h"

namespace vantrel {

// The localized words a catalogue row carries, read from the hidden holders of
// the options page. A scan reads them once before its first row: nothing can
// change the language while the scan holds the interface thread.
struct CatalogueTexts {
    QString currentReplay;
    QString error, oldVersion;
    QString win, draw, defeat;
    QString dominationShort, assaultShort, ctfShort, nationsShort, ctf30x30Short, epicShort;
    QString language;  // of the map names
};

CatalogueTexts ReadCatalogueTexts(const WindowState& window, const QString& language);

// The holders read by the catalogue operations at the moment of use.
inline Control favouritesHolder() { return ctl::Label_common_favs; }
inline Control browseHolder() { return ctl::Label_common_browse; }
inline Control deleteSelectedHolder() { return ctl::Label_common_delete_selected; }
inline Control trashFailedHolder() { return ctl::Label_common_trash_failed; }
inline Control moreFilesHolder() { return ctl::Label_common_more_files; }
inline Control watchNoGameHolder() { return ctl::Label_common_watch_no_game; }
inline Control watchVersionHolder() { return ctl::Label_common_watch_version; }
inline Control watchNoWineHolder() { return ctl::Label_common_watch_no_wine; }
inline Control watchFailedHolder() { return ctl::Label_common_watch_failed; }
inline Control countFilteredHolder() { return ctl::Label_common_count_filtered; }
inline Control countAllHolder() { return ctl::Label_common_count_all; }

}  // namespace vantrel
