/*
 * Fills translated templates through ReplayCountText and compares the finished text, so that the
 * number grouping follows the given locale and the choice of template follows the filtering flag.
 */
#include "catalogue/catalogue_messages.h"

#include <gtest/gtest.h>

namespace vantrel::testing {
namespace {

TEST(ReplayCountText, GroupsDigitsAsTheLocaleDoes) {
    const struct {
        QLocale locale;
        const char *filtered, *all;
        bool filtering;
        int shown, total;
        const char* expected;
    } cases[] = {
        {QLocale(QLocale::English, QLocale::UnitedStates), "%1 of %2", "Replays: %1", true, 12, 5000,
         "12 of 5,000"},
        {QLocale(QLocale::English, QLocale::UnitedStates), "%1 of %2", "Replays: %1", false, 5000, 5000,
         "Replays: 5,000"},
        {QLocale(QLocale::Russian, QLocale::Russia), "%1 из %2", "Реплеев: %1", true, 1234, 12345,
         "1\u00a0234 из 12\u00a0345"},
        {QLocale(QLocale::German, QLocale::Germany), "%1 von %2", "%1", true, 0, 1000000, "0 von 1.000.000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(ReplayCountText(QString::fromUtf8(c.filtered), QString::fromUtf8(c.all), c.filtering, c.shown,
                                  c.total, c.locale),
                  QString::fromUtf8(c.expected));
    }
}

}  // namespace
}  // namespace vantrel::testing
