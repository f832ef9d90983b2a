/*
 * Opens a hidden SDL window ready for a GL ES 2 context.
 */
#include "Tests/Support/OffscreenWindow.h"

#include <initializer_list>

namespace engine {

SDL_Window* openOffscreenWindow(int width, int height) {
    // SDL chooses its video driver when the subsystem starts, so this must come first; the 1
    // overrides a value already set.
    SDL_setenv("SDL_VIDEODRIVER", "offscreen", 1);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return nullptr;
    // Attributes count for windows created after them.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    return SDL_CreateWindow("", 0, 0, width, height, SDL_WINDOW_OPENGL);
}

}  // namespace engine
