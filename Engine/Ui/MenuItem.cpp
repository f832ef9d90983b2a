/*
 * Builds what a menu can press: an item with a callback, and kinds that show their state by
 * swapping images, zooming a label or cycling through other items. A menu calls `selected` and
 * `unselected` as a finger comes and goes, and `activate` on release. The overrides that change
 * the looks tell the base class first, since the looks are chosen from `isSelected` and
 * `isEnabled`.
 */
#include "Engine/Ui/MenuItem.h"

#include "Engine/Actions/Actions.h"
#include "Engine/Render/Sprite.h"

namespace engine {
namespace {

constexpr float kPressedLabelZoom = 1.2f;
constexpr float kLabelZoomSeconds = 0.1f;

}  // namespace

Ref<MenuItem> MenuItem::create(MenuCallback callback) {
    Ref<MenuItem> item = make<MenuItem>();
    item->setCallback(std::move(callback));
    return item;
}

MenuItem::MenuItem() {
    Node::setAnchorPoint({0.5f, 0.5f});
    setCascading(true);
}

void MenuItem::activate() {
    if (!enabled_) return;
    const MenuCallback callback = callback_;  // which may replace itself
    callback(*this);
}

// MenuItemSprite

Ref<MenuItemSprite> MenuItemSprite::create(Node* normal, Node* selected, MenuCallback callback) {
    return create(normal, selected, nullptr, std::move(callback));
}

Ref<MenuItemSprite> MenuItemSprite::create(Node* normal, Node* selected, Node* disabled, MenuCallback callback) {
    Ref<MenuItemSprite> item = make<MenuItemSprite>();
    item->initWithNormalSprite(normal, selected, disabled, std::move(callback));
    return item;
}

void MenuItemSprite::initWithNormalSprite(Node* normal, Node* selected, Node* disabled, MenuCallback callback) {
    setNormalImage(normal);
    setSelectedImage(selected);
    setDisabledImage(disabled);
    setCallback(std::move(callback));
}

void MenuItemSprite::setNormalImage(Node* image) {
    replaceImage(normal_, image);
    // Only the normal image sets the size; a null one leaves it as it was.
    if (image) setContentSize(image->getContentSize());
}

void MenuItemSprite::replaceImage(Ref<Node>& slot, Node* image) {
    // The slot gets the new image first, so the comparison below sees the final slots. One node
    // may fill several of them, and it is removed only when none still holds it.
    Node* const old = std::exchange(slot, image);
    if (old && old != normal_ && old != selected_ && old != disabled_) old->removeFromParent();
    if (image && image->getParent() != this) {
        image->setAnchorPoint({0, 0});
        addChild(image);
    }
    showCurrentImage();
}

void MenuItemSprite::showCurrentImage() {
    // A state without an image falls back to the normal one: an item disabled without a disabled
    // image shows the normal image, even while selected.
    Node* current = !isEnabled() ? disabled_.get() : isSelected() ? selected_.get() : nullptr;
    if (!current) current = normal_;
    for (Node* image : {normal_.get(), selected_.get(), disabled_.get()}) {
        if (image) image->setVisible(image == current);
    }
}

void MenuItemSprite::selected() {
    MenuItem::selected();
    showCurrentImage();
}

void MenuItemSprite::unselected() {
    MenuItem::unselected();
    showCurrentImage();
}

void MenuItemSprite::setEnabled(bool enabled) {
    if (enabled == isEnabled()) return;
    MenuItem::setEnabled(enabled);
    showCurrentImage();
}

void MenuItemSprite::setOpacity(int opacity) {
    MenuItem::setOpacity(opacity);
    for (Node* image : {normal_.get(), selected_.get(), disabled_.get()}) {
        if (image) image->setOpacity(opacity);
    }
}

void MenuItemSprite::setColor(Color3B color) {
    MenuItem::setColor(color);
    for (Node* image : {normal_.get(), selected_.get(), disabled_.get()}) {
        if (image) image->setColor(color);
    }
}

// MenuItemImage

Ref<MenuItemImage> MenuItemImage::create(MenuCallback callback) {
    return create({}, {}, std::move(callback));
}

Ref<MenuItemImage> MenuItemImage::create(const std::string& normalFrame, const std::string& selectedFrame,
                                         MenuCallback callback) {
    const auto spriteOf = [](const std::string& name) {
        return name.empty() ? nullptr : Sprite::createWithSpriteFrameName(name);
    };
    Ref<MenuItemImage> item = make<MenuItemImage>();
    // The sprites are temporaries that live until the call ends, by which time the slots hold
    // them. An empty name leaves its slot empty.
    item->initWithNormalSprite(spriteOf(normalFrame), spriteOf(selectedFrame), nullptr, std::move(callback));
    return item;
}

void MenuItemImage::setNormalSpriteFrame(SpriteFrame* frame) {
    setNormalImage(Sprite::createWithSpriteFrame(frame));
}

void MenuItemImage::setSelectedSpriteFrame(SpriteFrame* frame) {
    setSelectedImage(Sprite::createWithSpriteFrame(frame));
}

void MenuItemImage::setDisabledSpriteFrame(SpriteFrame* frame) {
    setDisabledImage(Sprite::createWithSpriteFrame(frame));
}

// MenuItemLabel

Ref<MenuItemLabel> MenuItemLabel::create(Label* label, MenuCallback callback) {
    Ref<MenuItemLabel> item = make<MenuItemLabel>();
    item->initWithLabel(label, std::move(callback));
    return item;
}

void MenuItemLabel::initWithLabel(Label* label, MenuCallback callback) {
    setCallback(std::move(callback));
    label_ = label;
    if (!label) return;
    label->setAnchorPoint({0, 0});
    addChild(label);
    setContentSize(label->getContentSize());
}

void MenuItemLabel::setString(const std::string& text) {
    if (!label_) return;
    label_->setString(text);
    // The area that the menu tests for touches follows the new text.
    setContentSize(label_->getContentSize());
}

void MenuItemLabel::selected() {
    // Once the zoom is over, a second call would take the enlarged scale for the resting one, and
    // 1.2 would grow to 1.44.
    if (isSelected()) return;
    MenuItem::selected();
    // Pressed again within 0.1 seconds, the item may be at 1.1 on its way back to 1. Taking that
    // as the resting scale would make it grow with each quick press, so the old one is kept.
    const bool stillShrinking = zoom_ && zoom_->getTarget();
    if (!stillShrinking) restingScale_ = getScale();
    zoomTo(restingScale_ * kPressedLabelZoom);
}

void MenuItemLabel::unselected() {
    if (!isSelected()) return;
    MenuItem::unselected();
    zoomTo(restingScale_);
}

void MenuItemLabel::zoomTo(float scale) {
    // Two zooms at once would both set the scale.
    if (zoom_) stopAction(zoom_);
    zoom_ = runAction(scaleTo(kLabelZoomSeconds, scale));
}

void MenuItemLabel::setEnabled(bool enabled) {
    // Disabling twice would otherwise store gray as the colour to return to.
    if (enabled == isEnabled()) return;
    MenuItem::setEnabled(enabled);
    if (!label_) return;
    if (!enabled) enabledColor_ = label_->getColor();
    label_->setColor(enabled ? enabledColor_ : kGray);
}

// MenuItemToggle

Ref<MenuItemToggle> MenuItemToggle::create(Items items, MenuCallback callback) {
    Ref<MenuItemToggle> toggle = make<MenuItemToggle>();
    toggle->initWithItems(std::move(items), std::move(callback));
    return toggle;
}

void MenuItemToggle::initWithItems(Items items, MenuCallback callback) {
    items_ = std::move(items);
    // The other methods use the items without a null check.
    std::erase_if(items_, [](const Ref<MenuItem>& item) { return !item; });
    setCallback(std::move(callback));
    show(0);
}

MenuItem* MenuItemToggle::selectedItem() const {
    return items_.empty() ? nullptr : items_[index_].get();
}

void MenuItemToggle::setSelectedIndex(int index) {
    if (index != index_) show(index);
}

void MenuItemToggle::show(int index) {
    // This also turns away an empty list, so `selectedItem` has an item to give below.
    if (index < 0 || index >= std::ssize(items_)) return;
    if (MenuItem* old = selectedItem(); old->getParent() == this) {
        if (old->isSelected()) old->unselected();
        old->removeFromParentAndCleanup(false);
    }
    index_ = index;
    MenuItem& item = *items_[index];
    setContentSize(item.getContentSize());
    // Items start out anchored at their centres, so one of 80x40 placed at (40, 20) fills the
    // toggle.
    item.setPosition(item.getContentSize().center());
    // Behind whatever else was put on the toggle.
    addChild(&item, -1);
}

void MenuItemToggle::selected() {
    MenuItem::selected();
    if (MenuItem* item = selectedItem()) item->selected();
}

void MenuItemToggle::unselected() {
    MenuItem::unselected();
    if (MenuItem* item = selectedItem()) item->unselected();
}

void MenuItemToggle::activate() {
    // Moves on before the callback runs, so that the callback sees the new choice. Of three items,
    // index 2 gives (2 + 1) % 3 = 0; a single item stays. The test for an empty list avoids a
    // division by zero.
    if (isEnabled() && !items_.empty()) setSelectedIndex((index_ + 1) % static_cast<int>(items_.size()));
    MenuItem::activate();
}

void MenuItemToggle::setEnabled(bool enabled) {
    MenuItem::setEnabled(enabled);
    // Items not on show get it too, so they match when their turn comes.
    for (MenuItem* item : items_) item->setEnabled(enabled);
}

void MenuItemToggle::setOpacity(int opacity) {
    MenuItem::setOpacity(opacity);
    for (MenuItem* item : items_) item->setOpacity(opacity);
}

}  // namespace engine
