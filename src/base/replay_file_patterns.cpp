/*
 * Derives its answers from the suffixes in kRealms, so a row added there reaches the masks, the
 * dialog patterns and the name tests together.
 */
#include "base/replay_file_patterns.h"

namespace vantrel {

QStringList ReplayFileMasks() {
    QStringList masks;
    for (const RealmFacts& facts : kRealms) masks.append(u'*' + QString::fromLatin1(facts.fileSuffix));
    return masks;
}

QString ReplayDialogPatterns() { return ReplayFileMasks().join(u' '); }

bool HasReplaySuffix(const QString& path) {
    for (const RealmFacts& facts : kRealms)
        if (path.endsWith(QLatin1String(facts.fileSuffix), Qt::CaseSensitive)) return true;
    return false;
}

// "a.MTREPLAY" gives MirTankov here, though HasReplaySuffix refuses it.
std::optional<Realm> RealmOfFileName(const QString& path) {
    for (const RealmFacts& facts : kRealms)
        if (path.endsWith(QLatin1String(facts.fileSuffix), Qt::CaseInsensitive)) return facts.realm;
    return std::nullopt;
}

// The whole name must be equal: "temp1.wotreplay" or a path with a folder gives false.
bool IsBattleInProgressName(const QString& fileName) {
    for (const RealmFacts& facts : kRealms)
        if (fileName == QStringLiteral("temp") + QLatin1String(facts.fileSuffix)) return true;
    return false;
}

}  // namespace vantrel
