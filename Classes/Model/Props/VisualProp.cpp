/*
 * Sets up a prop from its PropKind and runs its basic play. initVisualProp loads the pictures,
 * adds the animations, applies the placing and ends in start, which leads to animateProp. There a
 * delay of 0 or less loops "idle", while a longer one leads by a random wait to animateProp1,
 * whose repeating action calls blockVisible for each play.
 */
#include "Classes/Model/Props/VisualProp.h"

#include "Classes/Application/Utils.h"
#include "Classes/Model/Props/PropCatalogue.h"

namespace ombrelast {
namespace {

constexpr float kEarliestStartSeconds = 1;
constexpr float kStartSpreadSeconds = 9;
constexpr Point kTopLeft{0, 1};

}  // namespace

bool VisualProp::initVisualProp(float delay, float scale, float rotation, bool overlap) {
    const bool loaded = loadPictures();
    if (!loaded && kind_.withoutPictures == PropWithoutPictures::Refuses) return false;
    if (!loaded && kind_.withoutPictures == PropWithoutPictures::Ignores) return true;
    // An empty sprite has no frames to animate, so it only takes its place.
    if (loaded) {
        for (const PropAnimation& animation : kind_.animations) {
            addAnimationWithName(animation.name, animation.frameSeconds, animation.frames);
        }
    }
    if (kind_.placing != PropPlacing::AsDrawn) {
        setDelay(delay);
        setScale(scale);
        setRotation(rotation);
    }
    if (kind_.placing == PropPlacing::TopLeft || kind_.placing == PropPlacing::Scenery) setAnchorPoint(kTopLeft);
    isOverlapingUnits_ = overlap || kind_.placing == PropPlacing::Scenery;
    // Comes last because animateProp reads the delay set above.
    if (loaded) start();
    return true;
}

bool VisualProp::loadPictures() {
    // A kind without a file counts as loaded, so it is still started.
    if (kind_.file.empty()) return true;
    return kind_.animations.empty() ? initWithImageFile(kind_.file) : initWithPlist(kind_.file);
}

bool VisualProp::initWithPlist(const std::string& plist) {
    // The call must name the base class, or this override would call itself.
    return RSAnimatedSprite::initWithPlist(Utils::getResourcePlistByResolutionDisplay(plist));
}

bool VisualProp::initWithImageFile(const std::string& file) {
    return RSAnimatedSprite::initWithImageFile(Utils::getResourceImageByResolutionDisplay(file));
}

std::string_view VisualProp::getClassName() const {
    return kind_.className;
}

float VisualProp::powerSpawningDistance() const {
    return kind_.keepOut * typeDevice();
}

void VisualProp::start() {
    if (animated()) animateProp();
}

void VisualProp::animateProp() {
    setVisible(delay_ <= 0);
    if (delay_ <= 0) return loopIdle();
    // The first wait is 1 second plus a random share of 9: a share of 0.5 gives 5.5 seconds.
    after(kEarliestStartSeconds + randomUnit() * kStartSpreadSeconds, [this] { animateProp1(this); });
}

void VisualProp::animateProp1(Node* prop) {
    VisualProp* played = as<VisualProp>(prop);
    if (!played) return;
    // The wait runs alongside the play, so a delay shorter than "idle" restarts it before it can hide.
    played->runAction(
        repeatForever(sequence(call([played] { played->blockVisible(played); }), delay(played->getDelay()))));
}

void VisualProp::blockVisible(Node* prop) {
    VisualProp* played = as<VisualProp>(prop);
    if (!played) return;
    played->setVisible(true);
    // An "idle" of 1.8 seconds with a delay of 5 is seen for 1.8 and hidden for 3.2.
    played->animateByName("idle", 1, [played] { played->blockVisibleIdle(); });
}

void VisualProp::animatePropWithDelayVisible() {
    if (delay_ <= 0) return loopIdle();
    runAction(repeatForever(sequence(call([this] { animatePropWithDelayVisible1(); }), delay(delay_))));
}

void VisualProp::animatePropRepeat() {
    setVisible(true);
    animateByName("idle", 1, [this] { animatePropRepeatEnd(); });
}

void VisualProp::resetAnimation() {
    if (!getCurrentAnimation().empty()) restartIdling();
}

void VisualProp::react(const std::string& animation) {
    animateByName(animation, 1, [this] { loopIdle(); });
}

void VisualProp::restartIdling() {
    // Must come before animateProp: the repeating action of a delayed prop and the steps pending
    // from `after` are actions too, and would run on beside the new round.
    stopAllActions();
    if (animated()) animateProp();
}

void VisualProp::after(float seconds, Callback step) {
    runAction(sequence(delay(seconds), call(std::move(step))));
}

}  // namespace ombrelast
