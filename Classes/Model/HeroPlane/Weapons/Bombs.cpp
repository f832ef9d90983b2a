/*
 * Bombs are released at the plane, fall by timed actions and go off in the virtual explode() that
 * fallTo() calls at the end. Big and carpet bombs leave an effect and do their damage there, while
 * a cluster bomb scatters sticks of dynamite that each hop away and detonate by themselves.
 * release() or launch() has to succeed first, because the later steps read the weapon and position
 * that it sets.
 */
#include "Classes/Model/HeroPlane/Weapons/Bombs.h"

#include "Classes/Application/Sound/SoundManager.h"
#include "Classes/Application/Utils.h"
#include "Classes/Model/HeroPlane/HeroPlane.h"
#include "Classes/Model/Towers/Projectiles/Detonations.h"

namespace ombrelast {

namespace {

constexpr const char* kBigBombSheet = "plane_type03_bomb_explosion";
constexpr const char* kClusterSheet = "plane_type02_cluster";

constexpr float kFallSeconds = 1;
constexpr float kClusterFallSeconds = 0.5f;
// This and the scatter below are multiplied by typeDevice() where they are used.
constexpr float kClusterBurstHeight = 50;
constexpr int kSticks = 5;
constexpr float kStickScatter = 50;
constexpr float kStickSeconds = 0.5f;
constexpr float kStickGrowSeconds = 0.1f;

class CarpetBombDetonation : public CannonDetonation {
protected:
    std::string detonationSoundLand() const override { return "hero_bombing_run_detonation.mp3"; }
    std::string detonationSoundWater() const override { return detonationSoundLand(); }
};

class ClusterBombDynamiteDetonation : public CannonDetonation {
protected:
    std::string detonationSoundLand() const override { return "cannon_explode.mp3"; }
    std::string detonationSoundWater() const override { return "cannon_water_explode.mp3"; }
};

}  // namespace

bool PlaneBomb::release(HeroPlaneWeapon& weapon, const std::string& sheet, const std::string& frame, float tipSeconds,
                        float tipRate) {
    const HeroPlane& plane = *weapon.getParentPlane();
    if (!launch(weapon, sheet, frame, plane.launchPoint())) return false;
    // A mirrored plane gives the angle of its eastward picture.
    setRotation(plane.getGunFlashAngle() * plane.getScaleX());
    // A rate of 2 makes the turn start slowly: halfway through the time, a quarter of the angle is
    // done. A rate of 1 turns evenly.
    runAction(easeIn(rotateTo(tipSeconds, 0), tipRate));
    return true;
}

// The x is the plane's own at this moment, and the target supplies the y alone. The minimum keeps
// a bomb from rising: released at 300 towards a point at 320, it stays at 300. Without a target
// the result is the plane's position.
Point PlaneBomb::landingPoint(float seconds, float clearance) const {
    const HeroPlane& plane = *getWeapon()->getParentPlane();
    Point point = plane.getPosition();
    if (const Enemy* target = plane.getTargetEnemy())
        point.y = std::min(getPositionY(), target->futurePathTargetPositionWithTime(seconds).y + clearance);
    return point;
}

void PlaneBomb::fallTo(Point point, float seconds, float rate) {
    runAction(sequence(easeIn(moveTo(seconds, point), rate), call([this] { explode(); })));
}

bool BigBerthaProjectile::initWithWeapon(HeroPlaneWeapon& weapon) {
    // The turn takes half the fall, so the bomb points straight for the second half.
    if (!release(weapon, kBigBombSheet, "plane_type03_bomb.png", kFallSeconds / 2, 2)) return false;
    fallTo(landingPoint(kFallSeconds, 0), kFallSeconds, 2);
    addTail({0.5f, 0.3f}, 0.4f * getContentSize().width);
    return true;
}

void BigBerthaProjectile::explode() {
    leaveExplosion(kBigBombSheet, "1-10", {0.5f, 0.3f});
    SoundManager::playEffect("hero_bigbomb_detonation.mp3", SOUND_FX_GROUP::Weapons);
    detonate();
}

bool CarpetBombProjectile::initWithWeapon(HeroPlaneWeapon& weapon) {
    if (!release(weapon, kBigBombSheet, "plane_type03_carpet.png", kFallSeconds / 2, 2)) return false;
    // Falls straight down by the shadow's distance and asks for no target, since the weapon clears
    // the plane's target while the row is still being dropped.
    fallTo(getPosition() - Point(0, weapon.getParentPlane()->getShadowDistanceY()), kFallSeconds, 2);
    addTail({0.5f, 0.5f}, 0.5f * getContentSize().width);
    return true;
}

void CarpetBombProjectile::explode() {
    // The effect is chosen before detonate(), because it depends on the ships in the blast, and
    // detonate() lowers their HP and removes the bomb.
    leaveDetonation(*make<CarpetBombDetonation>());
    detonate();
}

bool ClusterBombProjectile::initWithWeapon(HeroPlaneWeapon& weapon) {
    if (!release(weapon, kClusterSheet, "plane_type02_cluster_01.png", kClusterFallSeconds / 2, 1)) return false;
    addAnimationWithName("idle", "1-1");
    addAnimationWithName("explode", "2-8");
    animateByName("idle");
    fallTo(landingPoint(kClusterFallSeconds, kClusterBurstHeight * typeDevice()), kClusterFallSeconds, 1.5f);
    addTail({0.49f, 0.55f}, 8 * typeDevice());
    return true;
}

// There is no detonate() here, as the harm comes from the sticks. The bomb stays until its burst
// has played, but its tail is handed over at once.
void ClusterBombProjectile::explode() {
    animateByName("explode", 1, [this] { removeFromParent(); });
    releaseTail();
    createDynamite();
}

void ClusterBombProjectile::createDynamite() {
    for (int stick = 0; stick < kSticks; ++stick) make<ClusterBombDynamite>()->initWithProjectile(*this);
}

bool ClusterBombDynamite::initWithProjectile(const ClusterBombProjectile& bomb) {
    if (!launch(*bomb.getWeapon(), kClusterSheet, "plane_type02_cluster_09.png", bomb.getPosition())) return false;
    setZOrder(bomb.getZOrder() - 1);
    // The y part is shifted down by one whole scatter. Draws of 0.5 and -0.2 at a scale of 1 give
    // a hop of (25, -60), whose length of 65 makes the jump 32.5 high.
    const Point hop = Point{randomSigned(), randomSigned() - 1} * (kStickScatter * typeDevice());
    // A draw of 0.25 gives 450 degrees, and the next draw decides the direction.
    float spin = 360 * (1 + randomUnit());
    if (randomUnit() > 0.5f) spin = -spin;
    setScale(0);
    runAction(sequence(spawn(scaleTo(kStickGrowSeconds, 1), jumpBy(kStickSeconds, hop, hop.length() / 2, 1),
                             rotateBy(kStickSeconds, spin)),
                       call([this] {
                           leaveDetonation(*make<ClusterBombDynamiteDetonation>());
                           detonate();
                       })));
    return true;
}

}  // namespace ombrelast
