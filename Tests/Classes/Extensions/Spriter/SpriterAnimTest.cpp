/*
 * Plays small animation files written on the spot and checks poses, end callbacks, nesting,
 * clipping, particles and the handling of broken input. A helper writes one widget with an idle
 * and a second animation and starts it; tests then advance time through step or update and read
 * positions in points, which are half the file's units. Key times are in milliseconds while steps
 * are in seconds. Problems that loading reports are collected, and tests that provoke them have to
 * take them out and check them.
 */
#include "Classes/Extensions/Spriter/SpriterParser.h"
#include "Tests/Classes/Extensions/Spriter/SpriterTest.h"

namespace ombrelast {
namespace {

class SpriterAnimTest : public SpriterTest {
protected:
    // The children follow a plain entry for picture a. Tests that need clipping, replacement or
    // particles pass a second entry for the same picture, and its settings take effect.
    template <class Widget = SpriterAnim>
    Ref<Widget> playKeys(const std::vector<Key>& keys, const std::string& children = "") {
        const std::string names = "<img_prop id='a' folder='0' file='0'/>";
        return play<Widget>(
            writeWidget("w", "SCMLAnimation", names + children, animation("idle", keys) + animation("other")));
    }

    // Moves from 0 to 80 points in 0.8 seconds, so 0.4 seconds gives 40 points.
    const std::vector<Key> slide_{{0, {"x='0'"}}, {800, {"x='160'"}}};
};

TEST_F(SpriterAnimTest, EndsOnceJustAfterTheLastKeyAndHoldsItsPose) {
    const auto anim = playKeys(slide_);
    int ends = 0;
    anim->startAnimation("idle", 1, true, [&] { ++ends; });
    anim->update(0.4f);
    EXPECT_FLOAT_EQ(anim->getObjectWithId("a")->getPositionX(), 40);
    // The time is now exactly 0.8 seconds, on the last key. That is not yet the end; the callback
    // comes with the next step.
    anim->update(0.4f);
    EXPECT_EQ(ends, 0);
    step();
    EXPECT_EQ(ends, 1);
    step(3);
    EXPECT_EQ(ends, 1);
    EXPECT_FLOAT_EQ(anim->getObjectWithId("a")->getPositionX(), 80);
    // The third argument of startAnimation was true, and the widget is hidden once it has ended.
    EXPECT_FALSE(anim->isVisible());
}

TEST_F(SpriterAnimTest, LoopsWithItsOvershootAtAnySpeedAndThroughItsCurve) {
    const auto anim = playKeys(slide_, "<ease anim_name='idle' function='EaseIn' inrate='2'/>");
    anim->setplaybackSpeed(2);
    // At double speed this is 0.9 seconds of animation, past the last key, so the final pose holds
    // until the loop's end at 1 second.
    anim->update(0.45f);
    EXPECT_FLOAT_EQ(anim->getObjectWithId("a")->getPositionX(), 80);
    anim->update(0.25f);
    // 1.4 seconds in all leaves 0.4 after the wrap, half way to the last key. EaseIn at rate 2
    // squares that to 0.25, and a quarter of 80 is 20.
    EXPECT_NEAR(anim->getObjectWithId("a")->getPositionX(), 20, 0.2);
}

TEST_F(SpriterAnimTest, TurnsTheWayItsSpinSays) {
    for (const auto& [from, to, spin, expected] : {std::array{350, 10, 1, 5}, {10, 350, -1, 355}, {350, 10, -1, 95}}) {
        const auto anim = playKeys({{0, {format("angle='%d'", from)}, spin}, {800, {format("angle='%d'", to)}}});
        // Three quarters of the way. From 350 to 10 with spin 1 is 20 degrees up, so 365, which is
        // 5; with spin -1 it is 340 down, 255 of them done, which leaves 95.
        anim->update(0.6f);
        // Node rotation runs the other way from angles in the file, hence the minus sign.
        EXPECT_NEAR(anim->getObjectWithId("a")->getRotation(), -expected, 0.01) << from << " " << spin;
    }
}

TEST_F(SpriterAnimTest, EndCallbacksMayChainRestartOrRemove) {
    const auto anim = playKeys(slide_);
    int ends = 0;
    anim->startAnimation("idle", 1, false, *anim,
                         [&] { anim->startAnimation("idle", 1, false, *anim, [&] { ++ends; }); });
    step(1.2f);
    // The first run ends at 0.8 seconds and its callback restarts the same animation, so 0.4
    // seconds of the second run have passed. The tolerance of 4 points allows for 0.04 seconds
    // lost at the change.
    EXPECT_NEAR(anim->getObjectWithId("a")->getPositionX(), 40, 4);
    step(1);
    EXPECT_EQ(ends, 1);

    // A name that does not exist still calls back, and soon enough for the 0.8 seconds of idle to
    // fit into the one second step. The last callback removes the widget while it is being
    // updated.
    anim->runAnimation("unknown", 1, [&] { anim->runAnimation("idle", 1, [&] { anim->removeFromParent(); }); });
    step(1);
    EXPECT_FALSE(anim->getParent());
    EXPECT_EQ(anim->getChildrenCount(), 0);
}

TEST_F(SpriterAnimTest, ADelayedStartWaitsAndCallsItsTargetOnlyWhileItLives) {
    const auto anim = playKeys(slide_);
    int ends = 0;
    Ref<Object> target = make<Object>();
    anim->runAnimation("other", 1, 0.5f, false, *target, [&] { ++ends; });
    step(0.4f);
    EXPECT_TRUE(anim->isCurrentAnimation("idle"));
    step(0.2f);
    EXPECT_TRUE(anim->isCurrentAnimation("other"));
    step(1.1f);
    EXPECT_EQ(ends, 1);

    anim->runAnimation("other", 1, 0.1f, false, *target, [&] { ++ends; });
    // This drops the only reference to the target. The delayed animation still starts, but the
    // callback bound to the target is not called.
    target = nullptr;
    step(1.5f);
    EXPECT_TRUE(anim->isCurrentAnimation("other"));
    EXPECT_EQ(ends, 1);
}

TEST_F(SpriterAnimTest, NestedWidgetsTurnAboutTheirPivotFadeAndAreReused) {
    writeWidget("inner", "SCMLAnim", "<img_prop id='dot' folder='0' file='0'/>",
                animation("idle", {{0, {"x='20' a='.5'"}}}));
    const std::string place = "folder='1' x='600' y='400' pivot_x='.5' pivot_y='.5' angle='90' scale_x='2' a='.5'";
    const auto anim = playKeys({{0, {"", place}}, {500, {"file='1'"}}}, nest("inner"));
    // Holding the widget in a reference means that the comparison after the loop proves reuse, as
    // no new object can take its address meanwhile.
    const Ref<SpriterNode> inner = anim->getObjectWithId("inner");
    const auto* dot = anim->getObjectWithId<SpriterSprite>("dot");
    ASSERT_TRUE(inner && dot);
    // The dot lies 10 points from the pivot at 300,200. Doubled by scale_x and turned by 90
    // degrees, that becomes 20 points straight up.
    EXPECT_THAT(inner->convertToWorldSpace(dot->getPosition()), isNear({300, 220}));
    // Opacity multiplies through the levels: 0.5 times 0.5 of 255 is 63.75, cut to 63.
    EXPECT_EQ(dot->getsprite()->getOpacity(), 63);

    // The key at 500 has no second object, so the nested widget is hidden and no longer found by
    // id. The next step passes 1 second and loops back to the key that shows it.
    step(0.6f);
    EXPECT_FALSE(inner->isVisible() || anim->getObjectWithId("inner"));
    EXPECT_EQ(anim->getObjectWithId<SpriterSprite>("a")->getsprite()->debugName(), "b.png");
    step(0.5f);
    EXPECT_EQ(anim->getObjectWithId("inner"), inner);
    EXPECT_TRUE(inner->isVisible());
}

TEST_F(SpriterAnimTest, ClipsAPictureToTheBoxOfAnother) {
    const auto anim =
        playKeys({{0, {"x='200' pivot_y='0' scale_x='2'", "file='1' x='260' y='8' pivot_y='0'"}}},
                 "<img_prop id='a' folder='0' file='0'><clip folder='0' file='1'/><blend type='add'/></img_prop>");
    const Sprite& sprite = *anim->getObjectWithId<SpriterSprite>("a")->getsprite();
    // The box starts at 130 and the picture at 100, drawn at double width, so 30 points on stage
    // are 15 in the texture.
    EXPECT_EQ(sprite.getTextureRect(), Rect(15, 0, 5, 6));
    EXPECT_THAT(sprite.convertToWorldSpace(sprite.getOffsetPosition()), isNear({130, 4}));
    EXPECT_EQ(sprite.getBlendFunc(), kBlendAdditive);
}

TEST_F(SpriterAnimTest, APictureMayBeReplacedAndStartsItsParticlesOnce) {
    const Value sparks = Value::dictionary(
        {{"textureFileName", "a.png"}, {"maxParticles", 3}, {"duration", 0}, {"particleLifespan", 0.2f}});
    writeDataFile("sparks.plist", formatPropertyList(sparks));
    const auto anim = playKeys({{0, {"x='200' y='100' pivot_y='0'"}}},
                               "<img_prop id='a' folder='0' file='0'><replace folder='0' file='1'/>"
                               "<particle particleEffect='fx/sparks.plist' autoRemoveOnFinish='YES'/></img_prop>");
    EXPECT_EQ(anim->getObjectWithId<SpriterSprite>("a")->getsprite()->debugName(), "b.png");
    step();
    ASSERT_EQ(anim->getChildrenCount(), 2);
    const auto* particles = as<ParticleSystem>(anim->getChildren().back());
    ASSERT_TRUE(particles);
    EXPECT_THAT(particles->getPosition(), isNear({100, 50}));
    EXPECT_EQ(particles->getParticleCount(), 3);
    step(2);
    // The three particles live 0.2 seconds, and the system then removes itself, leaving only the
    // picture. It does not start again when the animation loops.
    EXPECT_EQ(anim->getChildrenCount(), 1);
}

TEST_F(SpriterAnimTest, TrueTypeLabelSettingsHaveASizeButNoOffsetOrWidth) {
    XmlReader reader;
    std::string error;
    reader.initWithXMLString("<SCMLTTFLabel offset='{3,4}'><font name='f' size='31'/><width v='9'/></SCMLTTFLabel>",
                             error);
    const auto widget = makeWithInit<SpriterAnim>();
    // Called directly, since no widget is created for this root. Unlike the bitmap font label, the
    // size is not halved.
    SpriterParser::create()->parseSpriterAnimTTFLabel(*reader.getRootElement(), *widget);
    const auto& type = *as<SpriterTTFLabelType>(widget->getspriterTypeData());
    EXPECT_EQ(std::tie(type.fontName, type.fontSize, type.width, type.offset), std::tuple("f", 31, 0, Point()));
}

TEST_F(SpriterAnimTest, ManualAnimationShowsTheFractionAskedFor) {
    const auto gauge = playKeys<SpriterAnimManual>({{0, {"x='0'"}}, {500, {"x='100'"}}, {1000, {"x='400'"}}});
    // The argument is a fraction from 0 to 1 and is clamped: -1 shows the first pose and 1.5 the
    // last. A quarter is 250 milliseconds, half way to the key at 50 points.
    for (const auto& [fraction, x] : {std::pair{0.25f, 25}, {0.5f, 50}, {1, 200}, {-1, 0}, {1.5f, 200}}) {
        gauge->setPercentage(fraction);
        EXPECT_FLOAT_EQ(gauge->getObjectWithId("a")->getPositionX(), x) << fraction;
    }
}

TEST_F(SpriterAnimTest, UnusableFilesFailAndAreReported) {
    for (const std::string& path : {std::string("missing.scmlx"), writeDataFile("empty.scmlx", "no element"),
                                    writeWidget("label", "SCMLBMFontLabel", "", ""),
                                    writeDataFile("orphan.scmlx", "<SCMLMenu scml='Assets/none.scml'/>")}) {
        EXPECT_FALSE(make<SpriterAnimMenu>()->initWithSCMLXFile(path)) << path;
        EXPECT_THAT(takeProblems(), testing::SizeIs(1));
    }
}

TEST_F(SpriterAnimTest, SkipsBadEntriesBonesAndEndlessNesting) {
    const std::string animations =
        animation("idle", {{0, {"folder='1'", "folder='1' file='1'", "folder='-4' file='9'"}}}) +
        "<character_map name='empty'/><animation name='odd'><mainline><key><bone_ref/><object_ref timeline='7'/>"
        "<object_ref key='-1'/></key></mainline><timeline><key><bone/></key></timeline></animation>";
    const auto anim = play(writeWidget("self", "SCMLAnimation", nest("self") + nest("absent", 1), animations));
    step(2);
    // The widget nests itself one level deep and no further.
    EXPECT_THAT(anim->getObjectsWithId("self"), testing::SizeIs(1));
    // Two seconds loop the animation, yet the problems are not reported again on each pass.
    EXPECT_THAT(takeProblems(), testing::SizeIs(2));
    for (const char* name : {"empty", "odd"}) {
        bool ended = false;
        anim->runAnimation(name, 1, [&] { ended = true; });
        step(0.1f);
        EXPECT_TRUE(ended && anim->getSpriterNodes().empty()) << name;
    }
}

TEST_F(SpriterAnimTest, NestingThatMultipliesAtEveryLevelIsCutShort) {
    // Ten copies on each of seven levels would make ten million widgets of the last level, so
    // loading has to stop long before that.
    const std::string tenfold = animation("idle", {{0, std::vector<std::string>(10, "folder='1'")}});
    std::string path = writeWidget("level7", "SCMLAnimation", "", animation("idle"));
    // Runs downwards so that path ends up naming level0, the outermost widget.
    for (int level = 6; level >= 0; --level)
        path = writeWidget(format("level%d", level), "SCMLAnimation", nest(format("level%d", level + 1)), tenfold);
    EXPECT_LT(play(path)->getObjectsWithId("level7").size(), 500u);
    expectProblemWith("too many");
}

TEST_F(SpriterAnimTest, PlaysWhatIsLeftOfEveryTruncatedFile) {
    const std::string path = writeWidget("w", "SCMLAnimation", "", animation("idle", slide_));
    const std::string whole = *FileSystem::shared().read("w.scml");
    for (std::size_t length = 0; length < whole.size(); ++length) {
        writeDataFile("w.scml", whole.substr(0, length));
        const auto anim = make<SpriterAnim>();
        // Loading succeeds once the first tag is complete, that is, when the cut lies behind its
        // closing bracket.
        EXPECT_EQ(anim->initWithSCMLXFile(path), length > whole.find('>'));
        anim->runAnimation("idle");
        // 1.8 seconds carry whatever was read past its end and round the loop.
        for (int key = 0; key < 3; ++key) anim->update(0.6f);
    }
    expectProblemWith("w.scml");
}

}  // namespace
}  // namespace ombrelast
