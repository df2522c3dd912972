/*
 * Takes the place of a real canvas in tests: drawing code paints through the vantrel::Canvas
 * interface, and the test then compares the recorded lists with what it expects. Fills and writes
 * go to two separate lists, so the order between a fill and a write is not kept.
 */
#pragma once

#include "tables/canvas.h"

#include <QString>
#include <vector>

// Records the painting calls in order, as text, with the text colour at the
// moment of each write.
class RecordingCanvas : public vantrel::Canvas {
public:
    struct Write {
        int x, y;
        QString text;
        vantrel::Rgb colour;
        friend bool operator==(const Write&, const Write&) = default;
    };
    struct Fill {
        vantrel::CellRect rect;
        vantrel::Rgb colour;
        friend bool operator==(const Fill&, const Fill&) = default;
    };

    void fillRect(const vantrel::CellRect& rect, const vantrel::Rgb& colour) override {
        fills.push_back({rect, colour});
    }
    void setTextColour(const vantrel::Rgb& colour) override { colour_ = colour; }
    vantrel::Rgb textColour() const override { return colour_; }
    void textOut(int x, int y, const QString& text) override { writes.push_back({x, y, text, colour_}); }

    std::vector<Fill> fills;
    std::vector<Write> writes;

private:
    // A write made before setTextColour is called is recorded with this colour.
    vantrel::Rgb colour_{1, 2, 3};
};
