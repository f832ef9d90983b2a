/*
 * Checks the catalogue of props and how a prop behaves on its own and in a level. The first group
 * builds single props from their catalogue kind, without a level, and steps the game frame by
 * frame to see which pictures show and when. The parameterised tests at the end open real levels
 * and compare each prop with its entry in the map data. The catalogue is thus both the source of
 * the props and the measure they are checked against.
 */
#include <cmath>
#include <list>
#include <set>

#include "Classes/Model/Battle/MapShared.h"
#include "Classes/Model/Props/PropCatalogue.h"
#include "Tests/Classes/Model/Props/PropTest.h"
#include "Tests/Support/GameTest.h"

namespace ombrelast {
namespace {

class VisualPropTest : public GameTest {
protected:
    // Creates the prop from its catalogue kind and starts it as a level would, with a scale of 0.8
    // and a rotation of 10 that some kinds ignore. The search result is used unchecked, so the
    // class name must be in the catalogue.
    static Ref<VisualProp> addProp(const std::string& className, float delay = 0) {
        const PropKind& kind = *std::ranges::find(propKinds(), className, &PropKind::className);
        const Ref<VisualProp> prop = kind.create(kind);
        EXPECT_TRUE(prop->initVisualProp(delay, 0.8f, 10, false)) << className;
        return add(prop);
    }

    // Counts different pictures by address, looking after every frame. It also moves the game on
    // by that many seconds, so calls made one after another cover successive stretches of time.
    static size_t framesShown(const VisualProp& prop, float seconds) {
        std::set<const SpriteFrame*> shown;
        for (float time = 0; time < seconds; time += kFrameSeconds) {
            step();
            shown.insert(prop.displayFrame());
        }
        return shown.size();
    }
};

TEST_F(VisualPropTest, EveryKindLoadsAndItsAnimationsUseExactlyItsSheet) {
    for (const PropKind& kind : propKinds()) {
        SCOPED_TRACE(kind.className);
        const Ref<VisualProp> prop = addProp(kind.className);
        std::set<const SpriteFrame*> used;
        int lastNumber = 0;
        for (const PropAnimation& animation : kind.animations) {
            const std::string frames = animation.frames;
            // Takes the number after the last dash or comma: "1-4,7" gives 7. With neither in the
            // text, find_last_of() returns npos, adding 1 wraps to 0 and the whole text is read,
            // so "5" gives 5.
            lastNumber = std::max(lastNumber, std::stoi(frames.substr(frames.find_last_of("-,") + 1)));
            for (const auto& frame : prop->animationForName(animation.name)->getFrames()) used.insert(frame);
        }
        // Used frames, frames in the sheet and the highest frame number must agree, so a picture
        // that no animation shows or a gap in the numbering fails here.
        EXPECT_EQ(used.size(), prop->getFrameSet().size());
        EXPECT_EQ(std::ssize(used), lastNumber);

        const Animation* playing = prop->animationForName(prop->getCurrentAnimation());
        // Props without a running animation, or with a single picture, have nothing that could
        // change.
        if (playing && playing->getFrameCount() > 1) {
            EXPECT_GT(framesShown(*prop, 0.7f), 1u);
        }
        prop->removeFromParent();
    }
    for (const char* unknown : {"UnicornVisualProp", "PlantVisualProp", "SparkleVisualProp"}) {
        EXPECT_FALSE(createVisualProp(unknown)) << unknown;
    }
    EXPECT_TRUE(createVisualProp("WavesSmallVisualProp"));
}

TEST_F(VisualPropTest, ADelayedPropStartsLateAndHidesBetweenPlays) {
    const Ref<VisualProp> croc = addProp("CrocVisualProp", 3);
    step(0.95f);
    EXPECT_FALSE(croc->isVisible());
    ASSERT_TRUE(stepUntil([&] { return croc->isVisible(); }, 9.2f));
    // Counted from the moment the croc appears, it is seen at 1.1 s, hidden at 1.4 and 2.8 s and
    // back at 3.2 s. The delay of 3 s therefore runs from one start to the next, not from the end
    // of a play.
    for (const auto& [wait, visible] : {std::pair{1.1f, true}, {0.3f, false}, {1.4f, false}, {0.4f, true}}) {
        step(wait);
        EXPECT_EQ(croc->isVisible(), visible);
    }
}

TEST_F(VisualPropTest, ADelayShorterThanThePlayRestartsItBeforeItHides) {
    const Ref<VisualProp> croc = addProp("CrocVisualProp", 0.5f);
    ASSERT_TRUE(stepUntil([&] { return croc->isVisible(); }, 10));
    std::set<const SpriteFrame*> shown;
    // The play lasts over a second, but a delay of 0.5 s starts it again before its end. The croc
    // then stays in view and gets no further than its first few pictures.
    for (float time = 0; time < 3; time += kFrameSeconds) {
        step();
        ASSERT_TRUE(croc->isVisible()) << time;
        shown.insert(croc->displayFrame());
    }
    EXPECT_LE(shown.size(), 5u);
}

TEST_F(VisualPropTest, TheSeagullStaysBetweenPlays) {
    const Ref<VisualProp> gull = addProp("SeagullVisualProp", 4);
    // With a delay of 4 s, the gull shows its 18 pictures within 2.5 s, rests on one until 3.8 s
    // and moves again before 4.8 s. Unlike the croc it stays visible while it rests.
    EXPECT_EQ(framesShown(*gull, 2.5f), 18u);
    EXPECT_EQ(framesShown(*gull, 1.3f), 1u);
    EXPECT_TRUE(gull->isVisible());
    EXPECT_GT(framesShown(*gull, 1), 1u);
}

TEST_F(VisualPropTest, StillPropsArePlacedAsTheirKindSays) {
    const Ref<VisualProp> stack = addProp("Level01Prop02VisualProp");
    EXPECT_EQ(stack->getAnchorPoint(), Point(0, 1));
    EXPECT_TRUE(stack->getisOverlapingUnits());
    EXPECT_EQ(stack->powerSpawningDistance(), 180);
    EXPECT_EQ(stack->getRotation(), 10);
    EXPECT_EQ(addProp("RabbitRockVisualProp")->getRotation(), 0);
    EXPECT_FALSE(addProp("SoundZoneTwoVisualProp")->isVisible());
}

TEST_F(VisualPropTest, APropWithoutItsPicturesStillTakesItsPlaceUnlessItsKindRefuses) {
    struct Case {
        const char* className;
        bool answer;
        float scale;
        bool overlaps;
    };
    // A list leaves its elements in place as it grows. A vector could move the kinds from which
    // earlier props were created.
    std::list<PropKind> kinds;
    // When the kind refuses, the scale stays at 1 and the overlap flag stays off. The FatGuy row
    // answers true and still takes neither the scale of 0.8 nor the overlap it is given.
    for (const auto& [className, answer, scale, overlaps] : {Case{"CrocVisualProp", true, 0.8f, true},
                                                             {"BardVisualProp", false, 1, false},
                                                             {"FatGuyVisualProp", true, 1, false},
                                                             {"BonesVisualProp", true, 0.8f, true},
                                                             {"Level01Island01VisualProp", false, 1, false}}) {
        SCOPED_TRACE(className);
        PropKind& kind = kinds.emplace_back(*std::ranges::find(propKinds(), className, &PropKind::className));
        kind.file = kind.animations.empty() ? "no_such_prop.png" : "no_such_prop.plist";
        const Ref<VisualProp> prop = kind.create(kind);
        EXPECT_EQ(prop->initVisualProp(3, 0.8f, 10, true), answer);
        EXPECT_FLOAT_EQ(prop->getScaleY(), scale);
        EXPECT_EQ(prop->getisOverlapingUnits(), overlaps);
        EXPECT_FALSE(prop->animated());
        add(prop);
        step(0.5f);
        EXPECT_TRUE(prop->getCurrentAnimation().empty());
    }
    takeProblems();
}

TEST_F(VisualPropTest, TheDragonsSmokeKeepsNoDelay) {
    const Ref<VisualProp> smoke = addProp("DragonSmokeVisualProp", 3);
    EXPECT_EQ(smoke->getDelay(), 0);
    EXPECT_FALSE(smoke->isVisible());
}

TEST_F(VisualPropTest, TheMarshBubbleBurstsAndSwellsAgain) {
    const Ref<VisualProp> bubble = addProp("ExplodingBubbleVisualProp");
    step(7.9f);
    EXPECT_EQ(bubble->getCurrentAnimation(), "idle");
    // The interval is between 8 and 15 s, so there is no burst by 7.9 s and there must be one by
    // 15.2 s.
    ASSERT_TRUE(stepUntil([&] { return bubble->getCurrentAnimation() == "explode"; }, 7.3f));
    step(0.6f);
    EXPECT_EQ(bubble->getCurrentAnimation(), "idle");
}

TEST_F(VisualPropTest, TheMarshBubbleKeepsOneWholeIntervalForLife) {
    const Ref<VisualProp> bubble = addProp("ExplodingBubbleVisualProp");
    std::vector<float> bursts;
    bool wasBursting = false;
    // Time starts at one frame because the step comes before the look. Three bursts at the longest
    // interval need 45 s, which fits into the limit of 50.
    for (float time = kFrameSeconds; bursts.size() < 3 && time < 50; time += kFrameSeconds) {
        step();
        const bool bursting = bubble->getCurrentAnimation() == "explode";
        // A burst lasts several frames, so just its first frame is noted.
        if (bursting && !wasBursting) bursts.push_back(time);
        wasBursting = bursting;
    }
    ASSERT_EQ(bursts.size(), 3u);
    // The first burst reveals the interval. If it comes at 9.02 s the interval is 9, and the
    // others must follow near 18 and 27 s; a new draw after each burst would miss these.
    const float interval = std::round(bursts[0]);
    EXPECT_GE(interval, 8);
    EXPECT_LE(interval, 15);
    EXPECT_NEAR(bursts[0], interval, 0.05f);
    EXPECT_NEAR(bursts[1], 2 * interval, 0.1f);
    EXPECT_NEAR(bursts[2], 3 * interval, 0.1f);
}

class LevelPropsTest : public PropTest, public testing::WithParamInterface<int> {};

TEST_P(LevelPropsTest, EachPropStandsAsItsEntrySays) {
    openLevel(GetParam());
    std::vector<Value> entries;
    for (const Value& entry : level().getMapDictionary()["VisualProps"].items()) {
        // The challenge flag is missing from a level opened at normal difficulty. Leaving out its
        // entry keeps both lists in step, as they are compared by index.
        if (entry["className"].asString() != "ChallengeFlagVisualProp") entries.push_back(entry);
    }
    const auto& props = logic().getVisualProps();
    ASSERT_EQ(props.size(), entries.size());
    for (size_t index = 0; index < props.size(); ++index) {
        const Value& entry = entries[index];
        const VisualProp& prop = *props[index];
        const std::string& name = entry["className"].asString();
        SCOPED_TRACE(name);
        const PropKind& kind = *std::ranges::find(propKinds(), name, &PropKind::className);
        const Point position = entry["position"].asPoint() * typeDevice();
        // Positions are scaled first and then cut to whole points, so 100.7 becomes 100.
        EXPECT_EQ(prop.getPosition(), Point(std::trunc(position.x), std::trunc(position.y)));
        // The horizontal scale carries the orientation alone; the entry's size goes into the
        // vertical scale.
        EXPECT_EQ(prop.getScaleX(), entry["orientation"].asFloat());
        EXPECT_FLOAT_EQ(prop.getScaleY(), kind.placing == PropPlacing::AsDrawn ? 1 : entry["scale"].asFloat());
        const bool overlaps = entry["overlapObjects"].asBool();
        // The overlap flag is tested first, so a wave that overlaps goes to layer 7 and not to 2.
        const int layer = overlaps ? 7 : name.starts_with("Waves") ? 2 : MapShared::kUnitLayer;
        EXPECT_EQ(prop.getZOrder(), MapShared::calculateZOrderWithLayer(layer, prop.getPositionY()));
        EXPECT_EQ(prop.getisOverlapingUnits(), overlaps || kind.placing == PropPlacing::Scenery);
    }
}
INSTANTIATE_TEST_SUITE_P(Levels, LevelPropsTest, testing::Values(1, 6, 9, 12));

}  // namespace
}  // namespace ombrelast
