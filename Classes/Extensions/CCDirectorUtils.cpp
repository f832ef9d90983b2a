/*
 * Reads each clock from its owner on every call, the level's from the game logic and the program's
 * from the action manager, and keeps no copy of either.
 */
#include "Classes/Extensions/CCDirectorUtils.h"

#include "Classes/Model/Battle/BattleDelegate.h"
#include "Classes/Model/Battle/GameLogic.h"

namespace ombrelast {

CCDirectorUtils& CCDirectorUtils::sharedDirectorUtils() {
    static CCDirectorUtils clocks;
    return clocks;
}

float CCDirectorUtils::currentGameTime() const {
    const BattleDelegate* level = GameLogic::sharedLogic().getDelegate();
    return level ? level->getCurrentGameTime() : 0;
}

float CCDirectorUtils::appRunningTime() const {
    return ActionManager::shared().getTotalTime();
}

}  // namespace ombrelast
