#pragma once

#include <QString>
#include <QStringView>
#include <cstdint>
#include <optional>

namespace vantrel {

// The texts that table cells carry: a value, then meta parts behind ";".
// Writers and readers of each form live here and nowhere else.

// Mark of a figure among its battle's team.
inline constexpr int kMarkLowest = -1;
inline constexpr int kMarkNone = 0;
inline constexpr int kMarkHighest = 1;

// ---- writers ----------------------------------------------------------------

// "+1", "-1", "0"; any other mark as a signed integer text.
QString MarkText(int mark);
// "true" or "false".
QString AliveText(bool alive);
// value, ";", mark, ";", alive: 1234;+1;true. Alive stays as the record has it
// (the decoder leaves it empty when the record holds no flag).
QString BattleFigureText(const QString& figure, int mark, const QString& alive);
// "error;0", ";", alive.
QString FailedFigureText(const QString& alive);
// radio, " / ", track, ";", mark, ";", alive: 350 / 120;0;true.
QString SupportFigureText(const QString& radio, const QString& track, int mark, const QString& alive);
// a, " - ", b, "/", c, " (", d, ")": the shots value, also the shots summary form.
QString ShotsText(const QString& shots, const QString& piercings, const QString& directHits,
                  const QString& explosionHits);
// The shots value, ";0;", alive: 12 - 7/9 (1);0;false.
QString ShotsFigureText(const QString& shots, const QString& piercings, const QString& directHits,
                        const QString& explosionHits, const QString& alive);
// date, ";", time: 21.11.2019;14:35.
QString DateTitleText(const QString& date, const QString& time);
// first, " / ", second: the integer pair form (also written by the support figure).
QString PairText(const QString& first, const QString& second);
QString PairText(std::int64_t first, std::int64_t second);

// ---- readers ----------------------------------------------------------------

// The value: the text up to the first ";", or the whole text.
QStringView CellValue(QStringView text);
QString CellValue(const QString& text);
// Everything behind the first ";" (the mark and the alive flag, or a date
// title's time); empty when the text has no ";".
QString CellMeta(const QString& text);
// The mark part: the text between the first and the second ";" (empty when absent).
QString CellMarkText(const QString& text);
// The mark read as a signed integer ("+" allowed); a ConversionError naming the
// mark text when it is none.
int ReadCellMark(const QString& text);
// The same for painting: nothing when the mark is absent or no integer.
std::optional<int> TryReadCellMark(const QString& text);
// The alive flag after the second ";": "true" or "false", letter case ignored;
// nothing for any other text, the empty flag included.
std::optional<bool> ReadCellAlive(const QString& text);
// "true" / "false" in any letter case; nothing otherwise.
std::optional<bool> ReadBoolean(QStringView text);

// A pair split at its first " / ", both halves integers.
struct IntegerPair {
    std::int64_t first = 0, second = 0;
    friend bool operator==(const IntegerPair&, const IntegerPair&) = default;
};
// A ConversionError naming the value when it has no " / ", or the half that is
// no integer.
IntegerPair ReadPair(QStringView value);
// The two halves as texts; nothing when the text has no " / ".
struct PairHalves {
    QString first, second;
};
std::optional<PairHalves> SplitPair(const QString& value);

// The four figures of a shots value a - b/c (d), as texts: a before " - ", b
// after it up to "/", c after that up to the blank before "(", d between "("
// and ")". A part whose delimiters are missing is empty.
struct ShotsParts {
    QString shots, piercings, directHits, explosionHits;
};
ShotsParts SplitShots(const QString& value);

}  // namespace vantrel
