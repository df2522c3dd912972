#include "json/member_tree.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <string>

namespace vantrel::json {
namespace {

// The first member of a tree entry's name, or the first member for an empty name.
const Member* lookup(const Value& object, const MemberTree& entry) {
    for (const Member& member : object.members())
        if (entry.name.empty() || member.name == entry.name) return &member;
    return nullptr;
}

// Whatever a caller reads through the tree reads the same as in the full parse:
// presence, the first member's name, emptiness below the root, and the value
// where the tree ends.
void expectSameReads(const Value& got, const Value& full, std::span<const MemberTree> tree,
                     const std::string& at) {
    ASSERT_EQ(got.isObject(), full.isObject()) << at;
    if (!at.empty()) {
        EXPECT_EQ(got.members().empty(), full.members().empty()) << at;
    }
    for (const MemberTree& entry : tree) {
        const std::string where = at + "/" + std::string(entry.name.empty() ? "<first>" : entry.name);
        const Member* expected = lookup(full, entry);
        const Member* actual = lookup(got, entry);
        ASSERT_EQ(actual != nullptr, expected != nullptr) << where;
        if (!expected) continue;
        EXPECT_EQ(actual->name, expected->name) << where;
        if (!entry.inner.empty() && expected->value.isObject())
            expectSameReads(actual->value, expected->value, entry.inner, where);
        else
            EXPECT_EQ(toJson(actual->value), toJson(expected->value)) << where;
    }
}

constexpr MemberTree kAuthor[] = {{"xp"}, {"cost"}, {"name"}, {"factor"}};
constexpr MemberTree kByVehicle[] = {{"", kAuthor}};
constexpr MemberTree kTree[] = {{"personal", kByVehicle}, {"common", std::span<const MemberTree>()}, {"xp"}};

// The fast check and the reader must give one verdict (for the object check
// too) and the same members on
// every text, the ones where simdjson's own rules differ from the reader's
// above all.
TEST(MemberTree, ReadsWhatTheFullReaderReads) {
    const std::string deep512 = std::string(510, '[') + std::string(510, ']');
    const std::string deep513 = std::string(511, '[') + std::string(511, ']');
    const std::string cases[] = {
        R"({"personal": {"12": {"xp": 5, "cost": [1200, 0], "name": "A\u0444\"b", "factor": 15, "y": 1.5}},
            "common": {"duration": 1.25, "winnerTeam": 1}, "xp": 7, "xp": 8})",
        R"({"personal": {"12": {"xp": 5, "factor": 1.50}}})",  // a fraction the tree reads
        R"({"personal": {"12": {"xp": -0}}})",                 // "-0" keeps its sign
        R"({"personal": {"12": {"xp": [0, -0]}}})",
        R"({"personal": {"12": {"xp": 0, "name": "2014-06-22"}}})",
        R"({"personal": {"12": {"xp": 1E+2}}})",
        R"({"personal": {}, "common": 3, "xp": null})",
        R"({"personal": 5, "common": [1, {"a": 2}]})",
        R"({"personal": {"12": 7, "13": {"xp": 1}}})",
        R"({"xp": 0e400})",  // the reader refuses, simdjson would not
        R"({"xp": 0.0E+310})",
        R"({"xp": 1e-400, "name": "Mle1949"})",
        R"({"xp": 18446744073709551615, "cost": -9223372036854775808})",
        R"({"xp": 123456789012345678901234567890})",
        "{\"name\": \"\xff\xfe\"}",  // invalid UTF-8: kept by the reader
        "{\"name\": \"\\udc00\"}",
        "{\"name\": \"\\ud800\"}",
        "{\"name\": \"a\tb\"}",
        std::string("{\"xp\": 1}\0", 9),
        R"({"xp": 1} x)",
        R"({"xp": 1,})",
        R"([{"xp": 1}])",
        R"("xp")",
        "",
        "  {\"xp\": 2}  ",
        "\xEF\xBB\xBF{\"xp\": 2}",
        R"({"common": )" + deep512 + "}",
        R"({"common": )" + deep513 + "}",
    };
    for (const std::string& text : cases) {
        SCOPED_TRACE(text.substr(0, 60));
        const QByteArray bytes(text.data(), qsizetype(text.size()));
        const std::optional<Value> full = parseObject(text);
        const std::optional<Value> got = parseMemberTree(bytes, kTree);
        ASSERT_EQ(got.has_value(), full.has_value());
        EXPECT_EQ(isObjectText(text), full.has_value());
        if (full) expectSameReads(*got, *full, kTree, "");
    }
}

// Every member of an object keyed by ids is read through the same inner tree.
TEST(MemberTree, EveryMemberReadsEachIdsMembers) {
    static constexpr MemberTree kPlayer[] = {{"name"}, {"team"}};
    static constexpr MemberTree kEach[] = {{kEveryMember, kPlayer}};
    static constexpr MemberTree kVehicles[] = {{"vehicles", kEach}};
    const QByteArray text = R"({"vehicles": {"7": {"name": "A", "events": {"x": 1}, "team": 1},
        "9": {"team": 2, "name": "B", "maxHealth": 1.5}, "11": 3}, "other": 1})";
    const std::optional<Value> got = parseMemberTree(text, kVehicles);
    ASSERT_TRUE(got);
    const Value* vehicles = got->find("vehicles");
    ASSERT_TRUE(vehicles);
    QStringList read;
    for (const Member& vehicle : vehicles->members()) {
        QString entry = QString::fromStdString(vehicle.name) + ":";
        if (vehicle.value.isObject())
            for (const char* name : {"name", "team"})
                if (const Value* v = vehicle.value.find(name)) entry += QString::fromStdString(toJson(*v));
        if (!vehicle.value.isObject()) entry += QString::fromStdString(toJson(vehicle.value));
        read << entry;
    }
    EXPECT_EQ(read, (QStringList{"7:\"A\"1", "9:\"B\"2", "11:3"}));
}

}  // namespace
}  // namespace vantrel::json
