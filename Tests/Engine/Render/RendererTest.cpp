// What reaches the pixels, drawn by a real GL context without a display.

#include "Tests/Engine/Render/AllocationCount.h"
#include "Tests/Engine/Render/PictureTest.h"
#include "Tests/Support/OffscreenWindow.h"

namespace engine {
namespace {

constexpr Color4B kNothing{0, 0, 0, 255};
constexpr Color4B kPaper{255, 255, 255, 255};
constexpr Color4B kRuby{255, 0, 0, 255};
constexpr Color4B kLeaf{0, 255, 0, 255};
constexpr Color4B kSea{0, 0, 255, 255};

// Compares red, green and blue by their largest difference and leaves alpha out. The tolerance
// absorbs the rounding of blending.
MATCHER_P4(isAbout, r, g, b, tolerance, "") {
    *result_listener << format("which is %d, %d, %d", arg.r, arg.g, arg.b);
    return std::max({std::abs(arg.r - r), std::abs(arg.g - g), std::abs(arg.b - b)}) <= tolerance;
}

// Runs a function when the scene draws this node, so that a test can call the renderer directly in
// the midst of a normal frame.
class Painter : public Node {
public:
    explicit Painter(std::function<void(Renderer&)> paint) : paint_(std::move(paint)) {}
    void draw(Renderer& renderer) override { paint_(renderer); }

private:
    std::function<void(Renderer&)> paint_;
};

/// The window is 200 x 100 design units, shown at half size with black bars at the sides, so that every test also
/// covers the way from design units to pixels.
class RendererTest : public PictureTest {
protected:
    // The surface allows a scale of 50 / 100 = 0.5, which makes the picture 100 pixels wide and
    // leaves bars of 20 on each side. Design x 100 thus lands on pixel 70.
    RendererTest() : PictureTest({200, 100}) { View::shared().setSurfaceSize({140, 50}); }

    void SetUp() override {
        window_ = openOffscreenWindow(140, 50);
        // A fatal failure here also skips the test body, and the message carries SDL's reason.
        ASSERT_TRUE(window_) << SDL_GetError();
        ASSERT_TRUE(replaceContext()) << SDL_GetError();
    }

    // The window stays, as closing it unloads the GL driver, whose own memory then looks leaked.
    void TearDown() override {
        // Must come before the deletion, while the renderer's GL objects still have their context.
        renderer_.detachContext();
        SDL_GL_DeleteContext(context_);
    }

    // Deletes the old context without detaching the renderer first, which is how a lost context
    // looks to it. The renderer is attached only if SDL could make a new one.
    bool replaceContext() {
        if (context_) SDL_GL_DeleteContext(context_);
        context_ = SDL_GL_CreateContext(window_);
        return context_ && renderer_.attachContext();
    }

    void render() {
        renderer_.beginFrame();
        Director::shared().runFrame(kFrameSeconds, renderer_);
        renderer_.endFrame();
        // Kept until the next call, so that a test can look at many points of one frame.
        picture_ = renderer_.readPixels();
    }

    Color4B at(float x, float y) const {
        // Also turns the y axis round: design y counts up from the lower edge, picture rows count
        // down from the top. The point (110, 60) becomes pixel (75, 20).
        const Point pixel = View::shared().designToSurface({x, y});
        return picture_.at(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
    }

    /// Top left, top right, bottom left and bottom right of the 40 x 40 square about a point.
    std::vector<Color4B> quartersAt(float x, float y) const {
        // Ten units from the middle is the centre of each quarter, well away from the edges where
        // colours could mix.
        return {at(x - 10, y + 10), at(x + 10, y + 10), at(x - 10, y - 10), at(x + 10, y - 10)};
    }

    /// Red and green above blue and white.
    static Image chequers() {
        Image image(40, 40);
        for (int y = 0; y < 40; ++y) {
            for (int x = 0; x < 40; ++x) image.at(x, y) = y < 20 ? (x < 20 ? kRuby : kLeaf) : (x < 20 ? kSea : kPaper);
        }
        return image;
    }

    Ref<Sprite> spriteOf(const Image& image, Point position = {100, 50}) {
        // The number gives each picture a file of its own, so that no sprite can be handed the
        // texture of an earlier one.
        Ref<Sprite> sprite = Sprite::create(writePicture(format("picture%d.png", ++pictures_), image));
        sprite->setPosition(position);
        return sprite;
    }

    void paint(std::function<void(Renderer&)> function) { add(make<Painter>(std::move(function))); }

    // What quartersAt() gives for chequers() drawn unchanged.
    const std::vector<Color4B> upright_{kRuby, kLeaf, kSea, kPaper};
    Renderer& renderer_ = Renderer::shared();
    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
    Image picture_;
    int pictures_ = 0;
};

TEST_F(RendererTest, SpritesStandUprightMirrorAndTurnClockwise) {
    add(spriteOf(chequers(), {25, 50}));
    add(spriteOf(chequers(), {75, 50}))->setFlipX(true);
    add(spriteOf(chequers(), {125, 50}))->setRotation(90);
    writeSheet("sheet", Value::dictionary({{"turned", frameEntry("{{0,0},{40,40}}", "{0,0}", "{40,40}", true)}}),
               chequers());
    SpriteFrameCache::shared().addSpriteFramesWithFile("sheet.plist");
    add(Sprite::createWithSpriteFrameName("turned"))->setPosition({175, 50});
    render();

    EXPECT_EQ(quartersAt(25, 50), upright_);
    EXPECT_THAT(quartersAt(75, 50), testing::ElementsAre(kLeaf, kRuby, kPaper, kSea));
    // A quarter turn clockwise brings the lower left blue to the upper left, and the upper left
    // red to the upper right.
    EXPECT_THAT(quartersAt(125, 50), testing::ElementsAre(kSea, kRuby, kPaper, kLeaf));
    // A frame marked as rotated is stored turned clockwise, so drawing turns it back: the green
    // from the upper right of the stored picture appears at the upper left.
    EXPECT_THAT(quartersAt(175, 50), testing::ElementsAre(kLeaf, kPaper, kRuby, kSea));
}

TEST_F(RendererTest, AlphaOpacityColourAndBlendModesCompose) {
    add(LayerColor::create({0, 100, 200, 255}));
    add(spriteOf(Image(20, 20, {255, 0, 0, 128}), {20, 50}));
    add(spriteOf(Image(20, 20, kRuby), {50, 50}))->setOpacity(128);
    add(spriteOf(Image(20, 20, kPaper), {80, 50}))->setColor({10, 20, 30});
    add(spriteOf(Image(20, 20, kRuby), {110, 50}))->setBlendFunc(kBlendAdditive);
    add(spriteOf(Image(20, 20, kLeaf), {140, 50}))->setBlendFunc(kBlendMultiply);
    const Ref<Sprite> fading = add(spriteOf(Image(20, 100, kRuby), {170, 50}));
    for (const Corner corner : {Corner::TopLeft, Corner::TopRight}) fading->setCornerColor(corner, {255, 255, 255, 0});
    render();

    // Half red over the layer: 255 * 0.5 = 128, 100 * 0.5 = 50 and 200 * 0.5 = 100. Alpha in the
    // picture and opacity on the sprite must give the same result.
    EXPECT_THAT(at(20, 50), isAbout(128, 50, 100, 2));
    EXPECT_THAT(at(50, 50), isAbout(128, 50, 100, 2));
    EXPECT_THAT(at(80, 50), isAbout(10, 20, 30, 2));
    // Adding keeps the layer's 100 and 200 and puts 255 on top of its red of 0.
    EXPECT_THAT(at(110, 50), isAbout(255, 100, 200, 2));
    // Multiplying by pure green keeps the layer's 100 and wipes out its blue.
    EXPECT_THAT(at(140, 50), isAbout(0, 100, 0, 2));
    // The sprite spans y 0 to 100 and fades out towards the top, so a quarter of it is left at 75:
    // 255 / 4 = 64, with 75 and 150 from the layer.
    EXPECT_THAT(at(170, 75), isAbout(64, 75, 150, 4));
}

TEST_F(RendererTest, ACornerMayBeMovedApartFromTheOthers) {
    const Ref<Sprite> sprite = add(spriteOf(Image(20, 20, kRuby)));
    // Moves the corner from (110, 60) to (130, 80), while the other three stay at (90, 40), (110,
    // 40) and (90, 60).
    sprite->setCornerOffset(Corner::TopRight, {20, 20});
    render();
    EXPECT_EQ(at(112, 62), kRuby);
    EXPECT_EQ(at(95, 45), kRuby);
    // The upper edge now climbs from (90, 60) to (130, 80) and passes x 95 at 62.5, so this point
    // lies just above it.
    EXPECT_EQ(at(95, 65), kNothing);
}

TEST_F(RendererTest, RunsOfSpritesAreOneCallAndThoseOffScreenNone) {
    const Ref<Sprite> first = add(spriteOf(Image(4, 4, kRuby)));
    const auto addCopies = [&](int count, Point position) {
        // The copies share the first sprite's frame and with it the texture, without which they
        // could not go into one call.
        for (int i = 0; i < count; ++i)
            add(Sprite::createWithSpriteFrame(first->displayFrame()))->setPosition(position);
    };
    addCopies(99, {10, 10});
    // Spans x -5 to -1, wholly outside. It has another texture and stands between the copies, so
    // drawing it would split the run.
    add(spriteOf(Image(4, 4, kLeaf), {-3, 50}));
    addCopies(100, {10, 10});
    render();
    EXPECT_EQ(renderer_.getStatistics().drawCalls, 1);
    // Two for each of the 200 visible sprites; the one off screen adds none.
    EXPECT_EQ(renderer_.getStatistics().triangles, 400);

    addCopies(17000, {10, 10});  // more vertices than 16 bits can number
    // Drawn after 17200 visible sprites with 4 corners each, 68800 vertices, so it goes astray if
    // the numbering starts again at 65536.
    addCopies(1, {150, 50});
    render();
    EXPECT_EQ(at(150, 50), kRuby);
}

TEST_F(RendererTest, TheScissorClipsInDesignUnitsAlsoInASnapshot) {
    const auto clipped = make<Painter>([](Renderer& renderer) {
        renderer.pushScissor({100, 50, 500, 500});
        // An inner scissor replaces the outer one and is not cut down to it: these two do not
        // overlap, yet the green at (10, 10) must show.
        renderer.pushScissor({0, 0, 20, 20});
        renderer.fillRect({0, 0, 200, 100}, toFloats(kLeaf));
        renderer.popScissor();
        // The pop has brought back the outer scissor, so red appears only from (100, 50) to the
        // upper right.
        renderer.fillRect({0, 0, 900, 900}, toFloats(kRuby));
        renderer.popScissor();
    });
    const Ref<RenderTexture> snapshot = RenderTexture::create({200, 100});
    snapshot->setPosition({100, 50});
    snapshot->capture(*clipped);

    // The node drawn directly and its snapshot, which covers the whole window, must give the same
    // picture.
    for (Node* node : std::initializer_list<Node*>{clipped, snapshot}) {
        scene().removeAllChildren();
        scene().addChild(node);
        render();
        EXPECT_THAT(quartersAt(100, 50), testing::ElementsAre(kNothing, kRuby, kNothing, kNothing));
        EXPECT_EQ(at(10, 10), kLeaf);
        // Falls into the right bar, pixel 125 of 140. The scissor and the rectangle both reach
        // further, but must not paint there.
        EXPECT_EQ(at(210, 75), kNothing);
    }
}

TEST_F(RendererTest, AFadedSceneIsOnePicture) {
    const Ref<Node> group = Node::create();
    group->addChild(spriteOf(Image(40, 40, kPaper)));
    group->addChild(spriteOf(chequers()));
    add(LayerColor::create(kSea));
    paint([&](Renderer& renderer) { renderer.drawFaded(*group, 128); });
    render();
    // The red hides the white completely before the fade, so only red and the blue behind mix.
    // Fading each child by itself would let the white through and give about 64 of green.
    EXPECT_THAT(at(90, 60), isAbout(128, 0, 127, 2));
}

TEST_F(RendererTest, AColourLayerWithoutAColourPaintsNothing) {
    add(spriteOf(chequers()));
    add(make<LayerColor>());
    render();
    // The layer lies above the sprite, so anything it painted would show here.
    EXPECT_EQ(quartersAt(100, 50), upright_);
}

TEST_F(RendererTest, ASteadyFrameAllocatesNothing) {
    writeFont();
    add(LayerColor::create(kSea));
    for (int i = 0; i < 50; ++i) add(spriteOf(Image(4, 4, kRuby), {i * 4.0f, 20}));
    // The turning sprite changes its vertices in each frame, so the frames are steady in their
    // allocations but not in their content.
    add(spriteOf(chequers()))->runAction(repeatForever(rotateBy(1, 360)));
    add(LabelBMFont::create("AV B", "font.fnt"))->setPosition({50, 80});
    paint([](Renderer& renderer) {
        renderer.pushScissor({0, 0, 50, 50});
        renderer.drawEllipse({30, 30}, {20, 10}, 16, toFloats(kLeaf), 2);
        renderer.popScissor();
    });
    // Does without the reading back of pixels in render(), which makes a new picture each time and
    // would be counted.
    const auto frames = [&](int count) {
        for (int i = 0; i < count; ++i) {
            renderer_.beginFrame();
            Director::shared().runFrame(kFrameSeconds, renderer_);
            renderer_.endFrame();
        }
    };
    // The first frames may still allocate, as textures are loaded and buffers grow to the size
    // they need.
    frames(2);
    const long before = allocationCount();
    frames(10);
    EXPECT_EQ(allocationCount() - before, 0);
    // Guards against a count of zero that comes from having drawn nothing.
    EXPECT_GT(renderer_.getStatistics().drawCalls, 1);
}

TEST_F(RendererTest, PlainAndSoftEdgedShapes) {
    paint([](Renderer& renderer) {
        const Color4F clear{1, 0, 0, 0};
        const Color4F red{1, 0, 0, 1};
        // The alpha rises from 0 at x 0 to 1 at x 202, so x 101 is halfway and shows 128 over
        // black.
        renderer.drawTriangleStrip(
            std::array<ColorVertex, 4>{{{{0, 0}, clear}, {{0, 20}, clear}, {{202, 0}, red}, {{202, 20}, red}}});
        renderer.drawEllipse({50, 60}, {40, 20}, 32, toFloats(kLeaf), 6);
    });
    add(DrawNode::create())
        ->addTriangle({{100, 30}, kSea, {0, 0}}, {{200, 30}, kSea, {1, 0}}, {{100, 99}, kSea, {0, 0}});
    render();

    EXPECT_THAT(at(101, 10), isAbout(128, 0, 0, 2));
    // The ellipse is an outline: green near its right end at 50 + 40 and its top at 60 + 20, with
    // the middle left black.
    EXPECT_THAT((std::array{at(90, 61), at(51, 80), at(50, 60)}), testing::ElementsAre(kLeaf, kLeaf, kNothing));
    EXPECT_EQ(at(110, 40), kSea);
    // The first texture coordinate grows from 0 at x 100 to 1 at x 200. At 0.1 the blue is still
    // full; here, at 0.85, it has faded to about a quarter.
    EXPECT_THAT(at(185, 33), isAbout(0, 0, 64, 30));
}

TEST_F(RendererTest, TheProgressTimerSweepsFromTheTop) {
    const Ref<ProgressTimer> timer = add(ProgressTimer::create(spriteOf(chequers())));
    timer->setPosition({100, 50});
    const std::tuple<float, bool, std::vector<Color4B>> cases[] = {
        {0, false, {kNothing, kNothing, kNothing, kNothing}},
        {25, false, {kNothing, kLeaf, kNothing, kNothing}},
        {70, true, {kRuby, kNothing, kSea, kPaper}},
        {100, true, upright_},
    };
    for (const auto& [percentage, reverse, expected] : cases) {
        timer->setReverseDirection(reverse);
        // With a duration of 0 the next frame sets the final value. Starting from 50, which no
        // case expects, shows that the action got there.
        timer->runAction(progressFromTo(0, 50, percentage));
        render();
        // A quarter of the sweep uncovers the upper right. In reverse, 70 percent is 252 degrees
        // to the left from the top, past the middle of the lower right quarter at 225.
        EXPECT_EQ(quartersAt(100, 50), expected) << percentage;
    }
}

TEST_F(RendererTest, ParticlesFollowTheEmitterAndItsParentByTheirPositionType) {
    writePicture("dot.png", Image(4, 4, kPaper));
    writeDataFile("dot.plist", formatPropertyList(Value::dictionary({{"textureFileName", "dot.png"},
                                                                     {"maxParticles", 1},
                                                                     {"particleLifespan", 99},
                                                                     {"startParticleSize", 10},
                                                                     {"startColorRed", 1},
                                                                     {"startColorAlpha", 1}})));
    using enum ParticleSystem::PositionType;
    // The particle is born at x 20, then the parent moves by 50 and the emitter by 100. Free stays
    // at 20, Relative follows the parent to 70, and Grouped follows both to 170.
    for (const auto& [type, x] : {std::pair(Free, 20.0f), {Relative, 70.0f}, {Grouped, 170.0f}}) {
        const Ref<Node> parent = add(Node::create());
        const Ref<ParticleSystem> system = ParticleSystem::create("dot.plist");
        system->setPositionType(type);
        system->setPosition({20, 50});
        system->setScale(2);
        parent->addChild(system);
        step(0.05f);
        parent->setPositionX(50);
        system->setPositionX(120);
        render();
        // Size 10 at scale 2 reaches 10 units from the centre, so a point 7 away is red only if
        // the scale counts.
        EXPECT_THAT(at(x + 7, 50), isAbout(255, 0, 0, 3)) << x;
        parent->removeFromParent();
    }
}

TEST_F(RendererTest, TexturesArriveWithALateContextAndComeBackAfterALostOne) {
    // The sprite is now loaded while there is no context to take its texture.
    renderer_.detachContext();
    add(spriteOf(chequers()));
    step();
    // The first round brings the late context. The second replaces one in use, so the texture has
    // to reach a new context again.
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(replaceContext());
        render();
        EXPECT_EQ(quartersAt(100, 50), upright_);
    }
    ASSERT_TRUE(renderer_.saveScreenshot(savesFolder_.path() + "shot.png"));
    // PNG loses nothing, so the file must match the last rendered frame exactly.
    EXPECT_EQ(Image::load(savesFolder_.path() + "shot.png")->pixels, picture_.pixels);
}

TEST_F(RendererTest, ATrueTypeLabelWrapsAndShowsInItsColour) {
    const std::string font = "/usr/share/fonts/truetype/leckerli-one/LeckerliOne-Regular.ttf";
    if (!isReadableFile(font)) GTEST_SKIP() << "The package fonts-leckerli-one is not installed";
    const Ref<LabelTTF> label = add(LabelTTF::create("Ahoy ahoy", font, 40));
    const Size oneLine = label->getContentSize();
    // Too narrow for both words on one line, which forces a break between them.
    label->setWidth(oneLine.width * 0.7f);
    EXPECT_GT(label->getContentSize().height, oneLine.height * 1.5f);
    label->setPosition({100, 50});
    label->setColor(kRed);
    render();
    // Edges of letters mix with the background, so it is enough that some pixel has the full
    // colour.
    EXPECT_THAT(picture_.pixels, testing::Contains(isAbout(255, 0, 0, 5)));

    label->setString("");
    render();
    EXPECT_THAT(picture_.pixels, testing::Each(kNothing));
}

TEST_F(RendererTest, APictureWithDamagedPixelsIsRefused) {
    std::string png = *readFile(writePicture("good.png", chequers()));
    // Overwrites 8 bytes right after the chunk's type with 8 others. Lengths and header stay
    // valid, so only the unpacking of the pixels can notice.
    writeDataFile("garbled.png", png.replace(png.find("IDAT") + 4, 8, "garbage!"));
    EXPECT_FALSE(Sprite::create("garbled.png"));
    expectProblemWith("garbled.png");
}

}  // namespace
}  // namespace engine
