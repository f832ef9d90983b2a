/*
 * Translates SDL events into touches, pinches, tilt and keyboard calls for the engine. Presses and
 * movements go out as soon as `handle` gets them, while held arrow keys and a running pinch take
 * effect in `update`. The set of held keys serves both the tilt and the detection of repeats.
 * Mouse and finger positions become fractions of the window first, then design coordinates.
 */
#include "Hosts/Desktop/DesktopInput.h"

#include <SDL.h>

#include "Engine/Input/Keyboard.h"
#include "Engine/Scene/Director.h"

namespace ombrelast {

using namespace engine;

namespace {

// Fingers start at 1, so the mouse never shares a touch with one.
constexpr int kMouseTouch = 0;
/// Fingers are numbered from 1 to this; the system's own numbers only ever grow.
constexpr int kFingerNumbers = 512;
// Notches multiply: two give about 1.32, and one back gives about 0.87, which undoes one forward.
constexpr float kZoomPerNotch = 1.15f;

}  // namespace

DesktopInput::DesktopInput(const GlWindow& window) : window_(window), pointer_(winSize().center()) {
    SDL_StopTextInput();
    // SDL sends text events only between these two calls, so typing reaches the game just while it
    // shows its keyboard.
    Keyboard::shared().setVisibilityHandler([](bool visible) { visible ? SDL_StartTextInput() : SDL_StopTextInput(); });
}

DesktopInput::~DesktopInput() {
    Keyboard::shared().setVisibilityHandler(nullptr);
}

void DesktopInput::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) break;
            // A pinch from the wheel ends before the button's own touch goes out, so the two do
            // not overlap.
            pinch_.cancel();
            mouseDown_ = event.type == SDL_MOUSEBUTTONDOWN;
            handleMouse(mouseDown_ ? Phase::Began : Phase::Ended, event.button.x, event.button.y);
            break;
        // Motion counts with no button down too: it keeps `pointer_` under the cursor, where the
        // wheel zooms.
        case SDL_MOUSEMOTION: handleMouse(Phase::Moved, event.motion.x, event.motion.y); break;
        case SDL_MOUSEWHEEL: handleWheel(event.wheel.preciseY); break;
        case SDL_FINGERDOWN: handleFinger(Phase::Began, event); break;
        case SDL_FINGERMOTION: handleFinger(Phase::Moved, event); break;
        case SDL_FINGERUP: handleFinger(Phase::Ended, event); break;
        case SDL_TEXTINPUT: Keyboard::shared().handleText(event.text.text); break;
        case SDL_KEYDOWN: handleKey(event.key.keysym.sym); break;
        case SDL_KEYUP: keysDown_.erase(event.key.keysym.sym); break;
        default: break;
    }
}

void DesktopInput::update() {
    // Right alone gives 1 - 0 = 1, left alone -1, and both together cancel out to 0.
    const auto axis = [this](int less, int more) { return keysDown_.contains(more) - keysDown_.contains(less); };
    tilt_.setLean(Point(axis(SDLK_LEFT, SDLK_RIGHT), axis(SDLK_DOWN, SDLK_UP)) * Tilt::kFull);
    tilt_.update();
    pinch_.update();
}

void DesktopInput::releaseAll() {
    pinch_.cancel();
    keysDown_.clear();
    mouseDown_ = false;
}

void DesktopInput::handleMouse(Phase phase, int x, int y) {
    const Size window = window_.getSize();
    // Mouse events use the window's units, not pixels, so they are divided by `getSize`: x = 200
    // in a window 800 wide is 0.25.
    pointer_ = toDesign(Point(x, y).scaled({1 / window.width, 1 / window.height}));
    touch(phase, kMouseTouch, pointer_);
}

void DesktopInput::handleFinger(Phase phase, const SDL_Event& event) {
    const SDL_TouchFingerEvent& finger = event.tfinger;
    const SDL_TouchDeviceType device = SDL_GetTouchDeviceType(finger.touchId);
    // A track pad already moves the mouse.
    if (device == SDL_TOUCH_DEVICE_INDIRECT_ABSOLUTE || device == SDL_TOUCH_DEVICE_INDIRECT_RELATIVE) return;
    // The cast to unsigned keeps the remainder from being negative. Finger 511 becomes 512, and
    // finger 512 starts again at 1.
    const int id = 1 + static_cast<int>(static_cast<Uint64>(finger.fingerId) % kFingerNumbers);
    touch(phase, id, toDesign({finger.x, finger.y}));
}

void DesktopInput::handleWheel(float notches) {
    // While the button is down the mouse is already a touch, so the wheel waits. A purely sideways
    // scroll has 0 notches and does nothing.
    if (!mouseDown_ && notches != 0) pinch_.zoom(pointer_, std::pow(kZoomPerNotch, notches));
}

void DesktopInput::handleKey(int key) {
    // A key that is already in the set has not been released since, so this is a repeat. Backspace
    // goes on deleting while it is held; Enter and Escape act once for each press.
    const bool isRepeat = !keysDown_.insert(key).second;
    if (key == SDLK_BACKSPACE) Keyboard::shared().handleBackspace();
    if (isRepeat) return;
    if (key == SDLK_RETURN || key == SDLK_KP_ENTER) Keyboard::shared().handleText("\n");
    if (key == SDLK_ESCAPE) Keyboard::shared().handleDismissal();
}

Point DesktopInput::toDesign(Point place) {
    const View& view = View::shared();
    return view.surfaceToDesign(view.getSurfaceSize().at(place.x, place.y));
}

void DesktopInput::touch(Phase phase, int id, Point location) {
    // A press on the black bars would reach what the game keeps parked off screen.
    if (phase == Phase::Began && !Rect({}, winSize()).containsPoint(location)) return;
    TouchDispatcher::shared().handle(phase, id, location);
}

}  // namespace ombrelast
