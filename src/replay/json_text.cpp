#include "replay/json_text.h"

#include <cstring>

namespace vantrel {

std::string StripQuotes(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text)
        if (c != '"') out += c;
    return out;
}

QByteArray StripQuotes(QByteArrayView text) {
    QByteArray out;
    out.reserve(text.size());
    for (char c : text)
        if (c != '"') out += c;
    return out;
}

QByteArray StripBrackets(QByteArrayView text) {
    if (text.size() >= 2 && text.front() == '[' && text.back() == ']')
        return text.sliced(1, text.size() - 2).toByteArray();
    return text.toByteArray();
}

qsizetype FindBraceQuote(QByteArrayView text) {
    const char* data = text.data();
    const qsizetype size = text.size();
    for (qsizetype i = 0; i + 1 < size; ++i) {
        const void* hit = std::memchr(data + i, '{', std::size_t(size - 1 - i));
        if (!hit) return -1;
        i = static_cast<const char*>(hit) - data;
        if (data[i + 1] == '"') return i;
    }
    return -1;
}

JsonBlockSpan FindJsonBlock(QByteArrayView text) {
    const qsizetype pair = FindBraceQuote(text);
    const qsizetype start = pair < 0 ? 0 : pair;
    int depth = 0;
    for (qsizetype i = start; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '{') ++depth;
        else if (c == '}') --depth;
        if (depth == 0) return {start, i - start + 1};
    }
    return {start, text.size() - start};
}

QByteArray ExtractJsonBlock(QByteArrayView text) {
    const JsonBlockSpan span = FindJsonBlock(text);
    return text.sliced(span.start, span.length).toByteArray();
}

}  // namespace vantrel
