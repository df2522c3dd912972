#include "shared_replay_links.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <map>
#include <memory>

#include "support/real_replays.h"
#include "support/small_filesystem.h"

namespace vantrel::bench {

namespace {

// A file that can be linked to in place of a shared replay: the replay
// itself, or where it cannot be linked (another mount, such as a read-only
// one) a copy made once, so 50,000 files never mean 50,000 copies.
QString linkable(const QString& source, const QString& probe) {
    static QTemporaryDir copies;
    static std::map<QString, QString> copied;
    if (testing::MakeHardLink(source, probe)) {
        QFile::remove(probe);
        return source;
    }
    // Numbered: two folders may hold replays of one name.
    const QString copy =
        copies.filePath(QStringLiteral("%1_%2").arg(copied.size()).arg(QFileInfo(source).fileName()));
    auto [at, added] = copied.emplace(source, copy);
    if (added && !QFile::copy(source, at->second)) qFatal("cannot copy %s", qPrintable(source));
    return at->second;
}

}  // namespace

QString SharedReplayLinks(int count) {
    static std::map<int, std::unique_ptr<QTemporaryDir>> folders;
    if (auto found = folders.find(count); found != folders.end()) return found->second->path() + u'/';
    const QStringList sources = testing::RealReplayFiles();
    if (sources.isEmpty()) return QString();
    auto folder = std::make_unique<QTemporaryDir>();
    QStringList linkSources;
    for (const QString& source : sources)
        linkSources << linkable(source, folder->filePath(QStringLiteral("probe")));
    for (int i = 0; i < count; ++i) {
        const QString& source = linkSources[i % linkSources.size()];
        const QString target =
            folder->filePath(QStringLiteral("%1_%2").arg(i, 5, 10, QChar('0')).arg(QFileInfo(source).fileName()));
        if (!testing::MakeHardLink(source, target)) QFile::copy(source, target);
    }
    const QString path = folder->path() + u'/';
    folders.emplace(count, std::move(folder));
    return path;
}

}  // namespace vantrel::bench
