/*
 * Creates a level's decorative props and plays the gags that link them. Creation goes through the
 * file's entries once: a prop is configured, given this object as its delegate if it reports
 * events, and put on the scene's game layer. During the battle those props call back, and the
 * callback finds the partner by its class and sets off its reaction. `GameLogic` is given the list
 * only after the last prop has been added.
 */
#include "Classes/Scenes/InGameScene/LevelProps.h"

#include "Classes/Application/Utils.h"
#include "Classes/Model/Battle/ChallengeManager.h"
#include "Classes/Model/Battle/GameLogic.h"
#include "Classes/Model/Battle/MapShared.h"
#include "Classes/Model/PlayerProfiles/AchievementsManager.h"
#include "Classes/Model/Props/GagProps.h"
#include "Classes/Scenes/InGameScene/MapScene.h"

namespace ombrelast {
namespace {

constexpr int kWavesLayer = 2;
constexpr int kOverlappingLayer = 7;

constexpr float kFlameFrameSeconds = 0.12f;
// At 0.12 seconds a frame, the sheep catches fire during the flame's fourth frame, which lasts
// from 0.36 to 0.48.
constexpr float kFlameToSheepSeconds = 0.45f;

constexpr float kSoldierDelay = 0.15f;
constexpr float kSoldierSpinSeconds = 0.5f;
constexpr float kSoldierFlightSeconds = 1;

int layerOf(const std::string& className, bool overlaps) {
    // Tested first, so "Waves" props that overlap objects go to layer 7 and not to layer 2.
    if (overlaps) return kOverlappingLayer;
    return className.starts_with("Waves") ? kWavesLayer : MapShared::kUnitLayer;
}

// Tries the listed classes in turn; a prop that is none of them is left as it is.
template <class... Props>
void setDelegateIfOneOf(VisualProp& prop, LevelProps& delegate) {
    ((as<Props>(&prop) ? as<Props>(&prop)->setDelegate(&delegate) : void()), ...);
}

}  // namespace

Ref<LevelProps> LevelProps::create(MapScene& scene, const Value& entries) {
    Ref<LevelProps> props = make<LevelProps>();
    props->scene_ = &scene;
    for (const Value& entry : entries.items()) props->addProp(entry);
    GameLogic::sharedLogic().getVisualProps() = props->props_;
    return props;
}

void LevelProps::addProp(const Value& entry) {
    const std::string& name = entry["className"].asString();
    if (name == "ChallengeFlagVisualProp" && !ChallengeManager::sharedInstance().isActive(Challenge::kNoReturn)) return;
    const Ref<VisualProp> prop = createVisualProp(name);
    // A class name that yields no prop costs the level only that decoration.
    if (!prop) return;

    const bool overlaps = entry["overlapObjects"].asBool();
    prop->initVisualProp(entry["delay"].asFloat(), entry["scale"].asFloat(), entry["rotation"].asFloat(), overlaps);
    becomeDelegateOf(*prop);
    if (as<RabbitVisualProp>(prop)) prop->setVisible(false);
    // `find` sees only the props already in `props_`, and this one joins at the end. Were it added
    // earlier, the first sheep would find itself and no sheep would get the tag.
    if (as<SheepVisualProp>(prop) && !find<SheepVisualProp>()) prop->setTag(kFirstSheepTag);
    prop->setScaleX(entry["orientation"].asFloat());
    const Point position = entry["position"].asPoint() * typeDevice();
    // Drops fractions of a point: (101.5, 33.25) at a device scale of 2 is (203, 66.5) and becomes
    // (203, 66). The position must be set before `addToGameLayer`, which takes the drawing order
    // from the node's height.
    prop->setPosition({std::trunc(position.x), std::trunc(position.y)});
    scene_->addToGameLayer(*prop, layerOf(name, overlaps));
    props_.push_back(prop);
}

void LevelProps::becomeDelegateOf(VisualProp& prop) {
    setDelegateIfOneOf<DragonSmokeVisualProp, BardVisualProp, OctopusNativeVisualProp, OctopusShellVisualProp,
                       ZombieGardenerVisualProp, RabbitEyesVisualProp, PalmSoldierVisualProp>(prop, *this);
}

void LevelProps::dragonWillFireFlameFromPosition(Point position) {
    if (const Ref<RSAnimatedSprite> fire = RSAnimatedSprite::createWithPlist("dragon_fire.plist")) {
        fire->addAnimationWithName("fire", kFlameFrameSeconds, "1-6");
        // The dragon sleeps at the middle of the bottom edge, and gives a point of its own picture.
        fire->setPosition(position + MapScene::kMapSize.at(0.5f, 0) * typeDevice());
        scene_->getMapLayer()->addChild(fire, MapShared::calculateZOrderWithLayer(MapShared::kUnitLayer, 0));
        // The callback holds a plain pointer, because a `Ref` stored in the sprite's own animation
        // would make the sprite keep itself alive.
        fire->animateByName("fire", 1, [self = fire.get()] { self->removeFromParent(); });
    }
    if (SheepVisualProp* sheep = find<SheepVisualProp>()) {
        const auto burn = [sheep] { sheep->animateByName("burned", 1, [sheep] { sheep->disappear(); }); };
        sheep->runAction(sequence(delay(kFlameToSheepSeconds), call(burn)));
    }
    AchievementsManager::sharedManager().lambChops();
}

void LevelProps::bardWillStartHairAnimations() {
    HairVisualProp* hair = find<HairVisualProp>();
    if (!hair) return;
    hair->setVisible(true);
    hair->animateByName("idle", 1);
}

// First half of the gag: the native's attempt closes the shell. The shell reports back through
// `shellClosed`, which upsets the native.
void LevelProps::octopusNativeWillTryToCatchShell() {
    if (auto* shell = find<OctopusShellVisualProp>()) shell->closeShell();
}

void LevelProps::shellClosed(OctopusShellVisualProp&) {
    if (auto* native = find<OctopusNativeVisualProp>()) native->upset();
}

void LevelProps::zombieGardenerHandWillGrow() {
    if (auto* hand = find<ZombieGardenerHandVisualProp>()) hand->growPlant();
}

// `addProp` has hidden the rabbit, so it must be shown before it moves.
void LevelProps::rabbitWillAppear() {
    RabbitVisualProp* rabbit = find<RabbitVisualProp>();
    if (!rabbit) return;
    rabbit->setVisible(true);
    rabbit->moveOutOfCave();
}

void LevelProps::throwSoldierAwayScreenAtPosition(Point position) {
    const Ref<Sprite> soldier = Sprite::create(Utils::getResourceImageByResolutionDisplay("flying_soldier.png"));
    if (!soldier) return;
    // He flies over the window, not over the map, so that he leaves it at any zoom.
    MapLayer& map = *scene_->getMapLayer();
    // `position` is in the map layer's coordinates. As he is no child of the map, he takes over
    // its scale once, here, to match the size of things on it.
    soldier->setPosition(map.convertToWorldSpace(position));
    soldier->setScale(map.getScale());
    soldier->setVisible(false);
    scene_->addChild(soldier);
    const Size view = map.getPanBoundsRect().size;
    // With a view of 1024 by 768 he moves 768 to the right and 1024 up, which is more than the
    // window's height. The spin ends halfway through the flight, and he is removed after 0.15 + 1
    // = 1.15 seconds.
    soldier->runAction(sequence(
        delay(kSoldierDelay), show(),
        spawn(easeOut(rotateBy(kSoldierSpinSeconds, 360), 2), moveBy(kSoldierFlightSeconds, {view.height, view.width})),
        removeSelf()));
}

}  // namespace ombrelast
