#pragma once

#include "Classes/Extensions/Sprites/RSAnimatedSprite.h"

namespace ombrelast {

/// The glowing paint, eyes and arrow on the relic menu's doll. They are green, and burn red while an enemy is near the
/// ship. The HUD's sheet must be loaded.
class RelicPowerMask : public ColorNode {
public:
    static Ref<RelicPowerMask> create() { return makeWithInit<RelicPowerMask>(); }
    bool init();

    void menuOpened();
    void menuClosed();
    /// Calms down a few seconds after the last warning, unless the ship is low on lives.
    void doDangerAnimation();
    void stopDangerAnimation();
    bool isInDanger() const { return inDanger_; }

private:
    Ref<RSAnimatedSprite> addAnimatedPart(const char* frames, Point position);
    Ref<Sprite> addButton(bool flipped);
    void setDanger(bool danger);

    Ref<RSAnimatedSprite> mask_;
    Ref<RSAnimatedSprite> glow_;
    std::vector<Ref<RSAnimatedSprite>> animatedParts_;
    Ref<Sprite> closedButton_;
    Ref<Sprite> openButton_;
    Ref<Sprite> pulse_;
    bool inDanger_ = false;
};

}  // namespace ombrelast
