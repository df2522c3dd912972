#include "series/label_step.h"

#include <gtest/gtest.h>

#include <limits>

using namespace vantrel;

namespace {

// The boxes of the labels drawn, every step-th from the first.
std::vector<QRectF> drawn(double columnWidth, int columns, double labelWidth, int step) {
    std::vector<QRectF> boxes;
    for (int c = 0; c < columns; c += step) boxes.push_back(LabelBox(10, columnWidth, c, labelWidth, 0, 14));
    return boxes;
}

bool apart(const std::vector<QRectF>& boxes) {
    for (std::size_t i = 1; i < boxes.size(); ++i)
        if (boxes[i].left() - boxes[i - 1].right() < kLabelGap) return false;
    return true;
}

}  // namespace

TEST(LabelStep, LabelsKeepTheirGapAtTheSmallestStep) {
    const struct {
        double columnWidth, labelWidth;
        int step;
    } cases[] = {
        {36, 30, 1},     // a time under a battle's column
        {36, 32, 1},     // exactly the gap left
        {36, 33, 2},     // a pixel more
        {3.17, 30, 11},  // 500 battles' columns
        {36, 120, 4},    // a long date and time
        {50.5, 0, 1},    // no text
        {0.4, 36, 100},  // thousands of columns in one window
        {1e-9, 36, std::numeric_limits<int>::max()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.columnWidth << " " << c.labelWidth);
        const int step = LabelStep(c.columnWidth, c.labelWidth);
        EXPECT_EQ(step, c.step);
        if (step == std::numeric_limits<int>::max()) continue;
        EXPECT_TRUE(apart(drawn(c.columnWidth, 300, c.labelWidth, step)));
        // One step less would let two labels touch.
        if (step > 1) {
            EXPECT_FALSE(apart(drawn(c.columnWidth, 300, c.labelWidth, step - 1)));
        }
    }
}

TEST(LabelStep, ColumnsWithoutWidthShowOneLabel) {
    for (const double width : {0.0, -3.0}) {
        const int step = LabelStep(width, 10);
        EXPECT_EQ(step, std::numeric_limits<int>::max());
        // The first column's label only, however many there are.
        int shown = 0;
        for (int c = 0; c < 1000; ++c) shown += c % step == 0;
        EXPECT_EQ(shown, 1);
    }
}

TEST(LabelStep, ABoxIsCentredOnItsColumn) {
    const QRectF box = LabelBox(100, 36, 2, 20, 50, 14);
    EXPECT_DOUBLE_EQ(box.center().x(), 100 + 2.5 * 36);
    EXPECT_DOUBLE_EQ(box.width(), 20);
    EXPECT_DOUBLE_EQ(box.top(), 50);
    EXPECT_DOUBLE_EQ(box.height(), 14);
}
