#include "replay/infinity_literals.h"

#include <string_view>

namespace vantrel {

QByteArray ReplaceInfinityLiterals(const QByteArray& text) {
    static constexpr QByteArrayView kWord("Infinity");
    // string_view's search skips to each candidate first letter with memchr.
    if (std::string_view(text.constData(), std::size_t(text.size())).find("Infinity") == std::string_view::npos)
        return text;  // shared, not copied
    QByteArray out;
    out.reserve(text.size());
    bool inString = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            out += c;
            if (c == '\\' && i + 1 < text.size())
                out += text[++i];
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
            out += c;
        } else if (c == 'I' && QByteArrayView(text).sliced(i).startsWith(kWord)) {
            // The sign, when there is one, is already written and stays: -Infinity gives -0.
            out += '0';
            i += kWord.size() - 1;
        } else {
            out += c;
        }
    }
    return out;
}

}  // namespace vantrel
