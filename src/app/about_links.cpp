/*
 * Chooses the portal address: "ru" gets one page, any other string, even empty, the other.
 */
#include "app/about_links.h"

namespace vantrel {

QString AboutPortalPage(const QString& language) {
    if (language == QStringLiteral("ru")) return QStringLiteral("http://worldoftanks.ru/");
    return QStringLiteral("https://worldoftanks.eu/");
}

}  // namespace vantrel
