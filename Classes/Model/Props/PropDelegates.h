#pragma once

// How a prop sets off another that it does not know.

#include "Classes/Model/Props/VisualProp.h"

namespace ombrelast {

class OctopusShellVisualProp;

class DragonSmokeDelegate {
public:
    virtual ~DragonSmokeDelegate() = default;
    /// `position` is in the prop's own space.
    virtual void dragonWillFireFlameFromPosition(Point position) = 0;
};

class BardVisualPropDelegate {
public:
    virtual ~BardVisualPropDelegate() = default;
    virtual void bardWillStartHairAnimations() = 0;
};

class OctopusNativeDelegate {
public:
    virtual ~OctopusNativeDelegate() = default;
    virtual void octopusNativeWillTryToCatchShell() = 0;
};

class OctopusShellDelegate {
public:
    virtual ~OctopusShellDelegate() = default;
    virtual void shellClosed(OctopusShellVisualProp& shell) = 0;
};

class ZombieGardenerDelegate {
public:
    virtual ~ZombieGardenerDelegate() = default;
    virtual void zombieGardenerHandWillGrow() = 0;
};

class RabbitEyesDelegate {
public:
    virtual ~RabbitEyesDelegate() = default;
    virtual void rabbitWillAppear() = 0;
};

/// The maiden asks nothing of the scene, but holds her link like the other props of a gag.
class MaidenDelegate {
public:
    virtual ~MaidenDelegate() = default;
};

class PalmSoldierDelegate {
public:
    virtual ~PalmSoldierDelegate() = default;
    /// `position` is on the map.
    virtual void throwSoldierAwayScreenAtPosition(Point position) = 0;
};

/// Without a delegate a prop plays only its own half of the gag.
template <class Delegate>
class DelegatingProp : public VisualProp {
public:
    using VisualProp::VisualProp;
    Delegate* getDelegate() const { return delegate_.get(); }
    void setDelegate(Delegate* delegate) { delegate_ = delegate; }

private:
    Weak<Delegate> delegate_;
};

}  // namespace ombrelast
