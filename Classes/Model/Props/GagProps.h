#pragma once

// Props that play a gag together. The one that is tapped tells its delegate, which sets off the partner.

#include "Classes/Model/Props/PropDelegates.h"

namespace ombrelast {

/// Serenades the maiden. At the end of his third song she lets her hair down on his head.
class BardVisualProp : public DelegatingProp<BardVisualPropDelegate> {
public:
    using DelegatingProp::DelegatingProp;
    void onEnter() override;
    void onExit() override;
    void didTouch() override { didTouchBardProp(); }
    /// He sings only once the host has answered that his last song is over.
    void didTouchBardProp();
    void resetPropRevivePressed() override;

private:
    void responsePlaying(const Value& reply);
    void didTouchBardPropInner();
    void endSong();
    void endLastSong();
    void lieSmashed();

    int songCount_ = 0;
    bool isReady_ = true;
};

class HairVisualProp : public VisualProp {
public:
    using VisualProp::VisualProp;
    void resetPropRevivePressed() override { disappear(); }

private:
    void start() override { disappear(); }
};

/// The breath of the sleeping dragon: three puffs of smoke, and then the fire that roasts a sheep.
class DragonSmokeVisualProp : public DelegatingProp<DragonSmokeDelegate> {
public:
    using DelegatingProp::DelegatingProp;
    /// The smoke keeps no delay: it only shows when the dragon is woken.
    bool initVisualProp(float, float scale, float rotation, bool overlap) override {
        return DelegatingProp::initVisualProp(0, scale, rotation, overlap);
    }
    void didTouch() override { didTouchDragon(); }
    void didTouchDragon();
    void resetPropRevivePressed() override { tapCount_ = 0; }

private:
    void start() override { disappear(); }
    void puff();
    void breatheFire();

    int tapCount_ = 0;
};

class SheepVisualProp : public VisualProp {
public:
    using VisualProp::VisualProp;
    void resetPropRevivePressed() override;
};

/// An islander who has his eye on what is in the clam.
class OctopusNativeVisualProp : public DelegatingProp<OctopusNativeDelegate> {
public:
    using DelegatingProp::DelegatingProp;
    void didTouch() override { didTouchOctopusNative(); }
    void didTouchOctopusNative();
    /// He watches the clam close, and sulks.
    void upset();
    void resetPropRevivePressed() override;

private:
    void start() override;
    /// He pokes at the clam for a while, and then waits as long.
    void animateIdle1();
    void animateIdle2() {}

    float idleTime_ = 1.08f;
    bool isUpset_ = false;
};

class OctopusShellVisualProp : public DelegatingProp<OctopusShellDelegate> {
public:
    using DelegatingProp::DelegatingProp;
    void didTouch() override { didTouchOctopusShell(); }
    void didTouchOctopusShell();
    void closeShell();
    void resetPropRevivePressed() override;

private:
    void snapShut();

    bool isOpen_ = true;
};

/// A lookout up a palm, which shakes at the first tap and flings him off at the second.
class PalmSoldierVisualProp : public DelegatingProp<PalmSoldierDelegate> {
public:
    using DelegatingProp::DelegatingProp;
    void didTouch() override { didTouchPalmSoldier(); }
    void didTouchPalmSoldier();
    void resetPropRevivePressed() override;

private:
    void throwAway();

    int tapCount_ = 0;
};

/// The eyes of something dreadful in a cave. It throws out bones five times, and then comes out itself.
class RabbitEyesVisualProp : public DelegatingProp<RabbitEyesDelegate> {
public:
    using DelegatingProp::DelegatingProp;
    void didTouch() override { didTouchRabbitEyes(); }
    void didTouchRabbitEyes();
    void resetPropRevivePressed() override;

private:
    void throwBones();

    int tapCount_ = 0;
};

/// Its first frame is empty: that is the rabbit in its cave.
class RabbitVisualProp : public VisualProp {
public:
    using VisualProp::VisualProp;
    void moveOutOfCave();
    void resetPropRevivePressed() override { restartIdling(); }

private:
    void start() override {}
};

/// Waters a grave, from which a hand sprouts at the fifth watering.
class ZombieGardenerVisualProp : public DelegatingProp<ZombieGardenerDelegate> {
public:
    using DelegatingProp::DelegatingProp;
    void didTouch() override { didTouchZombieGardener(); }
    void didTouchZombieGardener();
    void resetPropRevivePressed() override;

private:
    int waterCount_ = 0;
};

class ZombieGardenerHandVisualProp : public VisualProp {
public:
    using VisualProp::VisualProp;
    void growPlant() { animateByName("grow", 1); }
    void resetPropRevivePressed() override { animateByName("idle", 1); }
};

}  // namespace ombrelast
