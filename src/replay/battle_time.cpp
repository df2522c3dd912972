/*
 * Reads a day-first date and time field by field, each call going on where the last one stopped,
 * checks the values against the calendar and clock, and writes them year first with fixed widths
 * so that text order is time order.
 */
#include "replay/battle_time.h"

#include <QDate>
#include <QStringView>
#include <QTime>

namespace vantrel {

namespace {

// Reads minDigits to maxDigits digits at pos, then expects `delimiter` (or the
// end when delimiter is null).
std::optional<int> readField(QStringView text, qsizetype& pos, int minDigits, int maxDigits, QChar delimiter) {
    int value = 0, digits = 0;
    // isDigit also accepts digits of other scripts, for which subtracting '0' would give a wrong
    // value; the bound of 128 keeps them out. With at most two digits, "123." stops after 12 and
    // fails on the 3.
    while (pos < text.size() && text[pos].isDigit() && text[pos].unicode() < 128 && digits < maxDigits) {
        value = value * 10 + (text[pos].unicode() - '0');
        ++pos;
        ++digits;
    }
    if (digits < minDigits) return std::nullopt;
    if (delimiter.isNull()) {
        if (pos != text.size()) return std::nullopt;
    } else {
        if (pos >= text.size() || text[pos] != delimiter) return std::nullopt;
        ++pos;
    }
    return value;
}

QString twoDigits(int value) { return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0')); }

}  // namespace

std::optional<QString> SortableBattleTime(const QString& dateTime) {
    qsizetype pos = 0;
    const auto day = readField(dateTime, pos, 1, 2, QLatin1Char('.'));
    // Each field is read only if the one before it succeeded, so testing second alone covers all
    // six.
    const auto month = day ? readField(dateTime, pos, 1, 2, QLatin1Char('.')) : std::nullopt;
    const auto year = month ? readField(dateTime, pos, 4, 4, QLatin1Char(' ')) : std::nullopt;
    const auto hour = year ? readField(dateTime, pos, 1, 2, QLatin1Char(':')) : std::nullopt;
    const auto minute = hour ? readField(dateTime, pos, 1, 2, QLatin1Char(':')) : std::nullopt;
    const auto second = minute ? readField(dateTime, pos, 1, 2, QChar()) : std::nullopt;
    if (!second) return std::nullopt;
    // Digits in the right form may still be no date: "31.2.2020 10:00:00" is refused here.
    if (!QDate::isValid(*year, *month, *day) || !QTime::isValid(*hour, *minute, *second)) return std::nullopt;
    // "5.3.2014 9:07:30" becomes "2014.03.05 09:07:30"; without the zeros, "9" would sort after
    // "10".
    return QStringLiteral("%1.%2.%3 %4:%5:%6")
        .arg(*year, 4, 10, QLatin1Char('0'))
        .arg(twoDigits(*month), twoDigits(*day), twoDigits(*hour), twoDigits(*minute), twoDigits(*second));
}

}  // namespace vantrel
