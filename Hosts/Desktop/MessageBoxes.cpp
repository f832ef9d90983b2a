/*
 * Shows warnings and questions as SDL message boxes tied to the game's window, and each call waits
 * until the player has closed the box. When SDL cannot show one, its words go to the log, and a
 * question then counts as answered with the usual choice.
 */
#include "Hosts/Desktop/MessageBoxes.h"

#include <SDL.h>

#include "Engine/Core/Log.h"

namespace ombrelast {
namespace {

void logInstead(const std::string& title, const std::string& text) {
    engine::logWarning("Cannot show a message box (%s). %s: %s", SDL_GetError(), title.c_str(), text.c_str());
}

}  // namespace

void MessageBoxes::tell(const std::string& title, const std::string& text) {
    // Some desktops hide titles, and a warning's title is half of its message.
    const std::string message = title + "\n\n" + text;
    if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_WARNING, "Ombrelast", message.c_str(), window_.getHandle()) != 0) {
        logInstead(title, text);
    }
}

bool MessageBoxes::prefersOther(const std::string& title, const std::string& text, const std::string& usual,
                                const std::string& other) {
    enum Button { Usual, Other };
    // Escape presses the usual button; the other one has no key of its own here.
    const SDL_MessageBoxButtonData buttons[] = {{SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, Usual, usual.c_str()},
                                                {0, Other, other.c_str()}};
    const SDL_MessageBoxData box{SDL_MESSAGEBOX_INFORMATION | SDL_MESSAGEBOX_BUTTONS_LEFT_TO_RIGHT,
                                 window_.getHandle(),
                                 title.c_str(),
                                 text.c_str(),
                                 SDL_arraysize(buttons),
                                 buttons,
                                 nullptr};
    int pressed = Usual;
    if (SDL_ShowMessageBox(&box, &pressed) != 0) logInstead(title, text);
    // Only the other button's number counts as that choice, so a failed call or a box closed
    // without a button gives the usual one.
    return pressed == Other;
}

}  // namespace ombrelast
