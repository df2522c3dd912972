#pragma once

#include <QString>

namespace vantrel {

// Measures a text in a table's font. The window injects one backed by the
// real font; tests and the probe use FixedTextMeasurer.
class TextMeasurer {
public:
    virtual ~TextMeasurer() = default;
    virtual int textWidth(const QString& text) const = 0;
};

// Deterministic stand-in: every character is the same width.
class FixedTextMeasurer : public TextMeasurer {
public:
    explicit FixedTextMeasurer(int pixelsPerCharacter = 7) : perCharacter_(pixelsPerCharacter) {}
    int textWidth(const QString& text) const override { return int(text.size()) * perCharacter_; }

private:
    int perCharacter_;
};

}  // namespace vantrel
