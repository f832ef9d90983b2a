#pragma once

#include "Classes/Extensions/Spriter/Spriter.h"
#include "Classes/Extensions/Widgets/DimLayer.h"

namespace ombrelast {

class NoMoreToesMenu;

/// A screen that sells something for toes. It must be a node: the notice is shown inside it.
class NoMoreToesMenuDelegate {
public:
    virtual ~NoMoreToesMenuDelegate() = default;

    /// The delegate closes the notice.
    virtual void noMoreToesMenuClosePressed(NoMoreToesMenu& menu) = 0;
    virtual void updateToesBalance() = 0;
    virtual Node* getNodeChild() = 0;
};

/// The notice that the player has too few toes. It takes every touch, ahead of any dialog.
class NoMoreToesMenu : public SpriterAnimMenu {
public:
    bool initWithDelegate(NoMoreToesMenuDelegate* delegate);
    /// Drops into the middle of the window, wherever the delegate lies.
    void show();

    /// For delegates that have no veil of their own.
    void fadeBackgroundIn();
    /// Removes the notice once the veil has faded.
    void fadeBackgroundOut();

    NoMoreToesMenuDelegate* getDelegate() const { return delegate_; }
    void setDelegate(NoMoreToesMenuDelegate* delegate) { delegate_ = delegate; }
    DimLayer* getFadeLayer() const { return fadeLayer_; }

    void onEnter() override;
    void onTouchUp(SpriterAnimMenuItem& item, Point point) override;
    /// Takes the holder and the veil with it.
    void removeFromParentAndCleanup(bool cleanup) override;

private:
    void enableTouch() { setisTouchEnabled(true); }

    Weak<NoMoreToesMenuDelegate> delegate_;
    Weak<Node> holder_;  // carries the notice and the veil
    Weak<DimLayer> fadeLayer_;
};

}  // namespace ombrelast
