/*
 * Builds the beast from a tent, a head and two riding animals that take turns to shoot. The
 * crocodile begins. After each shot didFire reports to the mount, which silences both animals,
 * waits for kRestSeconds and then lets the other one fire. A turn of the mount changes the tent's
 * frames and the places and depths of the riders.
 */
#include "Classes/Model/NPC/NPCFriendlyNativeTwo.h"

#include "Classes/Application/Utils.h"
#include "Classes/Model/Battle/GameLogic.h"
#include "Classes/Model/Towers/Combat.h"

namespace ombrelast {
namespace {

constexpr const char* kSheet = "native_npc02.plist";
constexpr float kRestSeconds = 1;

// The order of the unit's parts.
constexpr int kBehindTent = 1;
constexpr int kTent = 2;
constexpr int kBeforeTent = 3;
// These leave room between tent and head: facing front, the bird sits before the tent but behind
// the head.
constexpr int kBehindHead = 10;
constexpr int kHead = 14;

}  // namespace

// The same frames are registered under each facing, so that names built from the facing find an
// animation.
void NPCFriendlyNativeTwoTower::setupAnimal(const char* idleFrames, const char* shootFrames, float anchorShift) {
    setupAnimations({{"idle_front", idleFrames},
                     {"idle_back", idleFrames},
                     {"idle_right", idleFrames},
                     {"shoot_front", shootFrames},
                     {"shoot_back", shootFrames},
                     {"shoot_right", shootFrames}},
                    anchorShift);
    startLookingAround();
}

// The animal is a child of the unit and inherits its mirroring, which this factor cancels. With
// the unit at -1 the bird gets -1, and the product of 1 on screen looks right.
float NPCFriendlyNativeTwoTower::facingRightScale() const {
    return static_cast<float>(facingRightMultiplier_) * (unit_ ? unit_->getScaleX() : 1);
}

void NPCFriendlyNativeTwoTower::setCanFire(bool canFire) {
    canFire_ = canFire;
    // The target is dropped here because update does nothing while the animal may not fire, and
    // would not notice the enemy leaving.
    if (!canFire) lostSightOfEnemy();
}

void NPCFriendlyNativeTwoTower::update(float /*dt*/) {
    if (!canFire_) return;
    // Range is measured from the unit's place, as the animal's own position is inside the mount's
    // canvas.
    const Enemies inRange =
        GameLogic::sharedLogic().sortedEnemiesInRangeOf(getCentrePoint(), range(), getTargetableEnemyTypes());
    if (!Utils::contains(inRange, getChosenEnemy())) lostSightOfEnemy();
    // The animal switches as soon as another enemy heads the sorted list, even if the old target
    // is still in range.
    if (!inRange.empty() && inRange.front() != getChosenEnemy()) chooseEnemyForAttack(inRange.front());
    if (getChosenEnemy()) setLastChosenEnemyPosition(getChosenEnemy()->getPosition());
}

void NPCFriendlyNativeTwoTower::didFire() {
    NPCTurningWeapon::didFire();
    if (auto* mount = as<NPCFriendlyNativeTwo>(unit_)) mount->towerFired(*this);
}

Point NPCFriendlyNativeTwoTower::projectilePositionWithSpawnPoint(Point spawnPoint) const {
    // The spawn point is a fraction of the animal's canvas. With an anchor x of 0.5, a spawn x of
    // 0.7 and a canvas 100 wide, the shot starts 20 to the right of the unit's place.
    const Point fromAnchor = spawnPoint - getAnchorPoint();
    return roundedToWholePoints(getCentrePoint() + getContentSize().at(fromAnchor.x, fromAnchor.y));
}

bool NPCFriendlyNativeTwo::initEnemy() {
    bird_ = make<NPCBirdShooter>();
    crocodile_ = make<NPCCrocShooter>();
    tent_ = RSAnimatedSprite::createWithPlist(kSheet);
    head_ = RSAnimatedSprite::createWithPlist(kSheet);
    if (!tent_ || !head_ || !NPCUnit::initEnemy()) return false;
    if (!bird_->initWithUnit(*this) || !crocodile_->initWithUnit(*this)) return false;

    tent_->addAnimationWithName("tent_idle_right", "25-30");
    tent_->addAnimationWithName("tent_idle_front", "7-12");
    tent_->addAnimationWithName("tent_idle_back", "37-42");
    tent_->setAnchorPoint({0, 0});
    tent_->animateByName("tent_idle_right");
    addChild(tent_, kTent);

    head_->addAnimationWithName("idle_head", "13-18");
    head_->setAnchorPoint(getAnchorPoint());
    // The same anchor, placed on the unit's own anchor point, lays the head's canvas exactly over
    // the unit's.
    head_->setPosition(getAnchorPointInPoints());
    head_->setVisible(false);
    addChild(head_, kHead);

    addChild(bird_);
    addChild(crocodile_);
    placeRiders({0.5, 0.5}, kBeforeTent, {0.7, 0.3}, kBehindTent);
    // Just one animal may start with the turn; the bird gets its first one from towerFiredTmp.
    crocodile_->setCanFire(true);
    return true;
}

void NPCFriendlyNativeTwo::updateOrientation(SpriteOrientation facing) {
    if (facing == orientation_) return;
    NPCUnit::updateOrientation(facing);
    tent_->animateByNameBlock("tent_idle_" + orientationAnimationSubstring(), nextAnimationFrameIndex(), kForever, 0,
                              false, {});
    head_->setVisible(false);
    switch (facing) {
        case SpriteOrientation::Left: return placeRiders({0.61, 0.44}, kBeforeTent, {0.34, 0.52}, kBehindTent);
        case SpriteOrientation::Right: return placeRiders({0.6, 0.46}, kBeforeTent, {0.36, 0.48}, kBehindTent);
        case SpriteOrientation::Back: return placeRiders({0.54, 0.56}, kBehindTent, {0.38, 0.4}, kBeforeTent);
        default:
            // This point depends on the canvas size, so it is worked out again at each turn to the
            // front.
            head_->setPosition(getAnchorPointInPoints());
            head_->setVisible(true);
            head_->animateByNameBlock("idle_head", nextAnimationFrameIndex(), kForever, 0, false, {});
            placeRiders({0.54, 0.38}, kBehindHead, {0.42, 0.54}, kBehindTent);
    }
}

void NPCFriendlyNativeTwo::placeRiders(Point bird, int birdZ, Point crocodile, int crocodileZ) {
    bird_->setPosition(getContentSize().at(bird.x, bird.y));
    bird_->setZOrder(birdZ);
    crocodile_->setPosition(getContentSize().at(crocodile.x, crocodile.y));
    crocodile_->setZOrder(crocodileZ);
}

void NPCFriendlyNativeTwo::towerFired(const NPCFriendlyNativeTwoTower& animal) {
    // The shooter is known by its address. After a bird's shot this is true, so a second later the
    // crocodile may fire and the bird may not.
    birdFiredLast_ = &animal == bird_.get();
    bird_->setCanFire(false);
    crocodile_->setCanFire(false);
    scheduleOnce(&NPCFriendlyNativeTwo::towerFiredTmp, kRestSeconds);
}

void NPCFriendlyNativeTwo::towerFiredTmp() {
    bird_->setCanFire(!birdFiredLast_);
    crocodile_->setCanFire(birdFiredLast_);
}

}  // namespace ombrelast
