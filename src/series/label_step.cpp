/*
 * Decides which columns of a row get a label and how much room each label has. LabelStep gives the
 * spacing, and LabelledColumns applies it from the first column whose label lies inside the row.
 */
#include "series/label_step.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace vantrel {

int LabelStep(double columnWidth, double widestLabel) {
    const double needed = widestLabel + kLabelGap;
    if (needed <= columnWidth) return 1;
    // Columns without width: one label only.
    if (!(columnWidth > 0)) return std::numeric_limits<int>::max();
    // A label of 50 with the gap of 4 on columns of 20 needs 2.7 columns, so the step is 3.
    const double step = std::ceil(needed / columnWidth);
    // Compared as double first, because casting a value beyond int's range is undefined.
    return step >= double(std::numeric_limits<int>::max()) ? std::numeric_limits<int>::max() : int(step);
}

std::vector<int> LabelledColumns(int columns, double columnWidth, double widestLabel) {
    std::vector<int> labelled;
    if (columns < 1 || !(columnWidth > 0)) return labelled;
    const int step = LabelStep(columnWidth, widestLabel);
    // A label sticks out of the row while its half is wider than the room
    // from its column's centre to the row's end.
    const double half = widestLabel / 2;
    const auto inside = [&](int column) {
        const double centre = (double(column) + 0.5) * columnWidth;
        return centre - half >= 0 && centre + half <= double(columns) * columnWidth;
    };
    int first = 0;
    while (first < columns && !inside(first)) ++first;
    // The step can be the largest int, so the counter is a long long to keep the addition from
    // overflowing.
    for (long long c = first; c < columns && inside(int(c)); c += step) labelled.push_back(int(c));
    return labelled;
}

double LabelRoom(int columns, double columnWidth, int step, int column) {
    const double toNext = double(step) * columnWidth - kLabelGap;
    // Twice the distance from the column's centre to the nearer end of the row, as the label grows
    // to both sides alike.
    const double toEnd = 2 * std::min(double(column) + 0.5, double(columns - column) - 0.5) * columnWidth;
    return std::max(0.0, std::min(toNext, toEnd));
}

QRectF LabelBox(double left, double columnWidth, int column, double width, double top, double height) {
    const double centre = left + (double(column) + 0.5) * columnWidth;
    return QRectF(centre - width / 2, top, width, height);
}

}  // namespace vantrel
