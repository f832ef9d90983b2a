/*
 * Breaks, heals and repairs the two destructible walls of level 12 and checks how the level
 * answers: sound, triggers, extra props, notifications and, in the challenge, defeat. The tests
 * change a wall through modifyHP() or a real volley, let game time pass with step(), then read the
 * wall, the map and the counts kept by PropTest. The helpers look into the level that is open, so
 * openLevel() has to come first.
 */
#include "Classes/Model/Props/DamWalls.h"

#include "Classes/Model/Mothership/PiratePower.h"
#include "Classes/Scenes/InGameScene/Dialogs/DefeatScreen.h"
#include "Tests/Classes/Model/Props/PropTest.h"

namespace ombrelast {
namespace {

class DamWallsTest : public PropTest {
protected:
    static ObjectMapDestructible& wall(size_t index) { return *logic().getDestructibleObjects().at(index); }
    static size_t propsOnMap() { return nodesOfClass<VisualProp>().size(); }
};

TEST_F(DamWallsTest, AWallBreaksOnceAndFloodsItsLane) {
    openLevel(12);
    // The index doubles as the count of breaking sounds heard before that wall falls: 0 for the
    // first, 1 for the second, as both break in one open level.
    for (const auto& [index, waterProps] : {std::pair{0, 5u}, {1, 2u}}) {
        ObjectMapDestructible& dam = wall(index);
        const size_t before = propsOnMap();
        dam.setMaxHP(300);
        dam.modifyHP(1000, nullptr);
        // The heal of 1000 stops at the maximum of 300, so two hits of 120 leave 60 and a third is
        // enough to break the wall.
        for (int hit = 0; hit < 2; ++hit) dam.modifyHP(-120, nullptr);
        EXPECT_EQ(dam.getHealth(), 60);
        EXPECT_EQ(heard("walls_destroyed.mp3"), index);

        // The first pass breaks the wall and the second hits the ruin, where the same totals must
        // still hold.
        for (int hit = 0; hit < 2; ++hit) {
            dam.modifyHP(-120, nullptr);
            step(1.6f);
            EXPECT_EQ(heard("walls_destroyed.mp3"), index + 1);
            EXPECT_EQ(std::ssize(logic().getTriggers()), index + 1);
            EXPECT_EQ(propsOnMap(), before + waterProps);
            EXPECT_EQ(dam.getSprite()->getOpacity(), 0);
            EXPECT_TRUE(dam.getSprite()->getChildren().empty());
            if (index == 0) {
                EXPECT_EQ(achievementsReported(), 1);
            }
        }

        dam.resetDestructibleObject();
        step(0.2f);
        EXPECT_EQ(propsOnMap(), before);
        EXPECT_EQ(dam.getSprite()->getOpacity(), 255);
    }
}

TEST_F(DamWallsTest, TheHintFadesWhenTheWavesStartAndGoesAtTheFirstShell) {
    openLevel(12);
    // The Ref keeps the hint alive after the wall drops it, so its parent can still be asked for
    // at the end.
    const Ref<Node> hint = *std::ranges::find(wall(0).getSprite()->getChildren(), 1, &Node::getZOrder);
    startEmptyBattle();
    step(0.6f);
    EXPECT_EQ(hint->getOpacity(), 0);
    level().getBombardPower()->fireWithTargetPosition(wall(0).getSprite()->getPosition());
    ASSERT_TRUE(stepUntil([] { return wall(0).getHealth() < wall(0).getMaxHP(); }, 5));
    // Each shell of the volley starts the half-second fade again.
    step(0.8f);
    EXPECT_FALSE(hint->getParent());
}

TEST_F(DamWallsTest, EveryHitOnTheSouthWallIsAnnouncedEvenOnceItIsBroken) {
    openLevel(12);
    int announced = 0;
    const Ref<Object> listener = make<Object>();
    NotificationCenter::shared().addObserver(*listener, kWallAttackedNotification, [&](Object* sender) {
        EXPECT_EQ(sender, &wall(1));
        ++announced;
    });
    // Scratch, heal, break and a blow to the ruin make four notices; the later hit on wall 0 must
    // add none.
    for (const float change : {-1.0f, 5.0f, -wall(1).getMaxHP(), -1.0f}) wall(1).modifyHP(change, nullptr);
    wall(0).modifyHP(-1, nullptr);
    EXPECT_EQ(announced, 4);
    NotificationCenter::shared().removeAllObservers(*listener);
}

TEST_F(DamWallsTest, InTheChallengeABrokenWallLosesTheLevelAndIsRefilled) {
    openLevel(12, GamedDifficulty::Challenge);
    startEmptyBattle();
    wall(1).modifyHP(-wall(1).getMaxHP(), nullptr);
    EXPECT_EQ(wall(1).getHealth(), wall(1).getMaxHP());
    EXPECT_EQ(heard("walls_destroyed.mp3"), 0);
    EXPECT_TRUE(stepUntil([] { return !nodesOfClass<DefeatScreen>().empty(); }, 5));
}

}  // namespace
}  // namespace ombrelast
