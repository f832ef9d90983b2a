/*
 * Gives a pop-up layer its menu and slides it in and out; the closing animations end by removing
 * it from its parent. initWithModal has to run first, because setMenuTouchEnabled and close2 use
 * the menu it makes without a check.
 */
#include "Classes/Extensions/Widgets/CSDialog.h"

#include "Classes/Application/Shared.h"

namespace ombrelast {
namespace {

constexpr float kDropSeconds = 0.2f;

}  // namespace

bool CSDialog::initWithModal(bool modal) {
    menu_ = Menu::create();
    menu_->setPosition({0, 0});
    addChild(menu_, kMenuZOrder, kMenuTag);
    isModal_ = modal;
    if (modal) setTouchPriority(kDialogTouchPriority);
    return true;
}

void CSDialog::onEnter() {
    LayerColor::onEnter();
    // Comes after the base call, so that a priority the menu takes while entering does not stand.
    if (menu_ && menu_->isTouchEnabled()) menu_->setTouchPriority(kMenuTouchPriority);
}

void CSDialog::setMenuTouchEnabled(bool enabled) {
    menuTouchEnabled_ = enabled;
    menu_->setTouchEnabled(enabled);
    if (enabled) menu_->setTouchPriority(kMenuTouchPriority);
}

void CSDialog::show() {
    setOpacity(255);
    Shared::runPopupShowAnimation(this, kSlideSeconds);
}

void CSDialog::close2() {
    menu_->setEnabled(false);
    closeDown2();
}

void CSDialog::closeDown() {
    Shared::runPopupHideAnimation(this, false, kDropSeconds, [this] { removeFromParent(); });
}

void CSDialog::closeDown2() {
    Shared::runPopupHideAnimation(this, true, kSlideSeconds, [this] { removeFromParent(); });
}

}  // namespace ombrelast
