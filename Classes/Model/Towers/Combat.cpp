/*
 * Shares the damage rules, file paths and map placement that towers, projectiles and effects have
 * in common. Area damage takes the enemies in range from the game logic, reduces each hit by
 * armour, rounds it down and passes it on as a negative change of hit points. The grape functions
 * read the profile's upgrades anew on each call. Nodes reach the map through the battle's sprite
 * batch, and one-shot sprites remove themselves when their animation ends.
 */
#include "Classes/Model/Towers/Combat.h"

#include "Classes/Application/Shared.h"
#include "Classes/Application/Utils.h"
#include "Classes/Model/Battle/BattleDelegate.h"
#include "Classes/Model/Battle/GameLogic.h"
#include "Classes/Model/Battle/MapShared.h"
#include "Classes/Model/Enemies/Enemy.h"
#include "Classes/Model/PlayerProfiles/PlayerProfile.h"

namespace ombrelast {

void blastEnemies(Point centre, float radius, EnemyTypeMask types, const std::function<float()>& damage,
                  EnemyDamagerProtocol* damager, const std::function<void(Enemy&)>& afterHit) {
    for (const Ref<Enemy>& enemy : GameLogic::sharedLogic().enemiesInRangeOf(centre, radius, types)) {
        const float drawn = damage();
        // Rounded down before the sign is changed: 25 against armour 30 leaves 17.5 and costs 17
        // points. Flooring the negative number would cost 18.
        enemy->modifyHPModifiedBy(-std::floor(afterArmour(drawn, enemy->getArmour())), damager);
        if (afterHit) afterHit(*enemy);
    }
}

void blastEnemies(Point centre, float radius, EnemyTypeMask types, CCRange damage, EnemyDamagerProtocol& damager) {
    blastEnemies(
        centre, radius, types, [damage] { return static_cast<float>(Shared::intInRange(damage)); }, &damager);
}

void blastEnemiesByDistance(Point centre, float radius, const std::function<float()>& damage,
                            EnemyDamagerProtocol* damager, const Enemy* spared) {
    for (const Ref<Enemy>& enemy : GameLogic::sharedLogic().enemiesInRangeOf(centre, radius)) {
        if (enemy == spared) continue;
        // Rounding may put a unit on the rim a hair beyond the radius, where it must not be healed.
        const float share = std::max(1 - centre.distance(enemy->getPosition()) / radius, 0.0f);
        // With radius 100, a unit at distance 25 takes three quarters: a draw of 40 becomes 30
        // before armour.
        enemy->modifyHPModifiedBy(-std::floor(afterArmour(damage() * share, enemy->getArmour())), damager);
    }
}

float armourAgainstGrape(const Enemy& enemy) {
    const PlayerProfile& profile = PlayerProfile::sharedInstance();
    // The decrease is a percentage of the unit's armour, not points: armour 40 lowered by 25 % is
    // 30.
    return enemy.getArmour() * bonusFactor(profile.boughtGrapeTower2, -profile.getGrapeTowerDecreaseArmourUgrade());
}

float rollGrapeCriticalFactor() {
    constexpr int kChancePercent = 10;
    // Ten of the hundred possible draws are critical. Without the upgrade no number is drawn.
    const bool critical = PlayerProfile::sharedInstance().boughtGrapeTower4 && randomBelow(100) < kChancePercent;
    return critical ? randomFloatInRange(1.5f, 3) : 1;
}

void showCriticalHit(Point position) {
    if (BattleDelegate* scene = GameLogic::sharedLogic().getDelegate()) scene->criticalDamageAt(position);
}

Point roundedToWholePoints(Point point) {
    // Halves go up, also below zero: 2.5 becomes 3 and -2.5 becomes -2, where `std::round` would
    // give -3.
    return {std::floor(point.x + 0.5f), std::floor(point.y + 0.5f)};
}

std::string towerFile(std::string_view name) {
    return "Images/Game/Towers/" + std::string(name);
}

std::string projectileFile(std::string_view name) {
    return "Images/Game/Projectiles/" + std::string(name);
}

void addToBattle(Node& node, int layer) {
    // The order is worked out once from the present height, so set the position first; a node that
    // moves later must have its order updated by its owner.
    addToBattleAtZOrder(node, MapShared::calculateZOrderWithLayer(layer, node.getPositionY()));
}

void addToBattleAtZOrder(Node& node, int z) {
    if (Node* map = GameLogic::sharedLogic().getSpriteBatchNode()) map->addChild(&node, z);
}

void playOnceAndRemove(RSAnimatedSprite& sprite, const std::string& animation, const std::string& frames) {
    sprite.addAnimationWithName(animation, frames);
    playAndRemove(sprite, animation);
}

void playAndRemove(RSAnimatedSprite& sprite, const std::string& animation) {
    // The callback refers to the sprite without owning it, and the removal may release the last
    // reference, so nothing may use the sprite after it.
    sprite.animateByName(animation, 1, [&sprite] { sprite.removeFromParent(); });
}

}  // namespace ombrelast
