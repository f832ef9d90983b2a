/*
 * Builds the boss's ship with its five cannons and keeps them and the health bar fitted to the way
 * he faces. initEnemy makes two cannons for the front view and three for the side view, then
 * starts the timer of the volleys. Later changes of facing go through updateOrientation, which
 * shows one set and hides the other. Cannons that have been taken off are null, and the code that
 * shows or mounts them passes over those.
 */
#include "Classes/Model/Enemies/AdmiralEnemy.h"

#include "Classes/Application/Utils.h"
#include "Classes/Model/Enemies/Effects/EnemySprites.h"
#include "Classes/Model/Enemies/Effects/HealthBar.h"
#include "Classes/Model/PlayerProfiles/PlayerProfile.h"

namespace ombrelast {
namespace {

constexpr int kBobTag = 453;
constexpr float kBobDownShare = 0.45f;

void removeCannon(Ref<RSAnimatedSprite>& cannon) {
    if (cannon) cannon->removeFromParent();
    cannon = nullptr;
}

}  // namespace

bool AdmiralEnemy::initEnemy() {
    if (!Enemy::initEnemy()) return false;
    leftCannon_ = createFrontViewCannon();
    rightCannon_ = createFrontViewCannon();
    sternCannon_ = addCannon("admiral_cannon_side", {0.5f, 0});
    bowCannon_ = addCannon("admiral_cannon_side", {0.5f, 0});
    broadsideCannon_ = addCannon("admiral_cannon_front", {0.5f, 0});
    if (!rightCannon_ || !bowCannon_ || !broadsideCannon_) return false;
    rightCannon_->setScaleX(-1);
    bowCannon_->setScaleX(-1);
    // updateOrientation does nothing while the facing stays the same, so the first choice between
    // the two sets is made here.
    showCannonsForFacing();
    schedule(&AdmiralEnemy::fireShockCannons, shockCannonInterval());
    return true;
}

float AdmiralEnemy::getMaxHP() const {
    // Depends on the stage, so transformToGolem must enter Golem before it fills up the hit
    // points.
    if (stage_ != Stage::Golem) return Enemy::getMaxHP();
    return static_cast<float>(getPropertyDictionary()["GolemMaxHP"].asInt()) *
           PlayerProfile::sharedInstance().enemyHPMultiplier();
}

Ref<RSAnimatedSprite> AdmiralEnemy::addCannon(const std::string& sheet, Point anchor) {
    Ref<RSAnimatedSprite> cannon = createEffectSprite(enemySheet(sheet), anchor, "fire", "1-7");
    if (!cannon) return nullptr;
    cannon->addAnimationWithName("idle", "7-7");
    cannon->animateByName("idle");
    addChild(cannon);
    return cannon;
}

Ref<RSAnimatedSprite> AdmiralEnemy::createFrontViewCannon() {
    // The anchor lies 0.39 of the picture's width beyond its right edge. Both front cannons can
    // thus stand on one point: the plain picture falls to the left of it, the one with a scale of
    // -1 to the right.
    Ref<RSAnimatedSprite> cannon = addCannon("admiral_cannon_frontview", {1.39f, 0});
    if (!cannon) return nullptr;
    cannon->setPosition(getContentSize().at(0.58f, 0.082f));
    const float seconds = animationDurationForName("idle_right") / 2;
    const Point rise(0, 2 * typeDevice());
    cannon->runAction(repeatForever(sequence(engine::moveBy(seconds, rise), engine::moveBy(seconds, -rise))));
    return cannon;
}

void AdmiralEnemy::removeCannonSide() {
    removeCannon(sternCannon_);
    removeCannon(bowCannon_);
    removeCannon(broadsideCannon_);
}

void AdmiralEnemy::removeCannons() {
    removeCannon(leftCannon_);
    removeCannon(rightCannon_);
    removeCannonSide();
}

void AdmiralEnemy::updateOrientationForAngle(int degrees) {
    // Whole degrees from 0 to 360 leave no gap: 45 gives Left, 46 gives Front. Other values keep
    // the present facing.
    const auto within = [degrees](int from, int to) { return degrees >= from && degrees <= to; };
    if (within(0, 45) || within(316, 360)) {
        updateOrientation(SpriteOrientation::Left);
    } else if (within(135, 224)) {
        updateOrientation(SpriteOrientation::Right);
    } else if (within(46, 134) || within(225, 315)) {
        updateOrientation(SpriteOrientation::Front);
    }
}

void AdmiralEnemy::updateOrientation(SpriteOrientation facing) {
    // Done before the comparison, so that Back is no change for a ship that already shows its
    // front.
    if (facing == SpriteOrientation::Back) facing = SpriteOrientation::Front;
    if (stage_ == Stage::GlowAppearing || stage_ == Stage::GlowTravelling || facing == orientation_) return;
    Enemy::updateOrientation(facing);
    updateHealthBarPosition();
    showCannonsForFacing();
}

void AdmiralEnemy::showCannonsForFacing() {
    const bool sideways = orientation_ == SpriteOrientation::Left || orientation_ == SpriteOrientation::Right;
    for (Node* cannon : {leftCannon_.get(), rightCannon_.get()}) {
        if (cannon) cannon->setVisible(!sideways);
    }
    for (Node* cannon : {sternCannon_.get(), bowCannon_.get(), broadsideCannon_.get()}) {
        if (cannon) cannon->setVisible(sideways);
    }
    if (!sideways) return;
    mountSideCannon(sternCannon_, {0.2f, 0.11f}, 1);
    mountSideCannon(bowCannon_, {0.86f, 0.07f}, 2);
    mountSideCannon(broadsideCannon_, {0.5f, 0.04f}, 1);
}

void AdmiralEnemy::mountSideCannon(RSAnimatedSprite* cannon, Point place, float bob) {
    if (!cannon) return;
    // Each turn to a side mounts the cannon anew. Without this the old bob would go on and add its
    // moves to the new one.
    cannon->stopActionByTag(kBobTag);
    cannon->setPosition(getContentSize().at(place.x, place.y));
    const float period = animationDurationForName("idle_right");
    const Point rise(0, bob * typeDevice());
    Action* bobbing =
        cannon->runAction(tagged(kBobTag, repeatForever(sequence(engine::moveBy(period * kBobDownShare, -rise),
                                                                 engine::moveBy(period * (1 - kBobDownShare), rise)))));
    // In step with the hull. An action's first step only starts its clock.
    bobbing->step(0);
    // At frame index 4 the bob jumps ahead by four frame intervals and half a period, so a cannon
    // mounted in mid-cycle does not bob from the beginning.
    bobbing->step(static_cast<float>(nextAnimationFrameIndex()) * defaultFrameInterval() + period / 2);
}

void AdmiralEnemy::addHealthBar() {
    Enemy::addHealthBar();
    updateHealthBarPosition();
}

void AdmiralEnemy::updateHealthBarPosition() {
    if (!getHealthBar()) return;
    const Size size = getContentSize();
    // Relies on the order of the Stage values: this covers the glow and the golem.
    if (stage_ >= Stage::GlowAppearing) {
        getHealthBar()->setPosition(size.at(0.5f, 0.8f));
    } else {
        getHealthBar()->setPosition(size.at(orientation_ == SpriteOrientation::Front ? 0.585f : 0.5f, 1));
    }
}

}  // namespace ombrelast
