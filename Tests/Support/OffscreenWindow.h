#pragma once

#include <SDL2/SDL.h>

namespace engine {

/// A hidden window of that many pixels that can hold a GL ES 2 context with eight bits a colour, for tests that judge
/// what reaches the pixels without a display. Null, with SDL's error set, when there is none to be had.
SDL_Window* openOffscreenWindow(int width, int height);

}  // namespace engine
