/*
 * Builds the texts that table cells carry and takes them apart again. The figure writers all end
 * in Joined, which alone sets the order value, mark, alive flag; the readers find those parts by
 * counting ";" from the left. Nothing is escaped, so a value must hold no ";" of its own. Optional
 * results are for callers that can go on without the part, while ReadCellMark and ReadPair throw
 * ConversionError.
 */
#include "tables/cell_encoding.h"

#include "base/conversion_error.h"
#include "tables/number_format.h"

#include <limits>

namespace vantrel {

namespace {
const QLatin1Char kSeparator(';');
const QLatin1String kPairSeparator(" / ");

QString Joined(const QString& value, const QString& mark, const QString& alive) {
    return value + kSeparator + mark + kSeparator + alive;
}
}  // namespace

// QString::number writes the "-" of a negative mark itself, so only the "+" has to be added: 1
// gives "+1", -1 gives "-1".
QString MarkText(int mark) { return mark > 0 ? QLatin1Char('+') + QString::number(mark) : QString::number(mark); }

QString AliveText(bool alive) { return alive ? QStringLiteral("true") : QStringLiteral("false"); }

QString BattleFigureText(const QString& figure, int mark, const QString& alive) {
    return Joined(figure, MarkText(mark), alive);
}

// The neutral mark fills the middle place, so the alive flag still stands behind the second ";"
// where ReadCellAlive looks for it.
QString FailedFigureText(const QString& alive) {
    return Joined(QStringLiteral("error"), MarkText(kMarkNone), alive);
}

QString SupportFigureText(const QString& radio, const QString& track, int mark, const QString& alive) {
    return Joined(PairText(radio, track), MarkText(mark), alive);
}

QString ShotsText(const QString& shots, const QString& piercings, const QString& directHits,
                  const QString& explosionHits) {
    return shots + QLatin1String(" - ") + piercings + QLatin1Char('/') + directHits + QLatin1String(" (") +
           explosionHits + QLatin1Char(')');
}

QString ShotsFigureText(const QString& shots, const QString& piercings, const QString& directHits,
                        const QString& explosionHits, const QString& alive) {
    return Joined(ShotsText(shots, piercings, directHits, explosionHits), MarkText(kMarkNone), alive);
}

QString DateTitleText(const QString& date, const QString& time) { return date + kSeparator + time; }

QString PairText(const QString& first, const QString& second) { return first + kPairSeparator + second; }

QString PairText(std::int64_t first, std::int64_t second) {
    return PairText(QString::number(first), QString::number(second));
}

// The result points into the caller's characters, so they must outlive it.
QStringView CellValue(QStringView text) {
    const qsizetype cut = text.indexOf(kSeparator);
    return cut < 0 ? text : text.left(cut);
}

QString CellValue(const QString& text) {
    const qsizetype cut = text.indexOf(kSeparator);
    return cut < 0 ? text : text.left(cut);
}

QString CellMeta(const QString& text) {
    const qsizetype cut = text.indexOf(kSeparator);
    return cut < 0 ? QString() : text.mid(cut + 1);
}

QString CellMarkText(const QString& text) {
    const qsizetype first = text.indexOf(kSeparator);
    if (first < 0) return {};
    const qsizetype second = text.indexOf(kSeparator, first + 1);
    // With no second ";" the mark runs to the end: "1234;+1" gives "+1".
    return second < 0 ? text.mid(first + 1) : text.mid(first + 1, second - first - 1);
}

std::optional<int> TryReadCellMark(const QString& text) {
    const QString mark = CellMarkText(text);
    QStringView digits = mark;
    // TryReadInteger knows no "+", so it is cut off first: "+1" is read as 1. A lone "+" leaves no
    // digits and is refused there.
    if (digits.startsWith(QLatin1Char('+'))) {
        digits = digits.mid(1);
        // The "+" may stand only before digits: "+-1" is no mark.
        if (digits.startsWith(QLatin1Char('-'))) return std::nullopt;
    }
    const auto value = TryReadInteger(digits);
    // The parsed value has 64 bits, so its range is checked before it is narrowed to int.
    if (!value || *value < std::numeric_limits<int>::min() || *value > std::numeric_limits<int>::max())
        return std::nullopt;
    return int(*value);
}

int ReadCellMark(const QString& text) {
    if (auto mark = TryReadCellMark(text)) return *mark;
    throw ConversionError(CellMarkText(text));
}

std::optional<bool> ReadBoolean(QStringView text) {
    if (text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0) return true;
    if (text.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0) return false;
    return std::nullopt;
}

std::optional<bool> ReadCellAlive(const QString& text) {
    const qsizetype first = text.indexOf(kSeparator);
    if (first < 0) return std::nullopt;
    const qsizetype second = text.indexOf(kSeparator, first + 1);
    if (second < 0) return std::nullopt;
    // Everything behind the second ";" counts as the flag, so a further part after it would make
    // the flag unreadable.
    return ReadBoolean(QStringView(text).mid(second + 1));
}

// Expects the value without its meta parts: "350 / 120" gives 350 and 120, but with ";0;true"
// still attached the second half is no integer. Only the first " / " divides, so "1 / 2 / 3"
// throws with the text "2 / 3".
IntegerPair ReadPair(QStringView value) {
    const qsizetype cut = value.indexOf(kPairSeparator);
    if (cut < 0) throw ConversionError(value.toString());
    const QStringView first = value.left(cut);
    const QStringView second = value.mid(cut + kPairSeparator.size());
    const auto a = TryReadInteger(first);
    if (!a) throw ConversionError(first.toString());
    const auto b = TryReadInteger(second);
    if (!b) throw ConversionError(second.toString());
    return {*a, *b};
}

std::optional<PairHalves> SplitPair(const QString& value) {
    const qsizetype cut = value.indexOf(kPairSeparator);
    if (cut < 0) return std::nullopt;
    return PairHalves{value.left(cut), value.mid(cut + kPairSeparator.size())};
}

// Each step searches only the text behind the delimiter before it, and an early return keeps the
// parts found so far. For "12 - 7/9 (1)" the shots are "12", the rest "7/9 (1)" gives piercings
// "7", and "9 (1)" gives direct hits "9" and explosion hits "1".
ShotsParts SplitShots(const QString& value) {
    ShotsParts parts;
    const qsizetype dash = value.indexOf(QLatin1String(" - "));
    if (dash < 0) return parts;
    parts.shots = value.left(dash);
    const QString afterDash = value.mid(dash + 3);
    const qsizetype slash = afterDash.indexOf(QLatin1Char('/'));
    if (slash < 0) return parts;
    parts.piercings = afterDash.left(slash);
    const QString afterSlash = afterDash.mid(slash + 1);
    const qsizetype open = afterSlash.indexOf(QLatin1String(" ("));
    if (open < 0) return parts;
    parts.directHits = afterSlash.left(open);
    const qsizetype close = afterSlash.indexOf(QLatin1Char(')'), open + 2);
    if (close < 0) return parts;
    // The 2 skips the blank and the "(". In "9 (1)" open is 1 and close is 4, so one character is
    // taken from position 3.
    parts.explosionHits = afterSlash.mid(open + 2, close - open - 2);
    return parts;
}

}  // namespace vantrel
