#pragma once

#include "Classes/Model/Battle/MapShared.h"
#include "Classes/Model/Enemies/Enemy.h"

namespace ombrelast {

class LittleFishyEnemy;
class PiranhaEnemy;

/// The lure on the angry fish's head, a child of the fish.
class LittleFishyAntenna : public RSAnimatedSprite {
public:
    /// False when its sheet cannot be loaded.
    bool init();
    void updateOrientation(SpriteOrientation facing, const LittleFishyEnemy& fish);
    void forceUpdateOrientationAnimationWithFish(const LittleFishyEnemy& fish);
    /// "spawn_%s" while the fish spits, else "idle_%s".
    static std::string actionFormatStringWithFish(const LittleFishyEnemy& fish);

private:
    SpriteOrientation orientation_ = SpriteOrientation::None;
};

/// The first boss. It looks harmless until it has been hurt enough, or has swum for long enough; then it rises from
/// the water, all teeth, and spits volleys of piranhas onto the lanes ahead.
class LittleFishyEnemy : public Enemy {
public:
    LittleFishyEnemy() : Enemy("LittleFishyEnemy") {}

    bool isStageTwo() const { return stageTwo_; }
    bool isSpawningPiranhas() const { return spawningPiranhas_; }
    /// Only the first call of either counts.
    void transformToStageTwo() { transformToStageTwoWithSound(true); }
    void transformToStageTwoWithSound(bool sound);
    /// `degrees` is a heading plus 180.
    static SpriteOrientation getOrientationForAngle(int degrees);

    float transformTimeStage2() const { return getPropertyDictionary()["TransformTimeStage2"].asFloat(); }
    float transformDamageStage2() const { return getPropertyDictionary()["TransformDamageStage2"].asFloat(); }
    float piranhaSpawnDelay() const { return getPropertyDictionary()["PiranhaSpawnDelay"].asFloat(); }
    float piranhaSpawnAnimationLength() const {
        return getPropertyDictionary()["PiranhaSpawnAnimationLength"].asFloat();
    }
    // Range texts.
    const std::string& piranhaSpawnAmount() const { return getPropertyDictionary()["PiranhaSpawnAmount"].asString(); }
    const std::string& piranhaJumpDuration() const { return getPropertyDictionary()["PiranhaJumpDuration"].asString(); }
    const std::string& piranhaJumpHeight() const { return getPropertyDictionary()["PiranhaJumpHeight"].asString(); }
    const std::string& piranhaDistance() const { return getPropertyDictionary()["PiranhaDistance"].asString(); }

    bool initEnemy() override;
    bool isBoss() const override { return true; }
    void modifyHPModifiedBy(float delta, EnemyDamagerProtocol* damager) override;
    /// In the first stage the bar shows how much more it will put up with.
    void updateHealthBar() override;
    void die() override;
    bool playDeathAnimation() override;
    std::string actionFormatString() const override { return spawningPiranhas_ ? "spawn_%s" : "idle_%s"; }
    using Enemy::updateOrientation;
    void updateOrientation(SpriteOrientation facing) override;
    void forceUpdateOrientationAnimation() override;

private:
    void transformAfter(float seconds);
    void loadAngryAnimations();
    /// The end of its rising.
    void transformToStageTwoWithSound1();

    /// Opens the mouth; the piranhas follow a moment later.
    void spawnPiranhas();
    /// The mouth shuts on the volley.
    void spawnPiranhas1();
    void spawnPiranhasInner();
    // The stages of one piranha's leap.
    static void spawnPiranhasInner1(PiranhaEnemy& piranha);
    static void spawnPiranhasInner2(PiranhaEnemy& piranha);
    static void spawnPiranhasInner3(PiranhaEnemy& piranha);
    /// The fish's place on the first lane after `cursor` that passes by it; `cursor` moves on to that lane.
    MapShared::PathSpot nextLaneNearby(size_t& cursor) const;
    Point spittingPoint() const;
    void spit(PiranhaEnemy& piranha, Point landing) const;

    float damageTaken_ = 0;
    bool stageTwo_ = false;
    bool spawningPiranhas_ = false;
    Ref<LittleFishyAntenna> antenna_;  // null until it has risen
};

}  // namespace ombrelast
