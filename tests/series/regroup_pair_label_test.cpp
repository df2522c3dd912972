/*
 * Checks how RegroupPairLabel rewrites a label holding "total / average" in place: it reads the
 * text, splits each half into a larger and a smaller unit, and writes it back. The unit names come
 * from labels of the same window, so they have to be set before the call. The test runs once with
 * a decimal comma and once with a point, and the results must be the same.
 */
#include "model/window_state.h"
#include "series/additional_finalize.h"
#include "tables/separator_guard.h"
#include "tables/utilites.h"
#include "model/control_names.h"

#include <gtest/gtest.h>

using namespace vantrel;

namespace {

class RegroupPairLabelWith : public ::testing::TestWithParam<QChar> {
protected:
    // Built anew for each test from its parameter, so the separator is in force before the test
    // body starts.
    SeparatorGuard guard_{GetParam()};
};

INSTANTIATE_TEST_SUITE_P(Separators, RegroupPairLabelWith, ::testing::Values(QChar(','), QChar('.')));

TEST_P(RegroupPairLabelWith, RewritesTheLabelWithTheUnitsOfTheLanguage) {
    const struct {
        const char *minutes, *seconds, *kilometres, *metres, *lifetime, *mileage;
    } languages[] = {
        {"м", "с", "км", "м", "60 м 0 с / 4 м 5 с", "12 км 345 м / 2 км 5 м"},
        {"m", "s", "km", "m", "60 m 0 s / 4 m 5 s", "12 km 345 m / 2 km 5 m"},
    };
    for (const auto& l : languages) {
        WindowState window;
        window.setText(ctl::Label_common_unit_minutes, QString::fromUtf8(l.minutes));
        window.setText(ctl::Label_common_unit_sec, QString::fromUtf8(l.seconds));
        window.setText(ctl::Label_common_unit_km, QString::fromUtf8(l.kilometres));
        window.setText(ctl::Label_common_unit_m, QString::fromUtf8(l.metres));
        // 3600 s must stay 60 minutes with "0 s" written out, not become an hour; 245 = 4 * 60 +
        // 5. Likewise 2005 m gives "2 km 5 m", without padding the metres to 005.
        window.setText(ctl::Label_m_lifetime, "3600 / 245");
        window.setText(ctl::Label_m_mileage, "12345 / 2005");
        // A text that is no pair of numbers must come through unchanged.
        window.setText(ctl::Label_m_accuracy, "58%");
        RegroupPairLabel(window, ctl::Label_m_lifetime, kRegroupMinutes);
        RegroupPairLabel(window, ctl::Label_m_mileage, kRegroupKilometres);
        RegroupPairLabel(window, ctl::Label_m_accuracy, kRegroupThousands);
        EXPECT_EQ(window.text(ctl::Label_m_lifetime), QString::fromUtf8(l.lifetime));
        EXPECT_EQ(window.text(ctl::Label_m_mileage), QString::fromUtf8(l.mileage));
        EXPECT_EQ(window.text(ctl::Label_m_accuracy), "58%");
    }
}

}  // namespace
