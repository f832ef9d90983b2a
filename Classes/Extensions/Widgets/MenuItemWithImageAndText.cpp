/*
 * Builds a picture button with two captions and swaps them as the button is pressed and released.
 * The factories lead to `initWithNormalSprite`, which stores the fonts and has
 * `setupLabelsWithText` make both captions; later changes of text or style go through that same
 * method. Captions are therefore replaced, not edited, and a pointer to one should not be kept
 * across such a change.
 */
#include "Classes/Extensions/Widgets/MenuItemWithImageAndText.h"

#include "Classes/Application/Utils.h"

namespace ombrelast {
namespace {

constexpr int kCaptionZOrder = 100;
// In units of the medium display class.
constexpr float kCaptionMargins = 40;
/// The large buttons cast a shadow down and to the right, so their face is off their centre.
constexpr Point kFaceOffset{-6, 4};
constexpr float kPressedOffset = 6;

}  // namespace

Ref<MenuItemWithImageAndText> MenuItemWithImageAndText::createWithImageFile(
    const std::string& normalFrame, const std::string& selectedFrame, const std::string& text, const std::string& font,
    const std::string& selectedFont, MenuCallback callback) {
    auto item = createWithNormalSprite(Sprite::createWithSpriteFrameName(normalFrame),
                                       Sprite::createWithSpriteFrameName(selectedFrame), text, font, selectedFont);
    // Written straight to the field, without a rebuild; the setter on the next line builds the
    // captions anew and so brings this offset into effect too.
    if (normalFrame != "button_sml.png") item->labelOffset_ = kFaceOffset * typeDevice();
    item->setLabelPressedOffset(kPressedOffset);
    item->setCallback(std::move(callback));
    return item;
}

Ref<MenuItemWithImageAndText> MenuItemWithImageAndText::createWithNormalSprite(Node* normal, Node* selected,
                                                                               const std::string& text,
                                                                               const std::string& font,
                                                                               const std::string& selectedFont,
                                                                               Value upgrades) {
    auto item = make<MenuItemWithImageAndText>();
    item->initWithNormalSprite(normal, selected, nullptr, text, font, selectedFont);
    item->setUpgradesDictionary(std::move(upgrades));
    return item;
}

void MenuItemWithImageAndText::initWithNormalSprite(Node* normal, Node* selected, Node* disabled,
                                                    const std::string& text, const std::string& font,
                                                    const std::string& selectedFont) {
    // The sprites and fonts come before the captions, which are made in those fonts and fitted to
    // the item's content size.
    MenuItemSprite::initWithNormalSprite(normal, selected, disabled);
    normalFont_ = font;
    selectedFont_ = selectedFont;
    setupLabelsWithText(text);
}

void MenuItemWithImageAndText::setupLabelsWithText(const std::string& text) {
    removeChild(label_);
    removeChild(selectedLabel_);
    label_ = LabelBMFont::create(text, normalFont_);
    selectedLabel_ = LabelBMFont::create(text, selectedFont_);
    // Unless both captions could be made, neither is added to the button.
    if (!label_ || !selectedLabel_) return;

    const float room = getContentSize().width - kCaptionMargins * typeDevice();
    const float width = label_->getContentSize().width;
    // Long text is shrunk, short text is never enlarged: with 200 of room, a caption 250 wide gets
    // 0.8 and one 150 wide stays at 1. Without the test of `room`, a button narrower than the
    // margins would give a zero or negative scale. Both captions share the factor, measured on the
    // normal one.
    const float fit = scaleTextToFit_ && room > 0 && width > room ? room / width : 1;
    const auto addCaption = [&](LabelBMFont& caption, Point offset, float rotation) {
        caption.setPosition(getContentSize().center() + offset);
        caption.setRotation(rotation);
        caption.setScale(fit);
        addChild(&caption, kCaptionZOrder);
    };
    addCaption(*label_, labelOffset_, labelRotation_);
    addCaption(*selectedLabel_, selectedLabelOffset_ + Point(0, labelPressedOffset_ * typeDevice()),
               selectedLabelRotation_);
    selectedLabel_->setVisible(false);
}

void MenuItemWithImageAndText::beginTextPulseAnimationWithScaleIn(float scaleIn, float scaleOut, float duration) {
    if (!label_) return;
    // One full cycle takes twice `duration`. The action belongs to the present caption, so it must
    // be begun again after a change of text or style has replaced that caption.
    label_->runAction(
        repeatForever(sequence(easeInOut(scaleTo(duration, scaleIn), 2), easeInOut(scaleTo(duration, scaleOut), 2))));
}

void MenuItemWithImageAndText::setOpacity(int opacity) {
    if (label_) label_->setOpacity(opacity);
    if (selectedLabel_) selectedLabel_->setOpacity(opacity);
}

void MenuItemWithImageAndText::selected() {
    MenuItemSprite::selected();
    showPressedCaption(true);
}

void MenuItemWithImageAndText::unselected() {
    MenuItemSprite::unselected();
    showPressedCaption(false);
}

void MenuItemWithImageAndText::showPressedCaption(bool pressed) {
    // Comes before the check, so the extra label reacts even on a button without captions.
    if (pulseLabel_) pulseLabel_->setVisible(!pressed);
    if (!label_ || !selectedLabel_) return;
    label_->setVisible(!pressed);
    selectedLabel_->setVisible(pressed);
    if (pressed) selectedLabel_->setPosition(label_->getPosition() + Point(0, labelPressedOffset_));
}

}  // namespace ombrelast
