/*
 * Sizes effects to the unit they cover, and finds points farther back on a lane.
 */
#include "Classes/Model/Towers/SpecialPowers/PowerEffects.h"

#include "Classes/Application/Utils.h"
#include "Classes/Model/Battle/PathFinder.h"
#include "Classes/Model/Enemies/Enemy.h"

namespace ombrelast {

float scaleToFit(const Enemy& enemy, float designWidth) {
    return enemy.getContentSize().width / (designWidth * typeDevice());
}

int pathIndexBehind(const PathFinder& path, int index, float distance) {
    // The distance grows as the index falls. On too short a lane the walk ends at 1.
    const float start = path.distanceToMothershipAtIndex(index);
    while (index > 1 && path.distanceToMothershipAtIndex(index) - start < distance) --index;
    return index;
}

}  // namespace ombrelast
