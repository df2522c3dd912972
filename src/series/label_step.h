#pragma once

#include <QRectF>
#include <vector>

namespace vantrel {

// Labels under or over a row of equal columns, each centred on its column:
// drawn on every column they overlap, and past the row's ends at its first
// and last columns, so only every step-th column from the first whose label
// lies wholly in the row is labelled.

// The room kept between two labels.
inline constexpr int kLabelGap = 4;

// The least step at which labels up to widestLabel wide keep kLabelGap
// between them on columns columnWidth wide; 1 when every label fits.
int LabelStep(double columnWidth, double widestLabel);

// The columns of a row of columns whose labels, up to widestLabel wide, are
// drawn: every LabelStep-th from the first whose label lies in the row, as
// far as the labels lie in it.
std::vector<int> LabelledColumns(int columns, double columnWidth, double widestLabel);

// The widest label a labelled column has room for at the step: up to the
// next labelled column's room and within the row.
double LabelRoom(int columns, double columnWidth, int step, int column);

// The box of a label width wide over the column of the given index in a row
// of columns starting at left.
QRectF LabelBox(double left, double columnWidth, int column, double width, double top, double height);

}  // namespace vantrel
