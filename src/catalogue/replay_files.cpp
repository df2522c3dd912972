/*
 * Folder and file helpers of the catalogue: they build folder texts, find the favourites
 * subfolder, list replay files and pass the folder dialog and the trash on to the desktop. Folder
 * texts travel with a final separator, because the functions here append names to them or cut them
 * off by length.
 */
#include "catalogue/replay_files.h"

#include "base/native_files.h"
#include "base/replay_file_patterns.h"
#include "base/temporary_file.h"

#include <QFileInfo>
#include <filesystem>
#include <system_error>

namespace vantrel {

namespace {
const QChar kSeparator = QLatin1Char('/');
}

QString WithTrailingSeparator(const QString& folder) {
    if (folder.endsWith(kSeparator)) return folder;
    return folder + kSeparator;
}

// By its bytes: QFileInfo would not find a folder whose name is no UTF-8.
bool FolderExists(const QString& folder) {
    std::error_code error;
    // The error_code form reports a failed lookup as false instead of throwing.
    return !folder.isEmpty() && std::filesystem::is_directory(FileSystemPath(folder), error);
}

QString FavouritesFolder(const QString& folderWithSeparator, const QString& favouritesWord) {
    QString word = favouritesWord;
    // The word may hold "\" as its separator: "favs\" becomes "favs/", and WithTrailingSeparator
    // then adds no second one.
    word.replace(QLatin1Char('\\'), kSeparator);
    return WithTrailingSeparator(folderWithSeparator + word);
}

QString ExistingFavouritesFolder(const QString& folderWithSeparator, const QStringList& everyLanguageWord,
                                 const QString& currentWord) {
    for (const QString& word : everyLanguageWord) {
        const QString folder = FavouritesFolder(folderWithSeparator, word);
        if (FolderExists(folder)) return folder;
    }
    // This folder need not exist, so the caller must not assume it does.
    return FavouritesFolder(folderWithSeparator, currentWord);
}

void ListReplayFiles(ListControl& list, const QString& folderWithSeparator) {
    // A save or move into this folder that a kill cut off left its temporary file.
    RemoveInterruptedSavesOnce(folderWithSeparator);
    QStringList paths;
    // Cutting off the folder's length leaves the bare file name for the check, which is right only
    // if the folder text ends with its separator.
    for (const QString& path : ListRegularFiles(folderWithSeparator, ReplayFileMasks()))
        if (!IsBattleInProgressName(path.mid(folderWithSeparator.size()))) paths.append(path);
    list.addAll(paths);
}

QString BrowseForFolder(Desktop& desktop, const QString& title) {
    return desktop.chooseFolder(title).value_or(QString());
}

bool RecycleReplayFile(Desktop& desktop, const QString& path, QString& reason) {
    return desktop.moveToTrash(path, reason);
}

}  // namespace vantrel
