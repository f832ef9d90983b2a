/*
 * Runs the desktop host with an offscreen window and a small application that records what reaches
 * it. Tests put SDL events into the queue, let the host run a pass for each, and compare the
 * application's record of touches, tilts, typing, zoom and changes between background and
 * foreground. Touches and tilts arrive with a later step of the clock, so tests wait for them by
 * running the host further. The tests at the end need no window: they check the frame clock, the
 * default language and the refusal of bad options.
 */
#include "Hosts/Desktop/DesktopHost.h"

#include <SDL.h>

#include <cstdlib>

#include "Tests/Hosts/SmallApplication.h"
#include "Tests/Support/EngineTest.h"

namespace ombrelast {
namespace {

using testing::ElementsAre;

class DesktopHostTest : public EngineTest {
protected:
    static constexpr Uint64 kPatienceMilliseconds = 1000;
    static constexpr Uint64 kWarmUpMilliseconds = 100;

    DesktopHostTest() {
        // Has to be set before the host starts SDL; the tests then need no sound device.
        SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
        Options options;
        options.size = Size(1000, 384);  // too wide, so there are bars of 158.5 pixels left and right
        host_.emplace(options, GlWindow::Mode::Offscreen);
        host_->launch(application_);
        // A few frames first, as a player's first click comes after the first picture.
        for (const Uint64 end = SDL_GetTicks64() + kWarmUpMilliseconds; SDL_GetTicks64() < end;) host_->runOnce();
        // Drops what the window itself has queued meanwhile, such as a change of focus, which
        // would mix with the events of the test.
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    }

    bool send(SDL_Event event) {
        // SDL copies the event into its queue. The answer of runOnce is false once the host is to
        // quit.
        SDL_PushEvent(&event);
        return host_->runOnce();
    }
    void mouse(Uint32 type, int x, int y) {
        SDL_Event event{.type = type};
        event.button.button = SDL_BUTTON_LEFT;
        event.button.x = x;
        event.button.y = y;
        send(event);
    }
    void key(Uint32 type, SDL_Keycode code) {
        SDL_Event event{.type = type};
        event.key.keysym.sym = code;
        send(event);
    }
    /// At a place given in fractions of the window, from its top left.
    void finger(Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event event{.type = type};
        event.tfinger.fingerId = id;
        event.tfinger.x = x;
        event.tfinger.y = y;
        send(event);
    }
    void window(SDL_WindowEventID change) {
        SDL_Event event{.type = SDL_WINDOWEVENT};
        event.window.event = change;
        send(event);
    }
    /// Touches reach the game with the next step of the clock, which a quick machine may not have reached yet.
    void awaitEvents(size_t count) {
        // Running out of time is no failure here: the comparison that follows in the test shows
        // which events are missing.
        const Uint64 end = SDL_GetTicks64() + kPatienceMilliseconds;
        while (application_->events.size() < count && SDL_GetTicks64() < end) host_->runOnce();
    }
    void awaitTilt() {
        // Waits without a limit, so the application has to be the accelerometer's delegate before
        // this is called.
        for (const size_t count = application_->tilts.size(); application_->tilts.size() == count;) host_->runOnce();
    }

    // Declared before the host and therefore destroyed after it.
    Ref<SmallApplication> application_ = make<SmallApplication>();
    std::optional<DesktopHost> host_;
};

TEST_F(DesktopHostTest, TheMouseFollowsTheLetterboxedPicture) {
    mouse(SDL_MOUSEBUTTONDOWN, 100, 100);
    mouse(SDL_MOUSEBUTTONUP, 100, 100);
    // The picture is at half size, 384 pixels for 768 units. So x is (500 - 158.5) * 2 = 683, and
    // y, counted from below, is (384 - 96) * 2 = 576. The click at 100 fell on the left bar and
    // leaves no event.
    mouse(SDL_MOUSEBUTTONDOWN, 500, 96);
    mouse(SDL_MOUSEBUTTONUP, 500, 192);
    awaitEvents(2);
    EXPECT_THAT(application_->events,
                ElementsAre(testing::MatchesRegex("down 68[2-4] 576"), testing::MatchesRegex("up 68[2-4] 384")));
}

TEST_F(DesktopHostTest, FingersAreTouchesOfTheirOwn) {
    finger(SDL_FINGERDOWN, 1, 0.05f, 0.5f);  // on a bar
    finger(SDL_FINGERUP, 1, 0.05f, 0.5f);
    // The same places as with the mouse: 0.5 of 1000 is 500, and 0.25 of 384 is 96. The id needs
    // more than 32 bits; cut down to them it would be 0.
    finger(SDL_FINGERDOWN, 1ll << 40, 0.5f, 0.25f);
    finger(SDL_FINGERUP, 1ll << 40, 0.5f, 0.5f);
    awaitEvents(2);
    EXPECT_THAT(application_->events,
                ElementsAre(testing::MatchesRegex("down 68[2-4] 576"), testing::MatchesRegex("up 68[2-4] 384")));
}

TEST_F(DesktopHostTest, BeingOutOfSightOrOutOfFocusOrClosedIsTheBackground) {
    // Losing focus and being minimised make one change to the background, not two. Restoring the
    // window without its focus does not end it, and the click in between is dropped.
    window(SDL_WINDOWEVENT_FOCUS_LOST);
    window(SDL_WINDOWEVENT_MINIMIZED);
    mouse(SDL_MOUSEBUTTONDOWN, 500, 96);
    window(SDL_WINDOWEVENT_RESTORED);
    EXPECT_THAT(application_->events, ElementsAre("background"));

    window(SDL_WINDOWEVENT_FOCUS_GAINED);
    // Quitting sends the game to the background once more, so it gets the same notice as when it
    // is put aside.
    EXPECT_FALSE(send({.type = SDL_QUIT}));
    EXPECT_THAT(application_->events, ElementsAre("background", "foreground", "background"));
}

TEST_F(DesktopHostTest, F11SwitchesFullScreenAndTheViewFollowsTheWindowsSize) {
    // The host's GL context is current on this thread, which is how the test gets at the window.
    SDL_Window* const shown = SDL_GL_GetCurrentWindow();
    const auto isFullScreen = [&] { return (SDL_GetWindowFlags(shown) & SDL_WINDOW_FULLSCREEN) != 0; };
    key(SDL_KEYDOWN, SDLK_F11);
    EXPECT_TRUE(isFullScreen());
    SDL_Event held{.type = SDL_KEYDOWN};
    held.key.keysym.sym = SDLK_F11;
    // A held key sends repeats, and these must not switch back.
    held.key.repeat = 1;
    send(held);
    EXPECT_TRUE(isFullScreen());
    key(SDL_KEYDOWN, SDLK_F11);
    EXPECT_FALSE(isFullScreen());

    SDL_SetWindowSize(shown, 800, 600);
    window(SDL_WINDOWEVENT_SIZE_CHANGED);
    EXPECT_EQ(View::shared().getSurfaceSize(), Size(800, 600));
    // Neither the switch to full screen nor a new size counts as leaving the game.
    EXPECT_THAT(application_->events, ElementsAre());
}

TEST_F(DesktopHostTest, ALowMemoryWarningReachesTheGame) {
    send({.type = SDL_APP_LOWMEMORY});
    EXPECT_THAT(application_->events, ElementsAre("low memory"));
}

TEST_F(DesktopHostTest, ArrowKeysTiltFromARestThatIsNotZero) {
    key(SDL_KEYDOWN, SDLK_LEFT);
    key(SDL_KEYDOWN, SDLK_UP);
    Accelerometer::shared().setDelegate(application_);
    awaitTilt();
    awaitTilt();
    // Both keys are already down, yet the first reading is the rest: close to zero, but with
    // neither part equal to it. A later one carries the keys, -0.3 in x for left and 0.3 in y for
    // up.
    const Point rest = application_->tilts.front();
    EXPECT_THAT(rest, isNear({}));
    EXPECT_NE(rest.x * rest.y, 0);
    EXPECT_THAT(application_->tilts.back(), isNear({-0.3, 0.3}));

    key(SDL_KEYUP, SDLK_LEFT);
    awaitTilt();
    EXPECT_THAT(application_->tilts.back(), isNear({0, 0.3}));
}

// So that the game names the keys where it would ask for a tilt of the device.
TEST_F(DesktopHostTest, TheGameKnowsThatTheArrowKeysTiltWhileTheHostRuns) {
    EXPECT_EQ(Accelerometer::shared().getSource(), TiltSource::ArrowKeys);
    host_.reset();
    EXPECT_EQ(Accelerometer::shared().getSource(), TiltSource::Device);
}

TEST_F(DesktopHostTest, KeysTypeAndTheWheelPinches) {
    int dismissals = 0;
    NotificationCenter::shared().addObserver(*application_, Keyboard::kWillHideNotification,
                                             [&](Object*) { ++dismissals; });
    SDL_Event text{.type = SDL_TEXTINPUT};
    SDL_strlcpy(text.text.text, "Anne", sizeof text.text.text);
    send(text);
    key(SDL_KEYDOWN, SDLK_BACKSPACE);
    key(SDL_KEYDOWN, SDLK_BACKSPACE);  // held, so it repeats
    key(SDL_KEYUP, SDLK_BACKSPACE);
    key(SDL_KEYDOWN, SDLK_RETURN);
    key(SDL_KEYDOWN, SDLK_RETURN);  // held, which gives one line only
    key(SDL_KEYDOWN, SDLK_ESCAPE);
    // Two Backspaces make An of Anne, and the two Returns add a single line break. The whole
    // sequence announces the hiding of the keyboard once.
    EXPECT_EQ(application_->typed, "An\n");
    EXPECT_EQ(dismissals, 1);

    SDL_Event wheel{.type = SDL_MOUSEWHEEL};
    wheel.wheel.y = 2;
    wheel.wheel.preciseY = 2;
    send(wheel);
    // Each notch multiplies by 1.15, so two give 1.3225. The zoom may need several passes to get
    // there, hence the loop with its limit of five seconds.
    const float expected = 1.15f * 1.15f;
    for (const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
         std::abs(application_->zoom - expected) > 1e-3f && std::chrono::steady_clock::now() < end;) {
        host_->runOnce();
    }
    EXPECT_NEAR(application_->zoom, expected, 1e-3f);
}

TEST(FrameClock, GivesSixtyStepsASecondOnAnyDisplay) {
    for (int rate : {24, 30, 50, 60, 75, 144, 240, 1000}) {
        FrameClock clock;
        int count = 0;
        float seconds = 0;
        // Ten seconds of frames. A frame holds 2.5 steps on average at 24 a second and a quarter
        // of a step at 240, so the clock has to carry remainders over.
        for (int frame = 0; frame < 10 * rate; ++frame) {
            const FrameClock::Steps steps = clock.advance(1.0f / static_cast<float>(rate));
            count += steps.count;
            seconds += static_cast<float>(steps.count) * steps.seconds;
        }
        EXPECT_NEAR(count, 600, 1) << rate;
        EXPECT_NEAR(seconds, 10, 0.02) << rate;
    }
    // Of a stall of five seconds the game gets 0.1; the rest is dropped, not made up for.
    const FrameClock::Steps stall = FrameClock().advance(5);
    EXPECT_FLOAT_EQ(static_cast<float>(stall.count) * stall.seconds, 0.1f);
}

TEST(DesktopHostDefaults, TheSystemsLanguageServesUnlessOneIsGivenOrItIsNotTheGames) {
    const char* const kept = SDL_getenv("LANG");
    // Copied, because setting the variable may invalidate the pointer.
    const std::string before = kept ? kept : "";
    // This variable can name languages too, which would make the result depend on the machine.
    unsetenv("LANGUAGE");
    // A given language wins over the system's. Dutch is not among the game's languages, so the
    // option stays empty.
    const std::tuple<const char*, std::optional<Language>, std::optional<Language>> cases[] = {
        {"fr_FR.UTF-8", std::nullopt, Language::French},
        {"nl_NL.UTF-8", std::nullopt, std::nullopt},
        {"de_DE.UTF-8", Language::Spanish, Language::Spanish},
    };
    for (const auto& [system, given, expected] : cases) {
        SDL_setenv("LANG", system, 1);
        Options options;
        options.savesFolder = "given";
        options.language = given;
        DesktopHost::addUserDefaults(options);
        EXPECT_EQ(options.language, expected) << system;
        EXPECT_EQ(options.savesFolder, "given");
    }
    SDL_setenv("LANG", before.c_str(), 1);
}

TEST(Options, BadValuesAreRefused) {
    // In turn: no value, no height, a width of zero, an empty height, a trailing x, a language
    // that the game lacks, and an empty path.
    const std::deque<std::string> lines[] = {{"--size"},         {"--size", "1280"},     {"--size", "0x768"},
                                             {"--size", "800x"}, {"--size", "800x600x"}, {"--language", "nl"},
                                             {"--data", ""}};
    for (const auto& words : lines) {
        Arguments arguments(words);
        EXPECT_THROW(Options().take(arguments), std::runtime_error) << words.back();
    }
}

}  // namespace
}  // namespace ombrelast
