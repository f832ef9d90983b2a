/*
 * Loads the sheet for a share panel, has the panel built, and passes button presses on to the
 * delegate with a click. FacebookWidget does the set-up and holds the level, while
 * FacebookWidgetBoss lays out the panel.
 */
#include "Classes/Scenes/InGameScene/Dialogs/FacebookWidget.h"

#include "Classes/Application/Sound/SoundManager.h"
#include "Classes/Application/Text/Fonts.h"
#include "Classes/Application/Text/Localization.h"
#include "Classes/Scenes/InGameScene/Dialogs/DialogParts.h"

namespace ombrelast {
namespace {

using namespace DialogParts;

constexpr int kShareButtonTag = 99;
constexpr int kShareMenuZ = 100;
constexpr int kPaintingZ = 100;
constexpr float kTextWidth = 270;

}  // namespace

bool FacebookWidget::initWithDelegate(FacebookWidgetDelegate* delegate, int level) {
    if (!initWithModal(true)) return false;
    sheets_.load("facebookMenu");
    delegate_ = delegate;
    level_ = level;
    // The sheet and the level must be in place by now, since the panel looks up its frames by name
    // and picks its painting by level.
    createFacebookPanel();
    setMenuTouchEnabled(false);
    return true;
}

void FacebookWidget::facebookButtonPressed() {
    SoundManager::playClick();
    if (delegate_) delegate_->facebookWidgetFacebookButtonPressed(*this);
}

void FacebookWidget::closeButtonPressed() {
    SoundManager::playClick();
    if (delegate_) delegate_->facebookWidgetCloseButtonPressed();
}

void FacebookWidgetBoss::createFacebookPanel() {
    Sprite& background = addPicture(*this, "share_victory.png", {0, 0}, -1);
    background.setAnchorPoint({0, 0});
    // Must come before `centre` is taken, which is half of this size.
    setContentSize(background.getContentSize());
    const Point centre = getContentSize().center();

    const auto share =
        MenuItemImage::create("button_facebook_01.png", "button_facebook_02.png", [this] { facebookButtonPressed(); });
    // An anchor outside the button shifts it: one of 200 by 100 has its lower left corner 170 left
    // of and 45 above the menu's position.
    share->setAnchorPoint({0.85f, -0.45f});
    getMenu()->addChild(share, 0, kShareButtonTag);
    getMenu()->setPosition(centre + scaled({145, 0}));
    reorderChild(getMenu(), kShareMenuZ);

    // The level is padded to two digits, so level 7 shows "painting_07.png".
    addPicture(*this, format("painting_%02d.png", getLevel()), centre + scaled({45, -30}), kPaintingZ);
    addLabel(*this, localized("VICTORY_SCREEN_FACEBOOK"), Fonts::victoryFacebook_Font(), centre + scaled({-35, 125}),
             kTextWidth);
}

}  // namespace ombrelast
