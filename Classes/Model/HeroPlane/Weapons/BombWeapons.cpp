/*
 * Bomb weapons wait for the plane to pass its target and then release a load that each subclass
 * defines. After fire(), the scheduled tryDropDetonation() follows the distance to the predicted
 * target point; when that has grown often enough and the place allows it, dropDetonation()
 * releases the load, reports through didFire(), stops the schedule and clears the plane's target.
 * The mine weapon also keeps weak references to its mines, to limit their number and spacing.
 */
#include "Classes/Model/HeroPlane/Weapons/BombWeapons.h"

#include "Classes/Application/Shared.h"
#include "Classes/Application/Sound/SoundManager.h"
#include "Classes/Application/Utils.h"
#include "Classes/Model/Battle/GameLogic.h"
#include "Classes/Model/Battle/MapShared.h"
#include "Classes/Model/HeroPlane/HeroPlane.h"
#include "Classes/Model/HeroPlane/Weapons/BambooMine.h"
#include "Classes/Model/HeroPlane/Weapons/Bombs.h"
#include "Classes/Model/Mothership/Mothership.h"
#include "Classes/Model/Towers/Combat.h"

namespace ombrelast {

namespace {

/// In points, whatever the device scale.
constexpr float kTrackingDistance = 130;
constexpr int kIncreasesBeforeDrop = 2;
/// In widths of the mothership.
constexpr float kMothershipClearance = 0.6f;
constexpr int kCarpetBombs = 6;
constexpr float kCarpetBombDelay = 0.15f;
constexpr float kSecondDrumDelay = 0.15f;
constexpr Point kDrumHatch{0.53f, 0.76f};

// Tests a square, not a circle: points 100 apart on both axes are near for a distance of 100,
// though about 141 apart in a straight line.
bool isNearOnBothAxes(Point a, Point b, float distance) {
    return std::abs(a.x - b.x) <= distance && std::abs(a.y - b.y) <= distance;
}

bool mayDropAt(Point point) {
    const Mothership* ship = GameLogic::sharedLogic().getMothership();
    // A mothership 200 wide keeps bombs out of a square reaching 120 from its position on each
    // side. Without a mothership this test is skipped.
    if (ship && isNearOnBothAxes(point, ship->getPosition(), kMothershipClearance * ship->getContentSize().width))
        return false;
    return MapShared::pointIsInsideDeepWaterAreas(point) && Rect({}, kMapSize * typeDevice()).containsPoint(point);
}

}  // namespace

void BombWeapon::fire() {
    HeroPlaneWeapon::fire();
    droppedThisRun_ = false;
    schedule(&BombWeapon::tryDropDetonation);
}

void BombWeapon::cancelFiring() {
    airstrikeDidComplete();
    HeroPlaneWeapon::cancelFiring();
    unschedule(&BombWeapon::tryDropDetonation);
}

// droppedThisRun_ is left as it is; fire() is what clears it.
void BombWeapon::airstrikeDidComplete() {
    lookingForMinimumDistance_ = false;
    distanceIncreases_ = 0;
}

void BombWeapon::tryDropDetonation() {
    // Needed where the drop takes time: OilDropWeapon stops this schedule after a delay, and
    // without the flag it would start more drums in the meantime.
    if (droppedThisRun_) return;
    const HeroPlane& plane = *getParentPlane();
    // A waiting plane is its own target point, which would have it tracking from the very start of the next run.
    if (!plane.getTargetEnemy()) return;
    // Tracking comes before the tests of place and target, so the count survives a refusal. A
    // plane that passes its target over shallows can still drop once it reaches deep water.
    trackDistance(planeTargetPoint().distance(plane.getPosition()));
    if (distanceIncreases_ < kIncreasesBeforeDrop || !mayDropAt(plane.getPosition()) || !shouldDropDetonation()) return;
    lookingForMinimumDistance_ = false;
    distanceIncreases_ = 0;
    droppedThisRun_ = true;
    dropDetonation();
}

Point BombWeapon::planeTargetPoint() const {
    return getParentPlane()->targetEnemyFuturePositionAfterTime(targetPositionFutureTime());
}

// Tracking starts below the limit, and a later decrease does not reset the count. At a limit of
// 130, the distances 140, 120, 110, 115, 112, 118 start it at 120 and count 115 and 118, which
// makes the two increases needed.
void BombWeapon::trackDistance(float distance) {
    if (lookingForMinimumDistance_) {
        if (distance > previousDistance_) ++distanceIncreases_;
    } else {
        lookingForMinimumDistance_ = distance < kTrackingDistance;
    }
    previousDistance_ = distance;
}

bool BombWeapon::shouldDropDetonation() const {
    const Enemy* target = getParentPlane()->getTargetEnemy();
    return target && target->isValid() && !target->isFlying();
}

void BombWeapon::dropDetonation() {
    // The load goes first because a bomb may read the plane's target to find its landing point,
    // and the last line here clears that target.
    dropProjectile();
    didFire(true);
    unschedule(&BombWeapon::tryDropDetonation);
    getParentPlane()->setTargetEnemy(nullptr);
}

bool BambooMineWeapon::hasRoomToFire() const {
    // A mine that left the map without exploding no longer counts.
    return std::ranges::count_if(mines_, [](const BambooMine* mine) { return mine != nullptr; }) < maxMines();
}

bool BambooMineWeapon::shouldDropDetonation() const {
    const auto isBelow = [this](const BambooMine* mine) {
        return mine && isNearOnBothAxes(mine->getPosition(), getParentPlane()->getPosition(), mineActivationRadius());
    };
    return BombWeapon::shouldDropDetonation() && std::ranges::none_of(mines_, isBelow);
}

void BambooMineWeapon::dropProjectile() {
    // mines_ holds the mine weakly, so this reference keeps it alive until dropMine() has put it
    // on the map.
    const Ref<BambooMine> mine = make<BambooMine>();
    if (!mine->initWithDelegate(*this)) return;
    mines_.emplace_back(mine);
    mine->dropMine(*getParentPlane());
    playProjectileDropSound();
}

void BambooMineWeapon::playProjectileDropSound() const {
    SoundManager::playEffect("hero_bigbomb_drop.mp3", SOUND_FX_GROUP::Weapons);
}

void BambooMineWeapon::bambooMineExploded(BambooMine& mine) {
    // Both the exploded mine and any entries whose mines have since gone are dropped, so the list
    // does not gather dead references.
    std::erase(mines_, &mine);
    std::erase(mines_, nullptr);
}

void BambooMineWeapon::didRevive() {
    // The member is emptied before the loop, so nothing that touches mines_ during a removal can
    // disturb the iteration.
    for (BambooMine* mine : std::exchange(mines_, {})) {
        if (mine) mine->removeFromParent();
    }
}

void BigBerthaWeapon::dropProjectile() {
    if (make<BigBerthaProjectile>()->initWithWeapon(*this)) playProjectileDropSound();
}

void BigBerthaWeapon::playProjectileDropSound() const {
    SoundManager::playEffect("hero_bigbomb_drop.mp3", SOUND_FX_GROUP::Weapons);
}

void CarpetBombWeapon::dropProjectile() {
    playProjectileDropSound();
    const Ref<Action> addProjectile = call([this] { make<CarpetBombProjectile>()->initWithWeapon(*this); });
    // The first bomb comes at once and the sixth after 0.75 seconds; the closing report follows at
    // 0.9, since the last bomb has its delay too.
    runAction(sequence(repeat(sequence(addProjectile, delay(kCarpetBombDelay)), kCarpetBombs),
                       call([this] { didFire(true); })));
}

void CarpetBombWeapon::playProjectileDropSound() const {
    SoundManager::playEffect("hero_bombing_run_drop.mp3", SOUND_FX_GROUP::Weapons);
}

void ClusterBombWeapon::dropProjectile() {
    if (make<ClusterBombProjectile>()->initWithWeapon(*this)) playProjectileDropSound();
}

void ClusterBombWeapon::playProjectileDropSound() const {
    SoundManager::playEffect("hero_dynamite_cluster_release.mp3", SOUND_FX_GROUP::Weapons);
}

void OilDropWeapon::dropDetonation() {
    dropProjectile();
    // The second drum comes from the base version, which also reports and clears the target. The
    // call must name BombWeapon, as a plain virtual call would come back here and begin another
    // pair.
    runAction(sequence(delay(kSecondDrumDelay), call([this] { BombWeapon::dropDetonation(); })));
}

void OilDropWeapon::dropProjectile() {
    HeroPlane& plane = *getParentPlane();
    const Value& entry = getAttributesDictionary();
    const Point height = plane.shadowOffsetFromAnchorPoint(kDrumHatch);
    const Point start = plane.getPosition() + height;
    const Ref<OilDropProjectile> drum = make<OilDropProjectile>();
    // The drum falls from the hatch to the plane's own y, straight down, since the end point
    // differs from the start by height.y alone.
    if (!drum->initWithBasename(entry["ProjectileBasename"].asString(), start - Point(0, height.y), start, 0, entry,
                                &plane))
        return;
    // Drawn once for each drum, so the two may differ in damage.
    drum->setDamage(static_cast<float>(Shared::intInRangeFromString(damageRange())));
    drum->setDropDelegate(this);
    drum->setzOrderLayer(BattleLayer::kUnits);
    plane.addOrdnance(*drum);
}

void OilDropWeapon::oilDrumDeployed(OilDropProjectile& drum) {
    drum.setzOrderLayer(BattleLayer::kShots);
}

}  // namespace ombrelast
