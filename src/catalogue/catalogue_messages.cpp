/*
 * Builds the catalogue's texts that carry a number, from patterns the caller supplies in the
 * user's language.
 */
#include "catalogue/catalogue_messages.h"

#include <QFileInfo>

namespace vantrel {

QString ReplayCountText(const QString& filteredPattern, const QString& allPattern, bool filtering, int shown,
                        int total, const QLocale& locale) {
    if (filtering) return filteredPattern.arg(locale.toString(shown), locale.toString(total));
    return allPattern.arg(locale.toString(total));
}

QString FileCountMessage(const QString& lead, const QString& tail, const QStringList& files,
                         const QString& morePattern) {
    QString text = lead + QLatin1Char(' ') + QString::number(files.size()) + tail;
    for (qsizetype i = 0; i < files.size() && i < kNamesInMessage; ++i)
        text += QLatin1Char('\n') + QFileInfo(files[i]).fileName();
    // With 8 files, five names are listed and the pattern gets 8 - 5 = 3; with exactly 5 no such
    // line is added.
    if (files.size() > kNamesInMessage)
        text += QLatin1Char('\n') + morePattern.arg(files.size() - kNamesInMessage);
    return text;
}

}  // namespace vantrel
