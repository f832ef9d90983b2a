#pragma once

#include <vector>

#include "Engine/Scene/Layer.h"
#include "Engine/Ui/MenuItem.h"

namespace engine {

/// A layer that lets the player press the `MenuItem`s among its children, one finger at a time. It takes no touch
/// while it is disabled or while it or an ancestor is hidden. Opacity and colour reach its children.
///
/// A new menu lies at the centre of the window: set its position to (0, 0) to place items in the parent's space.
class Menu : public Layer {
public:
    static constexpr int kTouchPriority = -128;

    /// Null items are left out.
    static Ref<Menu> create(const std::vector<Ref<MenuItem>>& items = {});
    Menu();

    bool isEnabled() const { return enabled_; }
    /// Disabling drops a press that is under way.
    virtual void setEnabled(bool enabled);

    /// Lines the children up, centred on the menu's position.
    void alignItemsHorizontally(float padding = kDefaultPadding);
    void alignItemsVertically(float padding = kDefaultPadding);

    /// The first visible, enabled item under the finger.
    MenuItem* itemForTouch(const Touch& touch) const;
    /// The item that the touch would press if it began now; null when the menu would let it pass.
    MenuItem* claimFor(const Touch& touch) const;
    /// Forgets the finger that is down, without activating its item, so that the menu takes the next one.
    void stopTracking();

    bool ccTouchBegan(Touch& touch) override;
    void ccTouchMoved(Touch& touch) override;
    void ccTouchEnded(Touch& touch) override;
    void ccTouchCancelled(Touch& touch) override;
    void setTouchEnabled(bool enabled) override;
    void onExit() override;

private:
    static constexpr float kDefaultPadding = 5;

    bool takesTouches() const;
    void press(MenuItem* item);
    /// `direction` is a unit vector along an axis.
    void alignItems(Point direction, float padding);

    Weak<Touch> finger_;
    Weak<MenuItem> pressed_;
    bool enabled_ = true;
};

}  // namespace engine
