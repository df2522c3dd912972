#include "shared_replay_links.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <map>
#include <memory>

#include "support/real_replays.h"
#include "support/small_filesystem.h"

namespace vantrel::bench {

QString SharedReplayLinks(int count) {
    static std::map<int, std::unique_ptr<QTemporaryDir>> folders;
    if (auto found = folders.find(count); found != folders.end()) return found->second->path() + u'/';
    const QStringList sources = testing::RealReplayFiles();
    if (sources.isEmpty()) return QString();
    auto folder = std::make_unique<QTemporaryDir>();
    for (int i = 0; i < count; ++i) {
        const QString& source = sources[i % sources.size()];
        const QString target =
            folder->filePath(QStringLiteral("%1_%2").arg(i, 5, 10, QChar('0')).arg(QFileInfo(source).fileName()));
        if (!testing::MakeHardLink(source, target)) QFile::copy(source, target);
    }
    const QString path = folder->path() + u'/';
    folders.emplace(count, std::move(folder));
    return path;
}

}  // namespace vantrel::bench
