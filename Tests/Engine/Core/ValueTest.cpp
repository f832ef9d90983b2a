/*
 * Checks how a Value converts text to numbers, flags and geometry, and how its arrays and
 * dictionaries behave when read, changed and copied. Reading is forgiving: a missing key or
 * unsuitable text gives null, zero or an empty result. Changes go through set(), remove() and
 * edit(), and must not show in other copies.
 */
#include "Tests/Support/EngineTest.h"

namespace engine {
namespace {

TEST(Value, ReadsTextsAsTheCLibraryDoes) {
    // Only the empty text, "0" and "false" are false, so "NO" and "0.0" are true. Numbers end at
    // the first character that does not fit: "-3e2" is -3 as an integer but -300 as a double. A
    // number too big for int stops at INT_MAX.
    const struct {
        const char* text;
        int integer;
        double real;
        bool boolean;
    } cases[] = {
        {"", 0, 0, false},        {"0", 0, 0, false},  {"false", 0, 0, false},
        {"NO", 0, 0, true},       {"0.0", 0, 0, true}, {" +12.75 knots", 12, 12.75, true},
        {"-3e2", -3, -300, true}, {"1,5", 1, 1, true}, {"99999999999", INT_MAX, 99999999999.0, true},
        {"nan", 0, 0, true},
    };
    for (const auto& [text, integer, real, boolean] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(Value(text).asInt(), integer);
        EXPECT_EQ(Value(text).asDouble(), real);
        EXPECT_EQ(Value(text).asBool(), boolean);
    }
    EXPECT_EQ(Value::array({true, -7, 0.1f}), Value::array({"1", "-7", "0.1"}));
}

TEST(Value, ReadsGeometryOnlyInItsOwnForm) {
    EXPECT_EQ(Value(" { 1.5, -2 }").asPoint(), Point(1.5, -2));
    EXPECT_EQ(Value("{{1,2}, {3,4}}").asRect(), Rect(1, 2, 3, 4));
    // Anything but one complete pair gives the zero point; no coordinate is kept from a text that
    // is partly right.
    for (const char* text : {"", "1,2", "{1}", "{1,2", "{1,2,3}", "{{1,2},{3,4}}"}) {
        EXPECT_EQ(Value(text).asPoint(), Point()) << text;
    }
    EXPECT_EQ(Value("{1,2}").asRect(), Rect());
}

TEST(Value, WhatIsMissingReadsAsNullAndIsNotInserted) {
    Value tower = Value::dictionary({{"Levels", Value::array({"a"})}});
    // Each lookup on a missing value yields null, so chains need no checks. The size below shows
    // that reading added no key.
    EXPECT_TRUE(tower["Range"]["Near"][3].isNull());
    EXPECT_TRUE(tower["Levels"][1].isNull());
    EXPECT_EQ(tower["Levels"].asString(), "");
    EXPECT_EQ(tower.size(), 1);
}

TEST(Value, DictionariesKeepTheirOrderThroughChanges) {
    Value value = Value::dictionary({{"z", 1}, {"a", 2}, {"m", 3}});
    // Setting an existing key keeps its place, while a new key goes to the end.
    value.set("a", 4);
    value.remove("z");
    value.set("b", 5);
    EXPECT_THAT(value.keys(), testing::ElementsAre("a", "m", "b"));
    EXPECT_EQ(value["a"].asInt(), 4);
    EXPECT_EQ(value["m"].asInt(), 3);
}

TEST(Value, ChangingACopyLeavesTheOtherAlone) {
    const Value before = Value::dictionary({{"Upgrades", Value::array({Value::dictionary({{"isBought", false}})})}});
    Value copy = before;
    copy.edit("Upgrades").edit(0).set("isBought", true);
    // The dictionary is stored inside itself, so it must be copied as it was before the change, or
    // it would contain itself.
    copy.set("Self", copy);
    // The source lives inside the value being overwritten and must survive until it has been
    // copied.
    copy = copy["Self"];

    EXPECT_FALSE(before["Upgrades"][0]["isBought"].asBool());
    EXPECT_TRUE(copy["Upgrades"][0]["isBought"].asBool());
    EXPECT_FALSE(copy.contains("Self"));
}

}  // namespace
}  // namespace engine
