/*
 * Runs a boss that starts in the air and takes to the water for good when damage brings it below a
 * share of its hit points. modifyHPModifiedBy() starts the change, and getSwimming() to
 * getSwimming2() carry it out in delayed steps. swimming_ is set at the very start and selects
 * type, target point and smoke position, while bursting_ covers just the change and holds off
 * drains. The drain trigger pauses for that time and goes at death or cleanup.
 */
#include "Classes/Model/Enemies/WitchDoctorEnemy.h"

#include "Classes/Application/Sound/SoundManager.h"
#include "Classes/Application/Utils.h"
#include "Classes/Model/Enemies/Effects/EnemySprites.h"
#include "Classes/Model/Enemies/Effects/HealthBar.h"
#include "Classes/Model/Towers/Combat.h"

namespace ombrelast {
namespace {

constexpr int kFlyingHeight = 12;
constexpr float kDeathFrameSeconds = 0.12f;
constexpr float kFallDistance = 40;
// For a burst of 1 second the fall takes 0.7, so the crocodile is down before the burst has
// cleared.
constexpr float kFallShareOfBurst = 0.7f;
/// Of whichever step of the change to swimming is still to come.
constexpr int kBurstTag = 157;

/// What depends on the facing. Places are fractions of the crocodile's size.
struct Layout {
    Point flyingSmoke;
    Point swimmingSmoke;
    int shadowOffset;
    float shadowScale;
};

Layout layoutFor(SpriteOrientation facing) {
    switch (facing) {
        case SpriteOrientation::Left: return {{0.12f, 0.45f}, {0.12f, 0.25f}, -6, 1.7f};
        case SpriteOrientation::Right: return {{0.64f, 0.45f}, {0.56f, 0.25f}, 6, 1.7f};
        default: return {{0.3f, 0.15f}, {0.33f, 0.09f}, 0, 1.1f};
    }
}

}  // namespace

bool WitchDoctorEnemy::initEnemy() {
    // Made before the base set-up, because the orientation overrides use both sprites without a
    // check and must find them if they are called from there.
    doc_ = make<WitchDoc>();
    smoke_ = make<CrocSmoke>();
    if (!doc_->init() || !smoke_->init() || !Enemy::initEnemy()) return false;
    setupShadowWithDistanceY(kFlyingHeight, 4, 1.1f);
    for (const char* name : {"die_front", "die_right", "die_back"})
        addAnimationWithName(name, kDeathFrameSeconds, "37-53");

    const Value& properties = getPropertyDictionary();
    trigger_ = HPDrainingTrigger::create(*this, properties["DrainInterval"].asInt(),
                                         static_cast<float>(properties["DrainDuration"].asInt()),
                                         static_cast<float>(properties["Drained_HP"].asInt()));
    trigger_->setIgnoredClasses({getClassName()});

    doc_->setWitchDocDelegate(this);
    doc_->animateByName("air_right");
    doc_->setPosition(getContentSize().at(0.2f, 0.64f));
    addChild(doc_);
    smoke_->animateByName("croc_smoke_right");
    smoke_->setPosition(getContentSize().at(0.64f, 0.4f));
    addChild(smoke_);
    return true;
}

EnemyType WitchDoctorEnemy::getType() const {
    return swimming_ ? typeWithString(getPropertyDictionary()["Type_StageTwo"].asString()) : Enemy::getType();
}

Point WitchDoctorEnemy::targetPoint() const {
    return swimming_ ? getPropertyDictionary()["WaterTargetPoint"].asPoint() : Enemy::targetPoint();
}

void WitchDoctorEnemy::addHealthBar() {
    Enemy::addHealthBar();
    if (!getHealthBar()) return;
    getHealthBar()->setPosition(getContentSize().at(0.45f, 1.8f));
    getHealthBar()->setZOrder(1);  // in front of his hat
}

// Facing

void WitchDoctorEnemy::updateOrientation(SpriteOrientation facing) {
    // A turn after death would replace the death animation.
    if (isDead() || facing == orientation_) return;
    Enemy::updateOrientation(facing);
    // Reads orientation_, so it has to follow the base call.
    placeSmokeAndShadow();
    smoke_->updateOrientation(facing, *this);
    doc_->updateOrientation(facing, *this);
}

void WitchDoctorEnemy::placeSmokeAndShadow() {
    const Layout layout = layoutFor(orientation_);
    const Point smoke = swimming_ ? layout.swimmingSmoke : layout.flyingSmoke;
    smoke_->setPosition(getContentSize().at(smoke.x, smoke.y));
    // getSwimming1() removes the shadow for good, and setting it up again on a later turn would
    // bring it back.
    if (!swimming_) setupShadowWithDistanceY(shadowDistanceYInPoints(), layout.shadowOffset, layout.shadowScale);
}

void WitchDoctorEnemy::forceUpdateOrientationAnimation() {
    Enemy::forceUpdateOrientationAnimation();
    doc_->forceUpdateOrientationAnimationWithDoc(*this);
    smoke_->forceUpdateOrientationAnimationWithDoc(*this);
}

// Draining

void WitchDoctorEnemy::drainAnimation() {
    if (!isValid() || bursting_ || !trigger_ || HP() >= getMaxHP()) return;
    // The duration serves as the number of repeats: a DrainDuration of 3 gives one cast and three
    // more, four in all.
    doc_->playDrainEffect(*this, getPropertyDictionary()["DrainDuration"].asInt());
    // The effect lands as the casting begins, without waiting for the animation.
    trigger_->applyEffect();
}

void WitchDoctorEnemy::witchDocDidPlayDrainEffect(WitchDoc&) {
    // A drain that ends during the change must not set the boss moving, which is left to
    // getSwimming2().
    if (!bursting_) resumeFollowingPath();
}

// From air to water

void WitchDoctorEnemy::modifyHPModifiedBy(float delta, EnemyDamagerProtocol* damager) {
    Enemy::modifyHPModifiedBy(delta, damager);
    // The threshold is a percentage, and the comparison is strict: with a maximum of 2000 and a
    // threshold of 40, the boss still flies at 800 and goes down at 799. A hit that takes the last
    // hit points kills it in the air, without the change.
    if (!swimming_ && !isDead() && HP() > 0 && HP() < getMaxHP() * swimHPThreshold() / 100) getSwimming();
}

void WitchDoctorEnemy::getSwimming() {
    // Lets the change happen once only, however many hits follow.
    if (std::exchange(swimming_, true)) return;
    bursting_ = true;
    stopFollowingPath();
    if (trigger_) trigger_->pauseSchedulerAndActions();
    SoundManager::playEffect("boss_witch_doctor_deflats.mp3", SOUND_FX_GROUP::Events);
    const float seconds = addBurst();
    runAction(moveTo(kFallShareOfBurst * seconds, getPosition() - Point(0, kFallDistance * typeDevice())));
    runAction(tagged(kBurstTag, sequence(delay(seconds), call([this] { getSwimming1(); }))));
}

// Gives the length of the burst, which sets the pace of the fall. When the sheet does not load it
// is 0, and the change goes on without delay instead of stopping.
float WitchDoctorEnemy::addBurst() {
    const auto burst = make<WitchExplosion>();
    if (!burst->init()) return 0;
    // The burst is no child of the boss, so the point is converted from the boss's own coordinates
    // to those of its parent.
    burst->setPosition(nodeToParentTransform().apply(getContentSize().at(0.2f, -0.2f)));
    // Its anchor is off centre, so it covers the crocodile only when both face the same way.
    burst->setScaleX(getScaleX());
    addToBattle(*burst, BattleLayer::kBlasts);
    burst->animateByName("witch_explosion", 1, [sprite = burst.get()] { sprite->removeFromParent(); });
    return burst->animationDurationForName("witch_explosion");
}

void WitchDoctorEnemy::getSwimming1() {
    removeShadow();
    animateByName(animationNameForFacing("after_explosion_%s"), 1);
    runAction(tagged(kBurstTag,
                     sequence(delay(animationDurationForName("afterExplosion")), call([this] { getSwimming2(); }))));
    // From here the crocodile and the rider run side by side: a timed action leads to
    // getSwimming2(), and the end of his own animation to getSwimming3(). Neither waits for the
    // other.
    doc_->playFall(*this, [this] { getSwimming3(); });
    doc_->setPosition(getContentSize().at(0.26f, 0.3f));
    // swimming_ is already true, so this moves the smoke to its place for the water and leaves the
    // shadow alone.
    placeSmokeAndShadow();
    if (getHealthBar()) getHealthBar()->setPosition(getContentSize().at(0.4f, 1.3f));
}

void WitchDoctorEnemy::getSwimming2() {
    bursting_ = false;
    // The idle names stay and get swimming frames, so whatever plays them by name needs no special
    // case for the water.
    addAnimationWithName("idle_front", "32-36");
    addAnimationWithName("idle_back", "22-26");
    addAnimationWithName("idle_right", "22-26");
    forceUpdateOrientationAnimation();
    resumeFollowingPath();
    if (trigger_) trigger_->resumeSchedulerAndActions();
}

void WitchDoctorEnemy::getSwimming3() {
    doc_->forceUpdateOrientationAnimationWithDoc(*this);
}

void WitchDoctorEnemy::die() {
    if (isDead()) return;
    // Marked before the animation starts, so that turns and the change to swimming are refused
    // while it plays.
    markDead();
    // A step still waiting would replace the death animation, and getSwimming2() would send the
    // dead boss along its path again.
    stopActionByTag(kBurstTag);
    removeHealthBar();
    // Taken away at the start of the death, so that no drain comes while the animation plays. The
    // field stays set until cleanup().
    if (trigger_) trigger_->removeFromParent();
    SoundManager::playEffect("boss_witch_doctor_death.mp3", SOUND_FX_GROUP::Events);
    animateByName("die_right", 1, 0, true, [this] { die1(); });
    doc_->playDyingEffect(*this);
}

void WitchDoctorEnemy::die1() {
    // Hides the children as well, and so the rider too if his own death animation is still
    // running.
    setVisible(false);
    innerDie();
}

void WitchDoctorEnemy::cleanup() {
    // The field is emptied before the trigger is destroyed, so code that runs during the
    // destruction finds null, and a second cleanup() skips this step.
    if (trigger_) std::exchange(trigger_, nullptr)->destroyTrigger();
    Enemy::cleanup();
}

}  // namespace ombrelast
