/*
 * Plays small widgets whose image property holds a clip picture or a particle effect and checks
 * what becomes of the SpriterSprite that shows it. Each test writes its own files through the
 * fixture, plays the "idle" animation and finds the sprite by the id "a" given in the wrapper.
 */
#include "Tests/Classes/Extensions/Spriter/SpriterTest.h"

namespace ombrelast {
namespace {

using SpriterSpriteTest = SpriterTest;

TEST_F(SpriterSpriteTest, AClippedPictureShowsOnlyWhatLiesInTheOtherPicturesBox) {
    const std::string clipped = "x='200' pivot_y='0'";
    // Positions in the file are twice those on screen, and each picture is 20 x 10 on screen.
    const std::pair<std::vector<std::string>, Rect> cases[] = {
        {{clipped, "file='1' x='200' pivot_y='0'"}, Rect(0, 0, 20, 10)},
        {{clipped, "file='1' x='220' y='10' pivot_y='0'"}, Rect(10, 0, 10, 5)},
        {{clipped, "file='1' x='600' pivot_y='0'"}, Rect()},
        {{clipped}, Rect()},
        {{"x='200' pivot_y='0' scale_x='0'", "file='1' x='200' pivot_y='0'"}, Rect()},
    };
    for (const auto& [objects, shown] : cases) {
        const auto anim = play(writeWidget(
            "w", "SCMLAnimation", "<img_prop id='a' folder='0' file='0'><clip folder='0' file='1'/></img_prop>",
            animation("idle", {{0, objects}})));
        const Sprite& sprite = *anim->getObjectWithId<SpriterSprite>("a")->getsprite();
        // Where nothing is seen, only the size of the texture rectangle matters.
        const Rect seen = sprite.getTextureRect();
        // An empty expectation is compared without the origin, so a rectangle of no size matches
        // wherever it lies. In the second case the other picture is 20 and 10 off in the file, 10
        // and 5 on screen, which leaves 10 x 5 of the 20 x 10 picture.
        EXPECT_EQ(shown.size == Size() ? Rect({}, seen.size) : seen, shown) << objects.back();
        anim->removeFromParent();
    }
}

TEST_F(SpriterSpriteTest, AMissingParticleFileIsReportedAndStartsNothing) {
    const auto anim = play(writeWidget(
        "w", "SCMLAnimation", "<img_prop id='a' folder='0' file='0'><particle particleEffect='none.plist'/></img_prop>",
        animation("idle", {{0, {"x='200'"}}})));
    step();
    EXPECT_EQ(anim->getObjectWithId<SpriterSprite>("a")->getChildrenCount(), 1);
    expectProblemWith("none.plist");
}

}  // namespace
}  // namespace ombrelast
