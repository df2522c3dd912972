#include "base/conversion_error.h"
#include "base/user_locale.h"
#include "replay/battle_decoder.h"
#include "replay/replay_number_text.h"

#include <gtest/gtest.h>

namespace vantrel {
namespace {

// Restores the user's decimal separator after each case.
class SeparatorGuard {
public:
    explicit SeparatorGuard(QChar separator) : saved_(decimalSeparator()) { setDecimalSeparator(separator); }
    ~SeparatorGuard() { setDecimalSeparator(saved_); }

private:
    QChar saved_;
};

std::string merged(const char* entries, QChar separator = u',') {
    SeparatorGuard guard(separator);
    const auto value = json::parse(entries);
    EXPECT_TRUE(value) << entries;
    return json::toJson(MergeResultEntries(value.value_or(json::Value::array())));
}

TEST(MergeResultEntries, CombinesRepeatedMembers) {
    struct Case {
        const char* entries;
        const char* result;
        QChar separator = u',';
    };
    const Case cases[] = {
        {R"([{"kills":1,"xp":100},{"kills":2,"xp":200}])", R"({"kills":"3","xp":"300"})"},
        {R"([{"killerID":5,"accountDBID":7,"ID":1},{"killerID":6,"accountDBID":8,"ID":2}])",
         R"({"killerID":"5","accountDBID":"7","ID":"1"})"},
        {R"([{"p":true,"q":true,"w":"FALSE"},{"p":"True","q":false,"w":false}])", R"({"p":"-1","q":"0","w":"0"})"},
        // Any name found within "killerID,accountDBID" keeps its first text, even a single letter.
        {R"([{"a":1,"ount":1},{"a":2,"ount":2}])", R"({"a":"1","ount":"1"})"},
        // Combined members move to the end.
        {R"([{"x":1,"y":"s"},{"x":2}])", R"({"y":"s","x":"3"})"},
        // Decimals in the user's format sum to three significant digits.
        {R"([{"d":15.579064587973274},{"d":0.5}])", R"({"d":"16,1"})"},
        {R"([{"d":1.25},{"d":2}])", R"({"d":"3,25"})"},
        {R"([{"d":1.25},{"d":2}])", R"({"d":"3.25"})", u'.'},
        {R"([{"d":"1.5"},{"d":"2.5"}])", R"({"d":"2.51.5"})"},
        // Any other pair: the new text in front of the earlier one.
        {R"([{"s":"ab","v":{"k":1}},{"s":"cd","v":[1]}])", R"({"s":"cdab","v":""})"},
        {R"([{"m":null},{"m":null}])", R"({"m":"nullnull"})"},
        // Single values: strings as they are, numbers in general format, integers keep their digits.
        {R"([{"i":123456789012345678901,"f":1.0,"e":1e2,"z":-0,"p":0.000001,"q":"x\"y"}])",
         R"({"i":"123456789012345678901","f":"1","e":"100","z":"-0","p":"1E-6","q":"x\"y"})"},
        {R"([1,[2],{"a":1}])", R"({"a":"1"})"},
    };
    for (const Case& c : cases) EXPECT_EQ(merged(c.entries, c.separator), c.result) << c.entries;
}

TEST(MergeResultEntries, SumsBeyondSixtyFourBitsAreConversionErrors) {
    EXPECT_EQ(merged(R"([{"w":9223372036854775806},{"w":1}])"), R"({"w":"9223372036854775807"})");
    EXPECT_THROW(merged(R"([{"w":9223372036854775807},{"w":1}])"), ConversionError);
    EXPECT_THROW(merged(R"([{"w":99999999999999999999},{"w":1}])"), ConversionError);
}

TEST(ReplayNumberText, GeneralFormat) {
    SeparatorGuard guard(u',');
    struct Case {
        double value;
        int digits;
        const char* text;
    };
    const Case cases[] = {
        {15.579064587973274, 15, "15,5790645879733"},
        {0.1 + 0.2, 15, "0,3"},
        {1234.5, 3, "1,23E3"},
        {999.6, 3, "1E3"},
        {-2.5, 3, "-2,5"},
        {0.0001234, 3, "0,000123"},
        {0.000001, 15, "1E-6"},
        {100, 15, "100"},
        {1e20, 15, "1E20"},
        {0, 3, "0"},
    };
    for (const Case& c : cases) EXPECT_EQ(replay_numbers::generalNumberText(c.value, c.digits), c.text) << c.text;
}

}  // namespace
}  // namespace vantrel
