#pragma once

#include "Classes/Model/NPC/NPCFriendlyNative.h"

namespace ombrelast {

/// One of the two animals that ride on the beast tamer's mount, as its child. It aims from the unit's place, and only
/// while it is its turn.
class NPCFriendlyNativeTwoTower : public NPCTurningWeapon {
public:
    bool getCanFire() const { return canFire_; }
    void setCanFire(bool canFire);

    void update(float dt) override;
    void didFire() override;
    Point projectilePositionWithSpawnPoint(Point spawnPoint) const override;

protected:
    /// `facingRightMultiplier` is -1 for an animal that is drawn looking left.
    NPCFriendlyNativeTwoTower(std::string className, int facingRightMultiplier)
        : NPCTurningWeapon(std::move(className)), facingRightMultiplier_(facingRightMultiplier) {}

    /// An animal has one drawing for all facings.
    void setupAnimal(const char* idleFrames, const char* shootFrames, float anchorShift);

private:
    Point getCentrePoint() const override { return unit_ ? unit_->getPosition() : Point(); }
    float facingRightScale() const override;

    int facingRightMultiplier_;
    bool canFire_ = false;
};

class NPCBirdShooter : public NPCFriendlyNativeTwoTower {
public:
    NPCBirdShooter() : NPCFriendlyNativeTwoTower("NPCBirdShooter", 1) {}

private:
    void setupAnimationsForCurrentLevel() override { setupAnimal("43-48", "49-53", -0.04f); }
};

class NPCCrocShooter : public NPCFriendlyNativeTwoTower {
public:
    NPCCrocShooter() : NPCFriendlyNativeTwoTower("NPCCrocShooter", -1) {}

private:
    void setupAnimationsForCurrentLevel() override { setupAnimal("54-59", "60-64", 0.12f); }
};

/// A great beast with a tent on its back, from which a crocodile and a bird shoot in turn.
class NPCFriendlyNativeTwo : public NPCUnit {
public:
    NPCFriendlyNativeTwo() : NPCUnit("NPCFriendlyNativeTwo", "npc_2_native_%d.mp3") {}

    bool initEnemy() override;
    void updateOrientation(SpriteOrientation facing) override;
    NPCBirdShooter* get_Tower() const { return bird_; }
    NPCCrocShooter* getSecondTower() const { return crocodile_; }
    Tower* getDetailsTower() const override { return crocodile_; }
    float triggerRange(Trigger& /*trigger*/) override { return bird_ ? bird_->range() : 0; }
    /// The animals ride on it, so their own places are on its canvas.
    Point triggerPosition(Trigger& /*trigger*/) override { return getPosition(); }

    /// Both rest for a second, and then it is the other one's turn.
    void towerFired(const NPCFriendlyNativeTwoTower& animal);

private:
    void placeRiders(Point bird, int birdZ, Point crocodile, int crocodileZ);
    void towerFiredTmp();

    Ref<NPCBirdShooter> bird_;
    Ref<NPCCrocShooter> crocodile_;
    Ref<RSAnimatedSprite> tent_;
    Ref<RSAnimatedSprite> head_;
    bool birdFiredLast_ = false;
};

}  // namespace ombrelast
