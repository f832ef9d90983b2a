#pragma once

#include <deque>
#include <set>

#include "Hosts/Desktop/Dialogs.h"
#include "Hosts/Desktop/HostDialog.h"

union SDL_Event;

namespace ombrelast {

/// The host's dialogs inside the game's window, in the game's own style, one at a time in the order they were asked
/// for. While one is up it has the keyboard: Enter and Escape press its first button.
class WindowDialogs : public Dialogs {
public:
    WindowDialogs() = default;
    WindowDialogs(const WindowDialogs&) = delete;
    WindowDialogs& operator=(const WindowDialogs&) = delete;
    /// Takes away the dialog that is up, unanswered.
    ~WindowDialogs() override;

    void tell(const std::string& title, const std::string& text) override;
    void ask(const std::string& title, const std::string& text, const std::string& usual, const std::string& other,
             Answer answered) override;

    /// Shows the next dialog, and shows it again over a scene that has taken the stage meanwhile. Call it before each
    /// step of the game.
    void update();
    /// False for an event that the game is to have. A dialog that is up takes every key and text, and so do the
    /// repeats of a key that it took, until that key is let go.
    bool handle(const SDL_Event& event);

    /// Null when none is up.
    HostDialog* getShown() const { return shown_; }

private:
    struct Request {
        std::string title;
        std::string text;
        std::vector<std::string> buttons;
        std::function<void(int button)> pressed;
    };

    void answer(int button);

    std::deque<Request> waiting_;  // the first is the one shown, once there is a scene for it
    Ref<HostDialog> shown_;
    std::set<int> keysTaken_;
};

}  // namespace ombrelast
