/*
 * Builds a modal message box and takes it through one closing. initWithDelegate makes the
 * background first, since the button and the labels are placed by its size, and asks for touches
 * last, once nothing can fail any more; close tells the delegate, starts the slide out and gives
 * the touches up.
 */
#include "Classes/Extensions/Widgets/CustomDialog.h"

#include "Classes/Application/Shared.h"
#include "Classes/Application/Sound/SoundManager.h"
#include "Classes/Application/Text/Fonts.h"
#include "Classes/Application/Utils.h"

namespace ombrelast {
namespace {

constexpr Color3B kTextColour{200, 200, 0};
// In units of the medium display class.
constexpr float kDismissInset = 50;
constexpr float kMessageMargins = 50;
constexpr float kMessageGap = 20;

}  // namespace

bool CustomDialog::initWithDelegate(CustomDialogDelegate* delegate, const std::string& backgroundFrame,
                                    bool withDismissButton, const std::string& header, const std::string& message) {
    background_ = Sprite::createWithSpriteFrameName(backgroundFrame);
    if (!initWithModal(true) || !background_) return false;
    delegate_ = delegate;
    addChild(background_, -1);
    Shared::loadCommonAtlas();
    if (withDismissButton) addDismissButton();
    if (!addLabels(header, message)) return false;
    // Swallowing is on and ccTouchBegan returns true, so a touch that reaches the dialog goes no
    // further.
    TouchDispatcher::shared().addTargetedDelegate(this, 0, true);
    return true;
}

void CustomDialog::addDismissButton() {
    const Rect frame = background_->boundingBox();
    dismissButton_ = MenuItemImage::create("dismiss_a.png", "dismiss_b.png", [this] { dismissButtonPressed(); });
    // With the frame's corner at (300, 200) and typeDevice() 1 the button sits at (250, 150).
    dismissButton_->setPosition(Point(frame.maxX(), frame.maxY()) - Point(kDismissInset, kDismissInset) * typeDevice());
    getMenu()->addChild(dismissButton_);
}

bool CustomDialog::addLabels(const std::string& header, const std::string& message) {
    const Size frame = background_->getContentSize();
    const std::string font = Fonts::customDialog1_Font();
    headerLabel_ = LabelBMFont::create(header, font, Label::kAutomaticWidth, TextAlignment::Center);
    messageLabel_ =
        LabelBMFont::create(message, font, frame.width - kMessageMargins * typeDevice(), TextAlignment::Center);
    if (!headerLabel_ || !messageLabel_) return false;

    headerLabel_->setPosition(frame.at(0, 0.3f));
    // Anchored at its top, so a message of more lines grows downwards, away from the header, whose
    // position must be set before its box is read.
    messageLabel_->setAnchorPoint({0.5f, 1});
    messageLabel_->setPosition({0, headerLabel_->boundingBox().minY() - kMessageGap * typeDevice()});
    for (LabelBMFont* label : {headerLabel_, messageLabel_}) {
        label->setColor(kTextColour);
        addChild(label, 0);
    }
    return true;
}

void CustomDialog::show() {
    setPosition(convertToNodeSpace(winSize().center()));
    CSDialog::show();
}

void CustomDialog::close() {
    // Set before the delegate is told, so a second call, even from dialogClosing, returns here
    // without another slide.
    if (std::exchange(closing_, true)) return;
    getMenu()->setEnabled(false);
    if (delegate_) delegate_->dialogClosing(*this);
    closeDown2();
    TouchDispatcher::shared().removeDelegate(this);
}

void CustomDialog::dismissButtonPressed() {
    SoundManager::playClick();
    close();
}

}  // namespace ombrelast
