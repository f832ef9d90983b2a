/*
 * Sets up the engine for a test, drives it frame by frame and records what it gives out. The
 * constructor hooks the log, the host bridge and the audio, so that warnings, messages and sounds
 * collect in the fixture's lists for tests to query. Time passes only when frames are run, and
 * touches go straight to the dispatcher. The destructor shuts the director down, checks for
 * problems and unhooks everything.
 */
#include "Tests/Support/EngineTest.h"

#include <algorithm>

#include "Engine/Bridge/Json.h"
#include "Engine/Render/Renderer.h"

namespace engine {
namespace {

using Phase = TouchDispatcher::Phase;

constexpr std::uint64_t kSeed = 1;

// Rounds to the nearest frame: 0.25 s is 15 frames, and 0 s still gives 1.
int framesIn(float seconds) {
    return std::max(1, static_cast<int>(std::lround(seconds * 60)));
}

}  // namespace

EngineTest::EngineTest(Size frameSize) {
    setLogSink([this](LogLevel level, const std::string& line) {
        if (level == LogLevel::Warning) warnings_.push_back(line);
    });
    Bridge::shared().setHost([this](const std::string& json) { messages_.push_back(*BridgeMessage::decode(json)); });
    Audio::shared().setListener([this](const PlayedSound& sound) { sounds_.push_back(sound); });
    FileSystem::shared().setDataFolder(dataFolder_.path());
    FileSystem::shared().setSavesFolder(savesFolder_.path());
    seedRandom(kSeed);
    View::shared().setFrameSize(frameSize);
    show(Scene::create());
}

EngineTest::~EngineTest() {
    // Comes before the check and while the hooks are in place, so that what the scene reports or
    // sends on its way out still counts.
    Director::shared().end();
    EXPECT_THAT(takeProblems(), testing::IsEmpty());
    // Asked after the check above, so that a leftover problem brings out the warnings too.
    if (HasFailure()) {
        for (const std::string& warning : warnings_) std::cout << "Warning: " << warning << '\n';
    }
    // The hooks hold `this`, so they must go before the members they write to are destroyed.
    Audio::shared().setListener(nullptr);
    Bridge::shared().setHost(nullptr);
    setLogSink(nullptr);
}

void EngineTest::show(Scene* scene) {
    Director::shared().replaceScene(scene);
    // Carries out the change of scene without letting time pass. The flag is then cleared so that
    // the next frame counts in full.
    Director::shared().advance(0);
    Director::shared().setNextDeltaTimeZero(false);
}

void EngineTest::step(float seconds) {
    Renderer& renderer = Renderer::shared();
    for (int frames = framesIn(seconds); frames > 0; --frames) {
        renderer.beginFrame(false);
        Director::shared().runFrame(kFrameSeconds, renderer);
        renderer.endFrame();
    }
}

bool EngineTest::stepUntil(const std::function<bool()>& condition, float seconds) {
    // The condition is tested before each frame and once more after the last: one second means 60
    // frames and up to 61 tests. If it holds at the outset, no frame runs.
    for (int frames = framesIn(seconds); !condition(); --frames) {
        if (frames == 0) return false;
        step();
    }
    return true;
}

void EngineTest::touchDown(Point location, int finger) {
    TouchDispatcher::shared().handle(Phase::Began, finger, location);
}

void EngineTest::touchMove(Point location, int finger) {
    TouchDispatcher::shared().handle(Phase::Moved, finger, location);
}

void EngineTest::touchUp(Point location, int finger) {
    TouchDispatcher::shared().handle(Phase::Ended, finger, location);
}

void EngineTest::tap(Point location) {
    touchDown(location);
    touchUp(location);
}

void EngineTest::tap(const Node& node) {
    tap(node.convertToWorldSpace(node.getContentSize().center()));
}

void EngineTest::drag(Point from, Point to, float seconds) {
    const int frames = framesIn(seconds);
    touchDown(from);
    for (int frame = 1; frame <= frames; ++frame) {
        step();
        // The last move lands exactly on `to`, so the lifting adds no jump. With 15 frames, the
        // third move is a fifth of the way.
        touchMove(from.lerp(to, static_cast<float>(frame) / static_cast<float>(frames)));
    }
    touchUp(to);
}

std::vector<Value> EngineTest::sent(const std::string& name) const {
    std::vector<Value> parameters;
    for (const BridgeMessage& message : messages_) {
        if (message.name == name) parameters.push_back(message.parameters);
    }
    return parameters;
}

void EngineTest::reply(const std::string& name, const Value& parameters) {
    Bridge::shared().receiveJson(BridgeMessage{name, parameters}.encode());
    step();
}

int EngineTest::timesPlayed(const std::string& name) const {
    // Matches the end of the path, so "hit.mp3" would count "bighit.mp3" as well.
    return static_cast<int>(
        std::ranges::count_if(sounds_, [&](const PlayedSound& sound) { return sound.path.ends_with(name); }));
}

std::string EngineTest::writeDataFile(const std::string& name, std::string_view bytes) const {
    // Otherwise a file that was read before could be answered from the cache instead of with the
    // new bytes.
    FileSystem::shared().purgeCache();
    return dataFolder_.write(name, bytes);
}

std::vector<std::string> EngineTest::takeProblems() {
    std::vector<std::string> taken = problems();
    clearProblems();
    return taken;
}

// GoogleTest finds these overloads by their arguments' namespace, so they must stay in `engine`.
void PrintTo(const Value& value, std::ostream* out) {
    *out << toJson(value);
}

void PrintTo(Point point, std::ostream* out) {
    *out << '{' << point.x << ", " << point.y << '}';
}

void PrintTo(Size size, std::ostream* out) {
    *out << size.width << " x " << size.height;
}

void PrintTo(const Rect& rect, std::ostream* out) {
    *out << testing::PrintToString(rect.size) << " at " << testing::PrintToString(rect.origin);
}

testing::Matcher<Point> isNear(Point expected, float tolerance) {
    // Each axis has the tolerance to itself, so at 0.01 a point may be about 0.014 away
    // diagonally.
    return testing::AllOf(testing::Field("x", &Point::x, testing::FloatNear(expected.x, tolerance)),
                          testing::Field("y", &Point::y, testing::FloatNear(expected.y, tolerance)));
}

}  // namespace engine
