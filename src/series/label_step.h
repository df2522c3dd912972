#pragma once

#include <QRectF>

namespace vantrel {

// Labels under or over a row of equal columns, each centred on its column:
// drawn on every column they overlap, so only every step-th is drawn, the
// first column's always.

// The room kept between two labels.
inline constexpr int kLabelGap = 4;

// The least step at which labels up to widestLabel wide keep kLabelGap
// between them on columns columnWidth wide; 1 when every label fits.
int LabelStep(double columnWidth, double widestLabel);

// The box of a label width wide over the column of the given index in a row
// of columns starting at left.
QRectF LabelBox(double left, double columnWidth, int column, double width, double top, double height);

}  // namespace vantrel
