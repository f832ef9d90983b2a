/*
 * Builds the short animations that shots leave behind, with their sounds and, on request, a
 * shockwave. Most go through initExplosion(), which loads a sheet and starts an animation that
 * removes the sprite when it ends. drawBehindTowers() registers a sprite with the ZOrderManager;
 * those that skip it keep the order they are given.
 */
#include "Classes/Model/Towers/Projectiles/Detonations.h"

#include "Classes/Application/Sound/SoundManager.h"
#include "Classes/Application/Utils.h"
#include "Classes/Model/Battle/MapShared.h"
#include "Classes/Model/Battle/ZOrderManager.h"
#include "Classes/Model/Enemies/Enemy.h"
#include "Classes/Model/Towers/Combat.h"
#include "Classes/Model/Triggers/ImpactTriggers.h"

namespace ombrelast {

namespace {

constexpr float kShockwaveRange = 200;

bool initExplosion(RSAnimatedSprite& sprite, const std::string& sheet, const char* frames) {
    if (!sprite.initWithPlist(sheet)) return false;
    playOnceAndRemove(sprite, "explode", frames);
    return true;
}

void drawBehindTowers(Node& node) {
    ZOrderManager::sharedManager().addFlaggedObject(&node);
}

}  // namespace

Ref<CannonDetonation> CannonDetonation::createWithHitEnemy(bool onLand, bool withShockwave, float damage, float force) {
    Ref<CannonDetonation> detonation = make<CannonDetonation>();
    return detonation->initWithHitEnemy(onLand, withShockwave, damage, force) ? detonation : nullptr;
}

// The shockwave trigger is created only once the blast has loaded. It asks this object for its
// centre and range, so the shockwave follows wherever the caller places the blast.
bool CannonDetonation::initWithHitEnemy(bool onLand, bool withShockwave, float damage, float force) {
    if (!initBlast(onLand)) return false;
    drawBehindTowers(*this);
    if (withShockwave) ShockwaveTrigger::createWithDelegate(*this, nullptr, damage, force);
    return true;
}

bool CannonDetonation::initBlast(bool onLand) {
    const char* sheet = onLand ? "tower_type00_lv01_fx.plist" : "tower_type00_lv01_water_fx.plist";
    if (!initExplosion(*this, towerFile(sheet), onLand ? "1-7" : "1-9")) return false;
    // The sounds come from virtual functions, so a derived blast can change them and keep the
    // pictures.
    SoundManager::playEffect(onLand ? detonationSoundLand() : detonationSoundWater(), SOUND_FX_GROUP::Weapons);
    return true;
}

float CannonDetonation::triggerRange(Trigger& /*trigger*/) {
    return kShockwaveRange * typeDevice();
}

// A hit on a tower uses the land picture and stops at initBlast(), which leaves out the
// ZOrderManager. That is what keeps the blast in front of the tower.
bool StunCannonDetonation::initWithHitTower(bool hitTower, bool onLand) {
    return hitTower ? initBlast(true) : initWithHitEnemy(onLand);
}

bool HellfireDetonation::initWithHitEnemy(bool /*onLand*/) {
    setAnchorPoint({0.5f, 0.1f});
    return initExplosion(*this, towerFile("tower_type00_lv04_explosion.plist"), "1-7");
}

// The whirl is a separate node that goes onto the map at once, while the blast itself is still to
// be added by the caller. It has no place of its own until setPosition() is called, so that call
// must come after this one. Without the whirl's picture the blast still counts as made.
bool MeteorDetonation::initWithHitEnemy(bool onLand) {
    if (!CannonDetonation::initWithHitEnemy(onLand)) return false;
    RSAnimatedSprite* vortex = RSAnimatedSprite::createRSAnimatedSpriteWithBasename("strategic_point_vortex");
    if (!vortex) return true;
    vortex->setAnchorPoint({0.5f, 0.4f});
    vortex->addAnimationWithName("spawn", 0.08f, "9-16");
    vortex->animateByName("spawn", 1, [vortex] { vortex->removeFromParent(); });
    addToBattle(*vortex, BattleLayer::kBlasts);
    drawBehindTowers(*vortex);
    vortex_ = vortex;
    return true;
}

void MeteorDetonation::setPosition(Point position) {
    CannonDetonation::setPosition(position);
    setZOrder(MapShared::calculateZOrderWithLayer(BattleLayer::kBlasts, position.y));
    // Empty before init has made the whirl, and again after the whirl has played and removed
    // itself.
    if (!vortex_) return;
    vortex_->setPosition(position);
    // Its order is computed for a point one unit higher up the map, which puts it just behind the
    // blast.
    vortex_->setZOrder(MapShared::calculateZOrderWithLayer(BattleLayer::kBlasts, position.y + 1));
}

bool CannonElectricDetonation::initWithHitEnemy(Enemy& enemy) {
    if (!initWithPlist(projectileFile("tower_type00_lv05_fx.plist"))) return false;
    playOnceAndRemove(*this, "idle", "1-6");
    setAnchorPoint({0.5f, 0.3f});
    // The spark becomes a child of the unit, so this is in the unit's own coordinates and the
    // spark moves along with it.
    setPosition(enemy.getContentSize().center());
    // Stretches the spark to the unit's width: a spark 60 wide on a unit 120 wide gets a scale of
    // 2. The sheet must be loaded by then, as it supplies the spark's size.
    setScale(enemy.getContentSize().width / getContentSize().width);
    enemy.addChild(this);
    drawBehindTowers(*this);
    return true;
}

bool StickyPuffDetonation::initWithHitEnemy(bool onEnemy) {
    const char* sheet = onEnemy ? "tower_type02_enemy_exp.plist" : "tower_type02_water_exp.plist";
    if (!initExplosion(*this, projectileFile(sheet), "1-6")) return false;
    drawBehindTowers(*this);
    return true;
}

bool StickyPuffBarrelDetonation::init() {
    return initExplosion(*this, projectileFile("tower_type02_puffers_barrel_exp.plist"), "1-8");
}

}  // namespace ombrelast
