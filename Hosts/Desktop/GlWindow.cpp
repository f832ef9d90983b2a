/*
 * Opens an SDL window with an OpenGL ES 2 context, and closes both again. The constructor works in
 * a fixed order: choice of video driver, video subsystem, context attributes, window, context. A
 * failure on the way from the subsystem onwards goes through `fail`, which cleans up what exists
 * so far and throws.
 */
#include "Hosts/Desktop/GlWindow.h"

#include <SDL.h>

#include <stdexcept>
#include <string>

#include "Hosts/Desktop/Options.h"

namespace ombrelast {

using engine::Size;

namespace {

/// Room for the title bar and the borders, which cannot be measured before the window exists.
constexpr Size kDecorations(16, 64);
// Used when SDL cannot tell the bounds of the first display.
constexpr Size kUnknownScreen(1280, 768);
constexpr int kSmallestWidth = 160;
constexpr int kSmallestHeight = 120;

/// With no display, SDL would settle for a window that nobody can see.
bool hasDisplay() {
    return SDL_getenv("DISPLAY") || SDL_getenv("WAYLAND_DISPLAY") || SDL_getenv("SDL_VIDEODRIVER");
}

bool fellBackToNoDisplay() {
    // Call this only once the video subsystem is up: before that the driver's name is null, which
    // a string cannot be made from. A driver that the environment names is a choice and no
    // fallback.
    const std::string driver = SDL_GetCurrentVideoDriver();
    return !SDL_getenv("SDL_VIDEODRIVER") && (driver == "offscreen" || driver == "dummy");
}

Size largestWindow() {
    SDL_Rect screen;
    if (SDL_GetDisplayUsableBounds(0, &screen) != 0) return kUnknownScreen;
    // A usable area of 1920 by 1040 leaves 1904 by 976 for the frame to fit in.
    return frameWithin({screen.w - kDecorations.width, screen.h - kDecorations.height});
}

Uint32 flagsFor(GlWindow::Mode mode) {
    if (mode == GlWindow::Mode::Offscreen) return SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN;
    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    return mode == GlWindow::Mode::FullScreen ? flags | SDL_WINDOW_FULLSCREEN_DESKTOP : flags;
}

}  // namespace

GlWindow::GlWindow(std::optional<Size> size, Mode mode) {
    if (mode == Mode::Offscreen) {
        // This must come before `hasDisplay`, which accepts the variable in place of a real
        // display, and before SDL starts, which reads it.
        SDL_setenv("SDL_VIDEODRIVER", "offscreen", 1);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");  // nobody would read the quit event
    }
    if (!hasDisplay()) throw std::runtime_error("there is no display to open a window on");
    // Otherwise SDL would report a finger a second time as a mouse, and one press would become two
    // touches.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) fail("cannot use the display");
    if (fellBackToNoDisplay()) {
        // SDL itself saw no error here, so `fail` is given a reason to print.
        SDL_SetError("it does not answer");
        fail("cannot use the display");
    }

    // SDL reads these attributes when it creates the window and the context, so setting them later
    // would change nothing.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);

    const Size wanted = size ? *size : largestWindow();
    window_ = SDL_CreateWindow("Ombrelast", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               static_cast<int>(wanted.width), static_cast<int>(wanted.height), flagsFor(mode));
    if (window_) context_ = SDL_GL_CreateContext(window_);
    // Without a window no context is tried, so this one check covers both failures.
    if (!context_) fail("cannot open a window with OpenGL ES 2");
    SDL_SetWindowMinimumSize(window_, kSmallestWidth, kSmallestHeight);
    // The interval belongs to the current context, so it has to wait until there is one.
    SDL_GL_SetSwapInterval(1);
}

GlWindow::~GlWindow() {
    close();
}

Size GlWindow::getSize() const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window_, &width, &height);
    return {width, height};
}

Size GlWindow::getPixelSize() const {
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(window_, &width, &height);
    return {width, height};
}

void GlWindow::toggleFullScreen() {
    // The desktop kind of full screen includes this bit, so the test holds for it as well.
    const bool isFullScreen = SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN;
    SDL_SetWindowFullscreen(window_, isFullScreen ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void GlWindow::present() {
    SDL_GL_SwapWindow(window_);
}

void GlWindow::fail(const char* what) {
    // The message is put together before `close`, whose SDL calls could replace the error.
    const std::string message = std::string(what) + ": " + SDL_GetError();
    // The destructor does not run for an object whose constructor throws, so the clean-up has to
    // happen here.
    close();
    throw std::runtime_error(message);
}

void GlWindow::close() {
    // The context goes before its window. Either may be null when the constructor stopped halfway.
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace ombrelast
