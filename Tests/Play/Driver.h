#pragma once

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "Hosts/Common/GameRunner.h"
#include "Hosts/Desktop/GlWindow.h"
#include "Hosts/Desktop/HostServices.h"
#include "Hosts/Desktop/Pinch.h"
#include "Hosts/Desktop/Tilt.h"

namespace ombrelast {

/// Dialogs that nobody sees: they are noted, and answered at once as the script has chosen.
struct RecordedDialogs : Dialogs {
    void tell(const std::string& title, const std::string&) override { titles.push_back(title); }
    void ask(const std::string& title, const std::string&, const std::string&, const std::string&,
             Answer answered) override {
        titles.push_back(title);
        answered(answerOther);
    }

    std::vector<std::string> titles;
    bool answerOther = false;
};

/// Plays an application from a script, with no display and no sound device, in steps of 1/60 s as fast as they
/// compute. The same seed gives the same run. Whatever fails is thrown as a `std::runtime_error`.
class Driver {
public:
    static constexpr float kStepSeconds = 1.0f / 60;
    /// How long a command waits unless the script says otherwise.
    static constexpr float kPatienceSeconds = 60;

    struct Settings {
        engine::Size size{1280, 768};
        std::uint64_t seed = 1;
        std::string cloudFolder;
        /// A GL context costs time, and has to be there from the start.
        bool takesShots = false;
    };

    Driver(const Settings& settings, std::ostream& out);
    Driver(const Driver&) = delete;
    Driver& operator=(const Driver&) = delete;
    ~Driver();

    /// Also runs the first frame.
    void launch(engine::Ref<engine::Application> application);
    /// Stops at the first command that fails or meets a problem, and names its line. `name` is the script's path.
    void runScript(std::istream& script, const std::string& name);
    /// One line of a script.
    void execute(const std::string& text);

    // For commands. Places are in design units; `View::surfaceToDesign` converts a script's pixels.

    void step();
    void run(float seconds);
    /// False when the condition does not come true within `seconds`.
    bool runUntil(const std::function<bool()>& condition, float seconds);
    /// Holds the finger down for a frame, and runs another after lifting it.
    void tap(engine::Point place);
    void drag(engine::Point from, engine::Point to, float seconds);
    void pinch(engine::Point center, float factor);
    void saveShot(const std::string& path);

    std::ostream& out() { return out_; }
    GameRunner& runner() { return runner_; }
    Tilt& tilt() { return tilt_; }
    RecordedDialogs& dialogs() { return dialogs_; }
    const HostServices& services() const { return services_; }
    /// The player's own chance, apart from the game's.
    std::mt19937& chance() { return chance_; }
    /// Of the script whose line is being executed.
    const std::string& scriptName() const { return scriptName_; }
    int frames() const { return frames_; }

private:
    void touch(engine::TouchDispatcher::Phase phase, engine::Point place);

    std::ostream& out_;
    std::optional<GlWindow> window_;
    std::string whyNoShots_ = "the script was not expected to take any";
    RecordedDialogs dialogs_;
    HostServices services_;
    Pinch pinch_;
    Tilt tilt_;
    GameRunner runner_;
    std::mt19937 chance_;
    std::string scriptName_;
    int frames_ = 0;
};

}  // namespace ombrelast
