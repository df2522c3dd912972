#pragma once

#include <QPainter>

#include "tables/canvas.h"

namespace vantrel {

// The cell-drawing handlers' canvas over the grid widget's painter.
class QtCanvas : public Canvas {
public:
    explicit QtCanvas(QPainter& painter) : painter_(painter) {}

    void fillRect(const CellRect& rect, const Rgb& colour) override;
    void setTextColour(const Rgb& colour) override { textColour_ = colour; }
    Rgb textColour() const override { return textColour_; }
    // (x, y) is the top left corner of the text, as the handlers place it.
    void textOut(int x, int y, const QString& text) override;

private:
    QPainter& painter_;
    Rgb textColour_;
};

}  // namespace vantrel
