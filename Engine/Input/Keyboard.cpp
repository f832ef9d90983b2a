/*
 * Forwards typed text and backspaces to the attached delegate and drops them when there is none.
 * Attaching and detaching also tell the host's handler to show or hide the on-screen keyboard.
 */
#include "Engine/Input/Keyboard.h"

#include "Engine/Core/NotificationCenter.h"

namespace engine {

Keyboard& Keyboard::shared() {
    static auto& keyboard = *new Keyboard;
    return keyboard;
}

void Keyboard::attach(KeyboardDelegate* delegate) {
    delegate_ = delegate;
    if (setVisible_) setVisible_(delegate != nullptr);
}

void Keyboard::detach(const KeyboardDelegate* delegate) {
    // A delegate that no longer exists counts as detached, so the keyboard is still told to hide.
    if (!delegate_ || delegate_ == delegate) attach(nullptr);
}

void Keyboard::handleText(std::string_view text) {
    if (delegate_) delegate_->insertText(text);
}

void Keyboard::handleBackspace() {
    if (delegate_) delegate_->deleteBackward();
}

void Keyboard::handleDismissal() {
    NotificationCenter::shared().postNotification(kWillHideNotification);
}

}  // namespace engine
