/*
 * Runs a wagon whose cannons fire as one battery. Only the leader looks for enemies; when it
 * fires, attackedEnemy makes the others fire at the unit's target. Each cannon then plays its shot
 * and spawns its ball through delayed actions, and is busy until the shot's animation ends. While
 * a cannon is busy the wagon does not turn, since muzzles, anchors and depths all depend on the
 * facing.
 */
#include "Classes/Model/NPC/NPCFriendlyPirateTwo.h"

#include "Classes/Application/Utils.h"
#include "Classes/Extensions/CCDirectorUtils.h"
#include "Classes/Model/Battle/GameLogic.h"
#include "Classes/Model/Towers/Combat.h"
#include "Classes/Model/Towers/Projectiles/Projectile.h"

namespace ombrelast {
namespace {

constexpr Point kIdleAnchor{0.53, 0.3};
/// The flank cannons' firing frames have canvases of their own. By number, then facing front, back, left and right.
constexpr Point kShotAnchors[2][4] = {
    {{-0.1, 0.279}, {1.155, 0.215}, {0.61, 0.22}, {0.6, 0.22}},
    {{1.2, 0.279}, {1.18, 0.215}, {0.71, 0.26}, {0.7, 0.26}},
};
constexpr const char* kProjectileKeys[] = {"Front", "Back", "Center"};
constexpr int kBehindWagon = -10;
/// How long a ball from behind the wagon needs to clear it.
constexpr float kClearWagonSeconds = 0.2f;

}  // namespace

// Facing left is the right view mirrored, so the flank cannons swap roles there. With the leader
// as number 3, cannon 1 acts as 2 and cannon 2 as 1, while the leader keeps its number.
int NPCFriendlyPirateTwoCannon::cannonNumber() const {
    return orientation_ == SpriteOrientation::Left && number_ != kLeader ? kLeader - number_ : number_;
}

std::string NPCFriendlyPirateTwoCannon::orientationString() const {
    switch (orientation_) {
        case SpriteOrientation::Back: return "back";
        case SpriteOrientation::Left:
        case SpriteOrientation::Right: return "right";
        default: return "front";
    }
}

std::string NPCFriendlyPirateTwoCannon::orientationAnimationSubstring() const {
    return format("%s_%d", orientationString().c_str(), cannonNumber());
}

int NPCFriendlyPirateTwoCannon::getZOrderAdjustment() const {
    // The leader is behind the wagon when it faces front. In the side views it is the flank cannon
    // acting as number 2, which is cannon 1 when facing left.
    const bool behind = cannonNumber() == kLeader ? orientation_ == SpriteOrientation::Front
                                                  : cannonNumber() == 2 && orientationString() == "right";
    return behind ? kBehindWagon : 0;
}

NPCFriendlyPirateTwo* NPCFriendlyPirateTwoCannon::crew() const {
    return as<NPCFriendlyPirateTwo>(unit_);
}

void NPCFriendlyPirateTwoCannon::animateIdle() {
    // A flank cannon's shot leaves an anchor that fits only its firing frames, so the idle one is
    // put back first.
    setAnchorPoint(kIdleAnchor);
    idleWithUnit();
    // Until the next step the last shot's frame would show at this anchor.
    forceSetFirstFrame();
}

void NPCFriendlyPirateTwoCannon::updateOrientation(SpriteOrientation facing) {
    orientation_ = facing;
    // Facing front, the leader is out of sight, though it still aims and fires.
    setVisible(number_ != kLeader || facing != SpriteOrientation::Front);
    animateIdle();
}

void NPCFriendlyPirateTwoCannon::update(float /*dt*/) {
    NPCFriendlyPirateTwo* unit = number_ == kLeader ? crew() : nullptr;
    if (!unit) return;
    const Enemies inRange =
        GameLogic::sharedLogic().sortedEnemiesInRangeOf(getPosition(), range(), getTargetableEnemyTypes());
    if (!Utils::contains(inRange, getChosenEnemy())) lostSightOfEnemy();
    // The unit's target was stored at the end of the previous update, so a new enemy is noted in
    // one step and chosen in the next.
    if (Enemy* target = unit->getTargetEnemy(); target && target != getChosenEnemy()) {
        chooseEnemyForAttack(target);
        if (getChosenEnemy()) setLastChosenEnemyPosition(target->getPosition());
    }
    // With nobody in range the target becomes null, and the flank cannons then skip their shot.
    unit->setTargetEnemy(inRange.empty() ? nullptr : inRange.front().get());
}

void NPCFriendlyPirateTwoCannon::fireWithTargetEnemy(Enemy* enemy) {
    if (!enemy) return;
    // Busy holds from here and not from the animation, so the wagon keeps its facing during the
    // delay as well.
    setStatus(TowerStatus::Busy);
    setLastShotTime(currentGameTime());
    buildProjectilesTargetingEnemy(enemy);
    if (number_ == kLeader && crew()) crew()->attackedEnemy(*this);
}

Projectiles NPCFriendlyPirateTwoCannon::buildProjectilesTargetingEnemy(Enemy* enemy) {
    const char* key = kProjectileKeys[cannonNumber() - 1];
    const Value& entry = attributes()["Projectiles"][key];
    // The two delays add up: with 0.2 and 0.1 seconds the ball appears 0.3 seconds after the
    // order. The Ref keeps the enemy's object alive until then, and key points to a string
    // literal.
    runAction(sequence(delay(entry["Delay"].asFloat()), call([this] { animateShot(); }),
                       delay(entry["ProjectileDelay"].asFloat()),
                       call([this, target = Ref<Enemy>(enemy), key] { spawnBall(target, key); })));
    // The ball does not exist yet, so the list is empty.
    return {};
}

void NPCFriendlyPirateTwoCannon::animateShot() {
    const int number = cannonNumber();
    if (number != kLeader) {
        // Before the first turn the wagon is drawn facing front.
        setAnchorPoint(kShotAnchors[number - 1][std::max(static_cast<int>(orientation_) - 1, 0)]);
        if (number == 1 && orientation_ == SpriteOrientation::Back) setScaleX(-1);
    }
    animateByName("shoot_" + orientationAnimationSubstring(), 1, [this] { didFire(); });
}

void NPCFriendlyPirateTwoCannon::spawnBall(Enemy* enemy, const std::string& key) {
    const Point muzzle = attributes()["Projectiles"][key]["SpawnPoint_" + orientationString()].asPoint();
    Projectile* ball = launchCannonBall(enemy, key, muzzle, 0);
    // A ball from a hidden cannon starts on the units' layer, just beneath that cannon, or it
    // would be drawn over the wagon. Its own depth updates are off until it has cleared the wagon
    // and moves to the shots' layer.
    if (!ball || getZOrderAdjustment() >= 0) return;
    ball->setzOrderLayer(BattleLayer::kUnits);
    ball->setZOrder(getZOrder() - 1);
    ball->setUpdateZOrder(false);
    ball->runAction(sequence(delay(kClearWagonSeconds), call([ball] {
                                 ball->setUpdateZOrder(true);
                                 ball->setzOrderLayer(BattleLayer::kShots);
                             })));
}

Point NPCFriendlyPirateTwoCannon::projectilePositionWithSpawnPoint(Point spawnPoint) const {
    // Here the spawn point is an offset from the cannon's position, so a change of sign mirrors
    // it. On a canvas 100 wide, 0.3 is 30 to the right, or 30 to the left when facing left.
    if (orientation_ == SpriteOrientation::Left) spawnPoint.x = -spawnPoint.x;
    return roundedToWholePoints(getPosition() + getContentSize().at(spawnPoint.x, spawnPoint.y));
}

bool NPCFriendlyPirateTwo::initEnemy() {
    if (!NPCUnit::initEnemy()) return false;
    for (int number = 1; number <= NPCFriendlyPirateTwoCannon::kLeader; ++number) {
        if (!towers_.emplace_back(make<NPCFriendlyPirateTwoCannon>(number))->initWithUnit(*this)) return false;
    }
    // Cannons join the unit only after all of them have been initialised, so a failure attaches
    // none.
    for (Tower* cannon : towers_) addCompanion(*cannon);
    return true;
}

void NPCFriendlyPirateTwo::updateOrientation(SpriteOrientation facing) {
    // A refused turn leaves orientation_ as it was, so a later call with the same facing can still
    // carry it out.
    if (facing == orientation_ || std::ranges::count(towers_, TowerStatus::Busy, &Tower::getStatus) > 0) return;
    NPCUnit::updateOrientation(facing);
    for (NPCFriendlyPirateTwoCannon* cannon : towers_) cannon->updateOrientation(facing);
    // The value stays the same, but the cannons' depth adjustments have changed with the facing.
    setZOrder(getZOrder());
}

void NPCFriendlyPirateTwo::attackedEnemy(const NPCFriendlyPirateTwoCannon& first) {
    for (Tower* cannon : towers_) {
        // Skipping the cannon that fired first keeps the leader from ordering itself to fire again
        // without end.
        if (cannon != &first) cannon->fireWithTargetEnemy(targetEnemy_);
    }
}

}  // namespace ombrelast
