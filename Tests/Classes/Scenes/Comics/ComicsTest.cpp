/*
 * Plays the intro and outro comics step by step and checks their timing, pictures, sounds and the
 * screen they lead to. open() comes first in each test, since it fills comic_, which the other
 * helpers read. readThrough() then holds every scene to a table of times, while turnTo() just
 * hurries ahead to the scene a test is about. Requests to leave the comic end up in
 * navigation_->asked, so an empty list means that the comic is still running.
 */
#include "Classes/Application/Text/Localization.h"
#include "Classes/Extensions/Sprites/RSAnimatedSprite.h"
#include "Classes/Scenes/Comics/IntroComic.h"
#include "Classes/Scenes/Comics/IntroComicLayer.h"
#include "Classes/Scenes/Comics/OutroComic.h"
#include "Classes/Scenes/Comics/OutroComicLayer.h"
#include "Tests/Classes/Scenes/FakeNavigation.h"
#include "Tests/Support/GameTest.h"

namespace ombrelast {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

class ComicsTest : public GameTest {
protected:
    // One scene of the timetable: the seconds until it may be left, and whether it then waits for
    // a tap or turns by itself.
    struct Page {
        float seconds;
        bool waitsForTap;
    };

    // Returns void because ASSERT_TRUE leaves a failing function with a bare return. The layer is
    // kept in comic_ so that the tests can question it directly.
    template <class Comic>
    void open() {
        const Ref<Comic> screen = make<Comic>();
        ASSERT_TRUE(screen->initWithDelegate(navigation_));
        comic_ = screen->getComicLayer();
        show(screen);
    }

    static void tapPicture() { tap(winSize().center()); }

    /// Taps each scene too early, and then on time if it waits.
    void readThrough(const std::vector<Page>& pages) {
        // Raised before use, so the first page is number 1, as in getCurrentScene().
        int number = 0;
        for (const Page& page : pages) {
            SCOPED_TRACE(++number);
            // For a page of 12.5 seconds the early tap falls at 12.4 and must change nothing; the
            // scene then has 0.2 more, until 12.6, to become ready or turn.
            step(page.seconds - 0.1f);
            tapPicture();
            ASSERT_EQ(comic_->getCurrentScene(), number);
            EXPECT_EQ(comic_->getSkipMenu()->isVisible(), number > 1);
            EXPECT_THAT(navigation_->asked, IsEmpty());
            ASSERT_TRUE(stepUntil(
                [&] {
                    // A page that turns by itself is over when the scene number rises. The last
                    // page of a comic has no next number, so there a navigation request counts
                    // instead.
                    if (page.waitsForTap) return comic_->getReadyForNextScene();
                    return comic_->getCurrentScene() > number || !navigation_->asked.empty();
                },
                0.2f));
            if (page.waitsForTap) tapPicture();
        }
        // Lets the final tap take effect before the caller reads what was asked for.
        step(0.1f);
    }

    void turnTo(int number) {
        // Taps whenever a scene is ready and lets the self-turning ones pass. It works forwards,
        // so the wanted scene must still lie ahead.
        ASSERT_TRUE(stepUntil([&] {
            if (comic_->getReadyForNextScene()) tapPicture();
            return comic_->getCurrentScene() == number;
        }));
    }

    /// The frames of the pictures that hang from the sprite layer itself.
    std::vector<std::string> picturesOnTheLayer() const {
        std::vector<std::string> frames;
        // Looks at direct children and no deeper, so whatever hangs from the background picture,
        // such as the sparkles, is not listed.
        for (const Ref<Node>& child : comic_->getSpriteLayer()->getChildren()) {
            if (const auto* picture = as<Sprite>(child)) frames.push_back(picture->debugName());
        }
        return frames;
    }

    // Declared before comic_, so at the end of a test the reference to the layer is released
    // first.
    Ref<FakeNavigation> navigation_ = make<FakeNavigation>();
    Ref<ComicLayer> comic_;
};

TEST_F(ComicsTest, IntroKeepsItsTimesAndLeadsToTheWorldMap) {
    open<IntroComic>();
    // Six of the nine scenes wait for a tap; the third, sixth and eighth turn by themselves.
    readThrough({{12.5f, true},
                 {2.9f, true},
                 {1, false},
                 {3.3f, true},
                 {1.9f, true},
                 {6, false},
                 {7.1f, true},
                 {8, false},
                 {5.5f, true}});
    EXPECT_THAT(navigation_->asked, ElementsAre("world map"));
    EXPECT_FALSE(comic_->getSkipMenu()->isEnabled());
    EXPECT_EQ(timesPlayed("Intro_Music.mp3"), 1);
    EXPECT_EQ(timesPlayed("piratepedia_pages.mp3"), 6);
}

TEST_F(ComicsTest, OutroKeepsItsTimesAndLeadsToTheCredits) {
    open<OutroComic>();
    // The last scene needs no tap: after 13 seconds the comic asks for the credits on its own.
    readThrough({{4, true}, {4.2f, true}, {13, false}});
    EXPECT_THAT(navigation_->asked, ElementsAre("credits"));
    EXPECT_EQ(timesPlayed("outro_music.mp3"), 1);
}

TEST_F(ComicsTest, SkipButtonWorksFromTheSecondScene) {
    open<IntroComic>();
    // The same button is tapped twice. In the first scene its menu is hidden and the tap must do
    // nothing; from the second it leaves the comic.
    const Node& button = *comic_->getSkipMenu()->getChildren().front();
    tap(button);
    turnTo(2);
    EXPECT_THAT(navigation_->asked, IsEmpty());
    tap(button);
    step(0.1f);
    EXPECT_THAT(navigation_->asked, ElementsAre("world map"));
}

TEST_F(ComicsTest, ImpatientTapsNeitherHurryNorDoubleTheSparkles) {
    const auto sparkles = [] { return nodesOfClass<RSAnimatedSprite>().size(); };
    open<IntroComic>();
    turnTo(5);
    // This tap comes right after the scene opens. If it hurried the scene along, sparkles would
    // already be there 0.9 seconds later.
    tapPicture();
    step(0.9f);
    EXPECT_EQ(sparkles(), 0u);
    while (!comic_->getReadyForNextScene()) {
        tapPicture();
        step();
    }
    EXPECT_GT(sparkles(), 0u);

    turnTo(6);
    // Scene 6 lasts 6 seconds, so after 2.1 it is still showing, and any sparkle found now would
    // be left over from scene 5 or started by the tap.
    step(1.1f);
    tapPicture();
    step(1);
    EXPECT_EQ(sparkles(), 0u);
}

TEST_F(ComicsTest, TheSkullIrisChangesThePictureAndLeavesNothingBehind) {
    open<IntroComic>();
    // Each row holds the scene, the picture that goes, the one that comes, and the wait after the
    // first 0.25 seconds. Scene 5 is thus checked at 1.85 seconds, just before its 1.9 are up. The
    // first row names std::tuple to give the list its type.
    for (const auto& [scene, leaving, coming, seconds] :
         {std::tuple{5, "Story_screen_1b.png", "Story_screen_2.png", 1.6f},
          {8, "Story_screen_3.png", "Story_screen_4.png", 0.6f}}) {
        SCOPED_TRACE(scene);
        turnTo(scene);
        step(0.25f);
        EXPECT_THAT(picturesOnTheLayer(), Contains("skullmask.png"));
        step(seconds);
        EXPECT_THAT(picturesOnTheLayer(), Not(Contains("skullmask.png")));
        EXPECT_THAT(picturesOnTheLayer(), Not(Contains(leaving)));
        EXPECT_THAT(picturesOnTheLayer(), Contains(coming));
        EXPECT_TRUE(comic_->getBackground()->isVisible());
    }
}

TEST_F(ComicsTest, TheTreasureGlittersOnlyAroundItsSpots) {
    // In the cave picture, from its middle. A scatter drawn up to 10 may reach 11 (see RepeatableRandom).
    constexpr Point kSpots[] = {{-20, -300},  {-350, -350}, {230, -420},  {0, -400},    {-60, -470},  {300, -460},
                                {400, -430},  {-500, -400}, {-600, -300}, {-300, -200}, {540, -360},  {-300, -300},
                                {-340, -310}, {-400, -250}, {-430, -240}, {-460, -230}, {-540, -245}, {-410, -205}};
    constexpr float kReach = 11;
    open<IntroComic>();
    turnTo(5);
    int seen = 0;
    for (int frame = 0; frame < 240; ++frame) {
        step();
        for (const RSAnimatedSprite* sparkle : nodesOfClass<RSAnimatedSprite>()) {
            // The offsets below are measured within the background, so they mean something only
            // while the sparkle hangs from it.
            ASSERT_EQ(sparkle->getParent(), comic_->getBackground());
            // An offset of (-12, -305), for instance, belongs to the spot (-20, -300): it is 8 and
            // 5 away, both within 11.
            const Point offset = sparkle->getPosition() - comic_->getBackground()->getContentSize().center();
            EXPECT_TRUE(std::ranges::any_of(kSpots,
                                            [&](Point spot) {
                                                return std::abs(offset.x - spot.x) <= kReach &&
                                                       std::abs(offset.y - spot.y) <= kReach;
                                            }))
                << offset.x << ", " << offset.y;
            ++seen;
        }
    }
    // Without this count the test would also pass if no sparkle ever appeared.
    EXPECT_GT(seen, 0);
}

TEST_F(ComicsTest, TheTapMessageStandsInTheWindowsCornerAndLeavesWithItsScene) {
    const auto messages = [] {
        std::vector<LabelBMFont*> found;
        for (LabelBMFont* label : nodesOfClass<LabelBMFont>()) {
            if (label->getString() == localized("INTRO_TAP_TO_CONTINUE")) found.push_back(label);
        }
        return found;
    };
    open<OutroComic>();
    // With a scale of 1 the corner check below could not tell a message placed in the window from
    // one placed in the scaled layer.
    ASSERT_LT(comic_->getSpriteLayer()->getScale(), 1) << "the outro's pictures are drawn larger than the window";
    ASSERT_TRUE(stepUntil([&] { return comic_->getReadyForNextScene(); }));
    step(0.7f);
    ASSERT_EQ(messages().size(), 1u);
    const LabelBMFont& message = *messages()[0];
    // at(1, 0) is the label's lower right corner, which must stand 10 in from the right edge and
    // 10 up from the bottom.
    EXPECT_THAT(message.convertToWorldSpace(message.getContentSize().at(1, 0)), isNear({winSize().width - 10, 10}));
    EXPECT_EQ(message.getOpacity(), 255);

    tapPicture();
    step(0.6f);
    EXPECT_THAT(messages(), IsEmpty());
}

TEST_F(ComicsTest, FirelightSwaysTheShadowWithinItsLimitsUntilThePageTurns) {
    open<OutroComic>();
    turnTo(2);
    step(1.1f);
    // Holding a reference keeps the shadow readable after its page has turned.
    const Ref<CSFadySprite> shadow = as<OutroComicLayer>(comic_)->getScene2Shadow();
    std::vector<float> leans, opacities;
    for (int frame = 0; frame < 300; ++frame) {
        step();
        leans.push_back(shadow->getOffset(Corner::TopRight).x);
        opacities.push_back(shadow->getCornerOpacity(Corner::BottomLeft));
    }
    // Exact extremes check two things at once: the sway never passes its limits, and within these
    // frames it does reach them.
    EXPECT_EQ(std::ranges::min(leans), -20);
    EXPECT_EQ(std::ranges::max(leans), 20);
    EXPECT_EQ(std::ranges::min(opacities), 200);
    EXPECT_EQ(std::ranges::max(opacities), 255);

    turnTo(3);
    // Two readings half a second apart must agree, so the sway has to stop with the page and not
    // run on unseen.
    const Point rest = shadow->getOffset(Corner::TopLeft);
    step(0.5f);
    EXPECT_THAT(shadow->getOffset(Corner::TopLeft), isNear(rest));
}

}  // namespace
}  // namespace ombrelast
