#pragma once

#include <set>

#include "Hosts/Desktop/GlWindow.h"
#include "Hosts/Desktop/Pinch.h"
#include "Hosts/Desktop/Tilt.h"

union SDL_Event;

namespace ombrelast {

/// Turns a desktop's input into a tablet's: the mouse and fingers are touches, the wheel is a pinch, the arrow keys
/// are tilt, and the keyboard is the on-screen one.
class DesktopInput {
public:
    explicit DesktopInput(const GlWindow& window);
    DesktopInput(const DesktopInput&) = delete;
    DesktopInput& operator=(const DesktopInput&) = delete;
    ~DesktopInput();

    void handle(const SDL_Event& event);
    /// Call it before each step of the game.
    void update();
    /// Forgets what is held down, since its release may go to another window.
    void releaseAll();

private:
    using Phase = engine::TouchDispatcher::Phase;

    void handleMouse(Phase phase, int x, int y);
    void handleFinger(Phase phase, const SDL_Event& event);
    void handleWheel(float notches);
    void handleKey(int key);
    /// `place` is in fractions of the window, from its top left.
    static engine::Point toDesign(engine::Point place);
    static void touch(Phase phase, int id, engine::Point location);

    const GlWindow& window_;
    Pinch pinch_;
    Tilt tilt_;
    engine::Point pointer_;
    bool mouseDown_ = false;
    std::set<int> keysDown_;
};

}  // namespace ombrelast
