/*
 * Plays the part of the good player that fights: it frees towers, collects loot, and aims the
 * bombard, the turtle and the ace. act() tries these in a fixed order and stops at the first that
 * used the turn. Since shots and support take time to arrive, targetsIn() lists enemies with the
 * place where they will be by then, nearest to the ship first, and the powers aim at that place.
 * Distances are constants scaled by typeDevice() where they are used.
 */
#include "Tests/Play/Game/Autoplay/Gunner.h"

#include "Classes/Extensions/Spriter/SpriterAnimMenuItemToggle.h"
#include "Classes/Model/Battle/ChallengeManager.h"
#include "Classes/Model/Battle/GameLogic.h"
#include "Classes/Model/Battle/MapShared.h"
#include "Classes/Model/Enemies/LootShip.h"
#include "Classes/Model/HeroPlane/HeroPlane.h"
#include "Classes/Model/Mothership/Mothership.h"
#include "Classes/Model/Props/ObjectMapDestructible.h"
#include "Classes/Model/Towers/Tower.h"
#include "Classes/Scenes/InGameScene/Hud/HUDLayer.h"
#include "Classes/Scenes/InGameScene/Hud/PiratePowersMenu.h"

namespace ombrelast {
namespace {

constexpr const char* kBombardToggle = "cannon_toggle";
constexpr const char* kTurtleToggle = "turtle_toggle";

/// From the decision to the landing of the balls, and to the first shots of the turtle or the ace.
constexpr float kBombardLeadSeconds = 2.5f;
constexpr float kSupportLeadSeconds = 4;
constexpr float kCrowdRadius = 80;
/// A salvo is kept for this many ships, unless one is this near the end of its lane.
constexpr size_t kCrowdWorthASalvo = 4;
constexpr float kAlarmDistance = 550;
constexpr float kWallClearance = 200;
// The least game time between two attempts to send the ace.
constexpr float kAceOrderSeconds = 4;
constexpr float kAceReach = 130;
// Hit points below this count as this much, so nearly sunk ships do not outweigh everything else.
constexpr float kOneRunsDamage = 50;
// Serves twice: the ace is not sent again if its marker is this close to the target, and its tap
// may stray this far.
constexpr float kAceSlack = 90;
/// Ships nearer to the map's edge than this are only coming in, or already leaving sight.
constexpr float kEdgeMargin = 90;
/// How far a tap may stray from what it is for, where a button covers the point itself.
constexpr float kTowerReach = 36;
constexpr float kLootReach = 20;
constexpr float kPowerReach = 30;

GameLogic& logic() {
    return GameLogic::sharedLogic();
}

bool isChallenge(std::string_view name) {
    return ChallengeManager::sharedInstance().isActive(name);
}

// Needs an enemy with a path; targetsIn() leaves out those without one.
float distanceLeft(const Enemy& enemy) {
    return enemy.getPath()->distanceToMothershipAtIndex(enemy.getPathIndex());
}

bool isAlarming(const Enemy& enemy) {
    return distanceLeft(enemy) < kAlarmDistance * typeDevice();
}

/// Well inside the map, off the ship, and where a tap reaches the map.
bool canBeTapped(const Hands& hands, Point point) {
    const float margin = kEdgeMargin * typeDevice();
    const Size map = MapScene::kMapSize * typeDevice();
    return Rect(margin, margin, map.width - 2 * margin, map.height - 2 * margin).containsPoint(point) &&
           !logic().getMothership()->boundingBox().containsPoint(point) && hands.canTapMap(point);
}

struct Target {
    Ref<Enemy> enemy;
    Point place;  // where it will be
};

/// Nearest to the ship first.
std::vector<Target> targetsIn(const Hands& hands, float seconds, EnemyTypeMask types) {
    std::vector<Target> targets;
    for (const Ref<Enemy>& enemy : logic().getEnemies()) {
        if (!enemy->isValid() || !enemy->getPath() || !types.contains(enemy->getType())) continue;
        // The place ahead must be tappable, not the present one, so an enemy still coming in can
        // qualify and one about to leave can drop out.
        const Point place = enemy->futurePathPositionWithTime(seconds);
        if (canBeTapped(hands, place)) targets.push_back({enemy, place});
    }
    // Sorted by the way left now, not at the predicted time. fireBombard() and sendAce() take the
    // front as the most urgent, and launchTurtle() relies on the order to stop early.
    std::ranges::stable_sort(targets, {}, [](const Target& target) { return distanceLeft(*target.enemy); });
    return targets;
}

size_t crowdAround(const Target& target) {
    return logic().enemiesInRangeOf(target.enemy->getPosition(), kCrowdRadius * typeDevice()).size();
}

/// Many weak ships together count most.
float easyKillsAround(const Target& target) {
    // A ship of 20 hit points counts 1 / 50 = 0.02, one of 500 only 0.002, so ten weak ships beat
    // a single strong one by far.
    float kills = 0;
    for (const Ref<Enemy>& enemy : logic().enemiesInRangeOf(target.enemy->getPosition(), kAceReach * typeDevice()))
        kills += 1 / std::max(enemy->HP(), kOneRunsDamage);
    return kills;
}

bool endangersWall(const Target& target) {
    return std::ranges::any_of(logic().getDestructibleObjects(), [&](const Ref<ObjectMapDestructible>& wall) {
        return wall->getSprite()->getPosition().distance(target.place) < kWallClearance * typeDevice();
    });
}

}  // namespace

// The order is the priority, and evaluation ends at the first true. False tells the caller that
// the turn is still free for spending.
bool Gunner::act() {
    return freeTower() || collectLoot() || fireBombard() || launchTurtle() || sendAce();
}

bool Gunner::freeTower() {
    for (const Ref<Tower>& tower : logic().getTowers()) {
        if (tower->getStunCount() <= 1) continue;
        hands_.tapMap(tower->getPosition(), "freeing a stunned tower", kTowerReach);
        return true;
    }
    return false;
}

bool Gunner::collectLoot() {
    const LootShip* ship = logic().getLootShip();
    if (!ship || !ship->getSurrendering()) return false;
    hands_.tapMap(ship->getPosition(), "the loot ship", kLootReach);
    return true;
}

bool Gunner::fireBombard() {
    if (!isReady(kBombardToggle)) return false;
    std::vector<Target> targets = targetsIn(hands_, kBombardLeadSeconds, EnemyTypeMask::surfaceOnly());
    // In this challenge a salvo that would land near a destructible object is not considered, even
    // against an alarming ship.
    if (isChallenge(Challenge::kDamBusters)) std::erase_if(targets, endangersWall);
    if (targets.empty()) return false;

    Target target = targets.front();
    // The nearest ship is fired at without a crowd if it is a boss or has less than kAlarmDistance
    // to go. With 600 left and three ships around the fullest target the salvo is kept; with 500
    // left it is fired.
    if (!isAlarming(*target.enemy) && !target.enemy->isBoss()) {
        // Among equal crowds max() returns the first, which is the one nearest to the ship.
        target = std::ranges::max(targets, {}, crowdAround);
        if (crowdAround(target) < kCrowdWorthASalvo || isChallenge(Challenge::kHighFlier)) return false;
    }
    fire(kBombardToggle, target.place);
    return true;
}

bool Gunner::launchTurtle() {
    if (!isReady(kTurtleToggle)) return false;
    for (const Target& target : targetsIn(hands_, kSupportLeadSeconds, EnemyTypeMask::all())) {
        // The targets are sorted, so once one is not alarming, none after it can be.
        if (isChallenge(Challenge::kHighFlier) && !isAlarming(*target.enemy)) break;
        // The turtle needs water at the predicted place; a target elsewhere is passed over for the
        // next.
        if (!MapShared::pointIsInsideWaterAreas(target.place)) continue;
        fire(kTurtleToggle, target.place);
        return true;
    }
    return false;
}

bool Gunner::sendAce() {
    const float now = hands_.level().getCurrentGameTime();
    const Menu* button = hands_.level().getHUDLayer()->getHeroIconMenu();
    if (now < nextAceOrder_ || logic().getHeroPlanes().empty() || !button || button->getChildren().empty())
        return false;
    // Set before looking for targets, so an attempt that finds none, or finds the ace already in
    // place, also waits its four seconds.
    nextAceOrder_ = now + kAceOrderSeconds;

    const std::vector<Target> targets = targetsIn(hands_, kSupportLeadSeconds, EnemyTypeMask::all());
    if (targets.empty()) return false;
    // Where the ace's kills are what counts, it goes to the largest group of weak ships; otherwise
    // to the enemy nearest to the ship.
    const Target target =
        isChallenge(Challenge::kHighFlier) ? std::ranges::max(targets, {}, easyKillsAround) : targets.front();
    const Point marker = logic().getHeroPlanes().front()->getInfluenceCentrePoint();
    if (marker.distance(target.place) < kAceSlack * typeDevice()) return false;

    hands_.tapOn(*button->getChildren().front(), "the ace's button");
    // The map is tapped only if the button did select the plane. The turn counts as used either
    // way.
    if (hands_.level().getSelectedPlane()) hands_.tapMap(target.place, "the ace", kAceSlack);
    return true;
}

// False as well when the level has no powers menu.
bool Gunner::isReady(const char* toggleId) const {
    const PiratePowersMenu* powers = hands_.level().getHUDLayer()->piratePowersMenu();
    return powers && powers->getObjectWithId<SpriterAnimMenuItemToggle>(toggleId)->gettouchable();
}

/// A power whose target is refused is switched off again, or it would take the next tap.
void Gunner::fire(const char* toggleId, Point target) {
    // Asks the level again at each call, because each tap may change the answer: the first tap
    // starts the aiming, and a target that is accepted ends it.
    const auto isAiming = [this] { return hands_.level().getTargetingPiratePower() != PiratePowerType::None; };
    hands_.tapOn(toggleId);
    if (isAiming()) hands_.tapMap(target, toggleId, kPowerReach);
    if (isAiming()) hands_.tapOn(toggleId);
}

}  // namespace ombrelast
