#pragma once

#include <map>

#include "Classes/Model/Battle/EnemyRoster.h"
#include "Classes/Model/Battle/EnemyTypeMask.h"
#include "Classes/Model/Battle/PathFinder.h"
#include "Classes/Model/GameTypes.h"

namespace ombrelast {

class BattleDelegate;
class BombardProjectile;
class BuildingNPCBase;
class Buoy;
class HeroPlane;
class HUDLayer;
class LootShip;
class MapScene;
class Mothership;
class NPCUnit;
class ObjectMapDestructible;
class Tentacle;
class Tower;
class TreasureChest;
class Trigger;
class VisualProp;

enum class GameState {
    Reset = 0,
    PreGame = 1,  ///< the level is shown and the player may build
    Started = 2,
    GameOver = 3,
    WavesFinished = 4,
};

/// The map is seen at a slant, so every range is an ellipse that is this much less high than wide.
inline constexpr double kRangeAspect = 0.7;

/// Whether the point lies in the ellipse with the semi-axes `a` and `b`, boundary included. An ellipse without extent
/// holds nothing.
bool check_cc_point(Point centre, float a, float b, Point point);
inline bool isInRange(Point centre, float range, Point point) {
    return check_cc_point(centre, range, static_cast<float>(range * kRangeAspect), point);
}

/// The smoothed points of one lane that lie in some range.
struct LanePoints {
    Ref<PathFinder> path;
    std::vector<Point> points;
};

/// The registry of one battle: everything that stands on the map, the links to the level's scene, and the questions
/// that towers and powers ask about enemies and lanes. It also decides when the last wave has been beaten.
///
/// The lists are handed out for changing (`getTowers().push_back(tower)`, `std::erase(getBuoys(), buoy)`); only the
/// enemies have operations of their own. Copy a list before a loop that may change it.
class GameLogic {
public:
    static GameLogic& sharedLogic();

    /// Ends the battle: takes everything off the map, banks the level's toes and forgets all but the difficulty.
    void resetAllValues();

    // The course of the battle

    GamedDifficulty getDifficulty() const { return difficulty_; }
    void setDifficulty(GamedDifficulty difficulty) { difficulty_ = difficulty; }
    /// The music is calm below 1.
    float getIntensity() const { return level_.intensity; }
    void setIntensity(float intensity) { level_.intensity = intensity; }
    GameState getGameState() const { return level_.state; }
    void setGameState(GameState state) { level_.state = state; }

    /// The waves start, or go on after a revive.
    void GameStarted();
    /// Shows the defeat screen.
    void gameOver();
    /// Once the last wave has begun: waits for an empty field, then ends the level.
    void wavesFinished();
    /// Shows the level's result.
    void callSelectorWavesFinished();

    // The level

    /// The level's file, as "level02.plist"; empty between levels.
    const std::string& getMapName() const { return level_.mapName; }
    void setMapName(std::string name) { level_.mapName = std::move(name); }
    /// 0 without a map name.
    int getMapNumber() const;

    // Sections of the level's file; null when it has none.
    const Value& getMaxTowerLevels() const { return level_.maxTowerLevels; }
    void setMaxTowerLevels(Value levels) { level_.maxTowerLevels = std::move(levels); }
    const Value& getNPCTower() const { return level_.npcTowers; }
    void setNPCTower(Value entries) { level_.npcTowers = std::move(entries); }
    const Value& getTriggerClass() const { return level_.triggerClass; }
    void setTriggerClass(Value entries) { level_.triggerClass = std::move(entries); }

    // Links, each null outside a battle

    MapScene* getMapScene() const { return level_.scene; }
    /// Also makes the scene the delegate.
    void setMapScene(MapScene* scene);
    BattleDelegate* getDelegate() const { return level_.delegate; }
    void setDelegate(BattleDelegate* delegate);
    HUDLayer* getHUDLayer() const { return level_.hud; }
    void setHUDLayer(Weak<HUDLayer> hud) { level_.hud = std::move(hud); }
    /// The layer that pans and zooms the whole map.
    Layer* getGameLayer() const { return level_.gameLayer; }
    void setGameLayer(Layer* layer) { level_.gameLayer = layer; }
    /// The layer on which units, towers, shots and effects stand.
    Layer* getSpriteBatchNode() const { return level_.spriteBatchNode; }
    void setSpriteBatchNode(Layer* layer) { level_.spriteBatchNode = layer; }
    Mothership* getMothership() const { return level_.mothership; }
    void setMothership(Weak<Mothership> mothership) { level_.mothership = std::move(mothership); }
    LootShip* getLootShip() const { return level_.lootShip; }
    void setLootShip(Ref<LootShip> ship) { level_.lootShip = std::move(ship); }
    /// How many guards the wave script gives the loot ship.
    int getLootGuardCount() const { return level_.lootGuardCount; }
    void setLootGuardCount(int count) { level_.lootGuardCount = count; }

    // What stands on the map

    std::vector<Ref<Tower>>& getTowers() { return level_.towers; }
    /// The free building spots.
    std::vector<Ref<Buoy>>& getBuoys() { return level_.buoys; }
    /// The spots on which a tower is being built.
    std::vector<Ref<Buoy>>& getInProduction() { return level_.inProduction; }
    std::vector<Ref<BuildingNPCBase>>& getBuildingsNPC() { return level_.npcBuildings; }
    std::vector<Ref<NPCUnit>>& getNPCUnits() { return level_.npcUnits; }
    std::vector<Ref<HeroPlane>>& getHeroPlanes() { return level_.heroPlanes; }
    std::vector<Ref<BombardProjectile>>& getBombardProjectiles() { return level_.bombardProjectiles; }
    std::vector<Ref<TreasureChest>>& getCoinDrops() { return level_.coinDrops; }
    std::vector<Ref<Tentacle>>& getTentacles() { return level_.tentacles; }
    std::vector<Ref<ObjectMapDestructible>>& getDestructibleObjects() { return level_.destructibles; }
    std::vector<Ref<VisualProp>>& getVisualProps() { return level_.props; }
    /// The triggers on the level's trigger areas.
    std::vector<Ref<Trigger>>& getTriggers() { return level_.triggers; }

    // Enemies. Only hostile units belong here: the level cannot end while any is listed.

    const Enemies& getEnemies() const { return level_.enemies.all(); }
    /// At the front of the list, as every spawn is.
    void addEnemy(Enemy& enemy) { level_.enemies.addFirst(enemy); }
    void appendEnemy(Enemy& enemy) { level_.enemies.addLast(enemy); }
    void removeEnemy(const Enemy& enemy) { level_.enemies.remove(enemy); }
    void removeAllEnemies() { level_.enemies = {}; }
    bool hasEnemy(const Enemy& enemy) const { return level_.enemies.contains(enemy); }
    /// A unit reports every change of its position, so that the queries below find it.
    void enemyMoved(const Enemy& enemy) { level_.enemies.moved(enemy); }

    /// Valid or not, in the order of the list.
    Enemies enemiesInBox(const Rect& box) const { return level_.enemies.inBox(box); }
    /// The valid enemies in the range's ellipse, in the order of the list.
    Enemies enemiesInRangeOf(Point point, float range, EnemyTypeMask types = {}) const;
    Enemies sortedEnemiesInRangeOf(Point point, float range, EnemyTypeMask types = {}) const;
    /// Nearest to the mothership first, along their lanes.
    [[nodiscard]] static Enemies sortedEnemiesWithArray(Enemies enemies);
    /// The same, with each enemy once.
    [[nodiscard]] static Enemies sortedEnemiesWithSet(const Enemies& enemies);
    /// The first of `sortedEnemiesWithArray`, measured alike but without sorting the others; null for none.
    [[nodiscard]] static Enemy* nearestEnemyInArray(const Enemies& enemies);

    // Lanes and areas

    Paths& getEnemyPaths() { return level_.enemyPaths; }
    Paths& getLootPaths() { return level_.lootPaths; }
    Paths& getNPCPaths() { return level_.npcPaths; }
    Paths& getWaterAreas() { return level_.waterAreas; }
    Paths& getWaterAreasMerged() { return level_.waterAreasMerged; }
    Paths& getDeepWaterAreas() { return level_.deepWaterAreas; }
    Paths& getDeepWaterAreasMerged() { return level_.deepWaterAreasMerged; }
    Paths& getTriggerAreas() { return level_.triggerAreas; }
    /// The level's paths by name.
    std::map<std::string, Ref<PathFinder>>& getpaths() { return level_.pathsByName; }
    /// Files an area or an NPC loop by the start of its layer's name ("waterAreas", "NPCPaths", ...). Other layers are
    /// ignored.
    void setValueObject(PathFinder* path, std::string_view layerName);

    PathFinder* enemyPathForName(std::string_view name) const;
    /// In the level's order, without the lanes that stay out of range.
    std::vector<LanePoints> enemyPathPointsWithinRange(int range, Point point) const;
    std::vector<Point> allEnemyPathPointsWithinRange(int range, Point point) const;
    /// The path, then every other lane that runs alongside it; `quick` compares only where they start.
    Paths getSiblingPaths(PathFinder& path, bool quick) const;
    /// The one nearest to the middle of their beginnings; null for none.
    static PathFinder* getCentrePathOfSiblings(const Paths& siblings);

private:
    /// All that lasts for one level only.
    struct Level {
        GameState state = GameState::Reset;
        float intensity = 0;
        int lootGuardCount = 0;
        std::string mapName;
        Value maxTowerLevels, npcTowers, triggerClass;

        Weak<MapScene> scene;
        Weak<BattleDelegate> delegate;
        Weak<HUDLayer> hud;
        Weak<Mothership> mothership;
        Ref<Layer> gameLayer, spriteBatchNode;
        Ref<LootShip> lootShip;

        EnemyRoster enemies;
        std::vector<Ref<Tower>> towers;
        std::vector<Ref<Buoy>> buoys, inProduction;
        std::vector<Ref<BuildingNPCBase>> npcBuildings;
        std::vector<Ref<NPCUnit>> npcUnits;
        std::vector<Ref<HeroPlane>> heroPlanes;
        std::vector<Ref<BombardProjectile>> bombardProjectiles;
        std::vector<Ref<TreasureChest>> coinDrops;
        std::vector<Ref<Tentacle>> tentacles;
        std::vector<Ref<ObjectMapDestructible>> destructibles;
        std::vector<Ref<VisualProp>> props;
        std::vector<Ref<Trigger>> triggers;

        Paths enemyPaths, lootPaths, npcPaths, triggerAreas;
        Paths waterAreas, waterAreasMerged, deepWaterAreas, deepWaterAreasMerged;
        std::map<std::string, Ref<PathFinder>> pathsByName;
    };

    bool isFieldEmpty() const;
    void runLater(float seconds, std::function<void()> step) const;

    GamedDifficulty difficulty_ = GamedDifficulty::Easy;
    Level level_;
};

}  // namespace ombrelast
