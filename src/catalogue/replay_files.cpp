#include "catalogue/replay_files.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

namespace vantrel {

namespace {
const QChar kSeparator = QLatin1Char('/');
}

QString WithTrailingSeparator(const QString& folder) {
    if (folder.endsWith(kSeparator)) return folder;
    return folder + kSeparator;
}

bool FolderExists(const QString& folder) { return !folder.isEmpty() && QFileInfo(folder).isDir(); }

QString FavouritesFolder(const QString& folderWithSeparator, const QString& favouritesWord) {
    QString word = favouritesWord;
    word.replace(QLatin1Char('\\'), kSeparator);
    return WithTrailingSeparator(folderWithSeparator + word);
}

void ListReplayFiles(ListControl& list, const QString& folderWithSeparator, const QString& mask) {
    if (!FolderExists(folderWithSeparator)) return;
    const QString excluded = QStringLiteral("temp.wotreplay");
    QDirIterator it(folderWithSeparator, {mask}, QDir::Files | QDir::Hidden | QDir::System);
    QStringList paths;
    while (it.hasNext()) {
        it.next();
        const QString name = it.fileName();
        if (name == excluded) continue;
        paths.append(folderWithSeparator + name);
    }
    list.addAll(paths);
}

QString BrowseForFolder(Desktop& desktop, const QString& title) {
    return desktop.chooseFolder(title).value_or(QString());
}

bool RecycleReplayFile(Desktop& desktop, const QString& path) { return desktop.moveToTrash(path); }

}  // namespace vantrel
