#pragma once

#include <gmock/gmock.h>

#include <functional>
#include <string>
#include <vector>

#include "Engine/Engine.h"
#include "Tests/Support/TemporaryFolder.h"

namespace engine {

/// The engine without a display or a sound device: a 1280 x 768 window, an empty scene on stage, a fixed random seed,
/// and empty temporary folders for data and saves. A test fails when it ends with a problem that it did not take.
/// Every test runs in a process of its own, so singletons start fresh.
class EngineTest : public testing::Test {
protected:
    static constexpr float kFrameSeconds = 1.0f / 60;

    explicit EngineTest(Size frameSize = {1280, 768});
    ~EngineTest() override;

    /// The scene on stage.
    static Scene& scene() { return *Director::shared().getRunningScene(); }
    /// Puts a scene on stage at once.
    static void show(Scene* scene);
    /// Adds a node to the scene and hands it back.
    template <class T>
    static Ref<T> add(Ref<T> node) {
        scene().addChild(node);
        return node;
    }

    /// Runs whole frames of 1/60 s, one at least.
    static void step(float seconds = kFrameSeconds);
    /// Runs frames until the condition holds; false when it does not within `seconds`.
    [[nodiscard]] static bool stepUntil(const std::function<bool()>& condition, float seconds = 60);

    // Touches, in design units from the window's lower left. Only `drag` runs frames.

    static void touchDown(Point location, int finger = 0);
    static void touchMove(Point location, int finger = 0);
    static void touchUp(Point location, int finger = 0);
    static void tap(Point location);
    /// Taps the middle of the node's content.
    static void tap(const Node& node);
    static void drag(Point from, Point to, float seconds = 0.25f);

    /// The parameters of each message of that name that was sent to the host, oldest first.
    std::vector<Value> sent(const std::string& name) const;
    /// Replies as the host would, and runs the frame in which the handler is called.
    static void reply(const std::string& name, const Value& parameters = {});
    /// How often a track or an effect whose path ends with `name` was started.
    int timesPlayed(const std::string& name) const;

    /// Writes a file into the temporary data folder and answers its full path.
    std::string writeDataFile(const std::string& name, std::string_view bytes) const;
    /// The problems reported so far, which then no longer fail the test.
    static std::vector<std::string> takeProblems();

    TemporaryFolder dataFolder_;
    TemporaryFolder savesFolder_;
    std::vector<BridgeMessage> messages_;
    std::vector<PlayedSound> sounds_;
    std::vector<std::string> warnings_;
};

// How GoogleTest shows the engine's values.
void PrintTo(const Value& value, std::ostream* out);
void PrintTo(Point point, std::ostream* out);
void PrintTo(Size size, std::ostream* out);
void PrintTo(const Rect& rect, std::ostream* out);

/// `EXPECT_THAT(node->getPosition(), isNear({10, 20}))`.
testing::Matcher<Point> isNear(Point expected, float tolerance = 0.01f);

}  // namespace engine
