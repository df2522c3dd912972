#include "shared_replay_links.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <map>
#include <memory>

#include <unistd.h>

#ifndef VANTREL_SHARED_DIR
#define VANTREL_SHARED_DIR ""
#endif

namespace vantrel::bench {

QString SharedReplayLinks(int count) {
    static std::map<int, std::unique_ptr<QTemporaryDir>> folders;
    if (auto found = folders.find(count); found != folders.end()) return found->second->path() + u'/';
    QStringList sources;
    QDir shared(QStringLiteral(VANTREL_SHARED_DIR "/replays"));
    for (const QString& sub : shared.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        for (const QFileInfo& file : QDir(shared.filePath(sub)).entryInfoList({"*.wotreplay"}, QDir::Files))
            sources.append(file.absoluteFilePath());
    if (sources.isEmpty()) return QString();
    sources.sort();
    auto folder = std::make_unique<QTemporaryDir>();
    for (int i = 0; i < count; ++i) {
        const QString& source = sources[i % sources.size()];
        const QString target =
            folder->filePath(QStringLiteral("%1_%2").arg(i, 5, 10, QChar('0')).arg(QFileInfo(source).fileName()));
        if (::link(QFile::encodeName(source).constData(), QFile::encodeName(target).constData()) != 0)
            QFile::copy(source, target);
    }
    const QString path = folder->path() + u'/';
    folders.emplace(count, std::move(folder));
    return path;
}

}  // namespace vantrel::bench
