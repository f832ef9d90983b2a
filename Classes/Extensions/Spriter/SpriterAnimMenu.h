#pragma once

#include "Classes/Extensions/Spriter/SpriterAnimMenuItem.h"

namespace ombrelast {

enum class SpriterAnimMenuState { Idle = 0, Tracking = 1 };

/// Hears of a menu's touches when the menu itself is not subclassed. Points are in the menu's space.
class SpriterMenuTouchDelegate {
public:
    virtual ~SpriterMenuTouchDelegate() = default;

    virtual void onTouchDown(SpriterAnimMenuItem& item, Point point) = 0;
    virtual void onTouchMove(SpriterAnimMenuItem& item, Point point) = 0;
    virtual void onTouchUp(SpriterAnimMenuItem& item, Point point) = 0;
};

/// A Spriter animation whose nested buttons and toggles can be touched, one finger at a time. A screen derives from
/// it and overrides `onTouchUp`. It takes touches from its initialisation until it first leaves the stage.
class SpriterAnimMenu : public SpriterAnim, public TouchDelegate {
public:
    using Items = std::vector<Ref<SpriterAnimMenuItem>>;

    static constexpr int kTouchPriority = -129;

    ~SpriterAnimMenu() override;
    bool initWithSCMLXFile(const std::string& path, SpriterNode* parent = nullptr) override;
    void load() override;
    void onExit() override;
    void cleanup() override;

    /// Turns touches off when it is the disappear animation.
    void animationStarted() override;
    float animationDurationLeft() override;
    /// Drops into the middle of the window.
    virtual void openFromRandomEdge();
    /// Leaves upwards, and then runs the action.
    virtual void closeToRandomEdgeWithEndAction(Action* action);

    /// Called for each item that is made under the menu, at any depth.
    virtual void addMenuItem(SpriterAnimMenuItem& item);
    virtual void removeMenuItem(SpriterAnimMenuItem& item);
    const Items& getmenuItems() const { return menuItems_; }
    /// Highest z first.
    void reorderItems();
    /// Hidden and disabled items are found too.
    SpriterAnimMenuItem* itemForTouch(const Touch& touch);
    /// What the menu would do with a touch that began now: whether it would take it, and the item that it would
    /// press. A modal menu, or one that swallows touches on its children, also takes touches that press nothing.
    struct Claim {
        bool taken = false;
        SpriterAnimMenuItem* item = nullptr;
    };
    Claim claimFor(const Touch& touch);
    /// The item last pressed or slid onto.
    SpriterAnimMenuItem* gettrackedItem() const { return trackedItem_; }
    /// The item last released on.
    SpriterAnimMenuItem* getfocusItem() const { return focusItem_; }
    void setfocusItem(SpriterAnimMenuItem* item);

    // Points are in the menu's space. The first three tell the touch handler, unless overridden.

    virtual void onTouchDown(SpriterAnimMenuItem& item, Point point);
    virtual void onTouchMove(SpriterAnimMenuItem& item, Point point);
    /// A toggle has gone on to its next state by now.
    virtual void onTouchUp(SpriterAnimMenuItem& item, Point point);
    virtual void onItemLostFocus(SpriterAnimMenuItem& /*item*/) {}
    virtual void onItemGotFocus(SpriterAnimMenuItem& /*item*/) {}

    const std::string& getmenuID() const { return menuID_; }
    void setmenuID(std::string id) { menuID_ = std::move(id); }
    const std::string& getappearAnimation() const { return appearAnimation_; }
    void setappearAnimation(std::string name) { appearAnimation_ = std::move(name); }
    const std::string& getidleAnimation() const { return idleAnimation_; }
    void setidleAnimation(std::string name) { idleAnimation_ = std::move(name); }
    const std::string& getdisappearAnimation() const { return disappearAnimation_; }
    void setdisappearAnimation(std::string name) { disappearAnimation_ = std::move(name); }

    SpriterAnimMenuState getstate() const { return state_; }
    void setstate(SpriterAnimMenuState state) { state_ = state; }
    /// A disabled menu takes no new touch.
    bool getenabled() const { return enabled_; }
    void setenabled(bool enabled) { enabled_ = enabled; }
    /// With touches off, the touch under way comes to nothing as well.
    bool getisTouchEnabled() const { return touchEnabled_; }
    void setisTouchEnabled(bool enabled);
    /// A modal menu swallows every touch, ahead of plain menus and of those that became modal before it.
    bool getisModal() const { return modal_; }
    void setisModal(bool modal);
    /// Swallows touches on any of its children, not only on its items.
    bool getswallowTouchesInBounds() const { return swallowTouchesInBounds_; }
    void setswallowTouchesInBounds(bool swallow) { swallowTouchesInBounds_ = swallow; }
    SpriterMenuTouchDelegate* gettouchHandler() const { return touchHandler_; }
    void settouchHandler(SpriterMenuTouchDelegate* handler) { touchHandler_ = handler; }

    virtual void registerWithTouchDispatcher();
    void setHandlerPriority(int priority);
    bool ccTouchBegan(Touch& touch) override;
    void ccTouchMoved(Touch& touch) override;
    void ccTouchEnded(Touch& touch) override;
    void ccTouchCancelled(Touch& touch) override;

private:
    bool acceptsPress() const;
    static bool isPressable(const SpriterAnimMenuItem& item);
    bool isOnChild(Point point) const;
    /// The tracked item, when it can be pressed.
    SpriterAnimMenuItem* pressableItem() const;
    void abandonTouch();
    void giveBackModalDepth();

    Items menuItems_;
    Weak<SpriterAnimMenuItem> trackedItem_;
    Weak<SpriterAnimMenuItem> focusItem_;
    Weak<SpriterMenuTouchDelegate> touchHandler_;
    Weak<Touch> followedTouch_;  // a modal menu also claims touches that it does not follow
    std::string menuID_;
    std::string appearAnimation_;
    std::string idleAnimation_;
    std::string disappearAnimation_;
    SpriterAnimMenuState state_ = SpriterAnimMenuState::Idle;
    bool enabled_ = false;
    bool touchEnabled_ = false;
    bool modal_ = false;
    bool holdsModalDepth_ = false;
    bool swallowTouchesInBounds_ = false;
};

}  // namespace ombrelast
