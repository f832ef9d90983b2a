/*
 * Shows a burst, then a pool that hurts surface enemies at intervals and changes their speed until
 * its time is up. The init function stores the attributes, loads both pictures, creates the speed
 * trigger and lets setupGoo() schedule everything else as actions on the pool. Three timelines
 * then run side by side: the pool's appearance, the damage ticks and the end. The level in the
 * attributes decides between goo and lava, which differ in sheets, frames, timing and fire.
 */
#include "Classes/Model/Towers/Projectiles/ChemDetonation.h"

#include "Classes/Application/Shared.h"
#include "Classes/Application/Sound/SoundManager.h"
#include "Classes/Application/Utils.h"
#include "Classes/Model/Battle/GameLogic.h"
#include "Classes/Model/Battle/MapShared.h"
#include "Classes/Model/Battle/ZOrderManager.h"
#include "Classes/Model/Enemies/Enemy.h"
#include "Classes/Model/PlayerProfiles/PlayerProfile.h"
#include "Classes/Model/Towers/Combat.h"
#include "Classes/Model/Triggers/AuraTriggers.h"

namespace ombrelast {

namespace {

constexpr int kLavaLevel = 4;
/// As a "GooSpeedModifier".
constexpr float kNoSlowing = -1;
constexpr float kShortestTickSeconds = 0.01f;
constexpr Point kLavaAnchor{0.5f, 0.18f};
constexpr Point kGooAnchor{0.5f, 0.2f};

// Scales both the pool's picture and blastRadius(), so that what is drawn grows together with what
// is hurt.
float areaFactor() {
    const PlayerProfile& profile = PlayerProfile::sharedInstance();
    return bonusFactor(profile.boughtChemTower3, profile.getChemTowerBlastAreaUpgrade());
}

}  // namespace

// The order matters: isLava() and the sheet names read attributes_, and the trigger asks this
// object for its range and position. When a sheet is missing, the function stops before any
// trigger or action exists.
bool ChemDetonation::initWithTargetEnemy(Enemy* /*enemy*/, Point position, const Value& attributes) {
    attributes_ = attributes;
    if (!initPictures(position)) return false;
    speedTrigger_ = SpeedModificationTrigger::create(*this, speedModifier());
    setupGoo();
    return true;
}

bool ChemDetonation::isLava() const {
    return attributes_["Level"].asInt() == kLavaLevel;
}

bool ChemDetonation::initPictures(Point position) {
    const bool lava = isLava();
    // Level 2 gives "tower_type02_lv02_fx.plist". Below the lava level one sheet holds both
    // pictures, frames 1 to 11 for the burst and 12 to 19 for the pool. Lava has a sheet for each,
    // so its pool frames start at 1 again.
    const std::string gooSheet = format("tower_type02_lv0%d_fx.plist", attributes_["Level"].asInt());
    const auto burst =
        RSAnimatedSprite::createWithPlist(towerFile(lava ? "tower_type02_lv04_fx_explosion.plist" : gooSheet));
    // Both sheets are checked before the burst goes onto the map, so a failure leaves nothing
    // behind there.
    if (!burst || !initWithPlist(towerFile(lava ? "tower_type02_lv04_fx_lava.plist" : gooSheet))) return false;

    burst->addAnimationWithName("explode_front", lava ? "1-6" : "1-9");
    burst->addAnimationWithName("explode_back", lava ? "7-11" : "10-11");
    if (lava) addAnimationWithName("goo_start", "1-4");
    addAnimationWithName("goo_loop", lava ? "5-18" : "12-16");
    addAnimationWithName("goo_fade", lava ? "19-24" : "17-19");

    setAnchorPoint(lava ? kLavaAnchor : kGooAnchor);
    setPosition(position);
    setScale(areaFactor());
    burst->setAnchorPoint(getAnchorPoint());
    burst->setPosition(position);
    addToBattle(*burst, BattleLayer::kBlasts);
    ZOrderManager::sharedManager().addFlaggedObject(burst);
    explosionSprite_ = burst;
    return true;
}

// The burst plays in two halves: the rising one above the ships, the falling one down in the pool
// layer. It removes itself afterwards, independently of the pool.
void ChemDetonation::setupGoo() {
    setVisible(false);
    RSAnimatedSprite* burst = explosionSprite_;
    burst->animateByName("explode_front", 1, [burst] {
        ZOrderManager::sharedManager().removeFlaggedObject(burst);  // its rule would lift it over the ships again
        burst->setZOrder(MapShared::calculateZOrderWithLayer(BattleLayer::kPools, burst->getPositionY() - 1));
        burst->animateByName("explode_back", 1, [burst] { burst->removeFromParent(); });
    });
    // Lava wells up under the falling half of the burst; goo appears when that is over.
    const float hiddenSeconds = burst->animationDurationForName("explode_front") +
                                (isLava() ? 0 : burst->animationDurationForName("explode_back"));
    const float duration = attributes_["GooDuration"].asFloat();
    // If the burst lasts as long as the pool or longer, the pool is never shown, yet its ticks
    // still hurt.
    if (hiddenSeconds < duration) runAction(sequence(delay(hiddenSeconds), call([this] { spread(); })));

    // Without an interval there is only the first tick.
    const float listed = attributes_["GooInterval"].asFloat();
    // The lower limit keeps a tiny interval from filling the list with actions, and keeps the loop
    // below advancing.
    const float interval = std::max(listed > 0 ? listed : duration, kShortestTickSeconds);
    Actions ticks;
    // The first tick comes at once, while the burst still plays. A duration of 5 and an interval
    // of 2 give ticks at 0, 2 and 4 seconds; a duration of 4 gives only 0 and 2, as the end itself
    // is excluded. A duration of 0 gives none.
    for (float tick = 0; tick * interval < duration; ++tick)
        ticks.insert(ticks.end(), {call([this] { damageEnemies(); }), delay(interval)});
    if (!ticks.empty()) runAction(sequence(std::move(ticks)));
    runAction(sequence(delay(duration), call([this] { endGoo(); })));
}

void ChemDetonation::spread() {
    setVisible(true);
    if (isLava()) {
        animateByName("goo_start", 1, [this] { animateByName("goo_loop"); });
    } else {
        animateByName("goo_loop");
        SoundManager::playEffect("chemical_bubbling.mp3", SOUND_FX_GROUP::Events);
    }
}

void ChemDetonation::damageEnemies() {
    const std::string range = attributes_["Damage"].asString();
    const auto damage = [&range] { return static_cast<float>(Shared::intInRangeFromString(range)); };
    const auto setAlight = [this](Enemy& enemy) {
        if (isLava() && enemy.isValid()) enemy.addFireEffect();
    };
    blastEnemies(getPosition(), blastRadius(), EnemyTypeMask::surfaceOnly(), damage, this, setAlight);
}

// The trigger goes first, so the slowing ends when the fade begins and not when the picture
// disappears.
void ChemDetonation::endGoo() {
    if (speedTrigger_) speedTrigger_->destroyTrigger();
    animateByName("goo_fade", 1, [this] { removeFromParent(); });
}

float ChemDetonation::blastRadius() const {
    return static_cast<float>(attributes_["BlastRadius"].asInt()) * typeDevice() * areaFactor();
}

float ChemDetonation::speedModifier() const {
    const float listed = attributes_["GooSpeedModifier"].asFloat();
    // The marker value has to be caught before the upgrade factor is applied, or it would count as
    // a real slowing of -1.
    if (listed == kNoSlowing) return 0;
    const PlayerProfile& profile = PlayerProfile::sharedInstance();
    return listed * bonusFactor(profile.boughtChemTower4, profile.getChemTowerSpeedModificationUpgrade());
}

Point ChemDetonation::triggerPosition(Trigger& /*trigger*/) {
    return Utils::getAnchoredPosition(this, kLavaAnchor);
}

void ChemDetonation::enemyWasAffectedByTrigger(Trigger& /*trigger*/, Enemy& enemy) {
    if (isLava()) enemy.addFireEffect();
}

}  // namespace ombrelast
