/*
 * Plays a death in three animations, each starting the next: prereap, slice, which releases the
 * skull, and reap. The enemy is held by reference throughout, and innerDie() is called only when
 * the last one begins.
 */
#include "Classes/Model/Towers/SpecialPowers/Reaper.h"

#include "Classes/Model/Enemies/Enemy.h"
#include "Classes/Model/Towers/Combat.h"
#include "Classes/Model/Towers/SpecialPowers/PowerEffects.h"

namespace ombrelast {
namespace {

constexpr float kSkullDesignWidth = 150;

}  // namespace

bool Reaper::initWithEnemy(Enemy& enemy) {
    // A missing sheet returns before the enemy is touched, so it sails on unharmed.
    if (!initWithPlist("tower_type03_lv04_reaper.plist")) return false;
    enemy_ = &enemy;
    enemy.stopFollowingPath();
    enemy.setStatus(EnemyStatus::Dead);
    setPosition(enemy.targetPosition());

    addAnimationWithName("prereap", "1-5");
    addAnimationWithName("slice", "6-8");
    addAnimationWithName("reap", "9-16");
    animateByName("prereap", 1, [this] { slice(); });
    return true;
}

void Reaper::slice() {
    const Ref<Skull> skull = make<Skull>();
    // One above the enemy puts the skull below the reaper, whom the power adds at two above.
    if (skull->initWithEnemy(*enemy_)) getParent()->addChild(skull, enemy_->getZOrder() + 1);
    animateByName("slice", 1, [this] { reap(); });
}

void Reaper::reap() {
    // The enemy may have left the map during the animations, and then it is not killed again.
    if (enemy_->getParent()) enemy_->innerDie();
    playAndRemove(*this, "reap");
}

bool Skull::initWithEnemy(const Enemy& enemy) {
    if (!initWithPlist("tower_type03_lv04_skull.plist")) return false;
    setPosition(enemy.targetPosition());
    setScale(scaleToFit(enemy, kSkullDesignWidth));
    playOnceAndRemove(*this, "skull", "1-10");
    return true;
}

}  // namespace ombrelast
