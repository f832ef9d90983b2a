/*
 * Gives menu items their selected state, their pair of captions and their touch area. The menu
 * calls `select` and `unselect` as the finger comes and goes, and both use `showSelected` to swap
 * the captions before they tell the delegate. The captions are ordinary children outside the
 * animation's own objects, so size, opacity and position are handled here. `hitRect` is what the
 * menu tests touches against.
 */
#include "Classes/Extensions/Spriter/SpriterAnimMenuItem.h"

#include "Classes/Application/Text/Fonts.h"
#include "Classes/Application/Utilities/Shapes.h"
#include "Classes/Extensions/Spriter/SpriterAnimMenu.h"

namespace ombrelast {
namespace {

constexpr float kPressedCaptionRise = 6;
/// Both sides together.
constexpr float kCaptionMargin = 40;
constexpr int kCaptionZ = 1000;
constexpr float kSmallestHitSize = 25;

}  // namespace

bool SpriterAnimMenuItem::initWithSCMLXFile(const std::string& path, SpriterNode* parent) {
    setparentMenu(as<SpriterAnimMenu>(parent));
    labelPressedOffset_ = static_cast<int>(kPressedCaptionRise * typeDevice());
    return SpriterAnim::initWithSCMLXFile(path, parent);
}

void SpriterAnimMenuItem::load() {
    SpriterAnim::load();
    if (const auto* type = as<SpriterMenuItemType>(getspriterTypeData())) {
        paddingTop_ = type->paddingTop;
        paddingLeft_ = type->paddingLeft;
        paddingBottom_ = type->paddingBottom;
        paddingRight_ = type->paddingRight;
    }
}

void SpriterAnimMenuItem::cleanup() {
    // An item nested deeper has no `parentMenu_`, so its menu is looked up by `currentMenu`, as it
    // was when the item was added. Without the removal the menu's strong reference would keep the
    // item alive.
    if (SpriterAnimMenu* menu = parentMenu_ ? parentMenu_.get() : currentMenu()) menu->removeMenuItem(*this);
    SpriterAnim::cleanup();
}

void SpriterAnimMenuItem::setparentMenu(SpriterAnimMenu* menu) {
    parentMenu_ = menu;
}

void SpriterAnimMenuItem::select() {
    showSelected(true);
    if (labelNormal_ && labelPressed_) labelPressed_->setRotation(labelNormal_->getRotation());
    if (delegate_) delegate_->spriterAnimSelected(*this);
}

void SpriterAnimMenuItem::unselect() {
    showSelected(false);
    if (delegate_) delegate_->spriterAnimUnselected(*this);
}

void SpriterAnimMenuItem::showSelected(bool selected) {
    selected_ = selected;
    if (pulseLabel_) pulseLabel_->setVisible(!selected);
    if (labelNormal_) labelNormal_->setVisible(!selected);
    if (labelPressed_) labelPressed_->setVisible(selected);
    if (labelNormal_ && labelPressed_) {
        // Derived anew at each change, so the pressed caption follows a normal one that has been
        // moved.
        labelPressed_->setPosition(labelNormal_->getPosition() + Point(0, labelPressedOffset_));
    }
}

void SpriterAnimMenuItem::enable() {
    touchable_ = true;
    disabled_ = false;
}

void SpriterAnimMenuItem::disable() {
    touchable_ = false;
    disabled_ = true;
}

void SpriterAnimMenuItem::setMenuItemLabel(const std::string& text) {
    removeChild(labelNormal_);
    removeChild(labelPressed_);
    labelNormal_ = LabelBMFont::create(text, Fonts::buttonsLargeA_Font());
    labelPressed_ = LabelBMFont::create(text, Fonts::buttonsLargeB_Font());
    // If either caption cannot be made, neither is added.
    if (!labelNormal_ || !labelPressed_) return;

    const float room = getContentSize().width - kCaptionMargin * typeDevice();
    const float width = labelNormal_->getContentSize().width;
    for (LabelBMFont* label : {labelNormal_.get(), labelPressed_.get()}) {
        label->setPosition(getContentSize().center());
        // In an item 240 wide at a device scale of 1 there is room for 200, so a caption of 250 is
        // scaled by 0.8. The normal caption's width decides for both, which keeps them equally
        // scaled. With no room at all the scale stays 1.
        label->setScale(room > 0 && width > room ? room / width : 1);
        // New captions have missed earlier calls of `applyOpacity`.
        label->setOpacity(shownOpacity());
        addChild(label, kCaptionZ);
    }
    labelPressed_->setVisible(false);
}

Rect SpriterAnimMenuItem::hitRect() const {
    const Size size = getContentSize();
    // Negated, because a negative inset enlarges the rectangle: a padding of 5 at a device scale
    // of 2 gives -10.
    const auto inset = [](int padding) { return -typeDevice() * static_cast<float>(padding); };
    const Rect padded = Utils::CCEdgeInsetsInsetRect({{}, size}, inset(paddingTop_), inset(paddingLeft_),
                                                     inset(paddingBottom_), inset(paddingRight_));
    // An item with practically no size is not brought up to the smallest hit size, so without
    // paddings it can hardly be touched.
    if (size.width <= 1 && size.height <= 1) return padded;
    return CCRectInflate(padded, std::max(0.0f, kSmallestHitSize - padded.size.width),
                         std::max(0.0f, kSmallestHitSize - padded.size.height));
}

void SpriterAnimMenuItem::applyOpacity() {
    // The base class reaches just the nodes of the animation, and the captions are not among them.
    SpriterAnim::applyOpacity();
    if (labelNormal_) labelNormal_->setOpacity(shownOpacity());
    if (labelPressed_) labelPressed_->setOpacity(shownOpacity());
}

}  // namespace ombrelast
