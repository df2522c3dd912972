/*
 * Checks how numbers are turned into text and back, and how they are rounded. Decimals use a
 * separator that the program sets itself, so most of those tests run once with a comma and once
 * with a point, while a guard keeps the setting local to the test. Integers have a stricter reader
 * of their own. Lenient readers return an empty optional where the strict ones throw a
 * ConversionError carrying the rejected text.
 */
#include "base/conversion_error.h"
#include "separator_guard.h"
#include "tables/number_format.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>

using namespace vantrel;

namespace {

class GeneralFormat : public ::testing::TestWithParam<QChar> {
protected:
    SeparatorGuard guard_{GetParam()};
};

INSTANTIATE_TEST_SUITE_P(Separators, GeneralFormat, ::testing::Values(QChar(','), QChar('.')),
                         [](const auto& info) { return info.param == QChar(',') ? "comma" : "point"; });

TEST_P(GeneralFormat, WritesSignificantDigitsWithoutTrailingZeros) {
    // Plain notation holds while the rounded number has no more whole digits than the limit, and
    // down to 0.00001; beyond that an exponent is written. With 3 digits, 999.5 rounds to 1000,
    // which has four whole digits and becomes 1E3, while 250 still fits. Negative zero loses its
    // sign.
    const struct {
        double value;
        int digits;
        const char* text;
    } cases[] = {
        {0.0, 15, "0"},
        {-0.0, 15, "0"},
        {4.0, 15, "4"},
        {-3.5, 15, "-3,5"},
        {1.0 / 3.0, 15, "0,333333333333333"},
        {double(2.3f), 15, "2,29999995231628"},
        {123456789012345.0, 15, "123456789012345"},
        {1e15, 15, "1E15"},
        {1234567890123456.0, 15, "1,23456789012346E15"},
        {0.0001, 15, "0,0001"},
        {0.00001, 15, "0,00001"},
        {0.000001, 15, "1E-6"},
        {-0.0000015, 15, "-1,5E-6"},
        {2345.0 / 1000.0, 15, "2,345"},
        {3.75, 3, "3,75"},
        {12.345678, 3, "12,3"},
        {999.5, 3, "1E3"},
        {1234.5, 3, "1,23E3"},
        {0.000123456, 3, "0,000123"},
        {250.0, 3, "250"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatGeneral(c.value, c.digits), WithSeparator(c.text, GetParam()))
            << c.value << " with " << c.digits << " digits";
}

TEST_P(GeneralFormat, ReadsDecimalsWithTheUsersSeparatorOnly) {
    // The separator not in force must be refused, not taken as an alternative.
    const QChar other = GetParam() == QChar(',') ? QChar('.') : QChar(',');
    const struct {
        const char* text;
        double value;
    } numbers[] = {{"2,33", 2.33}, {"-3,5", -3.5},  {"17", 17.0},      {"+4", 4.0},
                   {",5", 0.5},    {"1E3", 1000.0}, {"1,5E-2", 0.015}, {"-1,5e+2", -150.0}};
    for (const auto& c : numbers) {
        const QString text = WithSeparator(c.text, GetParam());
        // Stops the test here on an empty optional, since the next line dereferences it.
        ASSERT_TRUE(TryReadDecimal(text).has_value()) << text.toStdString();
        EXPECT_DOUBLE_EQ(*TryReadDecimal(text), c.value) << text.toStdString();
        EXPECT_DOUBLE_EQ(ReadDecimal(text), c.value);
    }
    // Spaces, a lone sign, an unfinished exponent, infinity and hexadecimal are refused too, and
    // the error repeats the text unchanged.
    for (QString text :
         {QString("2%13").arg(other), QString(""), QString("-"), QString("1%12%13").arg(GetParam()), QString(" 5"),
          QString("5 "), QString("abc"), QString("inf"), QString("1E"), QString("0x10"), QString("error")}) {
        EXPECT_FALSE(TryReadDecimal(text).has_value()) << text.toStdString();
        try {
            ReadDecimal(text);
            ADD_FAILURE() << "no error for " << text.toStdString();
        } catch (const ConversionError& error) {
            EXPECT_EQ(error.text(), text);
        }
    }
}

TEST(GeneralFormat, DoesNotFollowTheCLocale) {
    // The application sets the C locale from the environment; a comma locale
    // there must not leak into texts the program writes or reads.
    const char* saved = std::setlocale(LC_NUMERIC, nullptr);
    // Copied because the string that setlocale returns may be overwritten by the next call.
    const std::string restore = saved ? saved : "C";
    if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8") && !std::setlocale(LC_NUMERIC, "ru_RU.UTF-8"))
        GTEST_SKIP() << "no comma locale installed";
    SeparatorGuard guard('.');
    EXPECT_EQ(FormatGeneral(2.5, 15), "2.5");
    EXPECT_EQ(TryReadDecimal(QStringLiteral("2.5")), 2.5);
    // The checks above do not end the test when they fail, so the locale is restored in either
    // case. The skip comes earlier, when no change has taken effect.
    std::setlocale(LC_NUMERIC, restore.c_str());
}

// An exact half goes to the even side: 408.5 gives 408, 409.5 gives 410 and -0.5 gives 0. Anything
// off the half rounds to the nearest, as 2.5001 to 3.
TEST(RoundHalfEven, RoundsHalvesToTheEvenNeighbour) {
    const struct {
        long double value;
        std::int64_t rounded;
    } cases[] = {{12.5L, 12}, {13.5L, 14},   {0.5L, 0},     {1.5L, 2},     {2.5L, 2},
                 {-0.5L, 0},  {-1.5L, -2},   {-12.5L, -12}, {2.4999L, 2},  {2.5001L, 3},
                 {-2.6L, -3}, {58.333L, 58}, {408.5L, 408}, {409.5L, 410}, {7.0L, 7}};
    for (const auto& c : cases) EXPECT_EQ(RoundHalfEven(c.value), c.rounded) << double(c.value);
    // 1e19 exceeds the largest 64-bit integer, about 9.22e18, and NaN has no integer value; both
    // must throw instead of returning some number.
    EXPECT_THROW(RoundHalfEven(1e19L), std::range_error);
    EXPECT_THROW(RoundHalfEven(std::numeric_limits<long double>::quiet_NaN()), std::range_error);
}

// Unlike the decimal reader, this one refuses a plus sign. Leading zeros are accepted, so "007"
// and "7" are the same key for the text sorts. Both ends of the 64-bit range can be read, and one
// above the maximum is refused instead of wrapping round.
TEST(ReadInteger, AcceptsAnOptionalMinusAndDigitsOnly) {
    const struct {
        const char* text;
        std::optional<std::int64_t> value;
    } cases[] = {
        {"0", 0},
        {"-15", -15},
        {"007", 7},
        {"-0", 0},
        {"9223372036854775807", std::numeric_limits<std::int64_t>::max()},
        {"-9223372036854775808", std::numeric_limits<std::int64_t>::min()},
        {"9223372036854775808", std::nullopt},
        {"+5", std::nullopt},
        {"", std::nullopt},
        {"-", std::nullopt},
        {" 5", std::nullopt},
        {"1 000", std::nullopt},
        {"2,5", std::nullopt},
        {"error", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TryReadInteger(QString(c.text)), c.value) << c.text;
        if (c.value) {
            EXPECT_EQ(ReadInteger(c.text), *c.value);
        } else {
            try {
                ReadInteger(c.text);
                ADD_FAILURE() << "no error for " << c.text;
            } catch (const ConversionError& error) {
                EXPECT_EQ(error.text(), c.text);
                EXPECT_EQ(error.message(), QString("'%1' is not a valid number").arg(c.text));
            }
        }
    }
}

}  // namespace
