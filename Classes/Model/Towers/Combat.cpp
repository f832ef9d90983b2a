#include "Classes/Model/Towers/Combat.h"

#include "Classes/Application/Utils.h"
#include "Classes/Model/Battle/BattleDelegate.h"
#include "Classes/Model/Battle/GameLogic.h"
#include "Classes/Model/Battle/MapShared.h"
#include "Classes/Model/Enemies/Enemy.h"
#include "Classes/Model/PlayerProfiles/PlayerProfile.h"

namespace ombrelast {

float armourAgainstGrape(const Enemy& enemy) {
    const PlayerProfile& profile = PlayerProfile::sharedInstance();
    return enemy.getArmour() * bonusFactor(profile.boughtGrapeTower2, -profile.getGrapeTowerDecreaseArmourUgrade());
}

float rollGrapeCriticalFactor() {
    constexpr int kChancePercent = 10;
    const bool critical = PlayerProfile::sharedInstance().boughtGrapeTower4 && randomBelow(100) < kChancePercent;
    return critical ? randomFloatInRange(1.5f, 3) : 1;
}

void showCriticalHit(Point position) {
    if (BattleDelegate* scene = GameLogic::sharedLogic().getDelegate()) scene->criticalDamageAt(position);
}

Point roundedToWholePoints(Point point) {
    return {std::floor(point.x + 0.5f), std::floor(point.y + 0.5f)};
}

std::string towerFile(std::string_view name) {
    return "Images/Game/Towers/" + std::string(name);
}

std::string projectileFile(std::string_view name) {
    return "Images/Game/Projectiles/" + std::string(name);
}

void addToBattle(Node& node, int layer) {
    addToBattleAtZOrder(node, MapShared::calculateZOrderWithLayer(layer, node.getPositionY()));
}

void addToBattleAtZOrder(Node& node, int z) {
    if (Node* map = GameLogic::sharedLogic().getSpriteBatchNode()) map->addChild(&node, z);
}

void playOnceAndRemove(RSAnimatedSprite& sprite, const std::string& animation, const std::string& frames) {
    sprite.addAnimationWithName(animation, frames);
    sprite.animateByName(animation, 1, [&sprite] { sprite.removeFromParent(); });
}

}  // namespace ombrelast
