/*
 * Plays named animations on a shadowed sprite built from a small sheet and checks what is shown,
 * when callbacks come and where the shadow lies. The fixture selects the display class, writes the
 * sheets, creates the sprite and adds "flap", three frames of 0.25 seconds each. The tests then
 * start animations by name, step the clock and read the shown frame back from its file name. A
 * missing name or sheet has to be reported as a problem and must not disturb what already runs.
 */
#include "Classes/Application/Utils.h"
#include "Classes/Extensions/Sprites/RSShadowedSprite.h"
#include "Tests/Engine/Render/PictureTest.h"

namespace ombrelast {
namespace {

class AnimatedSpriteTest : public PictureTest {
protected:
    AnimatedSpriteTest() {
        Utils::setResolutionDisplay(ResolutionDisplay::Medium);
        // The plain sheet is a decoy: if the "-hd" suffix were not applied, the sprite would load
        // it and have no gull frames at all.
        writeSheetOf("gull", {"wrong_class.png"});
        writeSheetOf("gull-hd", {"gull_01.png", "gull_02.png", "gull_03.png", "gull_04.png"});
        gull_ = add(makeWithPlist<RSShadowedSprite>("gull.plist"));
        gull_->addAnimationWithName("flap", 0.25f, "2-4");
    }

    // In "gull_01.png" the character at index 6 is the last digit of the number, which is enough
    // for frames 1 to 4.
    int shownFrame() const { return gull_->displayFrame()->getName()[6] - '0'; }

    Ref<RSShadowedSprite> gull_;
    int callbacks_ = 0;
    RSAnimatedSprite::Callback count_ = [this] { ++callbacks_; };
};

TEST_F(AnimatedSpriteTest, FrameStringsAreRangesOrLists) {
    // A range may run backwards, and numbers without a frame, such as 0 and 9, are skipped, as are
    // empty list items.
    const std::pair<const char*, std::string> cases[] = {{"01-04", "1234"},    {"4-1", "4321"}, {"0-2", "12"},
                                                         {"4,1,,9,3,", "413"}, {"2", "2"},      {"0-0", "-"},
                                                         {"1-2-3", "-"}};
    for (const auto& [frameString, expected] : cases) {
        gull_->addAnimationWithName(frameString, frameString);
        // The dash survives only when no animation of that name is found, so an empty animation
        // could not pass for a missing one.
        std::string numbers = "-";
        if (const Animation* animation = gull_->animationForName(frameString)) {
            numbers.clear();
            for (const auto& frame : animation->getFrames()) numbers += frame->getName()[6];
        }
        EXPECT_EQ(numbers, expected) << frameString;
    }
    // The folder is dropped first, so its hyphen does no harm, and the name then ends at its first
    // dot or hyphen.
    EXPECT_EQ(RSAnimatedSprite::getBaseNameFromPlistName("x-y/a.b-c.plist"), "a");
    EXPECT_EQ(RSAnimatedSprite::getBaseNameFromPlistName("a-b.c.plist"), "a");
    EXPECT_FALSE(RSAnimatedSprite::createWithPlist("gull"));
}

TEST_F(AnimatedSpriteTest, ThePlainFormWaitsAfterPlayingAndTheBlockFormBefore) {
    // Two passes of 0.75 seconds and a wait of 1 end at 2.5. The steps stop at 0.4, 2.4 and 2.6,
    // so the callback falls in the last one.
    gull_->animateByName("flap", 2, 1, false, count_);
    step(0.4f);
    EXPECT_EQ(shownFrame(), 3);
    step(2);
    EXPECT_EQ(callbacks_, 0);
    step(0.2f);
    EXPECT_EQ(callbacks_, 1);

    // Here the second of waiting comes first: at 0.9 the old frame 4 still shows, at 1.1 the pass
    // has begun with frame 2, and at 1.9 it is over, since it ends at 1.75.
    gull_->animateByNameBlock("flap", 1, 1, true, count_);
    step(0.9f);
    EXPECT_EQ(shownFrame(), 4);
    step(0.2f);
    EXPECT_EQ(shownFrame(), 2);
    step(0.8f);
    EXPECT_EQ(callbacks_, 2);
    EXPECT_FALSE(gull_->isVisible());
}

TEST_F(AnimatedSpriteTest, ALockedOrUnknownAnimationLeavesTheRunningOneAlone) {
    gull_->addAnimationWithName("rest", "1");
    gull_->animateByName("flap", 1, count_);
    // The first frame shows at once, before any time has passed.
    EXPECT_EQ(shownFrame(), 2);
    gull_->animateRandomStartByName("dive");
    expectProblemWith("dive");
    gull_->setAllowAnimationChange(false);
    gull_->animateByName("rest");
    // The lock holds back stopAnimation as well as a new name, so "flap" plays to its end and its
    // callback still comes.
    gull_->stopAnimation();
    step(1);
    EXPECT_EQ(gull_->getCurrentAnimation(), "flap");
    EXPECT_EQ(callbacks_, 1);
}

TEST_F(AnimatedSpriteTest, TheFormsWithAStartFrameOrAReceiverLogTheNameThatIsMissing) {
    std::vector<std::string> lines;
    setLogSink([&](LogLevel level, const std::string& line) {
        if (level == LogLevel::Debug) lines.push_back(line);
    });
    gull_->animateByName("dive");
    gull_->replaceAnimationWithName("dive");
    gull_->animateByNameBlock("dive", 1, count_);
    // The sink refers to the local list, so it is taken away before that list goes.
    setLogSink(nullptr);
    EXPECT_THAT(lines, testing::ElementsAre("RSAnimatedSprite::animateByName m_AnimationDictionary: NULL",
                                            "RSAnimatedSprite::animateByNameBlock m_AnimationDictionary: NULL"));
    expectProblemWith("dive");
}

TEST_F(AnimatedSpriteTest, AnAnimationWithoutFramesStillCallsBackAndNeverLoops) {
    gull_->addAnimationWithName("lost", "7-9");
    gull_->animateByName("lost", 1, count_);
    // With no frames there is nothing to wait for, and code that waits for the callback must not
    // be left hanging.
    step();
    EXPECT_EQ(callbacks_, 1);
    gull_->animateByName("lost");
    EXPECT_EQ(gull_->numberOfRunningActions(), 0);
    expectProblemWith("lost");

    EXPECT_FALSE(RSAnimatedSprite::createWithPlist("absent.plist"));
    expectProblemWith("absent");
}

TEST_F(AnimatedSpriteTest, AShadowedSpriteIsPlacedByItsGroundPoint) {
    gull_->setupShadowWithDistanceY(10, 3, 0.5f, "gull_01.png");
    gull_->setPosition({100, 100});
    gull_->setZOrder(7);
    const Ref<Sprite> shadow = gull_->getShadow();
    // getPosition gives the ground point, while the body is 10 above it, the distance asked for.
    // The shadow is drawn one order below the sprite.
    EXPECT_EQ(gull_->getBodyPosition(), Point(100, 110));
    EXPECT_EQ(shadow->getPosition(), Point(106, 85));
    EXPECT_EQ(shadow->getZOrder(), 6);

    gull_->setShadowDistanceY(30);
    gull_->runAction(moveBy(0.1f, {5, 0}));
    step(0.2f);
    EXPECT_THAT(gull_->getPosition(), isNear({105, 100}));
    // Raising the distance from 10 to 30 lowers the shadow by the same 20, from 85 to 65, and the
    // ground point keeps its height. The move carries the shadow along by 5.
    EXPECT_THAT(shadow->getPosition(), isNear({111, 65}));

    // Setting the shadow up again keeps the body where it is, and the shadow it has.
    const Point body = gull_->getBodyPosition();
    gull_->setupShadowWithDistanceY(5, 0, 1, "gull_02.png");
    EXPECT_EQ(gull_->getBodyPosition(), body);
    EXPECT_EQ(gull_->getShadow(), shadow);
    // The shadow sits in the scene beside the sprite and not under it. A second setup must reuse
    // it, and removing the sprite has to remove it as well.
    EXPECT_EQ(scene().getChildrenCount(), 2);
    gull_->setupShadowWithDistanceY(5, 0.25f);
    EXPECT_EQ(shadow->getScale(), 0.25f);
    EXPECT_EQ(shadow->getPosition().x, gull_->getPosition().x);
    gull_->setScale(0);
    EXPECT_EQ(gull_->shadowDistanceYInPoints(), 0);

    gull_->removeFromParent();
    EXPECT_FALSE(shadow->getParent());
}

TEST_F(AnimatedSpriteTest, ABezierFlightPointsAlongItsCurve) {
    gull_->runAction(CCBezierRotateTo::create(1, {{0, 100}, {100, 100}, {100, 0}}));
    step(0.52f);
    // Halfway over the arch the flight is level to the right, which is 90, as rotation runs
    // clockwise from up. The fmod drops whole turns.
    EXPECT_NEAR(std::fmod(gull_->getRotation(), 360), 90, 5);
}

}  // namespace
}  // namespace ombrelast
