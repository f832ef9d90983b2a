/*
 * Gives several simple enemies their tentacle offsets and two flyers their shadows. The offsets
 * come from constant tables looked up by the enemy's current facing, and the gyrocopter also
 * reshapes its shadow whenever it turns.
 */
#include "Classes/Model/Enemies/PlainEnemies.h"

#include "Classes/Application/Utils.h"

namespace ombrelast {
namespace {

constexpr int kFlyingHeight = 12;
constexpr float kFlyerShadowScale = 0.8f;

/// Where a tentacle takes hold of a unit, for each facing.
struct Grips {
    Point none, front, back, left, right;

    Point of(const Enemy& enemy) const {
        // The facing's enum value is the index, so this order has to match SpriteOrientation.
        const Point byFacing[] = {none, front, back, left, right};
        // The tables are unscaled: where typeDevice() is 2, {-5, 5} becomes {-10, 10}.
        return byFacing[static_cast<int>(enemy.getOrientation())] * typeDevice();
    }
};

constexpr Grips kBunkerGrips{{5, 3}, {5, 3}, {5, 5}, {-5, 5}, {5, 5}};
constexpr Grips kMediumGalleonGrips{{5, -5}, {5, -5}, {5, 5}, {0, 2}, {5, 5}};
constexpr Grips kSpeedBoatGrips{{-5, 5}, {-5, 5}, {5, 5}, {-5, 5}, {5, 5}};
constexpr Grips kPedaloGrips{{0, 0}, {5, 5}, {5, 5}, {-5, 5}, {5, 5}};

}  // namespace

Point BunkerEnemy::tentaclePosOffset() const {
    return kBunkerGrips.of(*this);
}

Point MediumGalleonEnemy::tentaclePosOffset() const {
    return kMediumGalleonGrips.of(*this);
}

Point SpeedBoatEnemy::tentaclePosOffset() const {
    return kSpeedBoatGrips.of(*this);
}

Point PedaloEnemy::tentaclePosOffset() const {
    return kPedaloGrips.of(*this);
}

bool GyrocopterEnemy::initEnemy() {
    if (!Enemy::initEnemy()) return false;
    // This first shadow, offset by 4, stays until the facing first changes.
    setupShadowWithDistanceY(kFlyingHeight, 4, kFlyerShadowScale);
    return true;
}

void GyrocopterEnemy::updateOrientation(SpriteOrientation facing) {
    if (facing == orientation_) return;
    const int offset = facing == SpriteOrientation::Left ? -6 : facing == SpriteOrientation::Right ? 6 : 0;
    // Passes the current height back in, so a turn alters just the sideways offset and the scale:
    // Left gives -6 and 1.1, Front gives 0 and 0.6.
    setupShadowWithDistanceY(shadowDistanceYInPoints(), offset, offset != 0 ? 1.1f : 0.6f);
    Enemy::updateOrientation(facing);
}

bool SkinBalloonEnemy::initEnemy() {
    if (!Enemy::initEnemy()) return false;
    setupShadowWithDistanceY(kFlyingHeight, 0, kFlyerShadowScale);
    return true;
}

}  // namespace ombrelast
