#pragma once

#include <algorithm>
#include <functional>

#include "Classes/Application/Utilities/CCRange.h"
#include "Classes/Extensions/Sprites/RSAnimatedSprite.h"
#include "Classes/Model/Battle/EnemyTypeMask.h"
#include "Classes/Model/Enemies/EnemyProtocols.h"

namespace ombrelast {

// Small things that towers, their shots and their effects all do.

class Enemy;

/// The drawing layers that they use, bottom first.
namespace BattleLayer {
inline constexpr int kPools = 2;
inline constexpr int kUnits = 6;
inline constexpr int kAirborne = 8;
inline constexpr int kBlasts = 10;
inline constexpr int kShots = 12;
inline constexpr int kOverlay = 14;
}  // namespace BattleLayer

/// The factor of a tech-tree upgrade that adds `percent`.
constexpr float bonusFactor(bool bought, float percent) {
    return bought ? 1 + percent / 100 : 1;
}
/// What is left of a hit. Armour beyond 100 % does not make it heal.
constexpr float afterArmour(float damage, float armour) {
    return damage * std::max(100 - armour, 0.0f) / 100;
}
/// Hurts every enemy of those types in the range's ellipse round `centre`, each by a draw of `damage` of its own, less
/// its armour and cut down to whole points. `afterHit` follows each unit's hit, before the next one is drawn.
void blastEnemies(Point centre, float radius, EnemyTypeMask types, const std::function<float()>& damage,
                  EnemyDamagerProtocol* damager, const std::function<void(Enemy&)>& afterHit = {});
/// The same, each drawing a whole number from `damage`.
void blastEnemies(Point centre, float radius, EnemyTypeMask types, CCRange damage, EnemyDamagerProtocol& damager);
/// Hurts every enemy in the range's ellipse round `centre` but `spared`: by `damage()`, asked for each unit, at the
/// centre, falling evenly to nothing at `radius`, less its armour and cut down to whole points.
void blastEnemiesByDistance(Point centre, float radius, const std::function<float()>& damage,
                            EnemyDamagerProtocol* damager, const Enemy* spared = nullptr);
/// The unit's armour against grape-shot and harpoons, which the tech tree can lower.
float armourAgainstGrape(const Enemy& enemy);
/// 1, or with the tech tree's critical hits now and then 1.5 to 3.
float rollGrapeCriticalFactor();
void showCriticalHit(Point position);

Point roundedToWholePoints(Point point);
std::string towerFile(std::string_view name);
std::string projectileFile(std::string_view name);

/// Puts the node on the map, drawn by its height within the layer. Does nothing outside a battle.
void addToBattle(Node& node, int layer);
void addToBattleAtZOrder(Node& node, int z);
/// Plays the animation once, and then removes the sprite.
void playAndRemove(RSAnimatedSprite& sprite, const std::string& animation);
/// The same with frames that it first makes into that animation.
void playOnceAndRemove(RSAnimatedSprite& sprite, const std::string& animation, const std::string& frames);

}  // namespace ombrelast
