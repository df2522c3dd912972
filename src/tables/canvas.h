#pragma once

#include <QString>

namespace vantrel {

struct Rgb {
    int red = 0, green = 0, blue = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

struct CellRect {
    int left = 0, top = 0, right = 0, bottom = 0;
    friend bool operator==(const CellRect&, const CellRect&) = default;
};

// The little a cell-drawing handler needs from a painter, so the drawing rules
// are testable without a display.
class Canvas {
public:
    virtual ~Canvas() = default;
    virtual void fillRect(const CellRect& rect, const Rgb& colour) = 0;
    virtual void setTextColour(const Rgb& colour) = 0;
    virtual Rgb textColour() const = 0;
    virtual void textOut(int x, int y, const QString& text) = 0;
};

}  // namespace vantrel
