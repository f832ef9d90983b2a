// Builds a level from its file, and takes it down again.

#include "Classes/Application/Configuration.h"
#include "Classes/Application/Sound/SoundManager.h"
#include "Classes/Application/Utils.h"
#include "Classes/Model/Battle/GameLogic.h"
#include "Classes/Model/Battle/MapShared.h"
#include "Classes/Model/Battle/WaveManager.h"
#include "Classes/Model/Mothership/Mothership.h"
#include "Classes/Model/Mothership/PiratePower.h"
#include "Classes/Model/Mothership/Relics/KrakenPower.h"
#include "Classes/Model/Mothership/Relics/RockPower.h"
#include "Classes/Model/Mothership/Relics/SeaFogPower.h"
#include "Classes/Model/Mothership/Relics/TreasurePower.h"
#include "Classes/Model/Mothership/Relics/TwisterPower.h"
#include "Classes/Model/NPC/NPCShops.h"
#include "Classes/Model/PlayerProfiles/PlayerProfile.h"
#include "Classes/Model/Props/DamWalls.h"
#include "Classes/Model/Towers/Buoy.h"
#include "Classes/Scenes/InGameScene/Hud/HUDLayer.h"
#include "Classes/Scenes/InGameScene/LevelPaths.h"
#include "Classes/Scenes/InGameScene/LevelProps.h"
#include "Classes/Scenes/InGameScene/MapScene.h"

namespace ombrelast {
namespace {

// Turns a level's property list into a battle scene, and resets the shared battle state when the
// scene leaves. createWithMapScene drives initWithMapScene, whose order matters: GameLogic is
// reset, the dictionary is loaded, and then the layers, the HUD and the mothership are made and
// registered with GameLogic. Later steps fetch what they need from GameLogic, the dictionary and
// the scene's own members, so each one relies on those before it. Shops, walls and buoys end up
// both on the game layer, where they are drawn, and in GameLogic's lists, where taps look for them
// or the battle finds them.
constexpr int kHudZ = 100;
constexpr int kGameLayerZ = 10;
constexpr int kBackgroundTag = 1;
constexpr int kAboveShopsLayer = 7;
constexpr float kMaxZoom = 2;
constexpr float kEntranceZoom = 1.2f;
constexpr float kFlightSeconds = 1.2f;
constexpr int kUnlimitedLives = 9999;
constexpr int kUnlimitedCredits = 99999;
/// The maps before it hand the pirate powers over one by one.
constexpr int kFirstMapWithPiratePowers = 3;

// Level files give places in unscaled map units. The factor is the one that sizes the map layer,
// so {100, 50} becomes {200, 100} where typeDevice() is 2.
Point mapPoint(const Value& text) {
    return text.asPoint() * typeDevice();
}

template <class Power>
Ref<Power> makePower(MapScene& scene) {
    Ref<Power> power = make<Power>();
    power->initWithParent(&scene);
    return power;
}

// Gives null for a name it doesn't know and for a pirate shop that fails to set itself up;
// setupShops then skips the entry without a report.
Ref<BuildingNPCBase> makeShop(const std::string& name) {
    if (name == "NativesNPCShop") return NativesNPCShop::createNativesNPCShop();
    if (name != "PirateNPCShop") return nullptr;
    const Ref<PirateNPCShop> shop = make<PirateNPCShop>();
    return shop->initBuilding() ? shop : nullptr;
}

// The wall has no health yet: setupWalls must still call initDestructibleObjectWithHealth before
// it is used.
Ref<ObjectMapDestructible> makeWall(const std::string& name) {
    if (name == "NorthWallDestructible") return make<NorthWallDestructible>();
    if (name == "SouthWallDestructible") return make<SouthWallDestructible>();
    reportProblem("Unknown kind of wall: %s", name.c_str());
    return nullptr;
}

}  // namespace

// A failed init may already have handed its layers and HUD to GameLogic, so the logic is reset
// before the half-built scene is let go.
Ref<MapScene> MapScene::createWithMapScene(const std::string& levelFile, bool showBackground) {
    Ref<MapScene> scene = make<MapScene>();
    if (scene->initWithMapScene(levelFile, showBackground)) return scene;
    GameLogic::sharedLogic().resetAllValues();
    return nullptr;
}

bool MapScene::initWithMapScene(const std::string& levelFile, bool showBackground) {
    // The caller's name may be the battle's own, which the reset empties.
    levelFileName_ = levelFile;
    GameLogic& logic = GameLogic::sharedLogic();
    // Has to come before the layers, the HUD and the mothership are registered below, or the reset
    // would drop them again.
    logic.resetAllValues();
    logic.setMapName(levelFileName_);
    mapDictionary_ = loadPropertyList(levelFileName_);
    // A level without usable paths is turned down here, before the profile hears that it has
    // started and before any node is made.
    if (!LevelPaths::setupEnemyPaths(mapDictionary_)) return false;

    PlayerProfile& profile = PlayerProfile::sharedInstance();
    profile.initCachedProperties();
    profile.startedLevel(levelFileName_);
    chooseStartingUnlocks();
    SoundManager::resetSoundRepeatCounter();
    scheduleUpdate();

    setupGameLayers();
    if (showBackground) setupBackground();
    hudLayer_ = HUDLayer::createHUDLayer();
    if (!hudLayer_) return false;
    logic.setHUDLayer(hudLayer_);
    addChild(hudLayer_, kHudZ);

    WaveManager::shareManager().readWavesFromFile(mapDictionary_["WavesFilename"].asString());
    logic.setMaxTowerLevels(mapDictionary_["MaxTowerLevels"]);
    logic.setNPCTower(mapDictionary_["NPCTowers"]);
    setupTriggerAreas();
    // setupGameLogicWithMap sets lives and credits on the ship and aims the opening flight at it,
    // so the ship must exist and have its place by then.
    if (!setupMothership()) return false;
    setupPowers();
    addStartingHero(profile.getEquippedHero());
    setupGameLogicWithMap();
    setupShops();
    setupWalls();
    props_ = LevelProps::create(*this, mapDictionary_["VisualProps"]);
    // The HUD stays hidden and the map deaf to touches at first. tutorialDialogClosing lifts this
    // when a card that starts the game is closed.
    setPlayable(false);
    return true;
}

bool MapScene::tutorialsEnabled() {
    return Configuration::boolForCategory("Tutorials", "Enabled");
}

// Goes by this level's own completion, so replaying a finished level brings no lessons even with
// tutorials switched on.
bool MapScene::isTeaching() const {
    return tutorialsEnabled() && !PlayerProfile::sharedInstance().hasCompletedlevel(levelFileName_);
}

void MapScene::chooseStartingUnlocks() {
    const int map = GameLogic::sharedLogic().getMapNumber();
    // Both flags get the same value: false on map 1, true on the later ones. When the level isn't
    // teaching, they keep the values they had.
    if (isTeaching()) relicsMenuAtPreGame_ = shopHintsAllowed_ = map != 1;
    // This asks about the second level, not the current one. Until that is completed, maps 1 and 2
    // start without pirate powers and map 3 with them (3 >= 3), even on a replay of map 1.
    if (tutorialsEnabled() && !PlayerProfile::sharedInstance().hasCompletedlevel("level02.plist"))
        piratePowersAtStart_ = map >= kFirstMapWithPiratePowers;
}

void MapScene::setupGameLayers() {
    waveRunner_ = Node::create();
    addChild(waveRunner_);

    mapLayer_ = MapLayer::createMapLayer();
    mapLayer_->setdelegate(this);
    mapLayer_->setIntertialScrollingEnabled(true);
    setupGameLayerScrollingAttributes();
    addChild(mapLayer_);

    // The units' layer is a child of the map layer, so whatever is put on it pans and zooms with
    // the map.
    gameLayer_ = Layer::create();
    mapLayer_->addChild(gameLayer_, kGameLayerZ);
    constructionTimer_ = Node::create();
    mapLayer_->addChild(constructionTimer_);

    GameLogic& logic = GameLogic::sharedLogic();
    // Mind the names: the logic's game layer is the outer map layer, while gameLayer_ is passed on
    // as its sprite batch node.
    logic.setGameLayer(mapLayer_);
    logic.setMapScene(this);
    logic.setSpriteBatchNode(gameLayer_);
}

void MapScene::setupGameLayerScrollingAttributes() {
    mapLayer_->setMode(CCLayerPanZoomMode::Sheet);
    mapLayer_->setRubberEffectRatio({0, 0});
    mapLayer_->setMaxScale(kMaxZoom);
    mapLayer_->setContentSize(kMapSize * typeDevice());
    mapLayer_->setPanBoundsRect({Point(), winSize()});
    // A very wide window needs more than the usual zoom to be covered.
    mapLayer_->setMaxScale(std::max(kMaxZoom, mapLayer_->minPossibleScale()));
    // The maximum set just before is never below this minimum. If the map covers the window from
    // scale 0.8, the zoom runs from 0.8 to 2; if it needs 2.3, both limits are 2.3 and the zoom is
    // fixed.
    mapLayer_->setMinScale(mapLayer_->minPossibleScale());
}

// The picture is found by the level's name: "level02.plist" leads to "level02_background.png". A
// missing picture isn't a failure; the level then runs without one.
void MapScene::setupBackground() {
    const std::string name = Utils::stringByDeletingPathExtension(levelFileName_) + "_background.png";
    background_ = Sprite::create(Utils::getResourceImageByResolutionDisplay(name));
    if (!background_) return;
    background_->setAnchorPoint({0, 0});
    mapLayer_->addChild(background_, 0, kBackgroundTag);
}

bool MapScene::setupMothership() {
    mothership_ = Mothership::createMothership();
    if (!mothership_) return false;
    GameLogic::sharedLogic().setMothership(mothership_);
    mothership_->setPosition(mapPoint(mapDictionary_["Mothership"]));
    mothership_->setupRotaCannon();
    addToGameLayer(*mothership_);
    return true;
}

void MapScene::setupPowers() {
    krakenPower_ = makePower<KrakenPower>(*this);
    treasurePower_ = makePower<TreasurePower>(*this);
    twisterPower_ = makePower<TwisterPower>(*this);
    seaFogPower_ = makePower<SeaFogPower>(*this);
    rockPower_ = makePower<RockPower>(*this);
    // Only the five relics are in this list. The drone and bombard powers stay out of it, so a
    // loop over relicPowers_ doesn't reach them.
    relicPowers_ = {krakenPower_, treasurePower_, twisterPower_, seaFogPower_, rockPower_};
    dronePower_ = makePower<DronePower>(*this);
    bombardPower_ = makePower<BombardPower>(*this);
}

void MapScene::setupGameLogicWithMap() {
    UserDefaults& settings = UserDefaults::shared();
    const int lives = PlayerProfile::sharedInstance().motherShipLives();
    const int credits = mapDictionary_["MothershipCredits"].asInt();
    // The settings switches win over the usual sources, which are the profile for lives and the
    // level file for credits.
    mothership_->setLives(settings.getBool(Setting::kUnlimitedLives) ? kUnlimitedLives : lives);
    mothership_->setCredits(settings.getBool(Setting::kUnlimitedCredits) ? kUnlimitedCredits : credits);
    hudLayer_->updateWaves();

    for (const Value& point : mapDictionary_["Buoys"].items()) addBuoyAt(mapPoint(point));
    setupEntranceAnimationAtPoint(mothership_->getPosition(), kEntranceZoom);
    runOpeningAnimationAtPoint(mothership_->getPosition(), kFlightSeconds);
}

// The list in GameLogic is what identifyTap searches, so a buoy that was only added to the layer
// would be seen but couldn't be tapped.
void MapScene::addBuoyAt(Point position) {
    const Ref<Buoy> buoy = Buoy::create();
    if (!buoy) return;
    buoy->setPositionBuoy(position);
    addToGameLayer(*buoy);
    GameLogic::sharedLogic().getBuoys().push_back(buoy);
}

void MapScene::setupShops() {
    for (const Value& entry : mapDictionary_["NPCTowers"].items()) {
        const Ref<BuildingNPCBase> shop = makeShop(entry["unitName"].asString());
        if (!shop) continue;
        shop->setPosition(mapPoint(entry["position"]));
        GameLogic::sharedLogic().getBuildingsNPC().push_back(shop);
        // In a higher layer a shop would hide the heads of the units that walk past its door.
        addToGameLayer(*shop, MapShared::kUnitLayer);
        // Keeps the largest depth found over all shops, worked out for a layer above theirs, so
        // that one value serves the whole map.
        npcShopTopZ_ =
            std::max(npcShopTopZ_, MapShared::calculateZOrderWithLayer(kAboveShopsLayer, shop->getPositionY()));
    }
}

void MapScene::setupWalls() {
    for (const Value& entry : mapDictionary_["DestructibleObjects"].items()) {
        const Ref<ObjectMapDestructible> wall = makeWall(entry["className"].asString());
        // A wall of unknown kind, or one that refuses its health, is left out and the loop goes on
        // with the next.
        if (!wall || !wall->initDestructibleObjectWithHealth(entry["HP"].asFloat())) continue;
        wall->getSprite()->setPosition(mapPoint(entry["position"]));
        GameLogic::sharedLogic().getDestructibleObjects().push_back(wall);
        // Only the sprite goes on the layer; the wall object itself is held by GameLogic's list.
        addToGameLayer(*wall->getSprite());
    }
}

// The depth is taken from the node's height on the map at the moment of the call, so callers must
// set the position first. A node added before that would be sorted as if it stood at its old
// place.
void MapScene::addToGameLayer(Node& node, int layer) {
    gameLayer_->addChild(&node, MapShared::calculateZOrderWithLayer(layer, node.getPositionY()));
}

void MapScene::setPlayable(bool playable) {
    hudLayer_->setVisible(playable);
    mapLayer_->setTouchEnabled(playable);
}

bool MapScene::isCurrentLevel() const {
    return GameLogic::sharedLogic().getMapScene() == this;
}

void MapScene::onEnter() {
    Scene::onEnter();
    observeBattle();
    startMusic();
}

void MapScene::onExit() {
    // Observers go first, so that nothing posted during the reset below can reach a scene that is
    // leaving.
    NotificationCenter::shared().removeAllObservers(*this);
    stopNextBackgroundMusic();
    // After a restart the battle is already the next scene's.
    if (isCurrentLevel()) GameLogic::sharedLogic().resetAllValues();
    Scene::onExit();
}

}  // namespace ombrelast
