/*
 * Pins down the small helpers that game code leans on: file naming, geometry, ranges, text, lists,
 * an index set, weighted picks and easing curves. The tests that touch files run on the fixture's
 * data folder, and the display class set through Utils decides which suffix the paths get. The
 * container and curve tests need no engine and build their own objects. Many cases sit on an edge,
 * such as empty input, a zero length or a range past the end, because callers get a plain value
 * back there.
 */
#include "Classes/Application/Utils.h"

#include "Classes/Application/Utilities/CCIndexSet.h"
#include "Classes/Application/Utilities/Interpolator.h"
#include "Classes/Application/Utilities/WeightedArray.h"
#include "Tests/Support/EngineTest.h"

namespace ombrelast {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using UtilsTest = EngineTest;

TEST_F(UtilsTest, NamesFilesForTheDisplayClass) {
    // The display class is static state of Utils, so it is set before any path is asked for.
    // Medium is what gives the "-hd" in the names below.
    Utils::setResolutionDisplay(ResolutionDisplay::Medium);
    // The suffix goes before the last extension, so "a.b" stays whole. In the next case the dot
    // belongs to a folder, which leaves "shop" without an extension to cut.
    EXPECT_EQ(Utils::getResourcePlistByResolutionDisplay("a.b.plist"), "a.b-hd.plist");
    EXPECT_EQ(Utils::getResourceImageByResolutionDisplay("/my.game/shop"), "/my.game/shop-hd.png");
    EXPECT_EQ(Utils::getResourceCCZByResolutionDisplay("/my.game/menu.pvr.ccz"), "/my.game/menu-hd.pvr.ccz");
    // A single leading "Assets/" is dropped before the data folder is put in front, so the second
    // one stays.
    EXPECT_EQ(Utils::configPath("Assets/Assets/hud"), dataFolder_.path() + "Assets/hud");
    // A dot in a sheet's plain name is no extension.
    EXPECT_EQ(Utils::sheetPath("Images/Game", "fx.v2"), dataFolder_.path() + "Images/Game/fx.v2-hd.plist");
}

TEST_F(UtilsTest, ListsOnlyFilesLongerThanTheExtension) {
    for (const char* name : {"x.plist", ".plist", "x.png"}) writeDataFile(name, "");
    EXPECT_THAT(Utils::getFileOfType(dataFolder_.path(), ".plist"), ElementsAre("x.plist"));
}

TEST_F(UtilsTest, DeletesAPlayersFileOrSaysThatItCouldNot) {
    ASSERT_TRUE(writeFileSafely(Utils::savePath("PLAYER_DATA_1.plist"), "kept"));
    EXPECT_TRUE(Utils::fileDeleted("PLAYER_DATA_1.plist"));
    EXPECT_FALSE(Utils::fileExists("PLAYER_DATA_1.plist"));
    // The file is already gone here and the answer is still true: the result tells that no such
    // file is left, not that this call removed one.
    EXPECT_TRUE(Utils::fileDeleted("PLAYER_DATA_1.plist"));

    // A folder cannot be unlinked, and what it holds is left as it was.
    ASSERT_TRUE(writeFileSafely(Utils::savePath("folder/inside"), "kept"));
    EXPECT_FALSE(Utils::fileDeleted("folder"));
    EXPECT_EQ(readFile(Utils::savePath("folder/inside")), "kept");
}

TEST_F(UtilsTest, TestsPointsAndCirclesAgainstPolygons) {
    const std::vector<Point> square{{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    // A point on the lower side is inside and one on the upper side is outside. Of two squares
    // stacked on each other, just one then claims a point on the shared side.
    EXPECT_TRUE(pointIsInsidePolygon(square, {5, 0}));
    EXPECT_FALSE(pointIsInsidePolygon(square, {5, 10}));
    EXPECT_FALSE(pointIsInsidePolygon(square, {-5, 5}));
    EXPECT_FALSE(pointIsInsidePolygon({}, {5, 5}));

    // The answer is false while the circle fits within the square. From (5, 5) a radius of 4 ends
    // 1 short of each side; from (7, 5) it reaches x = 11, past the side at 10.
    EXPECT_FALSE(circleIntersectsPolygon(square, {5, 5}, 4));
    EXPECT_TRUE(circleIntersectsPolygon(square, {7, 5}, 4));
    EXPECT_FALSE(circleIntersectsPolygon(square, {5, 5}, 0));
    EXPECT_TRUE(circleIntersectsPolygon(square, {15, 5}, 0));
}

TEST_F(UtilsTest, ProjectsReflectsAndClamps) {
    Point nearest;
    // The point lies beyond the segment's end, so the nearest point is that end and not a spot on
    // the extended line: 3 across and 4 up make 5.
    EXPECT_FLOAT_EQ(ccpSegmentDistanceProjected({13, 4}, {0, 0}, {10, 0}, &nearest), 5);
    EXPECT_EQ(nearest, Point(10, 0));
    EXPECT_FLOAT_EQ(ccpSegmentDistance({3, 4}, {0, 0}, {10, 0}), 4);
    // A segment of no length is treated as a point, which avoids dividing by its zero length.
    EXPECT_FLOAT_EQ(ccpSegmentDistance({3, 4}, {0, 0}, {0, 0}), 5);

    // The normal need not have length 1: {0, 7} works as {0, 1} would. A zero normal has no
    // direction, and the vector comes back as it was.
    EXPECT_THAT(Utils::reflectVectorNormal({3, -4}, {0, 7}), isNear({3, 4}));
    EXPECT_EQ(Utils::reflectVectorNormal({3, -4}, {0, 0}), Point(3, -4));
    // NaN fails every comparison, so a plain clamp could let it through. Here it becomes 0, while
    // 3000 is cut to 1024.
    EXPECT_EQ(restrictPositionToMap({3000, NAN}), Point(1024, 0));

    EXPECT_EQ(Utils::CCRectIntersection({0, 0, 10, 10}, {5, 5, 10, 10}), Rect(5, 5, 5, 5));
    EXPECT_EQ(Utils::CCRectIntersection({0, 0, 10, 10}, {2, 3, 4, 5}), Rect(2, 3, 4, 5));
}

TEST_F(UtilsTest, WidensAHitAreaAroundItsOnlyPicture) {
    const Ref<Node> item = Node::create(), picture = Node::create();
    item->setContentSize({20, 90});
    item->addChild(picture);
    // The 60 is a minimum for each side: the width grows from 20 to 60 and the height of 90 stays.
    // The child is then moved to the new middle, (30, 45).
    Utils::increaseHitAreaSize(item, 60);
    EXPECT_EQ(item->getContentSize(), Size(60, 90));
    EXPECT_EQ(picture->getPosition(), Point(30, 45));

    item->setScale(2);
    // The scale counts in the result: 60 * 2 * 1 across and 90 * 2 * 0.5 up.
    EXPECT_EQ(Utils::getAnchoredPosition(item, {1, 0.5f}), Point(120, 90));
}

TEST_F(UtilsTest, ReadsRanges) {
    // Without braces the numbers are a start and an end, so "3-7" has the length 7 - 3 = 4. Within
    // braces they are a location and a length, whichever separator is used. Text that is malformed
    // or runs backwards gives the default range.
    const std::pair<const char*, CCRange> cases[] = {
        {"3-7", {3, 4}}, {"{3, 7}", {3, 7}}, {"{3-7}", {3, 7}}, {"7-3", {}},  {"5", {}},
        {"", {}},        {"{3,}", {}},       {"{{3,7}", {}},    {"{3,7", {}}, {"1-2-3", {}}};
    for (const auto& [text, range] : cases)
        EXPECT_EQ(Utils::CCRangeFromString(text).description(), range.description()) << text;

    // A range of length 0 does not even contain its own location.
    EXPECT_FALSE(CCRange(0, 0).containsLocation(0));
    // {2, 5} covers 2 to 6 and {4, 10} covers 4 to 13. They share 4 to 6, which is length 3, and
    // together span 2 to 13, which is length 12.
    EXPECT_EQ(CCRange(2, 5).intersectionRange({4, 10}), CCRange(4, 3));
    EXPECT_EQ(CCRange(2, 5).unionRange({4, 10}), CCRange(2, 12));
}

TEST_F(UtilsTest, CutsAndReplacesText) {
    // A length that runs past the end is cut to what is left, and a start past the end gives an
    // empty string instead of an exception.
    EXPECT_EQ(Utils::subStringWithRange("anchor", {4, 9}), "or");
    EXPECT_EQ(Utils::subStringWithRange("anchor", {9, 1}), "");
    // This one replaces the first occurrence and stops. replaceByString takes each of them and
    // must go on after the text it put in, or replacing "a" by "aa" would never end.
    EXPECT_EQ(Utils::stringByReplacingOccurrencesOfString("a-a", "a", "b"), "b-a");
    EXPECT_EQ(CCClassFromString::replaceByString("a-a", "a", "aa"), "aa-aa");
    EXPECT_THAT(Utils::splitString(",a,,b,", ','), ElementsAre("a", "b"));
    EXPECT_EQ(CCClassFromString::trim(" \t a b\n"), "a b");
    EXPECT_EQ(CCClassFromString::trim("  "), "");
    // Only ASCII letters change. The é takes several bytes in UTF-8, and these must pass through
    // untouched.
    EXPECT_EQ(Utils::toUpperCase("zé1"), "Zé1");
    EXPECT_EQ(Utils::replaceWithRange("abc", {1, 1}), "aabcc");
    // Unlike trim, this also removes the character from the middle of the text.
    EXPECT_EQ(Utils::trimByString("-a-b-", '-'), "ab");
    EXPECT_THAT(CCClassFromString::findElementFromArray({"level01", "map", "level02"}, "level"),
                ElementsAre("level01", "level02"));
}

TEST_F(UtilsTest, TreatsListsAsSets) {
    // The inputs may hold duplicates. The difference drops every 2, the union simply appends the
    // second list, and the intersection keeps both 2s of the first.
    EXPECT_THAT(Utils::minusSetCCArray<int>({1, 2, 3, 2}, {2}), ElementsAre(1, 3));
    EXPECT_THAT(Utils::unionSetCCArray<int>({1, 2}, {2}), ElementsAre(1, 2, 2));
    EXPECT_THAT(Utils::intersectSetCCArray<int>({1, 2, 2}, {2, 3}), ElementsAre(2, 2));

    // Both ends are removed, and nothing at all when the range runs past the end.
    const std::tuple<int, int, std::vector<int>> cuts[] = {
        {1, 2, {0, 3, 4}}, {4, 4, {0, 1, 2, 3}}, {3, 5, {0, 1, 2, 3, 4}}, {-1, 0, {0, 1, 2, 3, 4}}};
    for (const auto& [from, to, left] : cuts) {
        std::vector<int> list{0, 1, 2, 3, 4};
        Utils::removeObjectInRange(list, from, to);
        EXPECT_EQ(list, left) << from << " to " << to;
    }

    EXPECT_TRUE(Utils::containStringInArray(Value::array({"a", "b"}), "b"));
    EXPECT_FALSE(Utils::containStringInArray(Value::array({"a", "b"}), "c"));
}

TEST(CCIndexSetTest, KeepsOrderOfAdditionAndFindsNeighboursByValue) {
    CCIndexSet set;
    EXPECT_EQ(set.firstIndex(), CCIndexSet::kNotFound);
    // The second 7 is ignored and the first keeps its place, so the order is 7, 0, 4. The
    // neighbour searches below go by value: 4 is next after 0 although it was added last.
    for (const unsigned index : {7, 0, 7, 4}) set.addIndex(index);
    EXPECT_THAT(std::vector(set.begin(), set.end()), ElementsAre(7, 0, 4));
    EXPECT_EQ(set.indexGreaterThanIndex(0), 4u);
    EXPECT_EQ(set.indexLessThanIndex(7), 4u);
    EXPECT_EQ(set.indexLessThanIndex(0), CCIndexSet::kNotFound);
}

TEST(CCIndexSetTest, RemovesAnotherSetsIndexesOrAllOfItsOwn) {
    CCIndexSet set, some;
    for (const unsigned index : {3, 5, 8, 9}) set.addIndex(index);
    for (const unsigned index : {5, 10}) some.addIndex(index);
    set.removeIndexes(some);
    EXPECT_THAT(std::vector(set.begin(), set.end()), ElementsAre(3, 8, 9));
    // The argument is the set itself, so the removal must cope with the list it reads from
    // shrinking under it.
    set.removeIndexes(set);
    EXPECT_EQ(set.count(), 0);
}

TEST(WeightedArrayTest, PicksABandOfTheSpan) {
    WeightedArray<char> list;
    const auto topBand = [&list] {
        std::string items;
        // The range is a location and a length in percent, so {70, 30} runs from 70 to 100 % of
        // the span of weights.
        for (const auto& node : list.objectsInPercentageRange({70, 30})) items += node.obj;
        return items;
    };
    EXPECT_THAT(topBand(), IsEmpty());
    EXPECT_EQ(list.highestWeight(), 0);

    list.addObject('a', 100.1f);
    list.addObject('b', 100.1f);
    // Equal weights are all in the band. As 100.1 has no exact float form, the upper bound must
    // not lose the highest weight to rounding.
    EXPECT_EQ(topBand(), "ab");
    list.addObject('c', 0.3f);
    list.addObject('d', 50);
    list.addObject('e', 80);
    // With weights from 0.3 to 100.1 the band begins near 70, so 80 is in it and 50 is not.
    EXPECT_EQ(topBand(), "abe");
    // On a tie the item added earlier wins.
    EXPECT_EQ(list.highestWeightedNode()->obj, 'a');
    // The limit itself is not above it: 'e' weighs exactly 80 and stays out.
    EXPECT_THAT(list.objectsAboveWeight(80), ElementsAre('a', 'b'));

    // Both ends of the range are in it.
    list.removeAllObjectsWithWeightInRange({50, 30});
    EXPECT_THAT(list.objectsBelowWeight(100.1f), ElementsAre('c'));
    list.addObject('a', 7);
    // Now 'a' is in the list twice, at 100.1 and at 7. One call removes one entry, the earlier, so
    // the weight found afterwards is 7.
    list.removeObject('a');
    EXPECT_EQ(list.weightOfObject('a'), 7);
}

TEST(InterpolatorTest, FollowsEveryCurve) {
    using enum InterpolatorType;
    struct Case {
        InterpolatorType type;
        double atQuarter, atThreeQuarters;
    };
    const Case cases[] = {
        {Linear, 0.25, 0.75},
        {EaseIn, 0.0625, 0.5625},
        {EaseOut, 0.63, 0.9086},
        {EaseInOut, 0.125, 0.9375},
        {EaseOutIn, 0.3969, 0.6464},
        {ElasticIn, 0.0039, -0.125},
        {ElasticOut, 1.005, 0.8898},
        {ElasticInOut, 0, 1},
        {ElasticOutIn, 0.25, 0.75},
        {BounceIn, 0.0273, 0.5273},
        {BounceOut, 0.4727, 0.9727},
        {BounceInOut, 0.1172, 0.8828},
        {SineIn, 0.0761, 0.6173},
        {SineOut, 0.3827, 0.9239},
        {SineInOut, 0.1464, 0.8536},
        {BackIn, -0.0641, 0.1826},
        {BackOut, 0.8174, 1.0641},
        {BackInOut, -0.0997, 1.0997},
        {ExponentialIn, 0.0045, 0.1758},
        {ExponentialOut, 0.8232, 0.9945},
        {ExponentialInOut, 0.0156, 0.9844},
    };
    for (const auto& [type, atQuarter, atThreeQuarters] : cases) {
        SCOPED_TRACE(static_cast<int>(type));
        // The 2 and the 3 are the rates into and out of a curve, and 0.4 is the elastic period. At
        // a quarter EaseIn gives 0.25 squared = 0.0625, and EaseOut gives the cube root of 0.25,
        // about 0.63.
        const Interpolator curve(type, 0, 2, 3, 0.4);
        EXPECT_NEAR(curve.interpolate(0, 1, 0.25), atQuarter, 1e-4);
        // A falling range scales the same fraction: Linear at three quarters is 10 - 2 * 0.75 =
        // 8.5. The span is 2, hence twice the tolerance.
        EXPECT_NEAR(curve.interpolate(10, 8, 0.75), 10 - 2 * atThreeQuarters, 2e-4);
    }
    EXPECT_TRUE(std::isfinite(Interpolator(ElasticIn).interpolate(0, 1, 0.5)));
    // A period of 0 cannot be divided by, and this curve then behaves as with 0.45.
    EXPECT_EQ(Interpolator::initWithTypeAndPeriod(ElasticInOut, 0).interpolate(0, 1, 0.3),
              Interpolator::initWithTypeAndPeriod(ElasticInOut, 0.45f).interpolate(0, 1, 0.3));
    // Zero to the power of -1 is infinite, and infinity times the empty span would be NaN. The
    // start value must come out all the same.
    EXPECT_EQ(Interpolator::initWithTypeAndInrate(EaseIn, -1).interpolate(5, 5, 0), 5);

    // The ends that animations rely on, including the exponential start's small dip and its short end.
    EXPECT_NEAR(Interpolator::bounceInOut(0), 0, 1e-7);
    EXPECT_EQ(Interpolator::bounceInOut(0.5), 0.5);
    EXPECT_NEAR(Interpolator::bounceInOut(1), 1, 1e-7);
    // The values fit 2^(10(t - 1)) - 0.001: close to 0 that is 0.00098 - 0.001, and at 1 it is 1 -
    // 0.001.
    EXPECT_NEAR(Interpolator::exponentialIn(1e-6), -0.00002, 1e-5);
    EXPECT_NEAR(Interpolator::exponentialIn(1), 0.999, 1e-9);
    EXPECT_EQ(Interpolator::exponentialOut(1), 1);
    for (const double t : {0.0, 1.0}) EXPECT_EQ(Interpolator::elasticOut(t), t);
}

}  // namespace
}  // namespace ombrelast
