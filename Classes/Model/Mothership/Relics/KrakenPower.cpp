/*
 * Opens a whirlpool on the lane near a tap, raises four tentacles around it and then starts the
 * grab. The power finds the spot and creates the whirlpool, which runs by itself from there
 * through chained animations and a timed sequence, and removes itself at the end.
 */
#include "Classes/Model/Mothership/Relics/KrakenPower.h"

#include <limits>

#include "Classes/Application/Sound/SoundManager.h"
#include "Classes/Application/Utils.h"
#include "Classes/Model/Towers/Combat.h"
#include "Classes/Model/Triggers/ImpactTriggers.h"

namespace ombrelast {
namespace {

constexpr int kIdleLoops = 6;
constexpr float kFrameSeconds = 1.0f / 12;
constexpr Point kFarTentacle{24.5f, 14};
constexpr Point kNearTentacle{35, -35};
constexpr Point kMirror{-1, 1};

}  // namespace

bool KrakenPower::fireWithPosition(Point position) {
    RelicPower::fireWithPosition(position);
    const std::optional<Point> spot = laneSpotNear(position);
    if (spot) invokeKrakenWithPosition(*spot);
    return spot.has_value();
}

void KrakenPower::invokeKrakenWithPosition(Point position) {
    const Ref<Kraken> kraken = make<Kraken>();
    // The member is weak, so the local reference has to keep the kraken alive until it is added to
    // the battle.
    kraken_ = kraken;
    if (kraken->initWithPosition(position, *this)) addToBattle(*kraken, BattleLayer::kPools);
    SoundManager::playEffect("relic_kracken.mp3", SOUND_FX_GROUP::Events);
    didFire();
}

int KrakenPower::grabRadius() const {
    return static_cast<int>(static_cast<float>(attribute("GrabRadius").asInt()) * typeDevice());
}

bool Kraken::initWithPosition(Point position, const KrakenPower& power) {
    if (!initWithPlist("kraken_whirlpool.plist")) return false;
    // Copied from the power, so the whirlpool does not need to reach back to it later.
    grabRadius_ = static_cast<float>(power.grabRadius());
    damageToBoss_ = power.damageToBoss();
    setPosition(position);
    addAnimationWithName("start", "01-08");
    addAnimationWithName("idle", "09-10");
    addAnimationWithName("end", "08-01");

    // Eight frames to open, two frames played six times and eight to close make 28 in all, after
    // which the whirlpool is removed.
    const auto close = [this] { animateByName("end", 1, [this] { removeFromParent(); }); };
    animateByName("start", 1, [this, close] { animateByName("idle", kIdleLoops, close); });
    addTentacles();
    return true;
}

void Kraken::addTentacles() {
    using enum KrakenTentacle::Orientation;
    // Returns an action, so a tentacle is created when its turn comes and not when the sequence is
    // built.
    const auto raise = [this](KrakenTentacle::Orientation orientation, Point offset) {
        return call([this, orientation, offset] {
            const Ref<KrakenTentacle> tentacle = make<KrakenTentacle>();
            if (tentacle->initWithOrientation(orientation, getPosition() + offset * typeDevice()))
                addToBattle(*tentacle, BattleLayer::kUnits);
        });
    };
    // The first tentacle rises after 7/12 s, the next two together after 8/12 s, and the last
    // after 9/12 s, directly followed by the grab.
    runAction(sequence(delay(7 * kFrameSeconds), raise(UpLeft, kFarTentacle.scaled(kMirror)), delay(kFrameSeconds),
                       raise(UpRight, kFarTentacle), raise(DownLeft, kNearTentacle.scaled(kMirror)),
                       delay(kFrameSeconds), raise(DownRight, kNearTentacle), call([this] { grab(); })));
}

void Kraken::grab() {
    AbsorbTrigger::create(*this, std::numeric_limits<float>::max())->setDamageToBoss(damageToBoss_);
}

bool KrakenTentacle::initWithOrientation(Orientation orientation, Point position) {
    const bool up = orientation == Orientation::UpRight || orientation == Orientation::UpLeft;
    if (!initWithPlist(up ? "kraken_tentacle_up.plist" : "kraken_tentacle_down.plist")) return false;
    // The art is drawn for the right side. The left tentacles are mirrored here, as their offsets
    // are by kMirror, which turns 24.5, 14 into -24.5, 14.
    if (orientation == Orientation::UpLeft || orientation == Orientation::DownLeft) setScaleX(-1);
    setAnchorPoint({0.5f, 0.05f});
    setPosition(position);
    playOnceAndRemove(*this, "attack", "01-13");
    return true;
}

}  // namespace ombrelast
