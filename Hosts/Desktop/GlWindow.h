#pragma once

#include <optional>

#include "Engine/Core/Geometry.h"

struct SDL_Window;

namespace ombrelast {

/// A window with a current OpenGL ES 2 context. When either cannot be had, a `std::runtime_error` says why.
class GlWindow {
public:
    enum class Mode { Windowed, FullScreen, Offscreen };

    /// Without a size, the window is as large as fits the screen.
    GlWindow(std::optional<engine::Size> size, Mode mode);
    GlWindow(const GlWindow&) = delete;
    GlWindow& operator=(const GlWindow&) = delete;
    ~GlWindow();

    /// In the units of mouse events, which on a dense display are larger than pixels.
    engine::Size getSize() const;
    engine::Size getPixelSize() const;
    SDL_Window* getHandle() const { return window_; }

    void toggleFullScreen();
    /// Shows what was drawn, in step with the display.
    void present();

private:
    [[noreturn]] void fail(const char* what);
    void close();

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
};

}  // namespace ombrelast
