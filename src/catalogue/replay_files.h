#pragma once

#include <QString>

#include "model/desktop.h"
#include "model/window_state.h"

namespace vantrel {

// Folder texts of the catalogue. The platform separator "/" ends a folder
// text; a "\" inside a localized folder word (favs = "[Избранное]\") stands
// for that separator.

// The text with one trailing separator: appended only when the last character
// is not one already, so a root keeps its single separator.
QString WithTrailingSeparator(const QString& folder);

// Whether the text names an existing folder; the empty text names none.
bool FolderExists(const QString& folder);

// The favourites subfolder of a folder (given with its trailing separator):
// the folder followed by the localized word, with a trailing separator.
QString FavouritesFolder(const QString& folderWithSeparator, const QString& favouritesWord);

// The favourites subfolder of a folder whatever the language: the first of
// the localized words, in their order, whose subfolder exists, so a language
// switch never hides favourites; the current language's subfolder when none
// exists yet.
QString ExistingFavouritesFolder(const QString& folderWithSeparator, const QStringList& everyLanguageWord,
                                 const QString& currentWord);

// Adds to the list the full path of every regular file (or link to one;
// folders, FIFOs, devices and sockets excluded) of the folder that matches
// a replay mask of either realm, names listed by their real bytes, the
// subfolders not searched, except a client's file of a battle in progress
// ("temp.wotreplay", "temp.mtreplay", letter case counting). The list keeps
// its own order.
void ListReplayFiles(ListControl& list, const QString& folderWithSeparator);

// The folder-browse dialog with the title as its prompt: the chosen folder's
// full path, or the empty text when the user cancelled.
QString BrowseForFolder(Desktop& desktop, const QString& title);

// Sends the file to the desktop's trash, from which the user can restore it.
// True when the desktop reported no error; else reason holds the system's.
bool RecycleReplayFile(Desktop& desktop, const QString& path, QString& reason);

}  // namespace vantrel
