/*
 * Maps a language code to fixed web addresses by exact, case-sensitive comparison; the portal
 * falls back to the European page for every code but "ru".
 */
#include "model/about_links.h"

namespace vantrel {

QString AboutPortalPage(const QString& language) {
    if (language == QStringLiteral("ru")) return QStringLiteral("https://tanki.su/");
    return QStringLiteral("https://worldoftanks.eu/en/");
}

QString AboutForumThread(const QString& language) {
    if (language == QStringLiteral("ru")) return QStringLiteral("https://forum.tanki.su/");
    if (language == QStringLiteral("en")) return QStringLiteral("https://forum.worldoftanks.eu/");
    return QString();
}

}  // namespace vantrel
