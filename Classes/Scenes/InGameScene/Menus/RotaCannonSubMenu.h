#pragma once

#include "Classes/Prelude.h"

namespace ombrelast {

class EllipticalAreaNode;
class MapScene;
class Mothership;

/// The band on the water that shows what the mothership's rotating cannon covers. A finger that comes straight from the
/// ship points the cannon; any other turns it like a wheel. It closes a second after the last touch, or on a tap.
///
/// Bearings are degrees clockwise from straight up, from 0 to below 360.
class RotaCannonSubMenu : public ColorNode, public TouchDelegate {
public:
    /// Null outside a level.
    static Ref<RotaCannonSubMenu> createRotaCannonSubMenu();

    void close();
    /// In points.
    float cannonRadius() const;

    bool getTouchActive() const { return touchActive_; }
    /// The touch that opened it began before it existed, so the level passes that one on.
    bool getOpenedByShipTouch() const { return openedByShipTouch_; }
    void setOpenedByShipTouch(bool opened) { openedByShipTouch_ = opened; }
    /// That touch has ended; `touch` is null when it was too brief to be passed on.
    void endShipTouch(Touch* touch);
    void setTouchAllowed(bool allowed) { touchAllowed_ = allowed; }

    bool ccTouchBegan(Touch& touch) override;
    void ccTouchMoved(Touch& touch) override;
    void ccTouchEnded(Touch& touch) override;
    void ccTouchCancelled(Touch& touch) override;

    void onEnter() override;
    void onExit() override;

private:
    bool init();
    void updateAngleFromMothership();
    void fadeIn();
    void scheduleFadeOut();
    void tapTimeOut() { tapTimedOut_ = true; }
    float getTouchAngle(const Touch& touch) const;
    /// False when it was not tracked.
    bool forget(const Touch& touch);
    void allowZooming(bool allow);
    bool isTeachingToAim() const;
    void checkTutorialComplete();

    Weak<MapScene> scene_;
    Weak<Mothership> ship_;
    Ref<EllipticalAreaNode> ring_;
    Ref<Sprite> arrow_;  // a child of the ship

    std::vector<Weak<Touch>> touches_;
    Point touchStart_;
    float lastTouchAngle_ = 0;
    float dragTotal_ = 0;
    bool touchActive_ = false;
    bool openedByShipTouch_ = false;
    bool touchAllowed_ = true;
    bool tapTimedOut_ = false;
    bool closing_ = false;
};

}  // namespace ombrelast
