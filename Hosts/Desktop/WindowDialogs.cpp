/*
 * Queues the host's warnings and questions and shows the front one over the running scene. tell()
 * and ask() only append; update() puts the front request on the stage, and the pressed button
 * comes back through answer(), which runs the request's callback. The request stays at the front
 * until then, so a change of scene can build its dialog anew.
 */
#include "Hosts/Desktop/WindowDialogs.h"

#include <SDL.h>

#include "Classes/Application/Text/Localization.h"

namespace ombrelast {

WindowDialogs::~WindowDialogs() {
    if (shown_) shown_->forget();
}

void WindowDialogs::tell(const std::string& title, const std::string& text) {
    waiting_.push_back({title, text, {localized("HOST_DIALOG_CLOSE")}, [](int) {}});
}

void WindowDialogs::ask(const std::string& title, const std::string& text, const std::string& usual,
                        const std::string& other, Answer answered) {
    waiting_.push_back(
        {title, text, {usual, other}, [answered = std::move(answered)](int button) { answered(button == 1); }});
}

void WindowDialogs::update() {
    Scene* scene = Director::shared().getRunningScene();
    if (waiting_.empty() || !scene || (shown_ && shown_->getParent() == scene)) return;
    // The scene that it lay over has left the stage, and the new one gets it as it was.
    const bool again = shown_ != nullptr;
    if (again) shown_->forget();
    const Request& request = waiting_.front();
    shown_ = HostDialog::create(request.title, request.text, request.buttons, [this](int button) { answer(button); });
    if (!shown_) {
        // Without its pictures nobody could answer it; the first button is what a dismissal means.
        engine::logWarning("Cannot show a dialog. %s: %s", request.title.c_str(), request.text.c_str());
        return answer(0);
    }
    shown_->showOn(*scene, !again);
}

void WindowDialogs::answer(int button) {
    // The request leaves the queue and `shown_` is cleared before the callback runs, so the
    // callback may ask for another dialog.
    const Request request = std::move(waiting_.front());
    waiting_.pop_front();
    shown_ = nullptr;
    request.pressed(button);
}

bool WindowDialogs::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_KEYDOWN: {
            const SDL_Keycode key = event.key.keysym.sym;
            // After a dialog has closed, the key that closed it may still be held down, and its
            // repeats must not reach the game.
            if (!shown_) return keysTaken_.contains(key);
            keysTaken_.insert(key);
            const bool closes = key == SDLK_RETURN || key == SDLK_KP_ENTER || key == SDLK_ESCAPE;
            // A repeat does not count, so holding Enter cannot close the next dialog as well.
            if (closes && event.key.repeat == 0) shown_->dismiss();
            return true;
        }
        case SDL_KEYUP: keysTaken_.erase(event.key.keysym.sym); return false;
        case SDL_TEXTINPUT:
        case SDL_TEXTEDITING: return shown_ != nullptr;
        default: return false;
    }
}

}  // namespace ombrelast
