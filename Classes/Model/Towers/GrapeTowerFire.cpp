/*
 * Resolves a volley that has no flying projectiles: it deals the damage in one go and scatters
 * marks that only illustrate it. `initWithTower` stores the tower, target and damage range, then
 * lays out a spray of points around the place where the target will be. Points on the target
 * become flames and the others splashes, each with its own delay. The sniper's version runs the
 * same path and adds a flash to the target.
 */
#include "Classes/Model/Towers/GrapeTowerFire.h"

#include "Classes/Application/Shared.h"
#include "Classes/Application/Utils.h"
#include "Classes/Model/Battle/MapShared.h"
#include "Classes/Model/Enemies/Enemy.h"
#include "Classes/Model/PlayerProfiles/PlayerProfile.h"
#include "Classes/Model/Towers/Combat.h"
#include "Classes/Model/Towers/GrapeTower.h"

namespace ombrelast {

namespace {

/// Between two marks of the minigun; grape-shot shows all at once.
constexpr float kMinigunStepSeconds = 0.05f;
/// A volley lasts this many steps, and is aimed at where the target is in the middle of them.
constexpr float kVolleySteps = 10;
// Bounds the search for a free point, since the allowed area may be tiny or empty and the loop
// would otherwise have no sure end.
constexpr int kMaxDrawsForAPoint = 100;
constexpr float kSniperFlashDelay = 0.5f;

/// Adds points inside `zone` and outside all of `avoided`. Where there is no such room, the last draw stands.
void scatter(std::vector<Point>& points, int count, const CCCircle& zone, std::initializer_list<CCCircle> avoided) {
    for (int made = 0; made < count; ++made) {
        Point point;
        const auto holdsPoint = [&point](const CCCircle& circle) { return CCCircleContainsPoint(circle, point); };
        for (int draw = 0; draw < kMaxDrawsForAPoint; ++draw) {
            point = zone.center + Point{randomSigned(), randomSigned()} * zone.radius;
            // The x and y are drawn separately, so a draw can land outside the round zone; the
            // zone is therefore tested along with the avoided circles.
            if (holdsPoint(zone) && std::ranges::none_of(avoided, holdsPoint)) break;
        }
        points.push_back(point);
    }
}

/// In the order of a sweep across the target, from its far side to its near one.
std::vector<Point> sprayPattern(const Value& counts, const CCCircle& target, Point lineOfFire) {
    Point side = lineOfFire.perpendicular().normalized() * (lineOfFire.x >= 0 ? -1.0f : 1.0f);
    // A target standing exactly at the tower gives no line of fire and so no side; the sweep then
    // runs along x.
    if (side == Point()) side = {1, 0};
    const Point across = side * (2 * target.radius);
    const float wider = target.radius * 1.2f;
    // With a target radius of 10, the side circles have radius 12 and lie 20 away. They reach to
    // within 8 of the target's centre, overlapping it by 2, which is why their points must avoid
    // the target.
    const CCCircle farSide{target.center - across, wider}, nearSide{target.center + across, wider};

    std::vector<Point> points;
    scatter(points, counts["aFire"].asInt(), farSide, {target});
    scatter(points, counts["bFire"].asInt(), target, {});
    scatter(points, counts["cFire"].asInt(), nearSide, {target});
    // These fall in the thin ring from 1 to 1.2 radii, in the parts that neither side circle
    // covers.
    scatter(points, counts["dFire"].asInt(), {target.center, wider}, {target, farSide, nearSide});
    // The order matters to the caller, which gives each later point a longer delay.
    std::ranges::sort(points, {}, [&](Point point) { return point.distanceSquared(farSide.center); });
    return points;
}

/// Unseen until the delay is over; then it plays once and leaves. Null without the sheet.
Ref<RSAnimatedSprite> createMark(const std::string& sheet, const char* animation, const char* frames, Point point,
                                 float delay) {
    RSAnimatedSprite* mark = RSAnimatedSprite::createWithPlist(sheet);
    if (!mark) return nullptr;
    mark->setPosition(point);
    mark->setVisible(false);
    mark->addAnimationWithName(animation, frames);
    mark->animateByName(animation, 1, delay, true, [mark] { mark->removeFromParent(); });
    return mark;
}

}  // namespace

bool GrapeTowerFire::initWithTower(Tower& tower, Enemy* enemy, CCRange damageRange) {
    firingTower_ = &tower;
    targetEnemy_ = enemy;
    damageRange_ = damageRange;
    rolledDamage_ = 0;
    // A volley that resolves later counts as successful even without a target; one that resolves
    // at once needs a target and answers false without it.
    if (!resolvesAtOnce()) return true;
    if (enemy) calculateProjectilesWithTower(tower, *enemy);
    return enemy != nullptr;
}

void GrapeTowerFire::calculateProjectilesWithTower(const Tower& tower, Enemy& enemy) {
    const float step = tower.level() == GrapeTower::kMinigunLevel ? kMinigunStepSeconds : 0;
    const Size size = enemy.getContentSize();
    // The aim leads the target by half a volley: 5 × 0.05 = 0.25 seconds for the minigun, and
    // nothing for grape-shot, whose step is 0. The circle's radius is a quarter of the shorter
    // side, so a 40 by 60 unit gets 10.
    const CCCircle target{enemy.futurePathPositionWithTime(kVolleySteps / 2 * step),
                          std::min(size.width, size.height) / 4};
    const std::vector<Point> points =
        sprayPattern(tower.attributes()["ParticleFire"], target, enemy.getPosition() - tower.getPosition());

    const bool flying = enemy.isFlying();
    // A flying unit is drawn away from its place on the map, so its hit marks are shifted by the
    // same gap. Points that miss it leave no splash.
    const Point lift = flying ? Utils::getUnanchoredPosition(&enemy) - enemy.getPosition() : Point();
    float wait = 0;
    for (const Point point : points) {
        if (CCCircleContainsPoint(target, point)) {
            addFireAnim(point + lift, wait);
        } else if (!flying) {
            addWaterAnim(point, wait);
        }
        // The delay grows even for a point that shows nothing, so the rhythm of the rest is kept.
        // The minigun's tenth point comes after 0.45 seconds.
        wait += step;
    }
    // Damage does not depend on how many points hit; it is dealt once, provided that the pattern
    // has at least two points.
    if (points.size() >= 2) damageEnemy(enemy, getCriticalDamageMultiplier());
    runAction(sequence(delay(kVolleySteps * step), removeSelf()));
}

void GrapeTowerFire::addFireAnim(Point point, float delay) {
    if (Node* mark = createMark(projectileFile("tower_type01_lv01_fxfire.plist"), "fire", "1-6", point, delay))
        addToBattle(*mark, BattleLayer::kShots);
}

void GrapeTowerFire::addWaterAnim(Point point, float delay) {
    if (Node* mark = createMark(projectileFile("tower_type01_lv01_fxwater.plist"), "water", "1-6", point, delay))
        addToBattle(*mark, BattleLayer::kUnits);
}

float GrapeTowerFire::getCriticalDamageMultiplier() const {
    return rollGrapeCriticalFactor();
}

void GrapeTowerFire::damageEnemy(Enemy& enemy, float multiplier) {
    // Zero stands for "not rolled yet", so repeated calls on one volley share a roll while each
    // brings its own multiplier. Adding 1 to the length brings in the end of the range: location 8
    // and length 4 give 8 to 12. An empty range at 0 rolls 0.
    if (rolledDamage_ == 0) {
        const CCRange range = getDamageRange();
        rolledDamage_ = static_cast<float>(Shared::intInRange({range.location, range.length + 1}));
    }
    const PlayerProfile& profile = PlayerProfile::sharedInstance();
    // The critical factor is applied before armour, and the two bonuses multiply what armour lets
    // through; changing the order may change the result.
    float damage = afterArmour(multiplier * rolledDamage_, armourAgainstGrape(enemy));
    damage *= bonusFactor(profile.boughtGrapeTower3, profile.getGrapeTowerDamageLV4Upgrade());
    // The tower is held weakly and may be gone by the time a later volley hits; the morale bonus
    // is then left out.
    damage *= bonusFactor(firingTower_ && firingTower_->moraleBoostActivated(), profile.getGeneralMoraleBoostUpgrade());
    enemy.modifyHPModifiedBy(-damage, firingTower_.get());
    if (multiplier > 1) showCriticalHit(enemy.labelOverlayPosition());
}

bool SniperFire::initWithTower(Tower& tower, Enemy* enemy, CCRange damageRange) {
    // Success here also means that `enemy` is not null, as this class resolves at once. The lines
    // below rely on that.
    if (!GrapeTowerFire::initWithTower(tower, enemy, damageRange)) return false;
    const std::string sheet = towerFile("SpecialPowers/tower_type01_lv04_sniper_fx.plist");
    // The flash is a child of the target, so its position is in the target's own space and it
    // moves along with it.
    if (Node* flash = createMark(sheet, "fire", "1-9", enemy->getContentSize().center(), kSniperFlashDelay))
        enemy->addChild(flash, MapShared::calculateZOrderWithLayer(BattleLayer::kShots, flash->getPositionY()));
    return true;
}

}  // namespace ombrelast
