/*
 * Turns an enemy near the marker into a run of the plane, and fades the flare and the range ring
 * in and out. Sightings arrive through enemyInRange from the trigger, and airstrikeDidComplete
 * feeds the same method with whoever is still there. The flare's fades all go through
 * runFlagAction, so a new one replaces the old, while showingRange_ keeps the flare up as long as
 * the ring is.
 */
#include "Classes/Model/HeroPlane/AreaMarker.h"

#include "Classes/Application/Shared.h"
#include "Classes/Model/Battle/GameLogic.h"
#include "Classes/Model/HeroPlane/HeroPlane.h"

namespace ombrelast {

namespace {

constexpr Point kFlagAnchor{0.472f, 0.256f};
constexpr float kFadeSeconds = 0.1f;
constexpr float kShowSeconds = 2;
// Singles out the fade, so that stopping it leaves any other action on the sprite running.
constexpr int kFlagActionTag = 1;

Ref<Action> fade(int opacity) {
    return easeInOut(fadeTo(kFadeSeconds, opacity), 2);
}

}  // namespace

Ref<AreaMarker> AreaMarker::create(HeroPlane& plane) {
    Ref<AreaMarker> marker = make<AreaMarker>();
    if (!marker->initAreaMarkerWithPlane(plane)) return nullptr;
    return marker;
}

bool AreaMarker::initAreaMarkerWithPlane(HeroPlane& plane) {
    plane_ = &plane;
    flagSprite_ = RSAnimatedSprite::createWithPlist("flare.plist");
    if (!flagSprite_) return false;
    flagSprite_->setAnchorPoint(kFlagAnchor);
    flagSprite_->addAnimationWithName("flag", "1-4");
    flagSprite_->animateByName("flag");
    flagSprite_->setOpacity(0);
    addChild(flagSprite_, 0);
    trigger_ = EnemyInRangeTrigger::create(*this);
    return true;
}

float AreaMarker::triggerRange(Trigger&) {
    return plane_ ? plane_->range() : 0;
}

void AreaMarker::enemyInRange(Enemy& enemy) {
    if (active_ && plane_ && plane_->getHeroPlaneState() == HeroPlaneState::Ready && enemy.isValid())
        plane_->airstrikeWithEnemy(enemy);
}

void AreaMarker::airstrikeDidComplete() {
    // Once one of these starts a run, the Ready check in enemyInRange turns the rest away; if no
    // line can be flown for one, the next gets its chance.
    for (Enemy* enemy : GameLogic::sortedEnemiesWithArray(trigger_->enemiesInRange())) enemyInRange(*enemy);
}

void AreaMarker::selected() {
    runFlagAction(fade(255));
    animate();
}

void AreaMarker::unselectedFromMapTap(bool fromMapTap) {
    stopFlagSpriteActions();
    if (!fromMapTap && !showingRange_) runFlagAction(fade(0));
}

void AreaMarker::showFlag() {
    runFlagAction(sequence(fade(255), delay(kShowSeconds), call([this] { callBack_Unselected(); })));
}

void AreaMarker::callBack_Unselected() {
    if (plane_ && !plane_->getIsSelected()) unselected();
}

void AreaMarker::stopFlagSpriteActions() {
    flagSprite_->stopActionByTag(kFlagActionTag);
}

void AreaMarker::runFlagAction(const Ref<Action>& action) {
    stopFlagSpriteActions();
    flagSprite_->runAction(tagged(kFlagActionTag, action));
}

void AreaMarker::animate() {
    if (plane_) showRange(plane_->range());
    Shared::doJellyBounceForItem(this);
}

void AreaMarker::showRange(float range) {
    if (!rangeSprite_) {
        rangeSprite_ = EllipticalAreaNode::createAreaNodeWithSize(range);
        rangeSprite_->setOpacity(0);
        addChild(rangeSprite_, -1);
    }
    turnOnShowingRange();
    // A second call starts the two seconds anew; otherwise the earlier sequence would hide the
    // ring too soon. The call comes before the last fade, so flare and ring go together.
    rangeSprite_->stopAllActions();
    rangeSprite_->runAction(sequence(fade(255), delay(kShowSeconds), call([this] { turnOffShowingRange(); }), fade(0)));
}

void AreaMarker::turnOffShowingRange() {
    showingRange_ = false;
    if (!isPlaneSelected()) runFlagAction(fade(0));
}

bool AreaMarker::isPlaneSelected() const {
    return plane_ && plane_->getIsSelected();
}

}  // namespace ombrelast
