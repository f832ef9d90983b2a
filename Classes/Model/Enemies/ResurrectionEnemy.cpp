/*
 * The first call to die() starts a second life: it swaps the idle animations and refills the hit
 * points, and the next call reaches Enemy::die(). Hit points and speed are looked up by stage_ on
 * each call, so changing the stage is enough to switch both.
 */
#include "Classes/Model/Enemies/ResurrectionEnemy.h"

#include "Classes/Model/PlayerProfiles/PlayerProfile.h"

namespace ombrelast {

bool ResurrectionEnemy::initEnemy() {
    stage_ = Stage::FirstLife;
    return Enemy::initEnemy();
}

float ResurrectionEnemy::getMaxHP() const {
    if (stage_ == Stage::FirstLife) return Enemy::getMaxHP();
    return static_cast<float>(getPropertyDictionary()["MaxHP_StageTwo"].asInt()) *
           PlayerProfile::sharedInstance().enemyHPMultiplier();
}

float ResurrectionEnemy::speed() const {
    return stage_ == Stage::FirstLife ? Enemy::speed() : scaledProperty("Speed_StageTwo");
}

void ResurrectionEnemy::die() {
    if (stage_ == Stage::FirstLife && !isDead()) {
        switchToStageTwo();
    } else {
        Enemy::die();
    }
}

void ResurrectionEnemy::switchToStageTwo() {
    stage_ = Stage::SecondLife;
    for (const auto& [name, frames] :
         {std::pair{"idle_front", "19-24"}, {"idle_right", "25-30"}, {"idle_back", "31-36"}}) {
        removeAnimationWithName(name);
        addAnimationWithName(name, frames);
    }
    forceUpdateOrientationAnimation();
    // The stage has changed by now, so this fills up to the second life's maximum: a
    // MaxHP_StageTwo of 200 with a multiplier of 1.5 gives 300.
    setHP(getMaxHP());
    if (!isPiratePediaActive()) createSplashAtPosition(getPosition());
}

}  // namespace ombrelast
