#include "export/windows1251.h"

#include <gtest/gtest.h>

using vantrel::EncodeWindows1251;

TEST(Windows1251, EncodesTheCodePageAndMarksWhatItLacks) {
    struct Case {
        const char16_t* text;
        QByteArray bytes;
    };
    const Case cases[] = {
        {u"Abc <>&\t", "Abc <>&\t"},
        {u"АБВЯабвя", "\xC0\xC1\xC2\xDF\xE0\xE1\xE2\xFF"},
        {u"Ёё№€—«»", "\xA8\xB8\xB9\x88\x97\xAB\xBB"},
        {u"ЂџЎўЈҐґІіЇїЄє", "\x80\x9F\xA1\xA2\xA3\xA5\xB4\xB2\xB3\xAF\xBF\xAA\xBA"},
        {u"\u00A0\u2122\u2026", "\xA0\x99\x85"},
        {u"名é", "??"},          // not in the code page
        {u"\U0001F600x", "?x"},  // one mark for a surrogate pair
        {u"\u0098", "?"},        // the code page's one gap
    };
    for (const Case& c : cases) {
        const QString text = QString::fromUtf16(c.text);
        EXPECT_EQ(EncodeWindows1251(text), c.bytes) << text.toStdString();
    }
}
