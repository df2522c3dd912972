#include "base/text_order.h"

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>

namespace vantrel::testing {
namespace {

const QLocale kEnglish(QLocale::English, QLocale::UnitedStates);
const QLocale kRussian(QLocale::Russian, QLocale::Russia);

struct Pair {
    const char* lower;
    const char* higher;
};

// Each pair in the order a reader expects, with case counting and in English.
const Pair kOrdered[] = {
    {"", "a"},    {"a", "ab"}, {"a", "B"},  // letters before case
    {"b", "B"},                             // lower case first
    {" x", "_x"},                           // space before punctuation
    {"_x", "+x"},                           // punctuation before symbols
    {"+x", "0x"},                           // symbols before digits
    {"9", "a"},                             // digits before letters
    {"007", "7"},                           // digits one by one, not by value
    {"10", "9"},  {"-1", "0"}, {"z", "α"},  // Latin, Greek, Cyrillic
    {"α", "а"},   {"е", "ё"},               // the accent after the letter
    {"ё", "ж"},                             // but "ё" among the "е"s, not after "я"
    {"ёа", "ея"},                           // the accent counts only where the letters tie
    {"и", "й"},                             // "й" a letter of its own
    {"й", "к"},   {"e", "é"},  {"é", "f"}, {"Ж", "з"}, {"а", "東"},  // other scripts last
};

TEST(TextOrder, SortsByLettersThenAccentsThenCase) {
    const TextOrder order(Qt::CaseSensitive, kEnglish);
    for (const Pair& pair : kOrdered) {
        const QString lower = QString::fromUtf8(pair.lower), higher = QString::fromUtf8(pair.higher);
        SCOPED_TRACE(lower.toStdString() + " < " + higher.toStdString());
        EXPECT_LT(order.compare(lower, higher), 0);
        EXPECT_GT(order.compare(higher, lower), 0);
        EXPECT_LT(order.sortKey(lower), order.sortKey(higher));
    }
}

TEST(TextOrder, CaseCountsOnlyWhereAskedAndOnlyTheSameTextIsEqual) {
    const struct {
        const char* a;
        const char* b;
        int sensitive;    // sign of compare with case counting
        int insensitive;  // and without
    } cases[] = {
        {"Abc", "abc", 1, 0},     {"ЁЖ", "ёж", 1, 0},
        {"abc", "abc", 0, 0},     {"е", "ё", -1, -1},  // an accent is no case
        {"a\u0301", "á", -1, -1},                      // one letter written two ways: apart by its characters only
        {"a", "A ", -1, -1},
    };
    const TextOrder sensitive(Qt::CaseSensitive, kEnglish), insensitive(Qt::CaseInsensitive, kEnglish);
    const auto sign = [](int value) { return value < 0 ? -1 : value > 0 ? 1 : 0; };
    for (const auto& c : cases) {
        const QString a = QString::fromUtf8(c.a), b = QString::fromUtf8(c.b);
        SCOPED_TRACE(a.toStdString() + " / " + b.toStdString());
        EXPECT_EQ(sign(sensitive.compare(a, b)), c.sensitive);
        EXPECT_EQ(sign(insensitive.compare(a, b)), c.insensitive);
        EXPECT_EQ(insensitive.sortKey(a) == insensitive.sortKey(b), c.insensitive == 0);
    }
}

TEST(TextOrder, ACyrillicLocalePutsCyrillicFirst) {
    const QString latin = QStringLiteral("Zed"), cyrillic = QStringLiteral("Абв");
    EXPECT_LT(TextOrder(Qt::CaseSensitive, kEnglish).compare(latin, cyrillic), 0);
    EXPECT_GT(TextOrder(Qt::CaseSensitive, kRussian).compare(latin, cyrillic), 0);
}

// Keys and compare agree on every pair of a varied list, and the order is
// transitive there: sorting by keys gives a list that compare finds ascending.
TEST(TextOrder, KeysAgreeWithCompareOnEveryPair) {
    QStringList texts;
    for (const Pair& pair : kOrdered) texts << QString::fromUtf8(pair.lower) << QString::fromUtf8(pair.higher);
    texts << QStringLiteral("Об. 268/4") << QStringLiteral("Т-34-85") << QStringLiteral("T-34")
          << QStringLiteral("𝔸b") << QStringLiteral("a\u0308") << QStringLiteral("Ω") << QStringLiteral("\t")
          << QStringLiteral("[SQUAD]");
    for (const Qt::CaseSensitivity cs : {Qt::CaseSensitive, Qt::CaseInsensitive}) {
        for (const QLocale& locale : {kEnglish, kRussian}) {
            const TextOrder order(cs, locale);
            for (const QString& a : texts) {
                for (const QString& b : texts) {
                    const int byKeys =
                        order.sortKey(a) < order.sortKey(b) ? -1 : order.sortKey(b) < order.sortKey(a);
                    const int byCompare = order.compare(a, b);
                    ASSERT_EQ(byKeys, byCompare < 0 ? -1 : byCompare > 0)
                        << a.toStdString() << " / " << b.toStdString();
                    ASSERT_EQ(byCompare<0, order.compare(b, a)> 0);
                }
            }
        }
    }
}

}  // namespace
}  // namespace vantrel::testing
