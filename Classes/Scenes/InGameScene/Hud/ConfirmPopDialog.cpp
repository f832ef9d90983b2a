/*
 * Builds a yes or no question and reports the answer once. initWithDelegate() lays out the panel,
 * the message and the buttons, then darkens the screen behind them. A tap on either button ends in
 * answer(), which locks the menu, lifts the shade and tells the delegate. The subclasses supply
 * nothing but the text of the question.
 */
#include "Classes/Scenes/InGameScene/Hud/ConfirmPopDialog.h"

#include "Classes/Application/Sound/SoundManager.h"
#include "Classes/Application/Text/Fonts.h"
#include "Classes/Application/Text/Localization.h"
#include "Classes/Extensions/Widgets/MenuItemWithImageAndText.h"
#include "Classes/Scenes/InGameScene/Hud/HudLayout.h"

namespace ombrelast {
namespace {

constexpr Color3B kMessageColor{200, 200, 0};
constexpr int kVeilZ = -10;
constexpr float kVeilInSeconds = 0.4f;
constexpr float kVeilOutSeconds = 0.5f;

}  // namespace

bool ConfirmPopDialog::initWithDelegate(ConfirmPopDelegate* delegate) {
    sheets_.load("profile");
    delegate_ = delegate;
    if (!initWithModal(true) || !createQuitOptionsPanel()) return false;
    setTouchMode(TouchMode::OneByOne);
    setTouchEnabled(true);
    fadeBacgroundIn();
    return true;
}

// Called from the init method and not from a constructor, so confirmMessage() reaches the
// subclass's version.
bool ConfirmPopDialog::createQuitOptionsPanel() {
    const float s = typeDevice();
    const auto panel = Sprite::createWithSpriteFrameName("delete_user_panel.png");
    const auto message = HudLayout::centredLabel(confirmMessage(), Fonts::customDialog1_Font(), kMessageColor, 400 * s);
    if (!panel || !message) return false;
    const Point centre = panel->getContentSize().center();
    // With its anchor at the lower left the panel fills the dialog exactly, so `centre` serves as
    // a point of the dialog too.
    panel->setAnchorPoint({0, 0});
    addChild(panel, -1);
    setContentSize(panel->getContentSize());

    message->setPosition(centre + Point(0, 35 * s));
    addChild(message);
    // Assigned before the buttons are made, because addButton() appends to the list; assigned
    // later, it would drop them.
    fadingParts_ = {panel, message};

    addButton("QUIT_YES", 0.6f, true);
    addButton("QUIT_NO", 0.55f, false);
    getMenu()->alignItemsHorizontally(50 * s);
    getMenu()->setPosition(centre - Point(0, 70 * s));
    return true;
}

void ConfirmPopDialog::addButton(const char* textKey, float captionAnchorY, bool yes) {
    const auto button = MenuItemWithImageAndText::createWithImageFile(
        "button_a.png", "button_b.png", localized(textKey), Fonts::buttonsLargeA_Font(), Fonts::buttonsLargeB_Font(),
        [this, yes] { answer(yes); });
    button->setLabelPressedOffset(6 * typeDevice());
    button->getLabel()->setAnchorPoint({0.5f, captionAnchorY});
    getMenu()->addChild(button);
    fadingParts_.insert(fadingParts_.end(), {button, button->getNormalImage()});
}

void ConfirmPopDialog::setOpacity(int opacity) {
    CSDialog::setOpacity(opacity);
    for (const auto& part : fadingParts_) part->setOpacity(opacity);
}

void ConfirmPopDialog::answer(bool yes) {
    SoundManager::playClick();
    // Locked before the delegate is called, so that a second tap cannot answer again. Without a
    // delegate the shade still fades.
    getMenu()->setEnabled(false);
    fadeBackgroundOut();
    if (!delegate_) return;
    if (yes) {
        delegate_->confirmYesPressed(*this);
    } else {
        delegate_->confirmNoPressed(*this);
    }
}

/// Twice the window's size, so that it covers the screen wherever the dialog slides.
void ConfirmPopDialog::fadeBacgroundIn() {
    fadeLayer_ = DimLayer::addTo(*this, kVeilZ, kVeilInSeconds);
    // A window of 1000 by 600 gets a shade of 2000 by 1200, placed at (-1000, -600).
    fadeLayer_->setContentSize(winSize() * 2);
    fadeLayer_->setPosition(-winSize().at(1, 1));
}

void ConfirmPopDialog::fadeBackgroundOut() {
    fadeLayer_->dismiss(kVeilOutSeconds);
}

std::string QuitConfirmPopDialog::confirmMessage() const {
    return localized("QUIT_CONFIRM_MESSAGE");
}

std::string ReplayConfirmPopDialog::confirmMessage() const {
    return localized("RESTART_CONFIRM_MESSAGE");
}

}  // namespace ombrelast
