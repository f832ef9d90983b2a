/*
 * Takes a player's name from the keyboard through a parked text field and shows it in a label with
 * a blinking cursor. The name itself lives in playerName_: a key changes it, and setPlayerName
 * copies it to the field and the label and moves the cursor. Return checks the name, and then
 * either the host explains a refusal or the entry ends and the delegate is told. The field is
 * created by show() and given up by endEntry, so a null textField_ means that no entry is running.
 */
#include "Classes/Scenes/MainMenu/Profiles/UserNameDialog.h"

#include <algorithm>

#include "Classes/Application/Sound/SoundManager.h"
#include "Classes/Application/Text/Fonts.h"
#include "Classes/Model/PlayerProfiles/PlayerProfile.h"
#include "Classes/Scenes/MainMenu/Profiles/ProfilePanel.h"

namespace ombrelast {
namespace {

constexpr const char* kReplyGroup = "UserNameDialog";
/// In characters, not bytes.
constexpr size_t kLongestName = 9;

constexpr Color3B kGold{238, 169, 27};
constexpr int kCursorZOrder = 100;
constexpr int kCloseButtonZOrder = 1234;
/// The field only takes the keys; the name is shown by a label.
constexpr Point kFieldParking{0, -1000};

// In units of the medium display class; the first three from the middle of the panel's top edge.
constexpr Point kHeading1Offset{0, -90};
constexpr Point kHeading2Offset{10, -135};
constexpr Point kNameOffset{0, -170};
constexpr Point kCursorGap{4, 2};
constexpr float kKeyboardRoom = 200;
constexpr float kFieldFontSize = 20;

// Applied to single bytes of UTF-8. The bytes of a character beyond ASCII fall outside all three
// ranges, so such a character makes the name unfit.
bool isNameCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

// The slot being renamed counts too, so confirming a rename without a change is refused as taken.
// Upper and lower case differ.
bool isNameOfASlot(const std::string& name) {
    for (int slot = 0; slot < PlayerProfile::kSlotCount; ++slot) {
        if (PlayerProfile::sharedInstance().playerNameForSlot(slot) == name) return true;
    }
    return false;
}

}  // namespace

bool UserNameDialog::initWithDelegate(UserNameDialogDelegate* delegate) {
    background_ = Sprite::createWithSpriteFrameName("new_user.png");
    if (!initWithModal(true) || !delegate || !background_) return false;
    delegate_ = delegate;
    background_->setPosition(getContentSize().center());
    addChild(background_);
    setContentSize(background_->getContentSize());

    addLabel(heading1Text(), Fonts::badge_Font(), kHeading1Offset, kWhite);
    addLabel(heading2Text(), Fonts::dialogHeading2_Font(), kHeading2Offset, kGold);
    // The name label comes before the cursor, which is placed at its right edge.
    nameLabel_ = addLabel("", Fonts::dialogTextField_Font(), kNameOffset, kYellow);
    if (!nameLabel_ || !addCursor()) return false;

    const Ref<MenuItem> closeButton = createCloseButtonFor(*background_, [this] { closeButtonTouched(); });
    closeButton->setVisible(closeAllowed_);
    getMenu()->addChild(closeButton, kCloseButtonZOrder);

    setVisible(false);
    setTouchMode(TouchMode::OneByOne);
    setTouchEnabled(true);
    NotificationCenter::shared().addObserver(*this, Keyboard::kWillHideNotification,
                                             [this](Object*) { keyboardWillHide(); });
    Bridge::shared().addReply(kReplyGroup, "onPause", *this, [this](const Value&) { setKeyboardShowing(false); });
    return true;
}

Ref<LabelBMFont> UserNameDialog::addLabel(const std::string& text, const std::string& font, Point offset,
                                          Color3B colour) {
    Ref<LabelBMFont> label = LabelBMFont::create(text, font);
    if (!label) return nullptr;
    label->setPosition(background_->getContentSize().at(0.5f, 1) + offset * typeDevice());
    label->setColor(colour);
    background_->addChild(label, 1);
    return label;
}

bool UserNameDialog::addCursor() {
    cursor_ = Sprite::createWithSpriteFrameName("cursor.png");
    if (!cursor_) return false;
    background_->addChild(cursor_, kCursorZOrder);
    // One blink lasts 1.1 seconds: 0.5 shown, 0.2 fading out, 0.3 hidden and 0.1 fading in.
    cursor_->runAction(repeatForever(sequence(delay(0.5f), fadeTo(0.2f, 0), delay(0.3f), fadeTo(0.1f, 255))));
    updateCursorPosition();
    return true;
}

void UserNameDialog::updateCursorPosition() {
    cursor_->setPosition(Utils::getAnchoredPosition(nameLabel_, {1, 0.5f}) + kCursorGap * typeDevice());
}

void UserNameDialog::setPlayerName(const std::string& name) {
    playerName_ = name;
    if (textField_) textField_->setString(name);
    nameLabel_->setString(name);
    updateCursorPosition();
}

void UserNameDialog::show() {
    setVisible(true);
    textField_ = TextField::create(Fonts::badge_Font(), kFieldFontSize * typeDevice());
    if (textField_) {
        textField_->setPosition(kFieldParking);
        textField_->setDelegate(this);
        background_->addChild(textField_);
        // Opening the keyboard stops the dialog's actions, so it comes before the base class's
        // show(); any action started there would be lost otherwise.
        onClickTrackNode(true);
    }
    CSDialog::show();
}

void UserNameDialog::onExit() {
    Bridge::shared().removeReplies(kReplyGroup, *this);
    CSDialog::onExit();
}

void UserNameDialog::cleanup() {
    NotificationCenter::shared().removeAllObservers(*this);
    CSDialog::cleanup();
}

void UserNameDialog::ccTouchEnded(Touch& touch) {
    if (textField_) onClickTrackNode(background_->boundingBox().containsPoint(convertToNodeSpace(touch.getLocation())));
}

void UserNameDialog::onClickTrackNode(bool inside) {
    setKeyboardShowing(inside);
    if (inside) {
        textField_->attachWithIME();
    } else {
        textField_->detachWithIME();
    }
}

void UserNameDialog::setKeyboardShowing(bool showing) {
    // The new state is recorded even without a field, but the panel moves only on a change during
    // an entry.
    if (std::exchange(keyboardShowing_, showing) == showing || !textField_) return;
    stopAllActions();  // a slide that is under way would end at the old height
    setPositionY(showing ? kKeyboardRoom * typeDevice() : 0);
}

void UserNameDialog::keyboardWillHide() {
    // Hiding the keyboard gives up a rename while the name is not empty. For a new player, or a
    // rename whose name has been emptied, the entry goes on and the panel is only lowered.
    if (textField_ && isRenaming() && !playerName_.empty()) {
        closeKeyBoardNoSave();
    } else {
        setKeyboardShowing(false);
    }
}

bool UserNameDialog::onTextFieldInsertText(TextField& /*field*/, const std::string& text) {
    if (text == "\n") {
        confirmName();
    } else {
        // Cutting after decoding counts whole characters and cannot split one: "Player12" and
        // "345" give "Player123".
        std::u32string name = decodeUtf8(playerName_ + text).substr(0, kLongestName);
        // What the font cannot show is no name character either, so a mark that is refused too can stand for it.
        const BitmapFont* font = BitmapFont::load(Fonts::dialogTextField_Font());
        std::ranges::replace_if(
            name, [font](char32_t character) { return font && !font->findGlyph(character); }, U'?');
        setPlayerName(encodeUtf8(name));
    }
    return true;
}

bool UserNameDialog::onTextFieldDeleteBackward(TextField& /*field*/, const std::string& /*text*/) {
    std::u32string characters = decodeUtf8(playerName_);
    // Calling pop_back on an empty string is undefined behaviour.
    if (!characters.empty()) characters.pop_back();
    setPlayerName(encodeUtf8(characters));
    return true;
}

void UserNameDialog::confirmName() {
    // The empty name is caught first, because it would pass the character check below. An unfit
    // name is cleared, while a taken one stays to be edited.
    if (playerName_.empty()) {
        refuseName("NAME_EMPTY_TITLE", "NAME_EMPTY_MESSAGE");
    } else if (!std::ranges::all_of(playerName_, isNameCharacter)) {
        setPlayerName("");
        refuseName("", "NAME_UNFIT_MESSAGE");
    } else if (isNameOfASlot(playerName_)) {
        refuseName("NAME_TAKEN_TITLE", "NAME_TAKEN_MESSAGE");
    } else {
        closeKeyBoard();
    }
}

void UserNameDialog::refuseName(std::string_view titleKey, std::string_view reasonKey) {
    // The keyboard stays with the entry, so that the player can put the name right as soon as the host's warning is
    // gone; a host that shows the warning over the game takes the keys meanwhile.
    Bridge::shared().send("showDialogWarning",
                          Value::dictionary({{"Title", localized(titleKey)}, {"Content", localized(reasonKey)}}));
}

void UserNameDialog::closeButtonTouched() {
    SoundManager::playClick();
    // Once the entry has ended, a further tap only clicks. So does a tap by a new player who has
    // typed something.
    if (textField_ && (isRenaming() || playerName_.empty())) closeKeyBoardNoSave();
}

void UserNameDialog::closeKeyBoard() {
    endEntry();
    // The name is confirmed before the update, so that the update can show it. The dialog must
    // outlive the first call, as delegate_ is read again.
    delegate_->userNameDialogConfirmPressed(*this);
    delegate_->updateFromPlayerProfile();
}

void UserNameDialog::closeKeyBoardNoSave() {
    endEntry();
    delegate_->userNameDialogNoSave(*this);
}

void UserNameDialog::endEntry() {
    delegate_->fadeBackgroundOut();
    // The member is cleared before the field lets go of the keyboard, so a hide notification sent
    // from detachWithIME finds no entry and cannot end it a second time. The local Ref keeps the
    // field alive until it has been removed. Callers must make sure that there is a field.
    const Ref<TextField> field = std::exchange(textField_, nullptr);
    field->setDelegate(nullptr);
    field->detachWithIME();
    field->removeFromParent();
}

}  // namespace ombrelast
