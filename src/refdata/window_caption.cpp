/*
 * Builds the main window's caption in Russian or English from the build date. An invalid date
 * leaves the date part empty in both captions.
 */
#include "refdata/window_caption.h"

namespace vantrel {

// A build date that does not match this pattern gives an invalid QDate.
QDate BuildDate() { return QDate::fromString(QStringLiteral(VANTREL_BUILD_DATE), QStringLiteral("dd.MM.yyyy")); }

QString RussianWindowCaption(const QDate& built) {
    return QStringLiteral("Vantrel World of Tanks  8.11+ от ") + built.toString(QStringLiteral("yyyy.MM.dd"));
}

namespace {

// 1st, 2nd, 3rd, 4th ... 11th, 12th, 13th ... 21st, 22nd, 23rd ... 31st.
QString ordinalDay(int day) {
    const char* suffix = "th";
    // 11, 12 and 13 keep "th" although they end in 1, 2 and 3; 22 passes this test and gets "nd"
    // from its last digit.
    if (day % 100 < 11 || day % 100 > 13) {
        switch (day % 10) {
        case 1:
            suffix = "st";
            break;
        case 2:
            suffix = "nd";
            break;
        case 3:
            suffix = "rd";
            break;
        default:
            break;
        }
    }
    return QString::number(day) + QLatin1String(suffix);
}

}  // namespace

QString EnglishWindowCaption(const QDate& built) {
    // Fixed English month names: the caption must not follow the user's locale.
    static const char* const kMonths[] = {"January", "February", "March",     "April",   "May",      "June",
                                          "July",    "August",   "September", "October", "November", "December"};
    QString date;
    // An invalid date has month 0, which would index before the start of the table.
    if (built.isValid())
        date = ordinalDay(built.day()) + QLatin1Char(' ') + QLatin1String(kMonths[built.month() - 1]) +
               QLatin1Char(' ') + QString::number(built.year());
    return QStringLiteral("Vantrel. World of Tanks  8.11+. ") + date;
}

}  // namespace vantrel
