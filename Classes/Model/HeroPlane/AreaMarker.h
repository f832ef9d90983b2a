#pragma once

#include "Classes/Extensions/Sprites/RSAnimatedSprite.h"
#include "Classes/Extensions/Widgets/EllipticalAreaNode.h"
#include "Classes/Model/Triggers/SensingTriggers.h"

namespace ombrelast {

class HeroPlane;

/// The flare that marks where the hero patrols. It sends the plane at enemies that come within the plane's range of
/// it, and shows itself only for a moment: while the plane is selected, after a tap, and at each new wave.
class AreaMarker : public ColorNode, public EnemyInRangeTriggerDelegateProtocol {
public:
    /// Null when the flare's sheet is missing.
    static Ref<AreaMarker> create(HeroPlane& plane);

    /// While false it starts no runs.
    bool getActive() const { return active_; }
    void setActive(bool active) { active_ = active; }
    /// Starts the next run at once if an enemy is still in range.
    void airstrikeDidComplete();

    void selected();
    void unselected() { unselectedFromMapTap(false); }
    /// After a tap the flare stays, and fades with the range.
    void unselectedFromMapTap(bool fromMapTap);
    /// Shows the range, with a bounce.
    void animate();
    void showFlag();
    /// The display keeps the size of its first showing.
    void showRange(float range);
    bool getShowingRange() const { return showingRange_; }
    RSAnimatedSprite* getFlagSprite() const { return flagSprite_; }
    /// Null until it is first shown.
    Node* getRangeSprite() const { return rangeSprite_; }

    void enemyInRange(Enemy& enemy) override;
    float triggerRange(Trigger& trigger) override;
    Point triggerPosition(Trigger&) override { return getPosition(); }

private:
    bool initAreaMarkerWithPlane(HeroPlane& plane);
    void stopFlagSpriteActions();
    /// In place of the fade that the flare is in.
    void runFlagAction(const Ref<Action>& action);
    /// The end of a wave's showing: the flare goes, unless the plane is selected.
    void callBack_Unselected();
    void turnOnShowingRange() { showingRange_ = true; }
    void turnOffShowingRange();
    bool isPlaneSelected() const;

    Weak<HeroPlane> plane_;
    Ref<EnemyInRangeTrigger> trigger_;
    Ref<RSAnimatedSprite> flagSprite_;
    Ref<EllipticalAreaNode> rangeSprite_;
    bool active_ = true;
    bool showingRange_ = false;
};

}  // namespace ombrelast
