/*
 * Carries the boss from the sinking of his ship to his final death, as a chain in which the end of
 * an animation or a timed action starts the next step. innerDie enters it twice: for the ship,
 * leading through explosion, glow and journey to transformToGolem, and for the risen golem,
 * leading through lights and shaking to Enemy::innerDie. stage_ and risen_ tell the two deaths
 * apart, and a call in between only marks him dead. The glow's path and distances are dropped when
 * its journey ends.
 */
#include "Classes/Model/Enemies/AdmiralEnemy.h"

#include <algorithm>
#include <ranges>
#include <span>
#include "Classes/Application/Sound/SoundManager.h"
#include "Classes/Application/Utils.h"
#include "Classes/Model/Battle/GameLogic.h"
#include "Classes/Model/Battle/MapShared.h"
#include "Classes/Model/Enemies/Effects/EnemySprites.h"
#include "Classes/Model/Enemies/Effects/HealthBar.h"
#include "Classes/Model/Towers/Combat.h"

namespace ombrelast {
namespace {

constexpr int kUnderWaterLayer = 2;
constexpr float kGlowFadeSeconds = 1;
constexpr float kGlowLingerSeconds = 2;
constexpr float kGlowEaseRate = 0.7f;
constexpr int kThrobTag = 454;
constexpr float kThrobSeconds = 0.22f;
constexpr int kThrobOpacity = 100;

constexpr Color3B kDeathTint{31, 160, 10};
constexpr float kShakeReach = 2;
constexpr float kShortestShake = 0.01f;
constexpr float kLongestShake = 0.1f;

/// Little jerks, each followed by one back, that fill the time.
Actions shakeFor(float seconds) {
    Actions moves;
    Point jerk;
    for (float left = seconds; left > 0;) {
        // An even number of moves so far means that the next goes outwards. With 0.01 seconds or
        // less left for it the loop stops, and a time of zero gives no moves.
        const bool outwards = moves.size() % 2 == 0;
        // Leaves time for the way back.
        const float available = outwards ? left - kShortestShake : left;
        if (available <= 0) break;
        const float step = available > randomFloatInRange(kShortestShake, kLongestShake)
                               ? randomFloatInRange(kShortestShake, kLongestShake)
                               : available;
        jerk = outwards ? Point(randomSigned(), randomSigned()) * (kShakeReach * typeDevice()) : -jerk;
        moves.push_back(moveBy(step, jerk));
        left -= step;
    }
    return moves;
}

}  // namespace

void AdmiralEnemy::innerDie() {
    // The golem is still dead while it rises.
    const bool golemWalks = stage_ == Stage::Golem && risen_;
    // Enemy::innerDie is not called here but in doShakeAnimation2, after the golem's last
    // animation.
    markDead();
    if (stage_ == Stage::Warship) admiralDied();
    if (golemWalks) golemDied();
}

PathFinder* AdmiralEnemy::golemTravelPath() const {
    PathFinder* lane = GameLogic::sharedLogic().enemyPathForName(getPropertyDictionary()["GolemTravelPath"].asString());
    return lane ? lane : getPath();
}

void AdmiralEnemy::playEffectOverMap(const Ref<RSAnimatedSprite>& effect, const std::string& animation,
                                     void (AdmiralEnemy::*done)(RSAnimatedSprite*)) {
    if (!effect || !getParent()) return (this->*done)(nullptr);
    effect->setPosition(getPosition());
    getParent()->addChild(effect, MapShared::calculateZOrderWithLayer(BattleLayer::kBlasts, getPositionY()));
    // The picture hangs on the map, not on him, and can outlast him. The weak reference shows
    // that, and the picture then takes itself away.
    effect->animateByName(animation, 1, [sprite = effect.get(), boss = Weak<AdmiralEnemy>(this), done] {
        if (boss && boss->getParent()) return (boss.get()->*done)(sprite);
        sprite->removeFromParent();
    });
}

// The ship goes down

void AdmiralEnemy::admiralDied() {
    unschedule(&AdmiralEnemy::fireShockCannons);
    stage_ = Stage::WarshipDying;
    SoundManager::playEffect("boss_admiral_death.mp3", SOUND_FX_GROUP::General);
    animateByName(animationNameForFacing("die_%s"), 1, [this] { admiralDied1(); });
    // A push that turned the wreck would cancel all that follows.
    setAllowAnimationChange(false);
}

void AdmiralEnemy::admiralDied1() {
    setAllowAnimationChange(true);
    setOpacity(0);
    removeCannons();
    playEffectOverMap(createEffectSprite(enemySheet("admiral_explosion"), {0.47f, 0.35f}, "explode", "1-13"), "explode",
                      &AdmiralEnemy::admiralDied2);
}

void AdmiralEnemy::admiralDied2(RSAnimatedSprite* explosion) {
    if (explosion) explosion->removeFromParent();
    glowAppear();
}

// The glow

void AdmiralEnemy::glowAppear() {
    stage_ = Stage::GlowAppearing;
    removeHealthBar();
    stopFireEffect();
    removeWindEffect();
    removeShield();
    removeAllChildren();
    stopAnimation();
    setVisible(true);
    setOpacity(0);
    setAnchorPoint({0.5f, 0.6f});
    // A ship sunk beside the mothership had its drawing order pinned.
    setUpdateZOrder(true);
    setZOrderLayer(kUnderWaterLayer);
    // Comes before the drawing order and the glow's path, which both read his position.
    if (getPath()) setPosition(getPath()->getSmoothPathPointAtIndex(getPathIndex()));
    setZOrder(MapShared::calculateZOrderWithLayer(kUnderWaterLayer, getPositionY()));

    addSpriteFramesFromPlist(enemySheet("glow_underwater"));
    addAnimationWithName("appear", "1-5");
    // The glow sets off 3 seconds after the appear delay has passed: 1 to fade in and 2 to linger.
    // It needs the path that generateGlowPath prepares below.
    runAction(sequence(delay(glowAppearDelay()), call([this] { glowAppear1(); }), fadeTo(kGlowFadeSeconds, 255),
                       delay(kGlowLingerSeconds), call([this] { glowAppear2(); })));
    generateGlowPath();
}

void AdmiralEnemy::glowAppear1() {
    animateByName("appear");
}

void AdmiralEnemy::glowAppear2() {
    glowMove();
    startThrobbingAnim();
}

// The route takes the rest of his own lane, then the golem's lane backwards from its end, up to
// and including the first point in the spawning area. If no point lies there, it takes that whole
// lane.
void AdmiralEnemy::generateGlowPath() {
    glowPath_ = PathFinder::createWithName("admiral_path");
    glowPath_->addPointWithPosition(getPosition());
    if (const PathFinder* lane = getPath()) {
        const std::vector<Point>& ahead = lane->getSmoothPathCArray();
        // A negative index counts as 0, and one past the end is cut to the size, since subspan
        // must not start beyond it. With 10 points, index 12 becomes 10 and adds nothing.
        const size_t next = std::min<size_t>(std::max(getPathIndex(), 0), ahead.size());
        for (Point point : std::span(ahead).subspan(next)) glowPath_->addPointWithPosition(point);
    }
    if (const PathFinder* lane = golemTravelPath()) {
        const std::vector<Point>& travel = lane->getSmoothPathCArray();
        for (auto point = travel.rbegin(); point != travel.rend(); ++point) {
            glowPath_->addPointWithPosition(*point);
            if (isInGollumSpawningArea(*point)) break;
        }
    }
    glowPath_->calculateSmoothLinePoints();

    const std::vector<Point>& points = glowPath_->getSmoothPathCArray();
    // A running total for each point, so it must follow the smoothing. Gaps of 3 and 4 give 0, 3,
    // 7.
    glowDistances_ = {0};
    for (size_t i = 1; i < points.size(); ++i)
        glowDistances_.push_back(glowDistances_.back() + points[i - 1].distance(points[i]));
}

/// Measured on the map, not on the window, so that the golem rises in the same place on every screen.
bool AdmiralEnemy::isInGollumSpawningArea(Point point) const {
    // Moving the point right by twice the distance finds those near the right edge. On a map 1000
    // wide with a distance of 50, x = 920 becomes 1020 and qualifies, while 880 becomes 980 and
    // does not.
    return !Rect({0, 0}, kMapSize * typeDevice())
                .containsPoint(point + Point(2 * golumSpawnDistanceFromEdgeOfScreen(), 0));
}

void AdmiralEnemy::startThrobbingAnim() {
    runAction(
        tagged(kThrobTag, repeatForever(sequence(fadeTo(kThrobSeconds, kThrobOpacity), fadeTo(kThrobSeconds, 255)))));
}

void AdmiralEnemy::stopThrobbingAnim() {
    stopActionByTag(kThrobTag);
}

void AdmiralEnemy::glowMove() {
    stage_ = Stage::GlowTravelling;
    const auto travel = CCActionModifiedTween::actionWithDuration(
        glowTravelDuration(), [this](float progress) { updateGlowPosition(progress); }, 0, 1);
    runAction(sequence(easeInOut(travel, kGlowEaseRate), call([this] { glowFinished(); })));
}

void AdmiralEnemy::updateGlowPosition(float progress) {
    if (glowPath_->getSmoothPointCount() == 0) return;
    // Going by distance, not by index, keeps unevenly spaced points from changing the pace. With
    // totals 0, 3, 7 and progress 0.5 the target is 3.5; the first total not below it has index 2,
    // and one back is point 1. At progress 0 the max turns -1 into 0.
    const auto ahead = std::ranges::lower_bound(glowDistances_, glowDistances_.back() * progress);
    setPosition(
        glowPath_->getSmoothPathPointAtIndex(std::max(static_cast<int>(ahead - glowDistances_.begin()) - 1, 0)));
}

void AdmiralEnemy::glowFinished() {
    stopThrobbingAnim();
    setZOrderLayer(kDefaultZOrderLayer);
    setZOrder(MapShared::calculateZOrderWithLayer(kDefaultZOrderLayer, getPositionY()));
    setPathDirection(1);
    setVelocityToNULL();
    setPath(golemTravelPath());
    // The golem goes on from the point nearest to where the glow stopped, not from the start of
    // the lane.
    if (getPath()) setPathIndex(getPath()->nearestPointIndexToPoint(getPosition()));
    glowPath_ = nullptr;
    glowDistances_.clear();
    runAction(sequence(delay(golemRiseDelay()), call([this] { transformToGolem(); })));
}

// The golem

void AdmiralEnemy::transformToGolem() {
    // Matters when he becomes the golem without having sunk; after a sinking the cannons are
    // already null.
    removeCannons();
    // Set before the hit points and the health bar, since getMaxHP and the bar's position both
    // depend on the stage.
    stage_ = Stage::Golem;
    setAnchorPoint(getPropertyDictionary()["AnchorPoint"].asPoint());
    addSpriteFramesFromPlist(enemySheet("golem"));
    removeAnimationWithName("die_right");
    removeAnimationWithName("die_front");
    addAnimationWithName("idle_front", "9-20");
    addAnimationWithName("idle_right", "21-32");
    addAnimationWithName("die_1", "33-37");
    addAnimationWithName("die_2", "39-50");
    animateByName("idle_front");
    if (!isPiratePediaActive()) SoundManager::playEffect("boss_admiral_golem_emerge.mp3", SOUND_FX_GROUP::General);

    setHP(getMaxHP());
    removeHealthBar();
    addHealthBar();
    if (getHealthBar()) getHealthBar()->setScaleX(-getHealthBar()->getScaleX());

    const auto rising = createEffectSprite(enemySheet("golem"), {0.45f, 0.32f}, "rising", "1-8");
    if (getParent()) {
        // The rising picture shows him coming up; the whole golem must not be seen behind it yet.
        setOpacity(0);
        // Lasts as long as the rising picture, and the exponential easing holds most of the fade
        // back until near its end.
        runAction(easeExponentialIn(fadeTo(rising ? rising->animationDurationForName("rising") : 0, 255)));
    }
    playEffectOverMap(rising, "rising", &AdmiralEnemy::transformToGolem1);
}

void AdmiralEnemy::transformToGolem1(RSAnimatedSprite* rising) {
    if (rising) rising->removeFromParent();
    // From here on a death leads to golemDied. The hit points were filled in transformToGolem;
    // revive ends the death left over from the ship.
    risen_ = true;
    revive();
    forceUpdateOrientationAnimation();
    resumeFollowingPath();
}

void AdmiralEnemy::golemDied() {
    stage_ = Stage::GolemDying;
    SoundManager::playEffect("boss_admiral_golem_die.mp3", SOUND_FX_GROUP::General);
    animateByName("die_1", 1);
    setAllowAnimationChange(false);
    setScaleX(1);
    removeHealthBar();
    // One frame interval short of the animation, so that golemDied1 can stop it on its last
    // picture. If its five frames each last the default interval, the wait is four of them.
    runAction(
        sequence(delay(animationDurationForName("die_1") - defaultFrameInterval()), call([this] { golemDied1(); })));
}

void AdmiralEnemy::golemDied1() {
    stopActionByTag(kAnimationTag);
    runAction(sequence(tintTo(0.5f, kDeathTint), tintTo(1.0f / 6, {255, 255, 255})));
    const auto lights = createEffectSprite(enemySheet("lights_fx"), {0.45f, 0.43f}, "idle", "1-9");
    // The end of the lights would start the shaking, so without them it starts here.
    if (!lights) return doShakeAnimation();
    lights->setPosition(Utils::getContentSizeCenter(this));
    addChild(lights);
    lights->animateByName("idle", 1, [this, sprite = lights.get()] { golemDied2(sprite); });
}

void AdmiralEnemy::golemDied2(RSAnimatedSprite* lights) {
    lights->removeFromParent();
    doShakeAnimation();
}

void AdmiralEnemy::doShakeAnimation() {
    Actions steps = shakeFor(golemDeathShakeTime());
    steps.push_back(call([this] { doShakeAnimation1(); }));
    runAction(sequence(std::move(steps)));
}

void AdmiralEnemy::doShakeAnimation1() {
    // Lifts the lock set in golemDied, so that die_2 can start.
    setAllowAnimationChange(true);
    animateByName("die_2", 1, [this] { doShakeAnimation2(); });
    setAllowAnimationChange(false);
}

void AdmiralEnemy::doShakeAnimation2() {
    // Named with its class, because a plain innerDie() would come back to the override above,
    // which in this stage only marks him dead.
    Enemy::innerDie();
}

}  // namespace ombrelast
