/*
 * Turns a flight angle into one of eight headings and dresses the plane for it: body animation,
 * mirroring, guns and propellers. Only five headings are painted, and paintedHeading maps the
 * others onto them. It reads lastDirectionAnimated_, as do the depths and offsets of the
 * attachments, so playAnimationForDirection sets that field before it orients them. The debug
 * rotation drives the same path with an angle of its own.
 */
#include "Classes/Application/Shared.h"
#include "Classes/Model/HeroPlane/HeroPlane.h"
#include "Classes/Model/HeroPlane/HeroPlaneGun.h"

namespace ombrelast {

namespace {

using enum HeroPlaneDirection;

// By direction.
constexpr int kSliceCentreAngles[] = {270, 225, 180, 135, 90, 45, 360, 315};
// SW, W and NW share the rows of SE, E and NE, so SW (5) gives 3. None falls back to the row of S.
constexpr int kPaintedHeadings[] = {0, 1, 2, 3, 4, 3, 2, 1, 4};

// What goes with one painted picture. A propellerScaleY of -1 turns the propeller upside down,
// which lets "idle_SE" serve NE as well.
struct PaintedHeading {
    const char* suffix;
    float gunFlashAngle;
    const char* propellerAnimation;
    float propellerScaleY;
};

// The order has to match the numbers in kPaintedHeadings.
constexpr PaintedHeading kHeadings[] = {
    {"N", 180, "idle_S", -1},  {"NE", 240, "idle_SE", -1}, {"E", 270, "idle_E", 1},
    {"SE", 310, "idle_SE", 1}, {"S", 0, "idle_S", -1},
};

constexpr float kDebugDegreesPerSecond = 70;
constexpr Color4F kDebugColors[] = {
    {0.9f, 0.5f, 0.5f, 0.6f}, {0.5f, 0.9f, 0.5f, 0.6f}, {0.5f, 0.5f, 0.9f, 0.6f}, {0.9f, 0, 0, 0.6f}};

bool isAngleInSlice(int angle, int centre) {
    // Eight slices of 45 degrees fill the circle. NE, centred on 225, runs from 202.5 to 247.5; W,
    // centred on 360, runs to 382.5, so the range check has to treat 10 as 370.
    constexpr double kHalfSlice = 22.5;
    return Shared::isAngleInRange(static_cast<float>(angle), {centre - kHalfSlice, centre + kHalfSlice});
}

template <class Attachments>
int indexAmong(const Attachments& attachments, const HeroPlaneAttacherDelegate& wanted) {
    for (int index = 0; index < std::ssize(attachments); ++index) {
        if (attachments[index].get() == &wanted) return index;
    }
    return -1;
}

}  // namespace

// The centres stand in the order of the enum, so the index of the slice is the direction. Whole
// degrees never fall on a border between slices, which lies at a half.
HeroPlaneDirection HeroPlane::getDirectionForAngle(int degrees) {
    for (int slice = 0; slice < std::ssize(kSliceCentreAngles); ++slice) {
        if (isAngleInSlice(degrees, kSliceCentreAngles[slice])) return static_cast<HeroPlaneDirection>(slice);
    }
    return None;
}

void HeroPlane::updateOrientationForAngle(int degrees) {
    updateHeroPlaneDirection(getDirectionForAngle(degrees));
}

void HeroPlane::playAnimationForDirection(HeroPlaneDirection direction, int turning) {
    lastDirectionAnimated_ = direction;
    lastTurningDirection_ = turning;
    const bool westward = direction == SW || direction == W || direction == NW;
    // Besides the westward headings, N and S are mirrored during a clockwise turn.
    setScaleX(westward || (turning > 0 && (direction == N || direction == S)) ? -1 : 1);
    const std::string action = turning < 0 ? "turn_ccw_" : turning > 0 ? "turn_cw_" : "idle_";
    // A clockwise turn while heading W plays "turn_cw_E", mirrored.
    animateByName(action + kHeadings[paintedHeading()].suffix);
    orientAttachers();
    if (debugAttachers_) rebuildDebugAttachers();
}

int HeroPlane::paintedHeading() const {
    return kPaintedHeadings[static_cast<int>(lastDirectionAnimated_)];
}

void HeroPlane::setupPropellers() {
    for (PlanePropeller* propeller : std::exchange(propellers_, {})) propeller->removeFromParent();
    for (int made = 0; made < propellerCount(); ++made) {
        const Ref<PlanePropeller> propeller = make<PlanePropeller>();
        // Gives up at the first failure; propellers made before it stay.
        if (!propeller->initWithHeroPlane(*this)) return;
        addChild(propeller);
        propellers_.push_back(propeller);
    }
}

void HeroPlane::orientAttachers() {
    // The first run comes back here with a heading.
    if (lastDirectionAnimated_ == None) return;
    for (HeroPlaneTower* gun : towers_) gun->planeDirectionChanged(lastDirectionAnimated_);
    for (PlanePropeller* propeller : propellers_) propeller->planeDirectionChanged(lastDirectionAnimated_);
}

// Gives -1 for anything that is not one of the guns, propellers included. The offset and depth
// lookups use this to tell the two kinds apart.
int HeroPlane::gunIndex(const HeroPlaneAttacherDelegate& attachment) const {
    return indexAmong(towers_, attachment);
}

int HeroPlane::propellerIndex(const HeroPlaneAttacherDelegate& attachment) const {
    return indexAmong(propellers_, attachment);
}

int HeroPlane::getAttacherZOrder(const HeroPlaneAttacherDelegate& attachment) const {
    switch (lastDirectionAnimated_) {
        case N:
        case NE:
        case NW: return kBelowBody;
        case E:
        // Seen from the side, the first gun goes behind the body. Propellers have the gun index -1
        // and so land in front with the other guns.
        case W: return gunIndex(attachment) == 0 ? kBelowBody : kAboveBody;
        default: return kAboveBody;
    }
}

float HeroPlane::getGunFlashAngle() const {
    return kHeadings[paintedHeading()].gunFlashAngle;
}

void HeroPlane::animatePropeller(PlanePropeller& propeller) const {
    // Reset before the check, so that a plane without a heading does not keep an earlier flip.
    propeller.setScaleY(1);
    if (lastDirectionAnimated_ == None) return;
    propeller.setScaleY(kHeadings[paintedHeading()].propellerScaleY);
    propeller.animateByName(kHeadings[paintedHeading()].propellerAnimation);
}

void HeroPlane::rebuildDebugAttachers() {
    for (Node* ring : std::exchange(debugAttacherNodes_, {})) ring->removeFromParent();
    for (HeroPlaneTower* gun : towers_) {
        // From the fourth gun on, the last colour is repeated.
        const size_t colour = std::min(debugAttacherNodes_.size(), std::size(kDebugColors) - 1);
        const Ref<Node> ring = make<HeroPlaneAttacher>(kDebugColors[colour]);
        ring->setPosition(getContentSize().center() + getAttacherOffset(*gun));
        addChild(ring);
        debugAttacherNodes_.push_back(ring);
    }
}

void HeroPlane::updateDebugRotation(float dt) {
    if (debugTestRotationDirection_ == 0) return;
    const float turn = dt * (debugTestRotationDirection_ >= 1 ? kDebugDegreesPerSecond : -kDebugDegreesPerSecond);
    debugTestCurrentAngle_ = static_cast<int>(std::fmod(static_cast<float>(debugTestCurrentAngle_) + turn, 360));
    updateOrientationForAngle(debugTestCurrentAngle_);
}

}  // namespace ombrelast
