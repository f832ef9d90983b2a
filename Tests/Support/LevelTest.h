#pragma once

#include "Classes/Model/Battle/GameLogic.h"
#include "Classes/Model/Battle/WaveManager.h"
#include "Classes/Model/Enemies/Enemy.h"
#include "Classes/Model/Mothership/Mothership.h"
#include "Classes/Model/PlayerProfiles/PlayerProfile.h"
#include "Classes/Model/Towers/Buoy.h"
#include "Classes/Model/Towers/Tower.h"
#include "Classes/Scenes/InGameScene/Hud/HUDLayer.h"
#include "Classes/Scenes/InGameScene/MapScene.h"
#include "Tests/Support/GameTest.h"

namespace ombrelast {

/// The game in one of its real levels. A test begins with `openLevel`.
class LevelTest : public GameTest {
protected:
    using GameTest::GameTest;

    /// For a player who has won that level and seen every tutorial, up to where building may begin. No booster is
    /// taken.
    void openLevel(int number, GamedDifficulty difficulty = GamedDifficulty::Easy);
    /// For the player as the profile has them, up to the first frame of the opening flight.
    void enterLevel(int number, GamedDifficulty difficulty = GamedDifficulty::Easy);

    static GameLogic& logic() { return GameLogic::sharedLogic(); }
    static WaveManager& waves() { return WaveManager::shareManager(); }
    static PlayerProfile& profile() { return PlayerProfile::sharedInstance(); }
    static MapScene& level() { return *logic().getMapScene(); }
    static HUDLayer& hud() { return *level().getHUDLayer(); }
    static Mothership& ship() { return *level().getMothership(); }

    /// As the start button does.
    static void startWaves();
    /// Starts the battle, but lets the script spawn nothing more.
    static void startEmptyBattle();
    /// Calls waves early, and removes their units, until that wave has begun.
    static void skipToWave(int wave);
    /// Sinks the mothership, and pays for the revive.
    static void loseAndRevive();
    /// At the start of a lane.
    static Ref<Enemy> spawnEnemy(const std::string& className, int lane = 0);
    /// At that smoothed point of a lane; a negative one counts from its end.
    static Ref<Enemy> spawnEnemy(const std::string& className, int lane, int pointIndex);
    /// At once and for nothing, on the free spot of that index.
    static Ref<Tower> buildTower(const std::string& className, size_t spot = 0);
    /// A tap at a point of the map, which is panned into view if need be, and then a frame.
    static void tapMap(Point point);
};

}  // namespace ombrelast
