#include "series/label_step.h"

#include <cmath>
#include <limits>

namespace vantrel {

int LabelStep(double columnWidth, double widestLabel) {
    const double needed = widestLabel + kLabelGap;
    if (needed <= columnWidth) return 1;
    // Columns without width: one label only.
    if (!(columnWidth > 0)) return std::numeric_limits<int>::max();
    const double step = std::ceil(needed / columnWidth);
    return step >= double(std::numeric_limits<int>::max()) ? std::numeric_limits<int>::max() : int(step);
}

QRectF LabelBox(double left, double columnWidth, int column, double width, double top, double height) {
    const double centre = left + (double(column) + 0.5) * columnWidth;
    return QRectF(centre - width / 2, top, width, height);
}

}  // namespace vantrel
