/*
 * Builds a banner from a background picture, an optional curved title, a button and two gold
 * labels, then fills the labels from the shared player profile. A tap on the button goes through
 * the menu to the delegate, unless touches are switched off. Later changes to the profile show
 * only after another call to updateFromPlayerProfile.
 */
#include "Classes/Scenes/MainMenu/WelcomeWidget.h"

#include "Classes/Application/Sound/SoundManager.h"
#include "Classes/Application/Text/Fonts.h"
#include "Classes/Application/Text/Localization.h"
#include "Classes/Extensions/Widgets/CurvedText.h"
#include "Classes/Model/PlayerProfiles/PlayerProfile.h"

namespace ombrelast {
namespace {

constexpr Color3B kGold{238, 169, 27};
constexpr int kButtonTag = 99;

}  // namespace

bool WelcomeWidget::initWithDelegate(WelcomeWidgetDelegate* delegate) {
    delegate_ = delegate;
    const Ref<Sprite> background = Sprite::createWithSpriteFrameName("welcome_widget.png");
    if (!background) return false;
    background->setAnchorPoint({0, 0});
    addChild(background, -1);
    const Size size = background->getContentSize();
    setContentSize(size);

    // The title is optional: without it the banner still loads, whereas a missing background or
    // label makes the whole set-up fail.
    if (const auto title = CurvedText::curvedTextWithBadge(*this, localized("MAIN_MENU_WELCOME"))) {
        title->setPosition(size.at(0.51f, 0.64f));
        addChild(title);
    }

    const auto button =
        MenuItemImage::create("button_who_a.png", "button_who_b.png", [this] { profileButtonPressed(); });
    button->setTag(kButtonTag);
    button->setPosition(size.at(0.91f, 0.29f));
    menu_ = Menu::create({button});
    menu_->setPosition({0, 0});
    addChild(menu_);

    anchorLabel_ = addLabel(0.736f);
    playerNameLabel_ = addLabel(0.316f);
    // Both labels must exist before the first update, because updateFromPlayerProfile uses them
    // without a check.
    if (!anchorLabel_ || !playerNameLabel_) return false;
    updateFromPlayerProfile();
    return true;
}

Ref<LabelBMFont> WelcomeWidget::addLabel(float fractionOfWidth) {
    Ref<LabelBMFont> label = LabelBMFont::create("", Fonts::welcomeWidget_Font());
    if (!label) return nullptr;
    label->setPosition(getContentSize().at(fractionOfWidth, 0.2f));
    label->setColor(kGold);
    addChild(label);
    return label;
}

void WelcomeWidget::updateFromPlayerProfile() {
    updateFromPlayerProfile(PlayerProfile::sharedInstance().getPlayerName());
}

// Only the name comes from the caller; the anchor total is read from the shared profile whichever
// overload is used.
void WelcomeWidget::updateFromPlayerProfile(const std::string& name) {
    anchorLabel_->setString(std::to_string(PlayerProfile::sharedInstance().getAnchorTotalBalance()));
    playerNameLabel_->setString(name);
}

void WelcomeWidget::profileButtonPressed() {
    if (!getTouchEnabled()) return;
    SoundManager::playClick();
    if (delegate_) delegate_->welcomeWidgetProfileButtonPressed(*this);
}

}  // namespace ombrelast
