#pragma once

#include "Hosts/Common/FrameClock.h"
#include "Hosts/Common/GameRunner.h"
#include "Hosts/Desktop/DesktopInput.h"
#include "Hosts/Desktop/GlWindow.h"
#include "Hosts/Desktop/HostServices.h"
#include "Hosts/Desktop/Options.h"
#include "Hosts/Desktop/WindowDialogs.h"

namespace ombrelast {

/// The game in a window. Minimising it or leaving it for another is the game's background, and so is closing it.
/// What keeps the game from starting is thrown as a `std::runtime_error` of one line.
class DesktopHost {
public:
    /// Fills in the saves folder and the language, where the options leave them open, from the user's own.
    static void addUserDefaults(Options& options);

    DesktopHost(const Options& options, GlWindow::Mode mode);
    DesktopHost(const DesktopHost&) = delete;
    DesktopHost& operator=(const DesktopHost&) = delete;
    ~DesktopHost();

    void launch(engine::Ref<engine::Application> application);
    /// Handles the events that have come, and runs and shows the steps that are due. False once the player has quit.
    bool runOnce();

private:
    void handle(const SDL_Event& event);
    void handleWindowEvent(int change);
    void runDueSteps();

    GlWindow window_;
    WindowDialogs dialogs_;
    HostServices services_;
    DesktopInput input_{window_};
    FrameClock clock_;
    GameRunner runner_;
    bool focused_ = true;
    bool minimised_ = false;
    bool quitting_ = false;
};

}  // namespace ombrelast
