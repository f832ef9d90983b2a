#pragma once

#include "Classes/Application/Utilities/Resources.h"
#include "Classes/Extensions/Spriter/SpriterAnimMenuItem.h"
#include "Classes/Extensions/Sprites/RSAnimatedSprite.h"

namespace ombrelast {

/// The glowing paint, eyes and arrow on the relic menu's doll. They are green, and burn red while an enemy is near the
/// ship. It is the doll's delegate, though a press on the doll changes nothing of it.
class RelicPowerMask : public ColorNode, public SpriterAnimMenuItemDelegate {
public:
    static Ref<RelicPowerMask> create() { return makeWithInit<RelicPowerMask>(); }
    /// False when the HUD's sheet or one of its frames is missing.
    bool init();

    void spriterAnimSelected(SpriterAnimMenuItem&) override {}
    void spriterAnimUnselected(SpriterAnimMenuItem&) override {}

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

    ScreenSheets sheets_;
    Ref<RSAnimatedSprite> mask_;
    Ref<RSAnimatedSprite> glow_;
    std::vector<Ref<RSAnimatedSprite>> animatedParts_;
    Ref<Sprite> closedButton_;
    Ref<Sprite> openButton_;
    Ref<Sprite> pulse_;
    bool inDanger_ = false;
};

}  // namespace ombrelast
