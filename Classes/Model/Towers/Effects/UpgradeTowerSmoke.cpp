/*
 * Plays twelve frames at 0.04 seconds each, about half a second in all, and then leaves its
 * parent.
 */
#include "Classes/Model/Towers/Effects/UpgradeTowerSmoke.h"

namespace ombrelast {

bool UpgradeTowerSmoke::initSprite() {
    if (!initWithBasename("strategic_point_upgrade")) return false;
    setAnchorPoint({0.5f, 0.58f});
    addAnimationWithName("explode", 0.04f, "1-12");
    animateByName("explode", 1, [this] { removeFromParent(); });
    return true;
}

}  // namespace ombrelast
