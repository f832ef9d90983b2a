#pragma once

#include <functional>
#include <string_view>

#include "Engine/Core/Object.h"

namespace engine {

/// Implemented by an `Object` that takes typed text.
class KeyboardDelegate {
public:
    virtual ~KeyboardDelegate() = default;
    /// UTF-8; Enter arrives as "\n".
    virtual void insertText(std::string_view text) = 0;
    virtual void deleteBackward() = 0;
};

/// Passes typed text to the one delegate that is attached.
class Keyboard {
public:
    /// Posted when the player dismisses the keyboard.
    static constexpr std::string_view kWillHideNotification = "event_keyboard_will_hide";

    static Keyboard& shared();

    void attach(KeyboardDelegate* delegate);
    /// Does nothing when another delegate has taken over meanwhile.
    void detach(const KeyboardDelegate* delegate);
    KeyboardDelegate* getDelegate() const { return delegate_; }

    // For hosts.
    /// `handler` is told when to show and hide the on-screen keyboard.
    void setVisibilityHandler(std::function<void(bool)> handler) { setVisible_ = std::move(handler); }
    void handleText(std::string_view text);
    void handleBackspace();
    void handleDismissal();

private:
    Weak<KeyboardDelegate> delegate_;
    std::function<void(bool)> setVisible_;
};

}  // namespace engine
