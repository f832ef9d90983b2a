/*
 * Puts a salvo's rockets on the map, bends each one's flight and ends it in a blast. Each
 * initWithWeapon calls launch first, because the flight starts from the position and weapon set
 * there, and then hands its own aim, miss and bow to the shared fly. When the curve is done, fly
 * calls projectileExplode, which leaves the effects before detonate takes the rocket off the map.
 */
#include "Classes/Model/HeroPlane/Weapons/Rockets.h"

#include "Classes/Application/Sound/SoundManager.h"
#include "Classes/Application/Utils.h"
#include "Classes/Extensions/Actions/CustomActions.h"
#include "Classes/Model/HeroPlane/HeroPlane.h"
#include "Classes/Model/Towers/Projectiles/Detonations.h"

namespace ombrelast {

namespace {

constexpr float kRocketSpeed = 400;
constexpr Point kNose{1, 0.5f};
/// The pictures point to the right.
constexpr float kNoseAngle = -90;

/// Where the rockets of a barrage land, around their target.
constexpr Point kFan[] = {{-10, 10},  {10, 10},  {-30, 20},  {30, 20},  {-60, -30}, {60, -30},
                          {-90, -10}, {90, -10}, {-20, -20}, {20, -20}, {0, 0},     {0, 0}};

}  // namespace

void PlaneRocket::fly(const Enemy* enemy, Point aim, float speed, Point miss, float bow) {
    setAnchorPoint(kNose);
    const Point start = getPosition();
    // The flight time comes from the distance to the aim as it is now, and the end from where the
    // enemy will be by then. At 800 points and a speed of 400 that is 2 seconds, even if the enemy
    // moves nearer or farther meanwhile.
    const float seconds = start.distance(aim) / speed;
    const Point end = miss + (enemy ? enemy->futurePathTargetPositionWithTime(seconds) : aim);
    const Point left = getWeapon()->getParentPlane()->getVelocity().perpendicular().normalized();
    // Sprite rotation runs clockwise and angle() counterclockwise, hence the minus.
    setRotation(-toDegrees((end - start).angle()));
    runAction(sequence(CCBezierRotateTo::create(seconds, {start, start.midpoint(end) + left * bow, end}, kNoseAngle),
                       call([this] { projectileExplode(); })));
}

bool RocketFuryProjectile::initWithWeapon(PlaneRocketWeaponBase& weapon, const Enemy* enemy, int number) {
    if (!launch(weapon, "plane_hellfire", "plane_type04_hellfire.png", weapon.getParentPlane()->launchPoint()))
        return false;
    // The table repeats after 12 rockets, so number 14 uses entry 2, {-30, 20}. The x offset
    // doubles as the bow, so that rockets landing farther out also swing wider.
    const Point fan = kFan[number % std::size(kFan)] * typeDevice();
    fly(enemy, enemy ? enemy->getPosition() : weapon.getLastTargetPosition(), kRocketSpeed * typeDevice(), fan, fan.x);
    return true;
}

void RocketFuryProjectile::projectileExplode() {
    leaveDetonation(*make<CannonDetonation>());
    SoundManager::playEffect("hero_rocket_barrage_detonation.mp3", SOUND_FX_GROUP::Weapons);
    detonate();
}

bool SideWinderProjectile::initWithWeapon(PlaneRocketWeaponBase& weapon, const Enemy* enemy, int number) {
    if (!launch(weapon, "plane_sidewinder", "plane_type04_sidewinder.png", weapon.getParentPlane()->launchPoint()))
        return false;
    addExhaust();
    const Point aim = enemy ? enemy->getPosition() : weapon.getLastTargetPosition();
    const float side = number % 2 == 0 ? 1 : -1;
    // The first pair swings widest. At a distance of 400, rockets 0 to 3 bow by 200, -200, 120 and
    // -120.
    const float bow = getPosition().distance(aim) * (number <= 1 ? 0.5f : 0.3f) * side;
    fly(enemy, aim, kRocketSpeed * std::min(typeDevice(), 1.0f), {}, bow);
    addTail({0.9f, 0.5f}, 0.3f * getContentSize().height);
    return true;
}

void SideWinderProjectile::addExhaust() {
    const auto flame = RSAnimatedSprite::createRSAnimatedSpriteWithBasename("plane_type04_sidewinder_fire");
    if (!flame) return;
    flame->setAnchorPoint(kNose);
    // The flame's right end sits on the middle of the missile's tail, and as a child it turns with
    // the missile.
    flame->setPosition(getContentSize().at(0, 0.5f));
    flame->addAnimationWithName("burn", "2,1");
    flame->animateByName("burn");
    addChild(flame);
}

int SideWinderProjectile::zOrderAt(Point) const {
    const HeroPlane* plane = getWeapon() ? getWeapon()->getParentPlane() : nullptr;
    return plane ? plane->getZOrder() - 1 : getZOrder();
}

void SideWinderProjectile::projectileExplode() {
    leaveExplosion("plane_type04_sidewinder_explosion", "1-7");
    SoundManager::playEffect("hero_sidewinder_detonation.mp3", SOUND_FX_GROUP::Weapons);
    detonate();
}

}  // namespace ombrelast
