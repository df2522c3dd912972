#pragma once

#include <QFont>
#include <QFontMetrics>

#include "tables/text_measurer.h"

namespace vantrel {

// Text widths in a real font, for the tables' width rules.
class FontMeasurer : public TextMeasurer {
public:
    explicit FontMeasurer(const QFont& font) : metrics_(font) {}
    int textWidth(const QString& text) const override { return metrics_.horizontalAdvance(text); }

private:
    QFontMetrics metrics_;
};

}  // namespace vantrel
