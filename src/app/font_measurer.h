#pragma once

#include <QFont>
#include <QFontMetrics>
#include <QHash>

#include "tables/text_measurer.h"

namespace vantrel {

// Text widths in a real font, for the tables' width rules. Shaping a text
// costs microseconds and a scan widens columns to every cell of thousands of
// rows whose words repeat (maps, outcomes, tanks), so widths are remembered.
// Used on the interface thread only.
class FontMeasurer : public TextMeasurer {
public:
    explicit FontMeasurer(const QFont& font) : metrics_(font) {}
    int textWidth(const QString& text) const override {
        if (text.isEmpty()) return 0;
        if (const auto it = known_.constFind(text); it != known_.constEnd()) return *it;
        if (known_.size() >= kRemembered) known_.clear();
        const int width = metrics_.horizontalAdvance(text);
        known_.insert(text, width);
        return width;
    }

private:
    static constexpr qsizetype kRemembered = 8192;
    QFontMetrics metrics_;
    mutable QHash<QString, int> known_;
};

}  // namespace vantrel
