#pragma once

#include "Classes/Model/Battle/GameLogic.h"
#include "Classes/Scenes/InGameScene/MapScene.h"

namespace ombrelast {

/// Null unless the battle's scene is on stage.
inline MapScene* runningLevel() {
    MapScene* level = GameLogic::sharedLogic().getMapScene();
    return level == Director::shared().getRunningScene() ? level : nullptr;
}

}  // namespace ombrelast
