/*
 * Gives the islanders' living weapons their turning and builds the spear thrower from a mount, a
 * shooter and a front picture. A timer turns an idle weapon, and firing turns it towards its
 * target. Front and back have frames of their own, while left and right are made by mirroring.
 */
#include "Classes/Model/NPC/NPCFriendlyNative.h"

namespace ombrelast {

// unit_ must be set by now, since the interval comes from its properties.
void NPCTurningWeapon::startLookingAround() {
    schedule(&NPCTurningWeapon::lookAroundIfIdle, unit_->getPropertyDictionary()["ShooterTurnTime"].asFloat());
}

void NPCTurningWeapon::lookAroundIfIdle() {
    if (getStatus() != TowerStatus::Busy) updateDirection();
}

void NPCTurningWeapon::updateDirection() {
    bool front = orientation_ != SpriteOrientation::Back;
    bool right = getScaleX() == facingRightScale();
    if (const Enemy* target = getChosenEnemy()) {
        // Lower on the map counts as front. An enemy at the same height is in front, and one at
        // the same x is to the left.
        front = target->getPositionY() <= getCentrePoint().y;
        right = target->getPositionX() > getCentrePoint().x;
    } else {
        // Front right, back right, back left, front left.
        right = std::exchange(front, !right);
    }
    setScaleX(right ? facingRightScale() : -facingRightScale());
    const SpriteOrientation facing = front ? SpriteOrientation::Front : SpriteOrientation::Back;
    // Mirroring needs no new frames, so the idle animation restarts only on a change between front
    // and back.
    if (std::exchange(orientation_, facing) != facing) animateIdle();
}

void NPCTurningWeapon::fireWithTargetEnemy(Enemy* enemy) {
    updateDirection();
    NPCWeapon::fireWithTargetEnemy(enemy);
}

void NPCFriendlyNativeShooter::setupAnimationsForCurrentLevel() {
    setupAnimations(
        {{"idle_front", "36-41"}, {"idle_back", "25-30"}, {"shoot_front", "42-46"}, {"shoot_back", "31-35"}}, -0.03f);
    startLookingAround();
}

bool NPCFriendlyNative::initEnemy() {
    const auto shooter = make<NPCFriendlyNativeShooter>();
    frontOverlay_ = RSAnimatedSprite::createWithPlist("native_npc01.plist");
    if (!frontOverlay_ || !NPCUnit::initEnemy() || !shooter->initWithUnit(*this)) return false;
    setTower(*shooter);
    frontOverlay_->addAnimationWithName("idle_front", "7-12");
    frontOverlay_->setAnchorPoint(getAnchorPoint());
    frontOverlay_->setVisible(false);
    addCompanion(*frontOverlay_);
    return true;
}

void NPCFriendlyNative::updateOrientation(SpriteOrientation facing) {
    if (facing == orientation_) return;
    NPCUnit::updateOrientation(facing);
    frontOverlay_->setVisible(facing == SpriteOrientation::Front);
    if (facing == SpriteOrientation::Front) {
        // The overlay plays the unit's animation by name, from the unit's next frame, to keep the
        // two pictures in step. The base class must therefore have turned first.
        frontOverlay_->animateByNameBlock(getCurrentAnimation(), nextAnimationFrameIndex(), kForever, 0, false, {});
    }
}

}  // namespace ombrelast
