/*
 * Lets the player switch between the saved slots, and rename or wipe the current one. A choice,
 * whether by tap, on opening or after a wipe, runs through choseSlot, which marks the button,
 * loads the profile and tells the delegate. A slot without a name hands over to the name entry,
 * after which leaving_ keeps the buttons off. A wipe goes through a question dialog that calls
 * back here, and the choice then falls on the first slot that has a name.
 */
#include "Classes/Scenes/MainMenu/Profiles/ChangeUserDialog.h"

#include "Classes/Application/Shared.h"
#include "Classes/Application/Sound/SoundManager.h"
#include "Classes/Application/Text/Fonts.h"
#include "Classes/Application/Text/Localization.h"
#include "Classes/Extensions/Widgets/MenuItemWithImageAndText.h"
#include "Classes/Model/PlayerProfiles/PlayerProfile.h"
#include "Classes/Scenes/MainMenu/Profiles/ProfilePanel.h"

namespace ombrelast {
namespace {

// The array of buttons is sized by SlotFiles::kCount but filled up to this count, which must not
// be the larger of the two.
constexpr int kSlotCount = PlayerProfile::kSlotCount;
// The tags are the buttons' record of the choice; chosenSlot reads them back.
constexpr int kUnchosenTag = 1000;
constexpr int kChosenTag = 1001;
constexpr Color3B kChosenColour{255, 128, 128};
constexpr float kAnimationSeconds = 0.4f;
constexpr float kLineWidth = 800;
/// Shown until the slot's name is read.
constexpr const char* kNamePlaceholder = "ABCDEFGHIJK";

// From the panel's centre, in units of the medium display class.
constexpr Point kHeadingOffset{0, 86};
constexpr Point kRenameOffset{-100, -134};
constexpr Point kDeleteOffset{100, -134};
constexpr Point kNameOffsets[kSlotCount] = {{-60, 33}, {-60, -3}, {-60, -39}};
constexpr Point kTickOffsets[kSlotCount] = {{155, 30}, {155, 0}, {155, -35}};

}  // namespace

bool ChangeUserDialog::initWithDelegate(ChangeUserDialogDelegate* delegate) {
    const auto background = Sprite::createWithSpriteFrameName("change_profile.png");
    const auto heading = LabelBMFont::create(localized("PROFILE_DIALOG_HEADING_1"), Fonts::badge_Font(),
                                             kLineWidth * typeDevice(), TextAlignment::Center);
    if (!initWithModal(true) || !delegate || !background || !heading) return false;
    delegate_ = delegate;
    setTouchMode(TouchMode::OneByOne);
    setTouchEnabled(true);

    background->setPosition(getContentSize().center());
    addChild(background);
    heading->setPosition(fromCentre(kHeadingOffset));
    addChild(heading, 1);
    addButton("PROFILE_DIALOG_RENAME", kRenameOffset, [this] { renameButtonTouched(); });
    addButton("PROFILE_DIALOG_DELETE", kDeleteOffset, [this] { deleteButtonTouched(); });
    if (!addUserButtons()) return false;
    getMenu()->addChild(createCloseButtonFor(*background, [this] { closeButtonTouched(); }));

    updateSlotNames();
    // Opening goes through a full choice. If the current slot has no name, the delegate is told to
    // close this dialog and open the name entry before this method returns, so the delegate and
    // the buttons must be in place by now.
    choseSlot(PlayerProfile::sharedInstance().chosenSlot());
    // A chooser that has made way for the name entry already would only flash by.
    setVisible(!leaving_);
    Shared::runPopupShowAnimation(this, kAnimationSeconds);
    return true;
}

Point ChangeUserDialog::fromCentre(Point offset) const {
    return getContentSize().center() + offset * typeDevice();
}

void ChangeUserDialog::addButton(const char* textKey, Point offset, MenuCallback callback) {
    const auto button = MenuItemWithImageAndText::createWithImageFile("button_a.png", "button_b.png",
                                                                      localized(textKey), Fonts::buttonsLargeA_Font(),
                                                                      Fonts::buttonsLargeB_Font(), std::move(callback));
    button->setPosition(fromCentre(offset));
    getMenu()->addChild(button);
}

bool ChangeUserDialog::addUserButtons() {
    for (int slot = 0; slot < kSlotCount; ++slot) {
        const auto label =
            LabelBMFont::create(kNamePlaceholder, Fonts::tutorialHeading_Font(), kLineWidth, TextAlignment::Center);
        if (!label) return false;
        const auto button = make<UserChoseableLabel>();
        // The slot number is captured by value, as the loop variable is gone when the button is
        // pressed.
        button->initWithLabel(label, [this, slot] { userButtonTouched(slot); });
        button->setPosition(fromCentre(kNameOffsets[slot]));
        getMenu()->addChild(button);
        userButtons_[slot] = button;
    }
    return true;
}

void ChangeUserDialog::updateSlotNames() {
    for (int slot = 0; slot < kSlotCount; ++slot) {
        buttonForSlot(slot)->setString(PlayerProfile::sharedInstance().playerNameForSlot(slot));
    }
}

void ChangeUserDialog::unchoseAllUserButtons() {
    for (const auto& button : userButtons_) {
        button->setColor(kWhite);
        button->setTag(kUnchosenTag);
    }
}

// The old mark is cleared first, so that one button at most carries the chosen tag. The profile is
// loaded before the tick is placed, because the tick goes by the profile's chosen slot and not by
// the button's tag. The hand-over to the name entry comes last, when the slot is already the
// current one.
void ChangeUserDialog::choseSlot(int slot) {
    unchoseAllUserButtons();
    buttonForSlot(slot)->setTag(kChosenTag);
    buttonForSlot(slot)->setColor(kChosenColour);

    PlayerProfile& profile = PlayerProfile::sharedInstance();
    profile.loadPlayerWithSlotNumber(slot);
    profile.saveProfileAndCloseDocument();
    delegate_->updateFromPlayerProfile();
    displayTick();
    if (profile.playerNameIsBlankForSlot(slot)) emptySlotTouched();
}

int ChangeUserDialog::chosenSlot() const {
    for (int slot = 0; slot < kSlotCount; ++slot) {
        if (buttonForSlot(slot)->getTag() == kChosenTag) return slot;
    }
    return -1;
}

void ChangeUserDialog::displayTick() {
    // The old tick goes first, or ticks would pile up. Without the picture the dialog works on
    // with no tick.
    removeChild(tick_);
    tick_ = Sprite::createWithSpriteFrameName("tick.png");
    if (!tick_) return;
    tick_->setPosition(fromCentre(kTickOffsets[PlayerProfile::sharedInstance().chosenSlot()]));
    addChild(tick_, 1);
}

void ChangeUserDialog::setButtonsEnabled(bool enabled) {
    getMenu()->setEnabled(enabled);
    setMenuTouchEnabled(enabled);
}

void ChangeUserDialog::userButtonTouched(int slot) {
    SoundManager::playClick();
    choseSlot(slot);
}

void ChangeUserDialog::emptySlotTouched() {
    makeWayForNameDialog();
    delegate_->showNewUserDialog();
}

void ChangeUserDialog::renameButtonTouched() {
    SoundManager::playClick();
    makeWayForNameDialog();
    delegate_->showRenameUserDialog();
}

// Nothing sets leaving_ back, so the buttons stay off for good. Both callers use delegate_ again
// afterwards, so the delegate must not destroy the dialog within this call.
void ChangeUserDialog::makeWayForNameDialog() {
    leaving_ = true;
    setButtonsEnabled(false);
    delegate_->renamePressedCloseChangeUser(*this);
}

void ChangeUserDialog::closeButtonTouched() {
    SoundManager::playClick();
    delegate_->changeUserDialogCloseButtonPressed(*this);
}

void ChangeUserDialog::deleteButtonTouched() {
    SoundManager::playClick();
    askForCurrentSlotReset();
}

void ChangeUserDialog::askForCurrentSlotReset() {
    const auto question = make<DeleteUserDialog>();
    if (!question->initWithDelegate(this)) return;
    question->setMenuTouchEnabled(true);
    // With this dialog at z-order 5 the question lies at 7 and the new veil at 6, over this dialog
    // and under the question. The delegate's own veil is lightened meanwhile, so that the two do
    // not add up.
    getParent()->addChild(question, getZOrder() + 2);
    question->show();

    fadeLayer_ = DimLayer::addTo(*getParent(), getZOrder() + 1, kAnimationSeconds);
    if (DimLayer* behind = delegate_->getFadeLayer()) behind->lighten();
    setButtonsEnabled(false);
}

void ChangeUserDialog::dialogClosing(CustomDialog& /*dialog*/) {
    if (fadeLayer_) fadeLayer_->dismiss();
    if (DimLayer* behind = delegate_->getFadeLayer()) behind->darken(kAnimationSeconds);
    // After a wipe that left no named slot, the name entry has taken over and the buttons stay
    // off.
    setButtonsEnabled(!leaving_);
}

void ChangeUserDialog::deleteUserDialogResetPressed(DeleteUserDialog& dialog) {
    dialog.close2();
    // The reset runs before dialogClosing because it may set leaving_, which decides there whether
    // the buttons come back.
    resetCurrentSlot();
    dialogClosing(dialog);
}

void ChangeUserDialog::resetCurrentSlot() {
    logDebug("ChangeUserDialog::resetCurrentSlot");
    PlayerProfile::sharedInstance().resetSlot(chosenSlot());
    updateSlotNames();
    choseFirstNonEmptySlot();
    SoundManager::playClick();
}

// If slots 0 and 1 are blank and slot 2 has a name, slot 2 is chosen. With no name left, slot 0 is
// chosen and leads on to the name entry.
void ChangeUserDialog::choseFirstNonEmptySlot() {
    for (int slot = 0; slot < kSlotCount; ++slot) {
        if (!PlayerProfile::sharedInstance().playerNameIsBlankForSlot(slot)) return choseSlot(slot);
    }
    choseSlot(0);
}

}  // namespace ombrelast
