#include "Classes/Model/Towers/SpecialPowers/PowerEffects.h"

#include "Classes/Application/Shared.h"
#include "Classes/Application/Utils.h"
#include "Classes/Model/Battle/GameLogic.h"
#include "Classes/Model/Enemies/Enemy.h"
#include "Classes/Model/Towers/Combat.h"

namespace ombrelast {

float scaleToFit(const Enemy& enemy, float designWidth) {
    return enemy.getContentSize().width / (designWidth * typeDevice());
}

int pathIndexBehind(const PathFinder& path, int index, float distance) {
    const float start = path.distanceToMothershipAtIndex(index);
    while (index > 1 && path.distanceToMothershipAtIndex(index) - start < distance) --index;
    return index;
}

void playAndRemove(RSAnimatedSprite& sprite, const std::string& animation) {
    sprite.animateByName(animation, 1, [&sprite] { sprite.removeFromParent(); });
}

}  // namespace ombrelast
