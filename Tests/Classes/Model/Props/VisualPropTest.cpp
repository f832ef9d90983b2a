#include <cmath>
#include <set>

#include "Classes/Model/Props/PropCatalogue.h"
#include "Tests/Support/GameTest.h"

namespace ombrelast {
namespace {

class VisualPropTest : public GameTest {
protected:
    static Ref<VisualProp> addProp(const std::string& className, float delay = 0) {
        const Ref<VisualProp> prop = createVisualProp(className);
        EXPECT_TRUE(prop->initVisualProp(delay, 0.8f, 10, false)) << className;
        return add(prop);
    }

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
            lastNumber = std::max(lastNumber, std::stoi(frames.substr(frames.find_last_of("-,") + 1)));
            for (const auto& frame : prop->animationForName(animation.name)->getFrames()) used.insert(frame);
        }
        EXPECT_EQ(used.size(), prop->getFrameSet().size());
        EXPECT_EQ(std::ssize(used), lastNumber);

        const Animation* playing = prop->animationForName(prop->getCurrentAnimation());
        if (playing && playing->getFrameCount() > 1) {
            EXPECT_GT(framesShown(*prop, 0.7f), 1u);
        }
        prop->removeFromParent();
    }
    EXPECT_FALSE(createVisualProp("UnicornVisualProp"));
}

TEST_F(VisualPropTest, ADelayedPropStartsLateAndHidesBetweenPlays) {
    const Ref<VisualProp> croc = addProp("CrocVisualProp", 3);
    step(0.95f);
    EXPECT_FALSE(croc->isVisible());
    ASSERT_TRUE(stepUntil([&] { return croc->isVisible(); }, 9.2f));
    for (const auto& [wait, visible] : {std::pair{1.1f, true}, {0.3f, false}, {1.4f, false}, {0.4f, true}}) {
        step(wait);
        EXPECT_EQ(croc->isVisible(), visible);
    }
}

TEST_F(VisualPropTest, TheSeagullStaysBetweenPlays) {
    const Ref<VisualProp> gull = addProp("SeagullVisualProp", 4);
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

TEST_F(VisualPropTest, TheMarshBubbleBurstsAndSwellsAgain) {
    const Ref<VisualProp> bubble = addProp("ExplodingBubbleVisualProp");
    step(7.9f);
    EXPECT_EQ(bubble->getCurrentAnimation(), "idle");
    ASSERT_TRUE(stepUntil([&] { return bubble->getCurrentAnimation() == "explode"; }, 7.3f));
    step(0.6f);
    EXPECT_EQ(bubble->getCurrentAnimation(), "idle");
}

TEST_F(VisualPropTest, TheMarshBubbleKeepsOneWholeIntervalForLife) {
    const Ref<VisualProp> bubble = addProp("ExplodingBubbleVisualProp");
    std::vector<float> bursts;
    bool wasBursting = false;
    for (float time = kFrameSeconds; bursts.size() < 3 && time < 50; time += kFrameSeconds) {
        step();
        const bool bursting = bubble->getCurrentAnimation() == "explode";
        if (bursting && !wasBursting) bursts.push_back(time);
        wasBursting = bursting;
    }
    ASSERT_EQ(bursts.size(), 3u);
    const float interval = std::round(bursts[0]);
    EXPECT_GE(interval, 8);
    EXPECT_LE(interval, 15);
    EXPECT_NEAR(bursts[0], interval, 0.05f);
    EXPECT_NEAR(bursts[1], 2 * interval, 0.1f);
    EXPECT_NEAR(bursts[2], 3 * interval, 0.1f);
}

}  // namespace
}  // namespace ombrelast
