#include "base/text_order.h"

#include <QString>
#include <algorithm>
#include <cstring>

namespace vantrel {

namespace {

// Classes of characters at the first level, lowest first; each weight holds
// its class in the top byte and the character's place in the lower three.
enum Class : quint32 {
    kSpace = 1,
    kPunctuation,
    kSymbol,
    kDigit,
    kFirstScript,   // the locale's own script or Latin
    kSecondScript,  // Latin after Cyrillic, or Greek
    kThirdScript,
    kOtherLetters,
};

quint32 weight(quint32 characterClass, char32_t place) { return characterClass << 24 | (place & 0xFFFFFF); }

// The accent unit of a letter without one: weight(1, 0).
constexpr char kNoAccent[4] = {1, 0, 0, 0};

void append(QByteArray& key, quint32 unit) {
    const char bytes[4] = {char(unit >> 24), char(unit >> 16), char(unit >> 8), char(unit)};
    key.append(bytes, 4);
}

quint32 letterClass(char32_t letter, bool cyrillicFirst) {
    switch (QChar::script(letter)) {
    case QChar::Script_Latin:
        return cyrillicFirst ? kSecondScript : kFirstScript;
    case QChar::Script_Cyrillic:
        return cyrillicFirst ? kFirstScript : kThirdScript;
    case QChar::Script_Greek:
        return cyrillicFirst ? kThirdScript : kSecondScript;
    default:
        return kOtherLetters;
    }
}

quint32 primary(char32_t base, bool cyrillicFirst) {
    if (QChar::isSpace(base) || QChar::category(base) == QChar::Other_Control) return weight(kSpace, base);
    if (QChar::isDigit(base)) return weight(kDigit, char32_t(QChar::digitValue(base)));
    if (QChar::isLetter(base)) return weight(letterClass(base, cyrillicFirst), QChar::toCaseFolded(base));
    if (QChar::isPunct(base)) return weight(kPunctuation, base);
    return weight(kSymbol, base);
}

// A character as its base letter and the accent it carries (0 for none).
// "ё" is "е" with an accent, as a reader of Russian sorts it; "й" stays a
// letter of its own.
struct Split {
    char32_t base;
    char32_t accent;
};

Split split(char32_t c) {
    if (c == U'ё') return {U'е', U'\u0308'};
    if (c == U'Ё') return {U'Е', U'\u0308'};
    if (QChar::script(c) == QChar::Script_Cyrillic || QChar::decompositionTag(c) != QChar::Canonical)
        return {c, 0};
    const QString parts = QChar::decomposition(c);
    if (parts.isEmpty()) return {c, 0};
    const char32_t base = parts.at(0).isHighSurrogate() && parts.size() > 1
                              ? QChar::surrogateToUcs4(parts.at(0), parts.at(1))
                              : char32_t(parts.at(0).unicode());
    const QChar accent = parts.size() > 1 ? parts.back() : QChar();
    // A base that decomposes further ("ǖ") keeps its first accent only: close enough for sorting.
    return {split(base).base, char32_t(accent.unicode())};
}

}  // namespace

TextOrder::TextOrder(Qt::CaseSensitivity caseSensitivity, const QLocale& locale)
    : caseSensitivity_(caseSensitivity), cyrillicFirst_(locale.script() == QLocale::CyrillicScript) {}

QByteArray TextOrder::sortKey(QStringView text) const {
    QByteArray primaries, accents, cases, characters;
    primaries.reserve(text.size() * 4 + 4);
    for (qsizetype i = 0; i < text.size(); ++i) {
        char32_t c = text[i].unicode();
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(text[i], text[i + 1]);
            ++i;
        }
        append(characters, 1 + (caseSensitivity_ == Qt::CaseSensitive ? c : QChar::toCaseFolded(c)));
        if (QChar::isMark(c)) {
            // A combining accent belongs to the letter before it, as if written together.
            if (accents.endsWith(QByteArrayView(kNoAccent, 4))) accents.chop(4);
            append(accents, weight(2, c));
            continue;
        }
        const Split parts = split(c);
        append(primaries, primary(parts.base, cyrillicFirst_));
        if (parts.accent)
            append(accents, weight(2, parts.accent));
        else
            accents.append(kNoAccent, 4);
        if (caseSensitivity_ == Qt::CaseSensitive) append(cases, QChar::isUpper(parts.base) ? 2 : 1);
    }
    // Each level ends with a unit below every weight, so a text that is the
    // start of another sorts first at that level.
    QByteArray key = primaries;
    for (const QByteArray* level : {&accents, &cases, &characters}) {
        append(key, 0);
        key += *level;
    }
    return key;
}

int TextOrder::compare(QStringView a, QStringView b) const {
    const QByteArray x = sortKey(a), y = sortKey(b);
    const int order = std::memcmp(x.constData(), y.constData(), size_t(std::min(x.size(), y.size())));
    if (order != 0) return order < 0 ? -1 : 1;
    return x.size() < y.size() ? -1 : x.size() > y.size() ? 1 : 0;
}

}  // namespace vantrel
