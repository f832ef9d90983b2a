/*
 * Turns the lines of a script into commands, and commands into frames and touches for the game.
 * Whatever takes time goes through step, which advances by a fixed 1/60 s and not by a clock.
 * Errors travel as exceptions up to runScript, which adds the script's name and the line.
 */
#include "Tests/Play/Driver.h"

#include <istream>
#include <stdexcept>

#include "Engine/Engine.h"
#include "Hosts/Desktop/Options.h"
#include "Tests/Play/Vocabulary.h"

namespace ombrelast {

using namespace engine;
using Phase = TouchDispatcher::Phase;

namespace {

int framesIn(float seconds) {
    // Rounds, because a float can lie just below the meant value: 0.7 s gives 41.9999993, which
    // has to be 42 frames and not 41.
    return static_cast<int>(std::lround(seconds * 60.0));
}

void failOnProblems() {
    // Reports the first problem and leaves the list as it is.
    if (!problems().empty()) failCommand("the game met a problem: " + problems().front());
}

}  // namespace

Driver::Driver(const Settings& settings, std::ostream& out)
    : out_(out), services_(dialogs_, settings.cloudFolder), chance_(settings.seed) {
    seedRandom(settings.seed);
    View::shared().setFrameSize(frameWithin(settings.size));
    View::shared().setSurfaceSize(settings.size);
    if (!settings.takesShots) return;
    try {
        window_.emplace(settings.size, GlWindow::Mode::Offscreen);
        if (!Renderer::shared().attachContext(Renderer::Upload::OnFirstDraw)) whyNoShots_ = "the context is unusable";
    } catch (const std::runtime_error& error) {
        whyNoShots_ = error.what();  // only a script that gets as far as a shot has to fail
    }
}

Driver::~Driver() {
    // Runs before the members are destroyed, so the window's context still exists while the
    // renderer lets go of it.
    if (Renderer::shared().hasContext()) Renderer::shared().detachContext();
}

void Driver::launch(Ref<Application> application) {
    if (!runner_.launch(std::move(application))) failCommand("the game could not start");
    step();
}

void Driver::runScript(std::istream& script, const std::string& name) {
    // A command may run another script, so the outer name is kept and put back afterwards.
    const std::string outer = std::exchange(scriptName_, name);
    std::string text;
    for (int number = 1; std::getline(script, text); ++number) {
        try {
            execute(text);
        } catch (const std::runtime_error& error) {
            failCommand(format("%s, line %d: %s: %s", name.c_str(), number, text.c_str(), error.what()));
        }
    }
    // Blank lines and comments are not followed by a check, so a script without commands is
    // checked here.
    failOnProblems();
    scriptName_ = outer;
}

void Driver::execute(const std::string& text) {
    const size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos || text[first] == '#') return;

    Line line(text);
    const auto& commands = Command::all();
    const std::string name = line.word();
    auto command = commands.find(name);
    // A name may have two words; the second is taken from the line only when the first alone is no
    // command.
    if (command == commands.end() && !line.empty()) command = commands.find(name + " " + line.word());
    if (command == commands.end()) failCommand("there is no such command");

    command->second(*this, line);
    out_.flush();
    // Only the command knows how much it reads, so this comes after it: "wait 1 2" waits a second
    // and then fails over the 2.
    if (!line.empty()) failCommand("'" + line.rest() + "' is one thing too many");
    failOnProblems();
}

void Driver::step() {
    // Frames count in the background too, so waits and time limits still come to an end there.
    ++frames_;
    if (runner_.isInBackground()) return;
    services_.update();
    tilt_.update();
    pinch_.update();
    runner_.step(kStepSeconds, false);
}

void Driver::run(float seconds) {
    for (int frames = framesIn(seconds); frames > 0; --frames) step();
}

bool Driver::runUntil(const std::function<bool()>& condition, float seconds) {
    // The condition is tested before each step and once after the last: two frames mean three
    // tests, and with no time at all it can still hold.
    for (int frames = framesIn(seconds); !condition(); --frames) {
        if (frames == 0) return false;
        step();
    }
    return true;
}

void Driver::tap(Point place) {
    drag(place, place, kStepSeconds);
}

void Driver::drag(Point from, Point to, float seconds) {
    const int frames = std::max(1, framesIn(seconds));
    touch(Phase::Began, from);
    for (int frame = 1; frame <= frames; ++frame) {
        step();
        // The last move lands on the target, as the fraction is then 1. A tap sends no moves.
        if (from != to) touch(Phase::Moved, from.lerp(to, static_cast<float>(frame) / static_cast<float>(frames)));
    }
    touch(Phase::Ended, to);
    step();
}

void Driver::pinch(Point center, float factor) {
    // In the background step does not advance the pinch, so the loop below would never end.
    if (runner_.isInBackground()) return;
    pinch_.zoom(center, factor);
    while (pinch_.isActive()) step();
}

void Driver::saveShot(const std::string& path) {
    // The reason is either the default one, when no shots were asked for, or what went wrong in
    // the constructor.
    if (!Renderer::shared().hasContext()) failCommand("cannot take shots: " + whyNoShots_);
    runner_.redraw();
    if (!Renderer::shared().saveScreenshot(path)) failCommand("cannot write " + path);
}

void Driver::touch(Phase phase, Point place) {
    if (!runner_.isInBackground()) TouchDispatcher::shared().handle(phase, 0, place);
}

}  // namespace ombrelast
