#include "model/window_state.h"
#include "series/additional_finalize.h"
#include "tables/separator_guard.h"
#include "tables/utilites.h"

#include <gtest/gtest.h>

using namespace vantrel;

namespace {

class RegroupPairLabelWith : public ::testing::TestWithParam<QChar> {
protected:
    SeparatorGuard guard_{GetParam()};
};

INSTANTIATE_TEST_SUITE_P(Separators, RegroupPairLabelWith, ::testing::Values(QChar(','), QChar('.')));

TEST_P(RegroupPairLabelWith, RewritesTheLabel) {
    WindowState window;
    window.setText("Label_m_lifetime", "3600 / 245");
    window.setText("Label_m_accuracy", "58%");
    RegroupPairLabel(window, "Label_m_lifetime", kRegroupMinutes);
    RegroupPairLabel(window, "Label_m_accuracy", kRegroupThousands);
    EXPECT_EQ(window.text("Label_m_lifetime"), QString::fromUtf8("60 м 0 с / 4 м 5 с"));
    EXPECT_EQ(window.text("Label_m_accuracy"), "58%");
}

}  // namespace
