/*
 * Adds to a target ini file the keys that the shipped one has and the target lacks.
 * MergeShippedIni reads both files as raw bytes first, so that an unreadable or foreign target is
 * turned down before any write. A target that does not exist goes to copyShipped; otherwise the
 * missing keys are written through one batch. Failures come back as text in the result, with the
 * path they concern.
 */
#include "refdata/shipped_ini_merge.h"

#include "base/file_failure.h"
#include "base/temporary_file.h"
#include "refdata/ini_store.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace vantrel {

namespace {

QString failedOn(const QString& path, const QString& reason) {
    return QStringLiteral("\"%1\": %2").arg(QDir::toNativeSeparators(path), reason);
}

// On failure the cause goes into reason; on success reason is left alone.
std::optional<QByteArray> readAll(const QString& path, QString& reason) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        reason = QStringLiteral("cannot be read (%1)").arg(file.errorString());
        return std::nullopt;
    }
    QByteArray bytes = file.readAll();
    // QFile's readAll() returns what it got before an error, so only error() tells a partial read
    // from a whole one.
    if (file.error() != QFileDevice::NoError) {
        reason = QStringLiteral("cannot be read (%1)").arg(file.errorString());
        return std::nullopt;
    }
    return bytes;
}

// A crash of an editor or of the disk can leave a file of zero bytes or of
// something else entirely; adding sections to it would hide that it is lost.
std::optional<QString> whyNoSettingsFile(const QByteArray& bytes, const IniStore& store) {
    // UTF-16 text is turned down here as well, since its ASCII letters carry a zero byte each.
    if (bytes.contains('\0')) return QStringLiteral("the file holds NUL bytes, it is no text file");
    // An empty or blank file passes this test and receives the shipped sections like any target
    // that lacks them.
    if (store.sections().isEmpty() && !bytes.trimmed().isEmpty())
        return QStringLiteral("the file holds no [section] line, it is no settings file");
    return std::nullopt;
}

ShippedIniMerge copyShipped(const QByteArray& shipped, const QString& targetPath) {
    ShippedIniMerge result;
    TemporaryFile file(targetPath);
    // NoReplace: a tanks.ini that appeared meanwhile is the user's, not ours to replace.
    if (file.open() && file.write(shipped) && file.publish(TemporaryFile::Publish::NoReplace))
        result.copied = true;
    else
        result.failure = failedOn(file.failure().path, file.failure().reason);
    return result;
}

}  // namespace

ShippedIniMerge MergeShippedIni(const QString& shippedPath, const QString& targetPath) {
    ShippedIniMerge result;
    QString reason;
    const std::optional<QByteArray> shippedBytes = readAll(shippedPath, reason);
    if (!shippedBytes) {
        result.failure = failedOn(shippedPath, reason);
        return result;
    }
    const QFileInfo target(targetPath);
    // A link to a missing file is not "none there": reading it fails below.
    if (!target.exists() && !target.isSymLink()) return copyShipped(*shippedBytes, targetPath);

    const std::optional<QByteArray> targetBytes = readAll(targetPath, reason);
    if (!targetBytes) {
        result.failure = failedOn(targetPath, reason + QStringLiteral("; the file is left as it is"));
        return result;
    }
    const IniStore shipped(shippedPath);
    IniStore store(targetPath);
    if (const std::optional<QString> damage = whyNoSettingsFile(*targetBytes, store)) {
        result.failure = failedOn(targetPath, *damage + QStringLiteral("; the file is left as it is"));
        return result;
    }

    IniStore::Batch batch(store);
    for (const QString& section : shipped.sections()) {
        // Has to be asked before the first key is written, because that write makes the section
        // exist.
        const bool newSection = !store.hasSection(section);
        int added = 0;
        for (const QString& key : shipped.keys(section)) {
            if (store.hasKey(section, key)) continue;
            if (!store.writeString(section, key, shipped.readString(section, key, QString()))) {
                result.failure = failedOn(
                    targetPath, QStringLiteral("the shipped key [%1] %2 cannot be written").arg(section, key));
                break;
            }
            ++added;
        }
        result.addedKeys += added;
        // A new section with three keys adds 1 here and 3 to addedKeys. A shipped section without
        // keys is not counted, as nothing is written for it.
        if (newSection && added > 0) ++result.addedSections;
        // The break above left only the key loop. The commit still runs afterwards, so keys added
        // before the failing one are kept and stay counted.
        if (result.failure) break;
    }
    if (!batch.commit()) {
        // Replaces the message of a failed key, if there was one. Nothing has reached the file at
        // this point, so the counts return to zero.
        result.failure = failedOn(store.writeFailure()->path, store.writeFailure()->reason);
        result.addedKeys = result.addedSections = 0;
    }
    return result;
}

}  // namespace vantrel
