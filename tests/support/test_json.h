#pragma once

#include <QByteArray>
#include <QString>
#include <memory>
#include <utility>
#include <vector>

namespace vantrel::testing {

// A JSON value as a test writes it: ordered members, duplicates allowed, and
// raw texts (numbers, literals, deliberate garbage) written exactly as given.
// It prints the way game clients write replays: ", " and ": " separators,
// non-ASCII characters as \u escapes.
class TestJson {
public:
    enum class Kind { Raw, String, Object, Array };

    TestJson() : kind_(Kind::Object) {}
    TestJson(const char* text) : kind_(Kind::String), text_(QString::fromUtf8(text)) {}
    TestJson(const QString& text) : kind_(Kind::String), text_(text) {}
    TestJson(int number) : kind_(Kind::Raw), text_(QString::number(number)) {}
    TestJson(qint64 number) : kind_(Kind::Raw), text_(QString::number(number)) {}
    TestJson(bool value) : kind_(Kind::Raw), text_(value ? "true" : "false") {}

    // Written exactly as given: "1.0", "Infinity", "null", or a broken fragment.
    static TestJson raw(const QString& text);
    static TestJson number(double value);
    static TestJson null() { return raw(QStringLiteral("null")); }
    static TestJson object() { return TestJson(); }
    static TestJson array(std::vector<TestJson> items = {});

    Kind kind() const { return kind_; }
    bool isObject() const { return kind_ == Kind::Object; }

    // Object access. operator[] yields the first member of the name, appending
    // an empty object member when there is none.
    TestJson& operator[](const QString& name);
    const TestJson* find(const QString& name) const;
    bool has(const QString& name) const { return find(name) != nullptr; }
    // Replaces the value of the first member of the name, or appends one;
    // returns this object, so calls chain.
    TestJson& set(const QString& name, TestJson value);
    // Appends a member even when the name already occurs; returns this object.
    TestJson& append(const QString& name, TestJson value);
    // Removes the first member of the name; false when there was none.
    bool remove(const QString& name);
    // Member names / array items in order.
    std::vector<std::pair<QString, TestJson>>& members() { return members_; }
    const std::vector<std::pair<QString, TestJson>>& members() const { return members_; }

    // Array access.
    TestJson& at(int index) { return members_.at(std::size_t(index)).second; }
    TestJson& push(TestJson item);
    int size() const { return int(members_.size()); }

    // ", " and ": " separated text, as replay files carry it.
    QByteArray text() const;

private:
    void write(QByteArray& out) const;

    Kind kind_;
    QString text_;
    std::vector<std::pair<QString, TestJson>> members_;
};

// A JSON string literal with the escapes game clients write.
QByteArray quotedJsonString(const QString& text);

}  // namespace vantrel::testing
