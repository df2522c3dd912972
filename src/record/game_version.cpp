/*
 * Finds the first run of at least two numbers joined by dots, commas or spaces and returns up to
 * four of them as a version.
 */
#include "record/game_version.h"

namespace vantrel {

std::optional<GameVersion> ParseGameVersion(QStringView text) {
    qsizetype i = 0;
    while (i < text.size()) {
        if (!text[i].isDigit()) {
            ++i;
            continue;
        }
        GameVersion version;
        std::size_t part = 0;
        bool overflow = false;
        qsizetype j = i;
        while (part < version.parts.size()) {
            int value = 0;
            const qsizetype digitsFrom = j;
            while (j < text.size() && text[j].isDigit()) {
                // The check keeps value within int; the remaining digits are still consumed, so
                // the search resumes after the whole number.
                if (value > 100000)
                    overflow = true;
                else
                    value = value * 10 + text[j].digitValue();
                ++j;
            }
            if (j == digitsFrom) break;
            version.parts[part++] = value;
            // "1.21.0.0" and the old "0, 9, 15, 0" alike.
            qsizetype k = j;
            while (k < text.size() && (text[k] == u'.' || text[k] == u',' || text[k] == u' ')) ++k;
            if (k == j || k == text.size() || !text[k].isDigit()) break;
            j = k;
        }
        if (part >= 2 && !overflow) {
            if (version == GameVersion{}) return std::nullopt;
            return version;
        }
        // A lone number is skipped whole: in "7 v1.2" the search resumes after the 7 and finds
        // 1.2.
        i = j > i ? j : i + 1;
    }
    return std::nullopt;
}

}  // namespace vantrel
