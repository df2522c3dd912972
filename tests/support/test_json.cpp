/*
 * Holds a JSON value as a tree and prints it as text, without parsing or validating anything.
 * Objects and arrays share one ordered member list, arrays leaving the names empty, while raw
 * values and strings keep their content in text_. Lookups take the first member of a name, so
 * later duplicates are reached through members().
 */
#include "support/test_json.h"

namespace vantrel::testing {

TestJson TestJson::raw(const QString& text) {
    TestJson value;
    value.kind_ = Kind::Raw;
    value.text_ = text;
    return value;
}

TestJson TestJson::number(double value) { return raw(QString::number(value, 'g', 17)); }

TestJson TestJson::array(std::vector<TestJson> items) {
    TestJson value;
    value.kind_ = Kind::Array;
    for (auto& item : items) value.members_.emplace_back(QString(), std::move(item));
    return value;
}

// Appending can move the members, so a reference obtained earlier from the same value may no
// longer be valid.
TestJson& TestJson::operator[](const QString& name) {
    for (auto& [key, value] : members_)
        if (key == name) return value;
    append(name, TestJson());
    return members_.back().second;
}

const TestJson* TestJson::find(const QString& name) const {
    for (const auto& [key, value] : members_)
        if (key == name) return &value;
    return nullptr;
}

TestJson& TestJson::set(const QString& name, TestJson value) {
    for (auto& [key, existing] : members_)
        if (key == name) {
            // Assigned in place, so the member keeps its position in the output.
            existing = std::move(value);
            return *this;
        }
    return append(name, std::move(value));
}

TestJson& TestJson::append(const QString& name, TestJson value) {
    members_.emplace_back(name, std::move(value));
    return *this;
}

bool TestJson::remove(const QString& name) {
    for (auto it = members_.begin(); it != members_.end(); ++it) {
        if (it->first == name) {
            members_.erase(it);
            return true;
        }
    }
    return false;
}

TestJson& TestJson::push(TestJson item) {
    members_.emplace_back(QString(), std::move(item));
    return members_.back().second;
}

QByteArray quotedJsonString(const QString& text) {
    QByteArray out;
    out.reserve(text.size() + 2);
    out += '"';
    for (QChar c : text) {
        const char16_t u = c.unicode();
        switch (u) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            if (u < 0x20 || u > 0x7e) {
                out += "\\u";
                out += QByteArray::number(u, 16).rightJustified(4, '0');
            } else {
                out += char(u);
            }
        }
    }
    out += '"';
    return out;
}

QByteArray TestJson::text() const {
    QByteArray out;
    write(out);
    return out;
}

void TestJson::write(QByteArray& out) const {
    switch (kind_) {
    case Kind::Raw:
        // No quoting or checking, which lets a test place broken JSON here.
        out += text_.toUtf8();
        return;
    case Kind::String:
        out += quotedJsonString(text_);
        return;
    case Kind::Object:
    case Kind::Array: {
        const bool object = kind_ == Kind::Object;
        out += object ? '{' : '[';
        bool first = true;
        for (const auto& [name, value] : members_) {
            if (!first) out += ", ";
            first = false;
            if (object) {
                out += quotedJsonString(name);
                out += ": ";
            }
            value.write(out);
        }
        out += object ? '}' : ']';
        return;
    }
    }
}

}  // namespace vantrel::testing
