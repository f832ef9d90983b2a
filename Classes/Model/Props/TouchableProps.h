#pragma once

// Props that answer a tap all by themselves. Those that set off another prop are in GagProps.h.

#include "Classes/Model/Props/PropDelegates.h"

namespace ombrelast {

/// Takes a swig.
class DrunkVisualProp : public VisualProp {
public:
    using VisualProp::VisualProp;
    void didTouch() override { drink(); }
    void drink();

private:
    void drinkInner();

    bool canDrink_ = true;
};

/// Jumps away for good.
class FrogVisualProp : public VisualProp {
public:
    using VisualProp::VisualProp;
    void didTouch() override { didTouchFrog(); }
    void didTouchFrog();
    void resetPropRevivePressed() override;

private:
    int tapCount_ = 0;
};

/// A forest spirit, which glimmers and shakes its head. Each of the three has its own rhythm.
class KodamaVisualProp : public VisualProp {
public:
    using VisualProp::VisualProp;
    void didTouch() override { didTouchKodama(); }
    void didTouchKodama();

private:
    void start() override;
    virtual Ref<Action> pulse() const = 0;
};

class KodamaType01VisualProp : public KodamaVisualProp {
public:
    using KodamaVisualProp::KodamaVisualProp;

private:
    Ref<Action> pulse() const override;
};

class KodamaType02VisualProp : public KodamaVisualProp {
public:
    using KodamaVisualProp::KodamaVisualProp;

private:
    Ref<Action> pulse() const override;
};

class KodamaType03VisualProp : public KodamaVisualProp {
public:
    using KodamaVisualProp::KodamaVisualProp;

private:
    Ref<Action> pulse() const override;
};

/// A holy casket that is better left shut.
class LostArcVisualProp : public VisualProp {
public:
    using VisualProp::VisualProp;
    void didTouch() override { didTouchLostArc(); }
    void didTouchLostArc();
};

/// Blows a kiss from her window.
class MaidenVisualProp : public DelegatingProp<MaidenDelegate> {
public:
    using DelegatingProp::DelegatingProp;
    void didTouch() override { didTouchMaiden(); }
    void didTouchMaiden();

private:
    void releaseHeart();

    bool isReady_ = true;
};

/// Rattles.
class SkeletonVisualProp : public VisualProp {
public:
    using VisualProp::VisualProp;
    void didTouch() override { didTouchSkeleton(); }
    virtual void didTouchSkeleton();
};

/// Falls to pieces, and pulls itself together a while later.
class UndeadSheepVisualProp : public VisualProp {
public:
    using VisualProp::VisualProp;
    void didTouch() override { didTouchUndeadSheep(); }
    void didTouchUndeadSheep();
};

}  // namespace ombrelast
