/*
 * Answers one ship with a volley of three to five shots, spread along an arc through the point
 * where the ship is expected. act picks the first ship in range, launchVolley asks
 * calculateMeteorTargetAround for the goals and staggers the shots, and the end of the tower's
 * animation finishes the turn. Water decides the pattern: too few arc points over it, and the
 * shots scatter instead.
 */
#include "Classes/Model/Towers/SpecialPowers/MeteorShowerPower.h"

#include "Classes/Application/Utils.h"
#include "Classes/Model/Battle/GameLogic.h"
#include "Classes/Model/Battle/MapShared.h"
#include "Classes/Model/Enemies/Enemy.h"
#include "Classes/Model/Towers/Projectiles/Projectile.h"
#include "Classes/Model/Towers/Tower.h"

namespace ombrelast {
namespace {

constexpr int kArcPoints = 20;
constexpr int kFewestShots = 3;
constexpr int kMostShots = 5;
/// The last shot of a volley leaves within this time.
constexpr float kVolleySeconds = 1;
constexpr Point kMuzzle{0.5f, 0.7f};
/// The arc's lengths are listed in units of the smallest display class.
constexpr float kListedUnit = 2;

}  // namespace

void MeteorShowerPower::buy() {
    watchTowerRange();
    TimedPower::buy();
}

Enemies MeteorShowerPower::candidates() const {
    return GameLogic::sharedLogic().sortedEnemiesInRangeOf(tower().getPosition(), tower().range());
}

void MeteorShowerPower::act() {
    const Enemies enemies = candidates();
    if (enemies.empty()) return didFire();
    fireWithEnemy(*enemies.front());
}

void MeteorShowerPower::fireWithEnemy(const Enemy& enemy) {
    spawnMeteors(enemy);
    animateTower(tower().getAnimationPrefix() + "shoot", [this] { didFire(); });
}

void MeteorShowerPower::spawnMeteors(const Enemy& enemy) {
    launchVolley(enemy, "MeteorProjectile");
    playSoundAfter(shootDelay(), "Fire_Tower.mp3");
}

void MeteorShowerPower::launchVolley(const Enemy& enemy, std::string_view projectileClass) {
    const std::vector<Point> targets = calculateMeteorTargetAround(enemy, shootDelay());
    const Point start = Utils::getAnchoredPosition(&tower(), kMuzzle);
    float wait = shootDelay();
    for (const Point target : targets) {
        const Ref<Projectile> shot = Projectile::newProjectile(projectileClass);
        shot->setTowerName(tower().getClassName());
        shot->initWithTargetPosition(target, start, wait, rootDictionary(), {}, &tower());
        // With a shoot delay of 0.5 and four targets, the shots leave after 0.5, 0.625, 0.75 and
        // 0.875 seconds. An empty target list never reaches this division.
        wait += (kVolleySeconds - shootDelay()) / static_cast<float>(targets.size());
    }
}

std::vector<Point> MeteorShowerPower::arcOverWater(Point centre, Point middle, float radius) const {
    const float opening = toRadians(rootDictionary()["ArcAngle"].asFloat());
    // The arc opens evenly to both sides of the middle. An opening of 90 degrees runs from -45 in
    // steps of 4.5 to 40.5, as the far end itself is left out.
    const float first = (middle - centre).angle() - opening / 2;
    std::vector<Point> arc;
    for (int index = 0; index < kArcPoints; ++index) {
        const Point point = centre + Point::forAngle(first + opening * static_cast<float>(index) / kArcPoints) * radius;
        if (MapShared::pointIsInsideWaterAreas(point)) arc.push_back(point);
    }
    return arc;
}

std::vector<Point> MeteorShowerPower::calculateMeteorTargetAround(const Enemy& enemy, float leadSeconds) const {
    const int count = getNumProjectiles();
    // Any other count gives no targets. The volley is then empty, but the animation still plays
    // and ends the turn.
    if (count < kFewestShots || count > kMostShots) return {};

    const Point aim = enemy.futurePathPositionWithTime(leadSeconds);
    const Point origin = tower().getPosition();
    const float radius = std::trunc(scaledSetting("SpreadRadius") * kListedUnit);
    // The centre lies one radius short of the aim, seen from the tower, so the arc passes through
    // the aim on its far side. With the tower at 0, the aim at 300 and a radius of 100, the centre
    // is at 200.
    const Point centre = aim - (aim - origin).normalized() * radius;
    std::vector<Point> arc = arcOverWater(centre, aim, radius);

    if (std::ssize(arc) < count) {
        std::vector<Point> scattered{centre};
        // The scattered points are not tested for water.
        while (std::ssize(scattered) < count)
            scattered.push_back(centre + Point{randomSigned(), randomSigned()} * radius);
        return scattered;
    }

    const float maxOffsetFromArc = scaledSetting("MaxOffsetFromArc") * kListedUnit;
    // Moves each point along its line from the tower, nearer or farther, which breaks up the even
    // curve.
    for (Point& point : arc) point += (point - origin).normalized() * (randomSigned() * maxOffsetFromArc);
    // Stays inside the arc for numbers 1 to 3. All 20 points give the indices 5, 10 and 15, and an
    // arc of just three gives 0, 1 and 2.
    const auto quarter = [&arc](size_t number) { return arc[arc.size() * number / 4]; };
    // The shots jump from one side of the arc to the other instead of sweeping along it.
    if (count == kFewestShots) return {quarter(1), quarter(3), quarter(2)};
    if (count == kMostShots) return {quarter(1), quarter(3), arc.front(), quarter(2), arc.back()};
    return {quarter(1), quarter(3), aim, quarter(2)};
}

void DroneBarragePower::askTower() {
    // Must come before the base method, which then meets an idle tower whatever it was doing.
    tower().setStatus(TowerStatus::Idle);
    MeteorShowerPower::askTower();
}

}  // namespace ombrelast
