/*
 * Supplies the parts of a replacing save that both platforms share: finding the real target,
 * making temporary names, recording a failure and sweeping up leftovers. Building a TemporaryFile
 * resolves the target first and then sweeps that folder, so the sweep comes before this object's
 * own temporary name exists. New names and the sweep's pattern rest on the same mark and suffix
 * length.
 */
#include "base/temporary_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSet>
#include <mutex>

namespace vantrel {

namespace {

constexpr int kRandomLength = 6;

QString randomSuffix() {
    // sizeof counts the closing zero byte, hence the 1 taken off below: 62 characters, indices 0
    // to 61.
    static const char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QString suffix;
    for (int i = 0; i < kRandomLength; ++i)
        suffix += QLatin1Char(kAlphabet[QRandomGenerator::global()->bounded(int(sizeof kAlphabet) - 1)]);
    return suffix;
}

// A replaced file keeps the content of the file its link points to, and the link.
QString resolvedTarget(const QString& target) {
    const QFileInfo info(target);
    if (!info.isSymLink()) return info.absoluteFilePath();
    const QString resolved = info.canonicalFilePath();
    // A link that leads nowhere has no canonical path, so the link's own path becomes the target.
    return resolved.isEmpty() ? info.absoluteFilePath() : resolved;
}

}  // namespace

QString TemporaryFile::temporaryNameFor(const QString& target) {
    const QFileInfo info(target);
    return info.absolutePath() + QStringLiteral("/.") + info.fileName() + QLatin1String(kTemporaryMark) +
           randomSuffix();
}

TemporaryFile::TemporaryFile(QString target, Naming naming) : target_(resolvedTarget(target)), naming_(naming) {
    failure_.path = target_;
    RemoveInterruptedSavesOnce(QFileInfo(target_).absolutePath());
}

TemporaryFile::~TemporaryFile() { discard(); }

bool TemporaryFile::fail(int error) {
    // The error arrives as a value, so the system calls in discard() cannot change the reason.
    failure_.reason = SystemErrorText(error);
    discard();
    return false;
}

void RemoveInterruptedSaves(const QString& folder) {
    static const QRegularExpression kPattern(QStringLiteral("^\\..+%1[A-Za-z0-9]{%2}$")
                                                 .arg(QRegularExpression::escape(QLatin1String(kTemporaryMark)))
                                                 .arg(kRandomLength));
    const QDir dir(folder);
    for (const QFileInfo& entry : dir.entryInfoList(QDir::Files | QDir::Hidden | QDir::System))
        if (kPattern.match(entry.fileName()).hasMatch()) QFile::remove(entry.absoluteFilePath());
}

void RemoveInterruptedSavesOnce(const QString& folder) {
    static std::mutex mutex;
    static QSet<QString> cleaned;
    // Held through the sweep, so a second caller for the same folder waits until it is done.
    const std::lock_guard<std::mutex> lock(mutex);
    const QString key = QDir::cleanPath(folder);
    if (cleaned.contains(key)) return;
    cleaned.insert(key);
    RemoveInterruptedSaves(folder);
}

}  // namespace vantrel
