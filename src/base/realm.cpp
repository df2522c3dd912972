/*
 * Answers from the kRealms table, by a search for one realm or by joining all rows in table order.
 */
#include "base/realm.h"

#include <QStringList>

namespace vantrel {

const RealmFacts& FactsOf(Realm realm) {
    for (const RealmFacts& facts : kRealms)
        if (facts.realm == realm) return facts;
    // A realm without a row gets the first one, so the reference is valid.
    return kRealms[0];
}

QString RealmVersionLines(const QString& language) {
    const bool russian = language == QLatin1String("ru");
    QStringList lines;
    for (const RealmFacts& facts : kRealms)
        lines.append(QString::fromUtf8(russian ? facts.clientName : facts.englishName) + u' ' +
                     QString::fromUtf8(facts.versionsRead));
    return lines.join(QStringLiteral(", "));
}

}  // namespace vantrel
