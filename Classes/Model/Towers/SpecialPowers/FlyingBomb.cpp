/*
 * Flies the bomb round its loop, then takes it through one dive to its blast. While it follows the
 * path, a wrap of the path index restarts the lap clock that the power reads to space its bombs. A
 * ship in range starts the dive, which passes control from path following to a timed action. That
 * action ends in the damage, the animation ends on its own, and both meet in innerExplode.
 */
#include "Classes/Model/Towers/SpecialPowers/FlyingBomb.h"

#include "Classes/Application/Utils.h"
#include "Classes/Extensions/CCDirectorUtils.h"
#include "Classes/Model/Battle/MapShared.h"
#include "Classes/Model/Battle/ZOrderManager.h"
#include "Classes/Model/Towers/Combat.h"
#include "Classes/Model/Towers/SpecialPowers/PowerEffects.h"
#include "Classes/Model/Triggers/SensingTriggers.h"

namespace ombrelast {
namespace {

constexpr int kLoopLayer = 20;
constexpr float kDiveSpeed = 50 / 0.6f;
constexpr float kDiveEaseRate = 2;
/// The share of the dive for which it keeps its height.
constexpr float kGlideFraction = 0.4f;
constexpr float kImpactHeight = -12;
constexpr Point kBlastAnchor{0.53f, 0.1f};

}  // namespace

bool FlyingBomb::initEnemy(Point start, FlyingBombDelegateProtocol& delegate) {
    if (!Enemy::initEnemy()) return false;
    delegate_ = &delegate;
    setPosition(start);
    setAlwaysUpdateOrientation(true);
    setZOrderLayer(kLoopLayer);
    EnemyInRangeTrigger::create(*this);
    return true;
}

void FlyingBomb::update(float dt) {
    Enemy::update(dt);
    if (!getFollowingPath()) return;
    // The path index falls back when the loop closes, and that starts a new lap. The first step on
    // the path starts the first one.
    if (lapStart_ < 0 || getPathIndex() < previousPathIndex_) lapStart_ = currentGameTime();
    previousPathIndex_ = getPathIndex();
}

float FlyingBomb::currentLapTime() const {
    return lapStart_ < 0 ? -1 : currentGameTime() - lapStart_;
}

void FlyingBomb::updateOrientation(SpriteOrientation facing) {
    // During the dive the idle animation must not replace "explode", whose end is needed to remove
    // the bomb. For the same reason explodeWithEnemy turns the bomb before it sets diving_.
    if (diving_ || facing == orientation_) return;
    orientation_ = facing;
    replaceAnimationWithName(animationNameForFacing("idle_%s"));
    // Unlike a ship, it is drawn facing left.
    setScaleX(facing == SpriteOrientation::Left ? 1 : -1);
}

Ref<Action> FlyingBomb::climb(float seconds, float from, float to) {
    return tween(seconds, from, to, [this](float height) { setShadowDistanceY(static_cast<int>(height)); });
}

void FlyingBomb::enemyInRange(Enemy& enemy) {
    // A bomb that is still rising to its loop does not follow the path yet, so ships below cannot
    // set it off.
    if (getFollowingPath() && !enemy.isFlying()) explodeWithEnemy(enemy);
}

void FlyingBomb::explodeWithEnemy(Enemy& enemy) {
    if (diving_ || !delegate_) return;
    const Point offset = enemy.getPosition() - getPosition();
    updateOrientation(offset.x < 0 ? SpriteOrientation::Left : SpriteOrientation::Right);
    diving_ = true;
    explosionRadius_ = delegate_->explosionRadius();
    damage_ = delegate_->damage();
    delegate_->flyingBombWillExplode(*this);

    stopFollowingPath();
    setPath(enemy.getPath());
    setZOrderLayer(BattleLayer::kBlasts);
    setZOrder(MapShared::calculateZOrderWithLayer(BattleLayer::kBlasts, getPositionY()));
    ZOrderManager::sharedManager().addFlaggedObject(this);

    animateByName("explode", 1, [this] {
        explosionShown_ = true;
        innerExplode();
    });
    // The time comes from the ship's present distance, the goal from where the ship will be after
    // that time. At a device scale of 1, a ship 100 points away gives 1.2 seconds: 0.48 level and
    // 0.72 falling, so that fall and flight end together.
    const float seconds = offset.length() / (kDiveSpeed * typeDevice());
    const auto fall = climb((1 - kGlideFraction) * seconds, static_cast<float>(shadowDistanceYInPoints()),
                            kImpactHeight * typeDevice());
    runAction(sequence(spawn(easeOut(moveTo(seconds, enemy.futurePathPositionWithTime(seconds)), kDiveEaseRate),
                             sequence(delay(kGlideFraction * seconds), easeIn(fall, kDiveEaseRate))),
                       call([this] { damageEnemies(); })));
}

void FlyingBomb::damageEnemies() {
    damageDone_ = true;
    blastEnemies(anchoredPosition(kBlastAnchor), explosionRadius_, EnemyTypeMask::surfaceOnly(),
                 Utils::CCRangeFromString(damage_), *this);
    innerExplode();
}

void FlyingBomb::innerExplode() {
    // The first of the two callers stops here, and the second one takes the bomb away.
    if (!damageDone_ || !explosionShown_) return;
    if (delegate_) delegate_->flyingBombDidExplode(*this);
    ZOrderManager::sharedManager().removeFlaggedObject(this);
    removeFromParent();
}

}  // namespace ombrelast
