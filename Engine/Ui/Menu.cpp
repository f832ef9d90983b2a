/*
 * Follows one finger from touch to release and presses the item under it. `ccTouchBegan` claims a
 * touch, moves shift the press from item to item, and the end activates the item then pressed.
 * `finger_` and `pressed_` carry the state between these calls, and `stopTracking` clears both on
 * disabling, leaving the stage or cancelling.
 */
#include "Engine/Ui/Menu.h"

namespace engine {

Ref<Menu> Menu::create(const std::vector<Ref<MenuItem>>& items) {
    Ref<Menu> menu = make<Menu>();
    for (MenuItem* item : items) {
        if (item) menu->addChild(item);
    }
    return menu;
}

Menu::Menu() {
    Node::setPosition(getContentSize().center());
    setCascading(true);
    setTouchMode(TouchMode::OneByOne);
    setTouchPriority(kTouchPriority);
    Layer::setTouchEnabled(true);
}

void Menu::setEnabled(bool enabled) {
    enabled_ = enabled;
    if (!enabled) stopTracking();
}

void Menu::setTouchEnabled(bool enabled) {
    Layer::setTouchEnabled(enabled);
    if (!enabled) stopTracking();
}

void Menu::onExit() {
    stopTracking();
    Layer::onExit();
}

void Menu::alignItemsHorizontally(float padding) {
    alignItems({1, 0}, padding);
}

void Menu::alignItemsVertically(float padding) {
    alignItems({0, -1}, padding);
}

void Menu::alignItems(Point direction, float padding) {
    const auto lengthOf = [direction](const Node& item) {
        // The vertical direction points down, which makes the product negative, hence `abs`.
        return std::abs(item.getContentSize().at(item.getScaleX(), item.getScaleY()).dot(direction));
    };
    // Starting at minus one padding leaves gaps only between items. Unscaled widths 40 and 60 with
    // padding 5 total 105, so the centres fall at -32.5 and 22.5.
    float total = -padding;
    for (const Node* item : getChildren()) total += lengthOf(*item) + padding;
    float along = -total / 2;
    for (Node* item : getChildren()) {
        item->setPosition(direction * (along + lengthOf(*item) / 2));
        along += lengthOf(*item) + padding;
    }
}

MenuItem* Menu::itemForTouch(const Touch& touch) const {
    for (Node* child : getChildren()) {
        auto* item = as<MenuItem>(child);
        if (!item || !item->isVisible() || !item->isEnabled()) continue;
        if (Rect({}, item->getContentSize()).containsPoint(item->convertToNodeSpace(touch.getLocation()))) return item;
    }
    return nullptr;
}

MenuItem* Menu::claimFor(const Touch& touch) const {
    return !finger_ && isRunning() && isTouchEnabled() && takesTouches() ? itemForTouch(touch) : nullptr;
}

bool Menu::takesTouches() const {
    for (const Node* node = this; node; node = node->getParent()) {
        if (!node->isVisible()) return false;
    }
    return enabled_;
}

void Menu::press(MenuItem* item) {
    if (item == pressed_) return;
    if (MenuItem* old = std::exchange(pressed_, item)) old->unselected();
    if (item) item->selected();
}

void Menu::stopTracking() {
    finger_.reset();
    press(nullptr);
}

bool Menu::ccTouchBegan(Touch& touch) {
    MenuItem* item = claimFor(touch);
    if (!item) return false;
    // While this is set, `claimFor` refuses a second finger.
    finger_ = &touch;
    press(item);
    return true;
}

void Menu::ccTouchMoved(Touch& touch) {
    // A finger that slides off presses nothing, and one that returns presses again, so a release
    // counts only over an item.
    if (&touch == finger_) press(takesTouches() ? itemForTouch(touch) : nullptr);
}

void Menu::ccTouchEnded(Touch& touch) {
    if (&touch != finger_) return;
    // Held by a `Ref` because the callback may drop the item, and read before `stopTracking`
    // clears `pressed_`.
    const Ref<MenuItem> item = pressed_;
    stopTracking();
    // The item may have been hidden or taken away under the finger.
    if (item && item->getParent() == this && item->isVisible() && takesTouches()) item->activate();
}

void Menu::ccTouchCancelled(Touch& touch) {
    if (&touch == finger_) stopTracking();
}

}  // namespace engine
