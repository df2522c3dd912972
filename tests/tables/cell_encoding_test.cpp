/*
 * Checks the text forms in which a table cell packs a figure, its mark and an alive flag, joined
 * by semicolons. The writers build such texts; the readers cut them apart again, and the pair and
 * shots splitters then work on the value that is left. Readers come in a lenient kind, which
 * returns an empty optional, and a strict kind, which throws a ConversionError naming the piece
 * that could not be read.
 */
#include "base/conversion_error.h"
#include "tables/cell_encoding.h"

#include <gtest/gtest.h>

using namespace vantrel;

namespace {

// An empty alive text still gets its semicolon, so "15;0;" keeps three fields and the mark stays
// the second. A failed figure takes the word error as value and mark 0.
TEST(CellEncoding, WritersProduceTheCellForms) {
    EXPECT_EQ(BattleFigureText("1234", kMarkHighest, "true"), "1234;+1;true");
    EXPECT_EQ(BattleFigureText("0", kMarkLowest, "false"), "0;-1;false");
    EXPECT_EQ(BattleFigureText("15", kMarkNone, ""), "15;0;");
    EXPECT_EQ(FailedFigureText("true"), "error;0;true");
    EXPECT_EQ(SupportFigureText("350", "120", kMarkNone, "true"), "350 / 120;0;true");
    EXPECT_EQ(ShotsFigureText("12", "7", "9", "1", "false"), "12 - 7/9 (1);0;false");
    EXPECT_EQ(ShotsText("18", "11", "19", "1"), "18 - 11/19 (1)");
    EXPECT_EQ(DateTitleText("21.11.2019", "14:35"), "21.11.2019;14:35");
    EXPECT_EQ(PairText(400, 50), "400 / 50");
    EXPECT_EQ(PairText(-1, 0), "-1 / 0");
    EXPECT_EQ(MarkText(1), "+1");
    EXPECT_EQ(MarkText(-1), "-1");
    EXPECT_EQ(MarkText(0), "0");
    EXPECT_EQ(AliveText(true), "true");
    EXPECT_EQ(AliveText(false), "false");
}

// The value ends at the first semicolon and the mark at the next; whatever follows must be true or
// false as a whole, in either case. So "5;0;true;extra" has mark 0 but no alive flag, its last
// field being "true;extra". A title cell splits the same way, which makes its time the mark text.
TEST(CellEncoding, ReadersTakeValueMarkAndAliveApart) {
    const struct {
        const char* text;
        const char* value;
        const char* meta;
        const char* mark;
        std::optional<int> markValue;
        std::optional<bool> alive;
    } cases[] = {
        {"1234;+1;true", "1234", "+1;true", "+1", 1, true},
        {"2000;-1;FALSE", "2000", "-1;FALSE", "-1", -1, false},
        {"error;0;True", "error", "0;True", "0", 0, true},
        {"350 / 120;0;", "350 / 120", "0;", "0", 0, std::nullopt},
        {"12 - 7/9 (1);0;false", "12 - 7/9 (1)", "0;false", "0", 0, false},
        {"21.11.2019;14:35", "21.11.2019", "14:35", "14:35", std::nullopt, std::nullopt},
        {"plain", "plain", "", "", std::nullopt, std::nullopt},
        {"", "", "", "", std::nullopt, std::nullopt},
        {"5;+-1;yes", "5", "+-1;yes", "+-1", std::nullopt, std::nullopt},
        {"5;+;true", "5", "+;true", "+", std::nullopt, true},
        {"5;0;true;extra", "5", "0;true;extra", "0", 0, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const QString text = QString::fromUtf8(c.text);
        EXPECT_EQ(CellValue(text), c.value);
        EXPECT_EQ(CellValue(QStringView(text)), QString(c.value));
        EXPECT_EQ(CellMeta(text), c.meta);
        EXPECT_EQ(CellMarkText(text), c.mark);
        EXPECT_EQ(TryReadCellMark(text), c.markValue);
        EXPECT_EQ(ReadCellAlive(text), c.alive);
        if (c.markValue) {
            EXPECT_EQ(ReadCellMark(text), *c.markValue);
        } else {
            // The strict reader must name the mark alone, not the whole cell: "5;+-1;yes" gives
            // "+-1", and "plain" gives an empty text.
            try {
                ReadCellMark(text);
                ADD_FAILURE() << "no error";
            } catch (const ConversionError& error) {
                EXPECT_EQ(error.text(), c.mark);
            }
        }
    }
}

TEST(CellEncoding, PairsSplitAtTheFirstSpacedSlash) {
    EXPECT_EQ(ReadPair(u"350 / 120"), (IntegerPair{350, 120}));
    EXPECT_EQ(ReadPair(u"-5 / 0"), (IntegerPair{-5, 0}));
    // The second text is the half that fails. "1 / 2 / 3" is cut once, so its second half "2 / 3"
    // is no integer; without a spaced slash the whole value is named.
    const struct {
        const char* value;
        const char* named;
    } bad[] = {{"350/120", "350/120"}, {"a / 1", "a"}, {"1 / 2 / 3", "2 / 3"}, {"", ""}, {"1 / ", ""}};
    for (const auto& c : bad) {
        try {
            ReadPair(QString(c.value));
            ADD_FAILURE() << "no error for " << c.value;
        } catch (const ConversionError& error) {
            EXPECT_EQ(error.text(), c.named) << c.value;
        }
    }
    // Splitting converts nothing, so decimal halves pass here although ReadPair takes integers
    // only.
    const auto halves = SplitPair("1234,5 / 12 / 3");
    ASSERT_TRUE(halves.has_value());
    EXPECT_EQ(halves->first, "1234,5");
    EXPECT_EQ(halves->second, "12 / 3");
    EXPECT_FALSE(SplitPair("58%").has_value());
}

// Each figure counts only if the delimiter after it is found: "12 - 7/9" lacks the bracket that
// would end the 9, and a bare "12" yields four empty texts.
TEST(CellEncoding, ShotsSplitIntoTheirFourFigures) {
    const struct {
        const char* value;
        const char* a;
        const char* b;
        const char* c;
        const char* d;
    } cases[] = {
        {"12 - 7/9 (1)", "12", "7", "9", "1"},
        {"9,5 - 5,5/9,5 (0,5)", "9,5", "5,5", "9,5", "0,5"},
        {" - / ()", "", "", "", ""},
        {"12 - 7/9", "12", "7", "", ""},
        {"12", "", "", "", ""},
    };
    for (const auto& c : cases) {
        const ShotsParts parts = SplitShots(c.value);
        EXPECT_EQ(parts.shots, c.a) << c.value;
        EXPECT_EQ(parts.piercings, c.b) << c.value;
        EXPECT_EQ(parts.directHits, c.c) << c.value;
        EXPECT_EQ(parts.explosionHits, c.d) << c.value;
    }
    // CellValue has to cut off ";0;true" first, since the splitter expects the bare figures.
    const ShotsParts round = SplitShots(CellValue(ShotsFigureText("10", "6", "12", "1", "true")));
    EXPECT_EQ(ShotsText(round.shots, round.piercings, round.directHits, round.explosionHits), "10 - 6/12 (1)");
}

}  // namespace
