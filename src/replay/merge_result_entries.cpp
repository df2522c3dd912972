#include "model/conversion_error.h"
#include "replay/battle_decoder.h"
#include "replay/replay_number_text.h"

#include <unordered_map>

namespace vantrel {

namespace {

// A member's value as the merge's text.
QString entryText(const json::Value& value) {
    switch (value.type()) {
    case json::Value::Type::String: return json::qtext(value.text());
    case json::Value::Type::Number: return replay_numbers::jsonNumberText(value.text());
    case json::Value::Type::True: return QStringLiteral("true");
    case json::Value::Type::False: return QStringLiteral("false");
    case json::Value::Type::Null: return QStringLiteral("null");
    case json::Value::Type::Object:
    case json::Value::Type::Array: break;
    }
    return QString();
}

std::optional<bool> booleanWord(const QString& text) {
    if (text.compare(QStringLiteral("true"), Qt::CaseInsensitive) == 0) return true;
    if (text.compare(QStringLiteral("false"), Qt::CaseInsensitive) == 0) return false;
    return std::nullopt;
}

QString combine(const QString& earlier, const QString& next) {
    const auto a = replay_numbers::integerValue(earlier);
    const auto b = a ? replay_numbers::integerValue(next) : std::nullopt;
    if (a && b) {
        qint64 sum = 0;
        if (__builtin_add_overflow(*a, *b, &sum)) throw ConversionError(earlier + u'+' + next);
        return QString::number(sum);
    }
    const auto p = booleanWord(earlier);
    const auto q = p ? booleanWord(next) : std::nullopt;
    if (p && q) return (*p && *q) ? QStringLiteral("-1") : QStringLiteral("0");
    const auto x = replay_numbers::decimalValue(earlier);
    const auto y = x ? replay_numbers::decimalValue(next) : std::nullopt;
    if (x && y) return replay_numbers::generalNumberText(*x + *y, 3);
    return next + earlier;
}

constexpr std::string_view kFirstKept = "killerID,accountDBID";

}  // namespace

json::Value MergeResultEntries(const json::Value& entries) {
    struct Slot {
        const std::string* name;
        QString text;
        bool live;
    };
    std::vector<Slot> accumulated;
    std::unordered_map<std::string_view, std::size_t> live;
    for (const json::Member& element : entries.members()) {
        if (!element.value.isObject()) continue;
        for (const json::Member& m : element.value.members()) {
            QString text = entryText(m.value);
            const auto it = live.find(m.name);
            if (it == live.end()) {
                live.emplace(m.name, accumulated.size());
                accumulated.push_back({&m.name, std::move(text), true});
                continue;
            }
            if (kFirstKept.find(m.name) != std::string_view::npos) continue;
            Slot& old = accumulated[it->second];
            QString combined = combine(old.text, text);
            old.live = false;
            it->second = accumulated.size();
            accumulated.push_back({old.name, std::move(combined), true});
        }
    }
    json::Value merged = json::Value::object();
    merged.reserve(live.size());
    for (Slot& slot : accumulated)
        if (slot.live) merged.append(std::string_view(*slot.name), slot.text.toStdString());
    return merged;
}

}  // namespace vantrel
