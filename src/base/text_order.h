#pragma once

#include <QByteArray>
#include <QLocale>
#include <QStringView>

namespace vantrel {

// The order in which the program sorts and matches texts, ours rather than the
// system's, so tables sort alike on every system (the platforms' collators
// disagree, and one of them even with its own sort keys). Texts compare level
// by level:
//  1. characters by class: spaces, punctuation, symbols, digits (by value),
//     then letters by script (the locale's script first, else Latin, Greek,
//     Cyrillic, then the rest), letters by their case-folded base letter;
//  2. accents ("е" before "ё", "e" before "é");
//  3. with case counting, lower case before upper case;
//  4. the texts' characters themselves (case-folded when case does not count),
//     so only texts that are the same, or differ only in case where it does
//     not count, compare equal.
class TextOrder {
public:
    explicit TextOrder(Qt::CaseSensitivity caseSensitivity, const QLocale& locale = QLocale());

    // < 0, 0, > 0 as a sorts before, with, after b.
    int compare(QStringView a, QStringView b) const;
    // Bytes whose plain comparison is compare(): for sorting many texts.
    QByteArray sortKey(QStringView text) const;

private:
    Qt::CaseSensitivity caseSensitivity_;
    bool cyrillicFirst_;
};

}  // namespace vantrel
