/*
 * Checks the number formatting and unit arithmetic of tables/utilites.h. Tests whose texts hold
 * decimals run once with a comma and once with a point as the separator; their expected texts are
 * written with a comma and converted by WithSeparator. The separator is a setting shared by the
 * whole process, so a SeparatorGuard holds it for the length of one test.
 */
#include "base/conversion_error.h"
#include "separator_guard.h"
#include "tables/utilites.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace vantrel;

namespace {

class BothSeparators : public ::testing::TestWithParam<QChar> {
protected:
    QString Expected(const char* commaText) const {
        return WithSeparator(QString::fromUtf8(commaText), GetParam());
    }
    // A member of the fixture, so the separator is set before the test body runs and restored when
    // the fixture is destroyed.
    SeparatorGuard guard_{GetParam()};
};

INSTANTIATE_TEST_SUITE_P(Separators, BothSeparators, ::testing::Values(QChar(','), QChar('.')),
                         [](const auto& info) { return info.param == QChar(',') ? "comma" : "point"; });

// The digits are cut, not rounded, and the nearest float decides the result: 2.3f is stored as
// about 2.29999995 and gives "2,29", while 12.1f lies just above 12.1 and gives "12,10". Exact
// values such as 1.5 get no padding zero.
TEST_P(BothSeparators, DecimalText2CutsSinglePrecisionTextAfterTwoDecimals) {
    const struct {
        float value;
        const char* text;
    } cases[] = {
        {0.0f, "0"},    {1234.56f, "1234,56"},   {234.56f, "234,55"},   {-3.14159f, "-3,14"},
        {2.3f, "2,29"}, {12.1f, "12,10"},        {7.0f / 3.0f, "2,33"}, {1.5f, "1,5"},
        {4.0f, "4"},    {23.0f / 10.0f, "2,29"}, {-0.5f, "-0,5"},       {100000.0f, "100000"},
    };
    for (const auto& c : cases) EXPECT_EQ(DecimalText2(c.value), Expected(c.text)) << c.value;
}

// Each half is split only when it exceeds one unit: 1000 and 60 stay whole, 1001 becomes "1 001".
// The rest of a thousand is padded to three digits, as in "12 005", but minutes and kilometres are
// not: 245 is 4 * 60 + 5, "4 м 5 с". A text without a slash comes back unchanged.
TEST_P(BothSeparators, RegroupPairTextOfTheThreeKinds) {
    const struct {
        int kind;
        const char* text;
        const char* regrouped;
    } cases[] = {
        {kRegroupThousands, "12345 / 1234,5", "12 345 / 1 234,5"},
        {kRegroupThousands, "12005 / 1005", "12 005 / 1 005"},
        {kRegroupThousands, "1000 / 999", "1000 / 999"},
        {kRegroupThousands, "-1050 / 0", "-1 050 / 0"},
        {kRegroupThousands, "1234567 / 1005,25", "1234 567 / 1 005,25"},
        {kRegroupThousands, "1001 / -1000", "1 001 / -1000"},
        {kRegroupMinutes, "3600 / 245", "60 м 0 с / 4 м 5 с"},
        {kRegroupMinutes, "60 / 61", "60 / 1 м 1 с"},
        {kRegroupKilometres, "12005 / 850", "12 км 5 м / 850"},
        {kRegroupKilometres, "2500,5 / 1000", "2 км 500,5 м / 1000"},
        {kRegroupThousands, "58%", "58%"},
        {kRegroupMinutes, "1234", "1234"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RegroupPairText(Expected(c.text), c.kind), Expected(c.regrouped)) << c.text;
}

TEST(RegroupPairText, HalvesThatAreNoNumbersAreConversionErrors) {
    SeparatorGuard guard(',');
    try {
        RegroupPairText("12345 / abc", kRegroupThousands);
        FAIL() << "no error";
    } catch (const ConversionError& error) {
        EXPECT_EQ(error.text(), "abc");
    }
    // The separator of the other convention is no separator here.
    EXPECT_THROW(RegroupPairText("12345 / 1234.5", kRegroupThousands), ConversionError);
    // A slash without spaces around it does not separate two halves.
    EXPECT_THROW(RegroupPairText("1/2", kRegroupThousands), ConversionError);
    EXPECT_THROW(RegroupPairText("1 / 2", 3), std::invalid_argument);
}

TEST(UnitQuotient, TruncatesTowardZeroAndRefusesTheOutOfRange) {
    EXPECT_EQ(UnitQuotient(3599.0f, 60.0f), 59);
    EXPECT_EQ(UnitQuotient(-1050.0f, 1000.0f), -1);
    EXPECT_EQ(UnitQuotient(-999.0f, 1000.0f), 0);
    // The largest float below 2^31; the next one is 2^31 itself, which no longer fits a 32-bit
    // int.
    EXPECT_EQ(UnitQuotient(2147483520.0f, 1.0f), 2147483520);
    EXPECT_THROW(UnitQuotient(2147483648.0f, 1.0f), std::range_error);
    EXPECT_THROW(UnitQuotient(-3e9f, 1.0f), std::range_error);
    EXPECT_THROW(UnitQuotient(1.0f, 0.0f), std::range_error);
}

TEST(UnitRemainder, HasTheSignOfTheValue) {
    EXPECT_FLOAT_EQ(UnitRemainder(3599.0f, 60.0f), 59.0f);
    EXPECT_FLOAT_EQ(UnitRemainder(-1050.0f, 1000.0f), -50.0f);
    EXPECT_FLOAT_EQ(UnitRemainder(1234.5f, 1000.0f), 234.5f);
    EXPECT_FLOAT_EQ(UnitRemainder(120.0f, 60.0f), 0.0f);
}

TEST(MaxOf, GivesTheLargerAndTheFirstOnTies) {
    EXPECT_EQ(MaxOf(3, 7), 7);
    EXPECT_EQ(MaxOf(7, 3), 7);
    EXPECT_EQ(MaxOf(-2, -5), -2);
    EXPECT_EQ(MaxOf(4, 4), 4);
}

}  // namespace
