/*
 * Carries a chicken in a straight line over its target and off the screen, with one egg laid on
 * the way. Each update tests for the target before and after the move, then tests for the edge.
 * The chicken reports the egg and its exit to the power, if that still exists. The egg gets its
 * radius and damage when it is laid, so it falls, bursts and does harm without the chicken.
 */
#include "Classes/Model/Towers/SpecialPowers/FlyingChicken.h"

#include "Classes/Application/Sound/SoundManager.h"
#include "Classes/Application/Utils.h"
#include "Classes/Model/Battle/MapShared.h"
#include "Classes/Model/Towers/Combat.h"
#include "Classes/Model/Towers/Effects/ParticleEffects.h"
#include "Classes/Model/Towers/SpecialPowers/ChickenSquadronPower.h"
#include "Classes/Model/Towers/SpecialPowers/PowerEffects.h"

namespace ombrelast {
namespace {

constexpr float kShadowScale = 0.4f;
constexpr Point kFeatherAnchor{0.25f, 0.6f};
/// A step that swings the bearing of the target by more than this has passed it.
constexpr float kPassingRadians = 0.3f;
/// The rear of a squadron starts outside the margin.
constexpr float kEntrySeconds = 0.1f;
constexpr float kMargin = 120;
constexpr float kLargeDisplayMargin = 160;

constexpr float kFallSeconds = 0.3f;
constexpr float kFallScale = 0.7f;
constexpr float kFirstHitFraction = 0.4f;

}  // namespace

bool FlyingChicken::initWithDelegate(ChickenSquadronPower& power, int squadIndex, Point position, Point direction) {
    if (!initWithPlist("tower_type03_lv05_chickens.plist")) return false;
    power_ = &power;
    settings_ = power.rootDictionary();
    squadIndex_ = squadIndex;
    direction_ = direction;

    setAnchorPoint(settings_["chickenanchorpoint"].asPoint());
    setupShadowWithDistanceY(settings_["heightoffset"].asInt(), 0, kShadowScale);
    addAnimationWithName("flying_se", "1-3");
    addAnimationWithName("flying_ne", "4-6");
    // Needs the direction and both animations set above. The state is still None, so this first
    // call always picks an animation.
    faceDirection();
    addEmitter(FeatherEffect::create(), -1, BattleLayer::kBlasts, kFeatherAnchor);
    setPosition(position);
    addEmittersToBatchNode();
    scheduleUpdate();
    return true;
}

void FlyingChicken::setSquadDelegate(ChickenSquadronPower* power) {
    power_ = power;
}

void FlyingChicken::update(float dt) {
    age_ += dt;
    const Point before = getPosition();
    // Catches a target that lies within about one step ahead, before the chicken moves.
    if (before.distance(target_) <= getSpeed() * dt) dropEgg();
    faceDirection();
    moveBy(direction_ * (dt * getSpeed() * typeDevice()));
    // Catches a target that the step flew over or past. Flying right over it turns the bearing by
    // half a circle, and a 20-point step past a target 50 points to the side turns it by about
    // 0.39 radians.
    if (std::abs((before - target_).angleTo(getPosition() - target_)) > kPassingRadians) dropEgg();

    if (!hasLeftScreen()) return;
    removeFromParent();
    // This comes last, and nothing of the chicken is used after it.
    if (power_) power_->die(*this);
}

void FlyingChicken::faceDirection() {
    // There are two animations, and the western headings mirror them. A zero counts as north or
    // west, so a chicken flying straight up is drawn as NorthWest.
    const bool north = direction_.y >= 0;
    const bool mirrored = direction_.x <= 0;
    const Orientation state = mirrored ? (north ? Orientation::NorthWest : Orientation::SouthWest)
                                       : (north ? Orientation::NorthEast : Orientation::SouthEast);
    // Runs on every update, so without this the animation would start over each frame.
    if (state == orientationState_) return;
    orientationState_ = state;
    animateByName(north ? "flying_ne" : "flying_se");
    setScaleX(mirrored ? -1 : 1);
}

bool FlyingChicken::hasLeftScreen() const {
    const float margins = 2 * (isIpadHD() ? kLargeDisplayMargin : kMargin);
    const Rect window({0, 0}, Director::shared().getWinSize());
    return age_ > kEntrySeconds && !CCRectInflate(window, margins, margins).containsPoint(getPosition());
}

void FlyingChicken::dropEgg() {
    // Both tests in update can succeed, in one step or in later ones, but a chicken lays once.
    if (std::exchange(eggDropped_, true)) return;
    if (power_) power_->droppedEgg();
    SoundManager::playEffect("chicken_squadron_egg_lay.mp3", SOUND_FX_GROUP::Weapons);

    const Point vent = settings_["eggspawnoffset"].asPoint();
    const Ref<ChickenEgg> egg = make<ChickenEgg>();
    // The egg falls by the height of the vent above its shadow, in whole points: an offset of
    // -37.6 gives a fall of 37.
    if (egg->initWithPosition(anchoredPosition(vent), std::trunc(std::abs(shadowOffsetFromAnchorPoint(vent).y)),
                              settings_["eggblastradius"].asFloat() * typeDevice(),
                              Utils::CCRangeFromString(settings_["eggdamagerange"].asString())))
        addToBattle(*egg, BattleLayer::kShots);
    addEmitter(FeatherPop::create(), 1, BattleLayer::kShots);
    addEmittersToBatchNode();
}

bool ChickenEgg::initWithPosition(Point position, float fallHeight, float blastRadius, CCRange damageRange) {
    if (!initWithFile(Utils::getResourceImageByResolutionDisplay("tower_type03_lv05_egg.png"))) return false;
    blastRadius_ = blastRadius;
    damageRange_ = damageRange;
    setIndexLength(kDefaultIndexLength);
    addSpriteFramesFromPlist("tower_type03_lv05_eggplosion.plist");
    addAnimationWithName("eggsplosion", 1, 8);

    setPosition(position);
    runAction(sequence(
        spawn(rotateBy(kFallSeconds, 360), moveBy(kFallSeconds, {0, -fallHeight}), scaleBy(kFallSeconds, kFallScale)),
        call([this] { burst(); })));
    return true;
}

void ChickenEgg::setPosition(Point position) {
    RSAnimatedSprite::setPosition(position);
    // The z order depends on y, so it is renewed with each position set here.
    setZOrder(MapShared::calculateZOrderWithLayer(BattleLayer::kShots, position.y));
}

void ChickenEgg::burst() {
    // With a burst animation of one second, the first hit comes after 0.4 seconds and the second
    // at its end.
    scheduleOnce(&ChickenEgg::damageEnemies, kFirstHitFraction * animationDurationForName("eggsplosion"));
    SoundManager::playEffect("chicken_squadron_egg_explode.mp3", SOUND_FX_GROUP::Weapons);
    animateByName("eggsplosion", 1, [this] {
        removeFromParent();
        damageEnemies();
    });
}

void ChickenEgg::damageEnemies() {
    // Each hit looks for ships afresh with the full radius and damage range, so a ship that stays
    // in the blast is hurt twice.
    blastEnemies(getPosition(), blastRadius_, EnemyTypeMask::surfaceOnly(), damageRange_, *this);
}

}  // namespace ombrelast
