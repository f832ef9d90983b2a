/*
 * Drives the loading scene with a stepped clock and a listener that counts how often the scene
 * reports its end. The listener also supplies the loading state, which decides whether the cloud's
 * answer is waited for. Cloud answers arrive as host callbacks, and the tests bracket the moment
 * of the report by reading the running count after each stretch of time. The last two tests watch
 * the blinking eye and the dotted message by sampling the node tree.
 */
#include "Classes/Scenes/Loading/LoadingScene.h"

#include "Classes/Application/Configuration.h"
#include "Classes/Extensions/Sprites/RSAnimatedSprite.h"
#include "Tests/Support/GameTest.h"

namespace ombrelast {
namespace {

struct Listener : Object, LoadingSceneDelegate {
    void onLoadingSceneTransitionFinished(LoadingScene*) override { ++reports; }
    LOADING_SCENE_STATE getLoadingState() const override { return state; }

    LOADING_SCENE_STATE state = LOADING_SCENE_STATE::StartUp;
    int reports = 0;
};

class LoadingSceneTest : public GameTest {
protected:
    void openWithCloudOn() {
        // The setting is stored before the scene exists, so it already holds whenever the scene
        // reads it.
        UserDefaults::shared().setBool(Setting::kCloudEnabled, true);
        show(LoadingScene::createWithDelegate(&listener_));
    }
    static void cloudReplies() { reply("onStateLoadedManyProfilesCallBack", Value::dictionary({{"Status", 1}})); }
    int reportsAfter(float seconds) {
        step(seconds);
        return listener_.reports;
    }

    Listener listener_;
};

TEST_F(LoadingSceneTest, AnEarlyCloudReplyDoesNotShortenTheStay) {
    openWithCloudOn();
    cloudReplies();
    EXPECT_EQ(reportsAfter(1.3f), 0);
    // The reply came at once, yet the report falls between 1.3 and 1.6 seconds: the scene keeps
    // its minimum stay.
    EXPECT_EQ(reportsAfter(0.3f), 1);
}

TEST_F(LoadingSceneTest, ALateCloudReplyEndsTheWaitOnce) {
    openWithCloudOn();
    EXPECT_EQ(reportsAfter(5), 0);
    cloudReplies();
    // No step lies between the reply and this check, so the report has to come from within the
    // callback.
    EXPECT_EQ(listener_.reports, 1);
    EXPECT_EQ(reportsAfter(15), 1);
}

TEST_F(LoadingSceneTest, ASilentCloudDoesNotHangTheLaunch) {
    openWithCloudOn();
    // With the test above, this puts the scene's own limit for a silent cloud between 5 and 15
    // seconds.
    EXPECT_EQ(reportsAfter(15), 1);
}

TEST_F(LoadingSceneTest, OnlyTheLaunchWaitsForTheCloud) {
    listener_.state = LOADING_SCENE_STATE::IntoLevel;
    openWithCloudOn();
    EXPECT_EQ(reportsAfter(1.6f), 1);
}

TEST_F(LoadingSceneTest, TheEyeShowsFromTheStartAndThenBlinksEveryTwoToFourSeconds) {
    listener_.state = LOADING_SCENE_STATE::IntoLevel;
    show(LoadingScene::createWithDelegate(&listener_));
    const std::vector<RSAnimatedSprite*> sprites = nodesOfClass<RSAnimatedSprite>();
    ASSERT_EQ(sprites.size(), 1u);
    const RSAnimatedSprite& eye = *sprites[0];
    EXPECT_TRUE(eye.isVisible());
    // Three frames at the sprite's own pace close the first blink, which begins within a second.
    const float blinkSeconds = 3 * eye.defaultFrameInterval();
    ASSERT_TRUE(stepUntil([&] { return !eye.isVisible(); }, 1 + blinkSeconds + 0.05f));
    std::set<int> waits;
    for (int blink = 0; blink < 6; ++blink) {
        int hiddenFrames = 0;
        // Hidden frames measure the wait between two blinks. The bound of 300 ends the loop if the
        // eye never returns, and the check for at most 241 then fails.
        while (!eye.isVisible() && hiddenFrames <= 5 * 60) {
            step();
            ++hiddenFrames;
        }
        EXPECT_GE(hiddenFrames, 2 * 60);
        EXPECT_LE(hiddenFrames, 4 * 60 + 1);
        waits.insert(hiddenFrames);
        ASSERT_TRUE(stepUntil([&] { return !eye.isVisible(); }, blinkSeconds + 0.05f));
    }
    EXPECT_GT(waits.size(), 1u) << "the waits are drawn afresh";
}

TEST_F(LoadingSceneTest, TheDotsGrowEveryHalfSecondAndStartAgain) {
    listener_.state = LOADING_SCENE_STATE::IntoLevel;
    show(LoadingScene::createWithDelegate(&listener_));
    const auto message = [] {
        const std::vector<LabelBMFont*> labels = nodesOfClass<LabelBMFont>();
        return labels.size() == 1 ? labels[0]->getString() : "";
    };
    // Samples fall at 0.25, 0.75, 1.25 seconds and so on, midway between the half-second changes,
    // so a frame of rounding cannot shift a text into its neighbour.
    const std::pair<float, const char*> steps[] = {
        {0.25f, "Weighing anchor"},   {0.5f, "Weighing anchor"},     {0.5f, "Weighing anchor ."},
        {0.5f, "Weighing anchor .."}, {0.5f, "Weighing anchor ..."}, {0.5f, "Weighing anchor"},
    };
    float elapsed = 0;
    for (const auto& [seconds, text] : steps) {
        step(seconds);
        elapsed += seconds;
        EXPECT_EQ(message(), text) << elapsed << " s";
    }
}

}  // namespace
}  // namespace ombrelast
