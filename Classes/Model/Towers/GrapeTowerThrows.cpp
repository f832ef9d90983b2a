/*
 * Carries out two throws for the tower's powers: a row of grenades strung along the target's lane,
 * and a bait that tumbles to the ground near the target. The row is laid out by distance along the
 * enemy's path, and the power is fired as soon as the grenades are made. The bait's power is
 * instead scheduled to fire later, while the sprite runs through its own timed actions.
 */
#include "Classes/Application/Shared.h"
#include "Classes/Application/Sound/SoundManager.h"
#include "Classes/Application/Utils.h"
#include "Classes/Model/Battle/PathFinder.h"
#include "Classes/Model/Enemies/Enemy.h"
#include "Classes/Model/Towers/Combat.h"
#include "Classes/Model/Towers/GrapeTower.h"
#include "Classes/Model/Towers/Projectiles/GrenadeProjectile.h"
#include "Classes/Model/Towers/SpecialPowers/ChumBaitPower.h"

namespace ombrelast {

// What the gunner throws for the tower's powers. The powers decide when.

TowerPower* GrapeTower::readyPower(std::string_view className) const {
    // The loop runs to its end, so of several ready powers with this class name the last one wins.
    TowerPower* ready = nullptr;
    for (TowerPower* power : getPowers()) {
        if (power->getClassName() == className && power->getActionReady()) ready = power;
    }
    return ready;
}

// Distances count down to the mothership, so a positive offset lies behind the index and a
// negative one ahead. With points at 100, 80 and 60, an index at 80 and an offset of 5, `wanted`
// is 85 and the result lies a quarter of the way from the 80 point back to the 100 point.
Point GrapeTower::positionOfPath(const PathFinder& path, int index, float offset) {
    const std::vector<LinePoint>& points = path.getSmoothPath();
    const float wanted = path.distanceToMothershipAtIndex(index) + offset;
    const auto after =
        std::ranges::find_if(points, [wanted](const LinePoint& point) { return point.distanceToMothership < wanted; });
    // No point is nearer than `wanted`, so the offset is dropped. This test must come first: on an
    // empty path begin equals end and may not be dereferenced.
    if (after == points.end()) return path.getSmoothPathPointAtIndex(index);
    if (after == points.begin()) return after->position;
    const LinePoint& before = *std::prev(after);
    const float gap = before.distanceToMothership - after->distanceToMothership;
    return after->position.lerp(before.position, (wanted - after->distanceToMothership) / gap);
}

float GrapeTower::distanceBetweenProjectiles() const {
    return mainProjectile()["DistanceBetweenProjectiles"].asFloat() * typeDevice();
}

void GrapeTower::buildGrenadesForPower(TowerPower& power, Enemy& target) {
    if (!mainProjectile().contains("Class")) logDebug("GrapeTower::buildGrenadesForPower not found Project");
    const PathFinder* path = target.getPath();
    // `behindTarget` reads the index, so it has to be set before the first call. Without a path,
    // the whole row lands on the target's position.
    if (path) target.ensurePathIndexIsSet();
    const auto behindTarget = [&](float offset) {
        return path ? positionOfPath(*path, target.getPathIndex(), offset) : target.getPosition();
    };
    const Value& powerAttributes = power.attributesForCurrentLevel();
    const int count = powerAttributes["numberOfGrenades"].asInt();
    const float spacing = distanceBetweenProjectiles();

    // The grenade that lands on the target: the row slides with the stretch of lane ahead that is still in range.
    int firstOutOfRange = 0;
    // Counting down leaves the smallest step that is out of range, or 0 when none is.
    for (int step = count - 1; step >= 0; --step) {
        if (behindTarget(-spacing * static_cast<float>(step)).distance(getPosition()) > range()) firstOutOfRange = step;
    }
    const int half = count / 2;
    const int centre = std::min(firstOutOfRange, half) + randomBelow(std::abs(firstOutOfRange - half));

    for (int number = 0; number < count; ++number) {
        // With a spacing of 12.5 and a centre of 2, five grenades get the offsets 25, 12, 1, -12
        // and -25.
        const float offset = number == centre ? 1 : std::trunc(spacing * static_cast<float>(centre - number));
        createGrenadeAtIndex(number, behindTarget(offset), powerAttributes);
    }
    power.fire();
}

void GrapeTower::createGrenadeAtIndex(int sequenceNumber, Point landing, const Value& powerAttributes) {
    const Value& entry = mainProjectile();
    const Ref<Projectile> shot = Projectile::newProjectile(entry["Class"].asString());
    if (!shot) return;
    shot->setTowerName(getClassName());
    const Point start = projectilePositionWithSpawnPoint(entry["SpawnPoint"].asPoint());
    const auto wait = static_cast<float>(entry["Delay"].asInt());
    if (!shot->initWithBasename(entry["ProjectileBasename"].asString(), landing, start, wait, attributes(), this))
        return;
    shot->setDamage(static_cast<float>(Shared::intInRangeFromString(powerAttributes["damage"].asString())));
    if (auto* grenade = as<GrenadeProjectile>(shot)) grenade->setGrenadeExplosionDelay(sequenceNumber);
}

void GrapeTower::buildChumBaitForPower(ChumBaitPower& power, const Enemy& target) {
    const Value& delays = power.rootDictionary()["Delays"];
    const Value& offsets = power.rootDictionary()["Offsets"];
    // Scheduled before the sprite is made, so the power still fires when the bait's picture fails
    // to load.
    power.scheduleOnce<ChumBaitPower, float>(&ChumBaitPower::fire, delays["SharkDelay"].asFloat());
    SoundManager::playEffect("harpoon_chum_fire.mp3", SOUND_FX_GROUP::Weapons);

    const Ref<Projectile> bait = make<Projectile>();
    if (!bait->initWithSpriteFrameName(power.randomBaitName())) return;
    bait->setTowerName(getClassName());
    bait->setzOrderLayer(BattleLayer::kShots);
    // The shooter's horizontal scale carries over, so a mirrored shooter throws from its other
    // side.
    const Point fromTower = offsets["BaitOffset"].asPoint().scaled({shooterSprite_->getScaleX(), 1});
    bait->setPosition(getPosition() + fromTower * typeDevice());
    addToBattle(*bait, BattleLayer::kShots);

    // Fixed at the moment of the throw; the bait does not follow a target that walks on.
    const Point destination = target.getPosition() + offsets["BaitDestinationOffset"].asPoint() * typeDevice();
    const float seconds = delays["SharkJump"].asFloat();
    const float height = offsets["ThrowHeight"].asFloat() * typeDevice();
    bait->runAction(sequence(delay(delays["BaitDelay"].asFloat()),
                             spawn(jumpTo(seconds, destination, height, 1), rotateBy(seconds, 360)), removeSelf()));
}

}  // namespace ombrelast
