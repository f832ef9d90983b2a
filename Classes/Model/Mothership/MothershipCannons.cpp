// The mothership's guns: the rotating cannon, the bombard salvo and the drone's launch.

#include <algorithm>
#include <cmath>

#include "Classes/Application/Sound/SoundManager.h"
#include "Classes/Application/Utils.h"
#include "Classes/Extensions/CCDirectorUtils.h"
#include "Classes/Model/Battle/GameLogic.h"
#include "Classes/Model/Battle/MapShared.h"
#include "Classes/Model/Enemies/Enemy.h"
#include "Classes/Model/Mothership/Birds.h"
#include "Classes/Model/Mothership/Mothership.h"
#include "Classes/Model/PlayerProfiles/PlayerProfile.h"
#include "Classes/Model/Towers/Combat.h"
#include "Classes/Model/Towers/DroneTower.h"
#include "Classes/Model/Towers/Projectiles/BombardProjectile.h"
#include "Classes/Model/Towers/Projectiles/CannonBallTail.h"
#include "Classes/Model/Triggers/SensingTriggers.h"
#include "Classes/Scenes/InGameScene/MapScene.h"

namespace ombrelast {
namespace {

using Cannon = Mothership::Cannon;

// A gun port whose muzzle flash is a part of its own, laid over the hull. The back cannon has no
// entry here, because its shot is an animation of the whole ship.
struct Port {
    const char* flash;
    Point place;  // in fractions of the hull
};
/// In the order of `Cannon`.
constexpr Port kPorts[] = {{"cannon_front_01", {0.16f, 0.24f}},
                           {"cannon_front_02", {0.5f, 0.24f}},
                           {"cannon_back_01", {0.8f, 0.26f}},
                           {"cannon_back_02", {0.92f, 0.3f}}};
// Takes the place of a flash's position when the back cannon's muzzle is asked for. Like the
// ports' places, it is a fraction of the hull and not a distance.
constexpr Point kBackCannonPlace{0.55f, 0.505f};
constexpr float kFrameSeconds = 1.0f / 12;

/// The rotating cannon's first bearing, by map number.
constexpr float kFirstBearings[] = {0, 270, 70, 120, 170, 0, 140, 200, 90, 70, 180, 270, 270};
constexpr float kTriggerHeight = 20;
constexpr float kLeadSeconds = 1.1f;
/// The reload ends on a check, which rounding or a frame must not make it miss.
constexpr float kReloadSlack = 1.0f / 60;

constexpr int kSalvoShells = 6;
constexpr float kFirstShellDelay = 0.25f;
// Two shells leave per animation frame. With six shells the delays run from 0.25 s to 0.25 + 5/24,
// about 0.46 s.
constexpr float kShellInterval = kFrameSeconds / 2;
// The ports flash one after another at this interval, and the ship's recoil is timed in multiples
// of it.
constexpr float kBroadsideInterval = 0.125f;
constexpr float kRecoilDegrees = 4;

/// The share of the muzzle's flash after which the drone leaves it.
constexpr float kDroneLaunchShare = 0.3f;

// Enters both the range and the angle of the rotating cannon, so one upgrade enlarges its sector
// in both ways.
float rotaUpgradeFactor() {
    const PlayerProfile& profile = PlayerProfile::sharedInstance();
    return bonusFactor(profile.boughtGeneral1, profile.getGeneralRotaUpgrade());
}

/// Takes the ball out of sight behind the hull, or brings it back.
void setBehindHull(BombardProjectile& ball, bool behind) {
    ball.setUpdateZOrder(true);
    // The update flag is on around this call in both directions. It ends off for a ball behind the
    // hull and on for one back in view, so the two calls must stay on either side of this one.
    ball.setZOrder(
        MapShared::calculateZOrderWithLayer(behind ? BattleLayer::kPools : BattleLayer::kShots, ball.getPositionY()));
    ball.setUpdateZOrder(!behind);
    // A ball may have no tail. The tail and the particles stop along with the ball's
    // disappearance, as they would otherwise give it away through the hull.
    if (CannonBallTail* tail = ball.getTailEffect()) behind ? tail->resetTail() : tail->startTail();
    for (const Emitter& emitter : ball.getEmitters()) {
        ParticleSystem& particles = *emitter.getEmitterParticle();
        particles.setVisible(!behind);
        behind ? particles.stopSystem() : particles.resetSystem();
    }
}

}  // namespace

// Creates the flashes, then the trigger that finds targets, and last the repeated check that
// fires. The check needs both of the others, so it is scheduled after them.
void Mothership::setUpCannons() {
    // Testing before decrementing lets the unsigned index reach 0 without wrapping inside the
    // body. The table of ports needs an entry for each index below kPortCount.
    for (size_t port = kPortCount; port-- > 0;) {
        flashes_[port] = addPart(kPorts[port].flash, kPorts[port].place);
        flashes_[port]->addAnimationWithName("shoot", "1-9");
        flashes_[port]->setVisible(false);
    }
    rotaCannonTrigger_ = RotaCannonTrigger::createWithDelegate(*this);
    // Counts as a shot fired now, so the first real one has to wait for a full reload.
    rotaCannonLastShotTime_ = currentGameTime();
    // Checks twice per reload. With a reload of 2 s, the check 1 s after a shot is refused and the
    // next one passes, even if the clock then reads 1.99 s, since the slack lowers the limit to
    // about 1.983 s.
    schedule(&Mothership::rotaCannonAttack, rotaCannonReloadTime() / 2);
}

// The rotating cannon

void Mothership::setupRotaCannon() {
    const auto map = static_cast<size_t>(GameLogic::sharedLogic().getMapNumber());
    // Map 3 starts at 120 degrees. A number past the end of the table gives 0, and so does a
    // negative one, which the cast turns into a huge index.
    rotaCannonAngle_ = map < std::size(kFirstBearings) ? kFirstBearings[map] : 0;
}

float Mothership::triggerRange() const {
    const float range = std::trunc(static_cast<float>(attributes_["RotaCannonRange"].asInt()) * typeDevice());
    // The fraction is dropped twice, after the device scale and again after the upgrade. A scaled
    // range of 150 with a factor of 1.15 gives 172, not 172.5.
    return std::trunc(range * rotaUpgradeFactor());
}

Point Mothership::triggerPosition() const {
    return getPosition() + Point{0, kTriggerHeight * typeDevice()};
}

float Mothership::triggerAngle() const {
    // Takes whichever of 90 and 270 lies on the bearing's side, so a bearing from 0 to 359 is at
    // most 90 degrees away from it.
    const float horizontal = rotaCannonAngle_ < 180 ? 90 : 270;
    // The sector grows as the bearing turns away from that direction. With a bearing of 120, an
    // ellipse offset of 0.2 and a base angle of 60, the widening is 30 * 0.2 = 6 and the sector 66
    // degrees before the upgrade.
    const float widening = std::abs(horizontal - rotaCannonAngle_) * rotaCannonEllipseOffset();
    return (attributes_["RotaCannonAngle"].asFloat() + widening) * rotaUpgradeFactor();
}

float Mothership::rotaCannonPositionOffset() {
    return static_cast<float>(attributes_["RotaCannonPositionOffset"].asInt()) * typeDevice();
}

float Mothership::dualShotPowerDistance() const {
    return std::trunc(static_cast<float>(attributes_["DualShotPowerDistance"].asInt()) * typeDevice());
}

// Run by the repeated check from setUpCannons. The time of the last shot moves only when a ball is
// fired, so a cannon that finds no target stays loaded and shoots at the first check that finds
// one.
void Mothership::rotaCannonAttack() {
    if (!GameLogic::sharedLogic().getDelegate()) return;
    const float now = currentGameTime();
    if (now - rotaCannonLastShotTime_ < rotaCannonReloadTime() - kReloadSlack) return;
    const Enemy* target = rotaCannonTrigger_->getTargetEnemy();
    if (!target) return;

    // Aims at the place the enemy will have reached on its path, because the ball takes time to
    // arrive. The cannon is then chosen for that place and not for where the enemy is now.
    const Point aim = target->futurePathPositionWithTime(kLeadSeconds);
    const Cannon cannon = chooseCannonForTargetPosition(aim);
    fireCannon(cannon, 1, 0, kFrameSeconds);
    const Value& ball = rotaCannonAttributesForCurrentLevel();
    fireCannonBall(aim, cannon, ball["ProjectileDelay"].asFloat(), ball, MothershipAttackType::RotaCannon);
    rotaCannonLastShotTime_ = now;
}

// Firing

Cannon Mothership::chooseCannonForTargetPosition(Point target) const {
    // As 0 is left and 90 down, 180 is right and 270 up. The left sector wraps around 0 and is
    // tested first, which leaves the later tests in need of an upper bound alone: 100 gives
    // MidLeft, 150 MidRight, 190 Right and 270 Back.
    const float angle = Utils::angleWithVector(target - getPosition());  // 0 is left, 90 down
    if (angle <= 50 || angle >= 340) return Cannon::Left;
    if (angle <= 124) return Cannon::MidLeft;
    if (angle <= 168) return Cannon::MidRight;
    return angle <= 204 ? Cannon::Right : Cannon::Back;
}

// Gives the muzzle in the coordinates of the battle layer, where the projectiles fly. Going
// through world space takes in the ship's own transform, such as its tilt during a recoil. Without
// a battle layer the result is the origin.
Point Mothership::muzzlePosition(Cannon cannon) const {
    const Layer* field = GameLogic::sharedLogic().getSpriteBatchNode();
    if (!field) return {};
    const Point onHull = cannon == Cannon::Back ? pointOnHull(kBackCannonPlace) : flashOf(cannon).getPosition();
    return field->convertToNodeSpace(convertToWorldSpace(onHull));
}

// The back cannon plays on the ship itself, ignores the wait and has to return to the idle
// animation afterwards. A port plays its own flash after the wait, and leaves the ship's animation
// alone.
void Mothership::fireCannon(Cannon cannon, int loops, float wait, float frameSeconds) {
    if (cannon == Cannon::Back) {
        animationForName("back_cannon_shoot")->setDelayPerFrame(frameSeconds);
        animateByName("back_cannon_shoot", loops, [this] { animateByName("idle"); });
    } else if (Animation* flash = flashOf(cannon).animationForName("shoot")) {
        flash->setDelayPerFrame(frameSeconds);
        flashOf(cannon).animateByName("shoot", loops, wait, true);
    }
}

// Shared by the rotating cannon and the salvo, which differ here in the attributes and in the two
// flags derived from the type. A ball that fails to initialise is dropped without further effect.
void Mothership::fireCannonBall(Point target, Cannon cannon, float wait, const Value& attributes,
                                MothershipAttackType type) {
    const Ref<BombardProjectile> ball = make<BombardProjectile>();
    if (!ball->initWithTargetPosition(target, muzzlePosition(cannon), wait, attributes, {}, this,
                                      type == MothershipAttackType::Bombard))
        return;
    ball->setRotaShot(type == MothershipAttackType::RotaCannon);
    ball->setTowerName("Mothership");
    if (cannon != Cannon::Back) return;

    setBehindHull(*ball, true);
    // The list holds weak references, so it does not keep a ball alive that has ended its flight.
    projectilesBehindShip_.emplace_back(ball);
    // The balls of a salvo share one scheduled check.
    if (!isScheduled(&Mothership::testProjectilesBehindMothership))
        schedule(&Mothership::testProjectilesBehindMothership);
}

void Mothership::testProjectilesBehindMothership() {
    // The list is tested before it is pruned, so the check stops on the run after the one that
    // emptied it.
    if (projectilesBehindShip_.empty()) unschedule(&Mothership::testProjectilesBehindMothership);
    const Rect hull = boundingBox();
    std::erase_if(projectilesBehindShip_, [&hull](const Weak<BombardProjectile>& ball) {
        if (!ball) return true;
        const bool emerged = !hull.containsPoint(ball->getPosition());
        if (emerged) setBehindHull(*ball, false);
        // A ball aimed at a point within the hull's box is no longer watched and keeps its place
        // behind the ship. One that has left the box has just been brought to the front.
        return emerged || hull.containsPoint(ball->getTargetPosition());
    });
}

// The bombard salvo

int Mothership::getMothershipBombardNumOfCannonballs() {
    const PlayerProfile& profile = PlayerProfile::sharedInstance();
    // Each upgrade counts only once bought, and its fraction is dropped separately. Bonuses of 2
    // and 3 shells make 6 + 2 + 3 = 11.
    int shells = kSalvoShells;
    if (profile.boughtBombard0) shells += static_cast<int>(profile.getBombardLV1Upgrade());
    if (profile.boughtBombard2) shells += static_cast<int>(profile.getBombardLV3Upgrade());
    if (profile.boughtBombard4) shells += static_cast<int>(profile.getBombardLV5Upgrade());
    return shells;
}

void Mothership::fireBombardWithTargetPosition(Point target, const Value& attributes) {
    // Chosen once, for the centre of the salvo. The shells share this muzzle however far they
    // scatter, while the flashes below are the same for every target.
    const Cannon cannon = chooseCannonForTargetPosition(target);
    piratePood();
    fireCannon(Cannon::Back, 3, 0, kFrameSeconds);
    fireCannon(Cannon::Left, 1, 0, kFrameSeconds);
    fireCannon(Cannon::MidLeft, 1, kBroadsideInterval, kFrameSeconds);
    fireCannon(Cannon::MidRight, 1, 2 * kBroadsideInterval, kFrameSeconds);
    SoundManager::playEffect("pirate_bombard.mp3", SOUND_FX_GROUP::Interface);
    recoil(cannon);

    const int shells = getMothershipBombardNumOfCannonballs();
    // With 6 shells and a percentage of 50 the limit is 3. Only a shell numbered above the limit
    // takes the second radius, so 0 to 3 use the first one, and 4 and 5 the second.
    const float lastOfFirstRing =
        static_cast<float>(shells) * attributes["MissedProjectilesPercentUsingRadius2"].asFloat() / 100;
    // One delay per shell. They are dealt out at random below, so the order of firing does not
    // reveal which ring a shell belongs to.
    std::vector<float> waits;
    waits.reserve(std::max(shells, 0));
    for (int shell = 0; shell < shells; ++shell)
        waits.push_back(kFirstShellDelay + static_cast<float>(shell) * kShellInterval);

    for (int shell = 0; shell < shells; ++shell) {
        const bool secondRing = static_cast<float>(shell) > lastOfFirstRing;
        const float radius = attributes[secondRing ? "MissedProjectileRadius2" : "MissedProjectileRadius"].asFloat();
        // The scatter is a circle flattened vertically by kRangeAspect, in line with the slanted
        // view of the map.
        const Point aim = target + randomPointWithinCircle({}, radius * typeDevice()).scaled({1, kRangeAspect});
        const auto wait = waits.begin() + randomBelow(static_cast<int>(waits.size()));
        fireCannonBall(aim, cannon, *wait, attributes, MothershipAttackType::Bombard);
        // Has to follow the shot, which still reads the delay through this iterator. Removing it
        // keeps two shells from leaving at the same moment.
        waits.erase(wait);
    }
    for (const Ref<Bird>& bird : toucans_) bird->shipFired();
}

// Tilts the ship by 4 degrees, one way for the two left cannons and the other way for the rest.
// The jolt and the shout come after 0.25 s for MidLeft, 0.375 s for MidRight and 0.125 s
// otherwise. The last step turns to an absolute 0, so repeated recoils leave no lasting tilt.
void Mothership::recoil(Cannon cannon) {
    const float degrees = cannon == Cannon::Left || cannon == Cannon::MidLeft ? kRecoilDegrees : -kRecoilDegrees;
    const float intervals = cannon == Cannon::MidLeft ? 2 : cannon == Cannon::MidRight ? 3 : 1;
    const auto shout = call([] {
        SoundManager::playNotRepeatingRandomEffect("Pirate_bombard_%d.mp3", {1, 7}, SOUND_FX_GROUP::Voices,
                                                   "MOTHERSHIP_BOMBARD");
    });
    runAction(sequence(delay(intervals * kBroadsideInterval), shout, easeElasticOut(rotateBy(0.1f, degrees)),
                       easeElasticOut(rotateTo(0.05f, 0))));
}

// The drone

void Mothership::launchDroneWithTargetPosition(Point target) {
    const Cannon cannon = chooseCannonForTargetPosition(target);
    const bool fromBack = cannon == Cannon::Back;
    fireCannon(cannon, 1, 0, kFrameSeconds);
    // Read after fireCannon, which sets the time per frame that the duration depends on. A port's
    // nine frames at 1/12 s last 0.75 s, so the drone leaves after 0.3 * 0.75 = 0.225 s.
    const float flashSeconds =
        fromBack ? animationDurationForName("back_cannon_shoot") : flashOf(cannon).animationDurationForName("shoot");
    const int layer = fromBack ? BattleLayer::kUnits : BattleLayer::kAirborne;
    const Point start = muzzlePosition(cannon);

    const Ref<DroneTower> drone = make<DroneTower>();
    if (!drone->initWithInitialZOrderLayer(layer, start)) return;
    // A drone still waiting for its flash is sent off now, with its own target. Otherwise the new
    // drone and target would overwrite both before it had flown.
    if (pendingDrone_) launchDrone();
    drone->setVisible(false);
    GameLogic& logic = GameLogic::sharedLogic();
    logic.getTowers().push_back(drone);
    addToBattleAtZOrder(*drone, MapShared::calculateZOrderWithLayer(layer, start.y));
    // Where the shop has a positive top order, the drone goes just above it, in place of the order
    // computed from its position.
    if (const MapScene* scene = logic.getMapScene(); scene && scene->getNpcShopTopZ() > 0)
        drone->setZOrder(scene->getNpcShopTopZ() + 1);

    pendingDrone_ = drone;
    droneTarget_ = target;
    scheduleOnce(&Mothership::launchDrone, kDroneLaunchShare * flashSeconds);
}

// Reached through the timer, or directly when a second drone is launched early. Clearing the
// pending drone keeps it from being sent off twice.
void Mothership::launchDrone() {
    if (pendingDrone_) pendingDrone_->doFlightAnimationWithTarget(droneTarget_, getPosition());
    pendingDrone_ = nullptr;
    SoundManager::playNotRepeatingRandomEffect("Pirate_turtle_%d.mp3", {1, 6}, SOUND_FX_GROUP::Voices,
                                               "MOTHERSHIP_DRONE");
}

}  // namespace ombrelast
