#include "series/label_step.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>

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

TEST(LabelStep, ColumnsWithoutWidthHaveNoStepToSpeakOf) {
    for (const double width : {0.0, -3.0}) EXPECT_EQ(LabelStep(width, 10), std::numeric_limits<int>::max());
}

// The labels drawn lie wholly in the row, keep their gap to each other, and
// only labels that would leave the row are dropped.
TEST(LabelledColumns, LabelsStayInTheRowAndApart) {
    const std::vector<int> every10 = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    const struct {
        const char* what;
        int columns;
        double columnWidth, widest;
        std::optional<std::vector<int>> labelled;  // none: only the rule is checked
    } cases[] = {
        {"times under ten battles", 10, 36, 30, every10},
        {"dates and times under forty: the first column's would leave the row", 40, 36, 70,
         std::vector<int>{1, 4, 7, 10, 13, 16, 19, 22, 25, 28, 31, 34, 37}},
        {"thirteen weeks in the smallest window", 13, 853.0 / 13, 40, std::nullopt},
        {"2,000 columns of half a pixel", 2000, 0.5, 30, std::nullopt},
        {"one column narrower than its label", 1, 36, 50, std::vector<int>{}},
        {"no columns", 0, 36, 10, std::vector<int>{}},
        {"columns without width", 5, 0, 10, std::vector<int>{}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<int> labelled = LabelledColumns(c.columns, c.columnWidth, c.widest);
        if (c.labelled) {
            EXPECT_EQ(labelled, *c.labelled);
        }
        if (c.columns > 0 && c.columnWidth > 0 && c.widest < c.columns * c.columnWidth) {
            EXPECT_FALSE(labelled.empty());
        }
        std::vector<QRectF> boxes;
        for (const int column : labelled) boxes.push_back(LabelBox(0, c.columnWidth, column, c.widest, 0, 14));
        EXPECT_TRUE(apart(boxes));
        for (const QRectF& box : boxes) {
            EXPECT_GE(box.left(), 0);
            EXPECT_LE(box.right(), c.columns * c.columnWidth);
        }
        // Nothing dropped that would have fitted: past the last label no step fits before the row's end.
        if (!labelled.empty() && c.columnWidth > 0) {
            const int step = LabelStep(c.columnWidth, c.widest);
            const long long next = (long long)labelled.back() + step;
            if (next < c.columns) {
                EXPECT_GT(LabelBox(0, c.columnWidth, int(next), c.widest, 0, 14).right(),
                          c.columns * c.columnWidth);
            }
        }
    }
}

// A battle's map takes the room up to the next labelled column, and no more
// than the row holds at its ends.
TEST(LabelledColumns, AMapTakesTheRoomItsNeighboursAndTheRowLeave) {
    const struct {
        int column;
        double room;
    } cases[] = {{0, 36}, {1, 68}, {5, 68}, {8, 68}, {9, 36}};
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(LabelRoom(10, 36, 2, c.column), c.room) << c.column;
    // Labels each as wide as their room, on every second column from the second: apart and in the row.
    std::vector<QRectF> boxes;
    for (int column = 1; column < 10; column += 2)
        boxes.push_back(LabelBox(0, 36, column, LabelRoom(10, 36, 2, column), 0, 14));
    EXPECT_TRUE(apart(boxes));
    EXPECT_GE(boxes.front().left(), 0);
    EXPECT_LE(boxes.back().right(), 360);
}

TEST(LabelStep, ABoxIsCentredOnItsColumn) {
    const QRectF box = LabelBox(100, 36, 2, 20, 50, 14);
    EXPECT_DOUBLE_EQ(box.center().x(), 100 + 2.5 * 36);
    EXPECT_DOUBLE_EQ(box.width(), 20);
    EXPECT_DOUBLE_EQ(box.top(), 50);
    EXPECT_DOUBLE_EQ(box.height(), 14);
}
