// What a player sees of a tutorial card over the map, drawn by a real GL context without a display.

#include "Classes/Scenes/InGameScene/Tutorials/TutorialDialog.h"
#include "Tests/Classes/Scenes/InGameScene/Hud/HudTest.h"
#include "Tests/Support/OffscreenWindow.h"

namespace ombrelast {
namespace {

constexpr Size kWindow{1280, 768};
constexpr float kBorder = 8;

class CardPictureTest : public HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        View::shared().setSurfaceSize(kWindow);
        window_ = openOffscreenWindow(static_cast<int>(kWindow.width), static_cast<int>(kWindow.height));
        ASSERT_TRUE(window_) << SDL_GetError();
        context_ = SDL_GL_CreateContext(window_);
        ASSERT_TRUE(context_) << SDL_GetError();
        ASSERT_TRUE(Renderer::shared().attachContext());
    }

    // The window stays, as closing it unloads the GL driver, whose own memory then looks leaked.
    void TearDown() override {
        Renderer::shared().detachContext();
        SDL_GL_DeleteContext(context_);
        HudTest::TearDown();
    }

    /// A few frames drawn one after the other, as a window draws them, or as it redraws the last one while the game
    /// is away; the pixels of the last.
    static Image drawnFrames(bool gameAway) {
        Renderer& renderer = Renderer::shared();
        for (int frame = 0; frame < 3; ++frame) {
            renderer.beginFrame();
            gameAway ? Director::shared().drawScene(renderer) : Director::shared().runFrame(kFrameSeconds, renderer);
            renderer.endFrame();
        }
        return renderer.readPixels();
    }

    /// The pixels of the bombard card, shown over map 2 before its first wave, with or without the first
    /// tower just built west of the island and the lesson on upgrading beside it. The game may be left while the card
    /// fades in; a window out of focus goes on showing that frame.
    void drawCard(bool withTower, std::vector<Color4B>& pixels, bool leftWhileAppearing = false) {
        enterLevel(2);
        step(3);
        if (withTower) {
            const Ref<Buoy> spot = *std::ranges::min_element(logic().getBuoys(), {}, [](const Ref<Buoy>& buoy) {
                return buoy->getPosition().distanceSquared(Point(519, 472) * typeDevice());
            });
            level().startBuildTowerAtBuoy(*spot, "CannonTower");
        }
        step(2);
        ASSERT_EQ(level().getToolTips().isUp(ToolTip::toolTipUpgradeTowers), withTower);

        level().showTutorialDialog(Tutorial::BarragePower, true, true);
        step(leftWhileAppearing ? 0.2f : 1);
        if (leftWhileAppearing) application_->applicationDidEnterBackground();
        const Node* picture = shown("tutorial_003e.png");
        ASSERT_TRUE(picture);
        const Image drawn = drawnFrames(leftWhileAppearing);
        // Inside its painted border: the sheet leaves a clear margin around it.
        const float border = kBorder * typeDevice();
        const Point low = View::shared().designToSurface(picture->convertToWorldSpace({border, border}));
        const Point high = View::shared().designToSurface(
            picture->convertToWorldSpace(picture->getContentSize().at(1, 1)) - Point(border, border));
        for (int y = static_cast<int>(std::min(low.y, high.y)); y < static_cast<int>(std::max(low.y, high.y)); ++y) {
            for (int x = static_cast<int>(low.x); x < static_cast<int>(high.x); ++x) pixels.push_back(drawn.at(x, y));
        }
        if (leftWhileAppearing) application_->applicationWillEnterForeground();
    }

private:
    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
};

TEST_F(CardPictureTest, ACardsPictureHidesTheTowerAndTooltipBehindIt) {
    std::vector<Color4B> overWater;
    drawCard(false, overWater);
    ASSERT_FALSE(overWater.empty());
    for (const bool left : {false, true}) {
        SCOPED_TRACE(left ? "left while it appears" : "in sight");
        std::vector<Color4B> overTower;
        drawCard(true, overTower, left);
        ASSERT_EQ(overTower.size(), overWater.size());
        size_t differing = 0;
        for (size_t i = 0; i < overTower.size(); ++i) differing += overTower[i] == overWater[i] ? 0 : 1;
        EXPECT_EQ(differing, 0u) << "of " << overTower.size() << " pixels";
    }
}

}  // namespace
}  // namespace ombrelast
