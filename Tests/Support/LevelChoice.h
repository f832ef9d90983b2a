#pragma once

// What tests and play scripts both need of a level.

#include "Classes/Application/Platform/UserTrackingManager.h"
#include "Classes/Application/Utils.h"
#include "Classes/Model/Battle/ChallengeManager.h"
#include "Classes/Model/Battle/GameLogic.h"
#include "Classes/Model/PlayerProfiles/PlayerProfile.h"
#include "Classes/Scenes/InGameScene/MapScene.h"

namespace ombrelast {

/// Sets the difficulty as the level guide does, and answers the level's file.
inline std::string chooseLevel(int number, GamedDifficulty difficulty) {
    UserTrackingManager::sharedManager().selectedDifficulty = difficulty;
    ChallengeManager::sharedInstance().setActive(difficulty == GamedDifficulty::Challenge);
    if (difficulty == GamedDifficulty::Challenge) difficulty = GamedDifficulty::Hard;
    GameLogic::sharedLogic().setDifficulty(difficulty);
    PlayerProfile::sharedInstance().setDifficulty(difficulty);
    return format("level%02d.plist", number);
}

/// Where that point of the map is in the window. One that is out of sight or near the HUD's edges is first panned as
/// far towards the middle as the map allows.
inline Point bringIntoView(MapScene& level, Point point) {
    const float margin = 100 * typeDevice();
    const Rect clear(margin, margin, winSize().width - 2 * margin, winSize().height - 2 * margin);
    MapLayer& map = *level.getMapLayer();
    const Point place = map.convertToWorldSpace(point);
    if (!clear.containsPoint(place)) map.setPosition(map.getPosition() + winSize().center() - place);
    return map.convertToWorldSpace(point);
}

}  // namespace ombrelast
