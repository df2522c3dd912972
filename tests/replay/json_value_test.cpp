/*
 * Pins down how JSON text is parsed, searched, changed and written back. Objects keep the order of
 * their members and repeated names, and numbers keep their spelling, so many tests compare the
 * compact text from toJson instead of single values. The selective readers build only chosen
 * members, yet they must refuse the same broken or too deeply nested text as a full parse.
 */
#include "json/json_value.h"

#include <gtest/gtest.h>

namespace vantrel::json {
namespace {

TEST(JsonValue, KeepsOrderDuplicatesAndNumberTextInCompactForm) {
    const auto value = parse(R"( {"b": 1.0, "a": [true, false, null], "b": "x", "n": -0, "e": 1E+2} )");
    ASSERT_TRUE(value);
    // 1.0, -0 and 1E+2 would change if numbers were converted and printed again. Both members
    // named b survive, and lookup gives the first.
    EXPECT_EQ(toJson(*value), R"({"b":1.0,"a":[true,false,null],"b":"x","n":-0,"e":1E+2})");
    EXPECT_EQ(value->find("b")->text(), "1.0");
}

TEST(JsonValue, FirstOfNameLookupRemovalAndAppend) {
    auto value = parse(R"({"k":1,"m":2,"k":3})");
    ASSERT_TRUE(value);
    EXPECT_EQ(value->find("k")->text(), "1");
    // Only the first k goes, so the second one becomes visible to find.
    EXPECT_TRUE(value->remove("k"));
    EXPECT_EQ(value->find("k")->text(), "3");
    // append does not look for an existing k. The new value is a string, which is why it is
    // written as "4" in quotes beside the number 3.
    value->append(std::string_view("k"), std::string("4"));
    EXPECT_EQ(toJson(*value), R"({"m":2,"k":3,"k":"4"})");
    EXPECT_FALSE(value->remove("absent"));
}

TEST(JsonValue, StringEscapesRoundTripAndBareTextDropsEveryQuote) {
    const auto value = parse(R"({"s":"a\"b\\c\n\u0001\u00e9/"})");
    ASSERT_TRUE(value);
    EXPECT_EQ(value->find("s")->text(), "a\"b\\c\n\x01\xc3\xa9/");
    EXPECT_EQ(toJson(*value), "{\"s\":\"a\\\"b\\\\c\\n\\u0001\xc3\xa9/\"}");
    // bareText starts from the written form and drops each quote character, so an escaped quote
    // leaves its backslash behind, while an escaped backslash stays doubled. The quotes around
    // member names go as well.
    EXPECT_EQ(bareText(*value->find("s")), "a\\b\\\\c\\n\\u0001\xc3\xa9/");
    EXPECT_EQ(bareText(*value), "{s:a\\b\\\\c\\n\\u0001\xc3\xa9/}");
}

TEST(JsonValue, TryReadOfMembers) {
    const auto value = parse(R"({"s":"t","n":12,"t":true,"f":false,"z":null,"o":{},"a":[]})");
    ASSERT_TRUE(value);
    struct Case {
        const char* name;
        std::optional<std::string> expected;
    };
    // A null member reads as empty text, while objects, arrays and missing members read as no
    // value. Callers can therefore tell null from absent, but not absent from a container.
    const Case cases[] = {{"s", "t"}, {"n", "12"},         {"t", "true"},       {"f", "false"},
                          {"z", ""},  {"o", std::nullopt}, {"a", std::nullopt}, {"missing", std::nullopt}};
    for (const Case& c : cases) EXPECT_EQ(readMember(*value, c.name), c.expected) << c.name;
}

TEST(JsonValue, RejectsWhatIsNotOneJsonText) {
    // The limit itself is still allowed: kMaxJsonDepth nested arrays parse, one more is refused.
    const std::string deep = std::string(kMaxJsonDepth + 1, '[') + std::string(kMaxJsonDepth + 1, ']');
    const std::string deepEnough = std::string(kMaxJsonDepth, '[') + std::string(kMaxJsonDepth, ']');
    // The text with the zero byte is given its length of 4, as it would otherwise end at that byte
    // and be a valid {}.
    const std::string cases[] = {
        "",        "error", "{\"a\":1", "{} {}", "{\"a\":Infinity}", std::string("{}\0x", 4), "{\"a\":\"\x01\"}",
        "{'a':1}", deep};
    for (const std::string& text : cases) {
        EXPECT_FALSE(parse(text)) << text.substr(0, 40);
        EXPECT_FALSE(isObjectText(text)) << text.substr(0, 40);
    }
    EXPECT_TRUE(parse(deepEnough));
    EXPECT_TRUE(parse("\"just a string\""));
    EXPECT_FALSE(parseObject("[1]"));
    EXPECT_TRUE(isObjectText(" {\"a\":[1,{}]} "));
}

TEST(JsonValue, ParseKeepingBuildsTheFirstOfEachNameAndStillChecksTheRest) {
    const QByteArray text = R"({"a":1,"skip":{"x":[1,2,{"y":null}]},"b":[true,{"c":"d"}],"a":2,"b":"later"})";
    // The later a and b are dropped, and a requested name that does not occur adds nothing.
    const auto kept = parseKeeping(text, {"a", "b", "absent"});
    ASSERT_TRUE(kept);
    EXPECT_EQ(toJson(*kept), R"({"a":1,"b":[true,{"c":"d"}]})");

    // What is not built is still read: invalid or too deep JSON in it fails the whole text.
    const std::string deep = std::string(kMaxJsonDepth, '[') + std::string(kMaxJsonDepth, ']');
    // The root object takes one level itself, so a skipped member has room for kMaxJsonDepth - 1
    // more.
    const std::string deepEnough = std::string(kMaxJsonDepth - 1, '[') + std::string(kMaxJsonDepth - 1, ']');
    const QByteArray broken[] = {R"({"a":1,"skip":{"x":}})", R"({"a":1,"skip":[1,2})", R"({"skip":1} {})",
                                 QByteArray::fromStdString("{\"skip\":" + deep + "}")};
    for (const QByteArray& b : broken) EXPECT_FALSE(parseKeeping(b, {"a"})) << b.left(40).toStdString();
    EXPECT_TRUE(parseKeeping(QByteArray::fromStdString("{\"skip\":" + deepEnough + "}"), {"a"}));

    // A root that is no object comes back whole.
    const auto array = parseKeeping(R"([{"skip":1},2])", {"a"});
    ASSERT_TRUE(array);
    EXPECT_EQ(toJson(*array), R"([{"skip":1},2])");
}

TEST(JsonValue, ParseSelectedBuildsTheFirstOfEachNameOfTheInnerObjects) {
    static constexpr std::string_view kRoot[] = {"v", "w"};
    static constexpr std::string_view kInner[] = {"a", "c"};
    struct Case {
        const char* name;
        int depth;
        std::string_view within;
        bool rootFilter;
        QByteArray text;
        std::string built;
    };
    // The root object is depth 1, so depth 2 filters the objects directly under it and depth 3
    // those one level further in. Deeper content stays whole: c keeps its {"b":4}. within limits
    // the filter to the first root member of that name, so a second v keeps its b. With root
    // names, x and the repeated w vanish entirely.
    const Case cases[] = {
        {"the root members' objects", 2, "", false, R"({"v":{"a":1,"b":[2],"a":3,"c":{"b":4}},"x":{"b":1},"y":5})",
         R"({"v":{"a":1,"c":{"b":4}},"x":{},"y":5})"},
        {"only the first root member of within", 2, "v", false, R"({"x":{"b":1},"v":{"b":2,"a":3},"v":{"b":4}})",
         R"({"x":{"b":1},"v":{"a":3},"v":{"b":4}})"},
        {"one level deeper", 3, "v", false, R"({"v":{"1":{"a":1,"b":2},"2":[{"b":3}],"3":7},"b":{"1":{"b":0}}})",
         R"({"v":{"1":{"a":1},"2":[{"b":3}],"3":7},"b":{"1":{"b":0}}})"},
        {"with root names", 2, "w", true, R"({"x":{"a":1},"w":{"a":2,"b":3},"v":{"b":4},"w":{"a":5}})",
         R"({"w":{"a":2},"v":{"b":4}})"},
        {"a root that is no object", 2, "", false, R"([{"b":1},{"a":2,"b":3}])", R"([{"b":1},{"a":2,"b":3}])"},
    };
    for (const Case& c : cases) {
        MemberSelection selection;
        // Left unset otherwise, in which case all root members are kept, repeated ones included.
        if (c.rootFilter) selection.rootNames = kRoot;
        selection.innerDepth = c.depth;
        selection.within = c.within;
        selection.innerNames = kInner;
        const auto value = parseSelected(c.text, selection);
        ASSERT_TRUE(value) << c.name;
        EXPECT_EQ(toJson(*value), c.built) << c.name;
    }
    // What is not built is still checked.
    MemberSelection selection;
    selection.innerDepth = 2;
    selection.innerNames = kInner;
    // b is not among the inner names, yet the broken array in it fails the whole text.
    EXPECT_FALSE(parseSelected(R"({"v":{"b":[1,}})", selection));
}

TEST(JsonValue, SiblingContainersOfDifferentSizesParseApart) {
    // The reader sizes a container like its predecessor at the same depth; a
    // larger, a smaller and an empty sibling must each keep exactly their own members.
    const auto value = parse(R"([{"a":1,"b":2,"c":3},{"d":4},{},{"e":5,"f":6,"g":7,"h":8,"i":9},[[1],[2,3],[]]])");
    ASSERT_TRUE(value);
    EXPECT_EQ(toJson(*value),
              R"([{"a":1,"b":2,"c":3},{"d":4},{},{"e":5,"f":6,"g":7,"h":8,"i":9},[[1],[2,3],[]]])");
    // A failed parse leaves nothing behind for the next one.
    EXPECT_FALSE(parse(R"({"a":[1,2,{"b":)"));
    const auto after = parse(R"({"z":[0]})");
    ASSERT_TRUE(after);
    EXPECT_EQ(toJson(*after), R"({"z":[0]})");
}

}  // namespace
}  // namespace vantrel::json
