// INCOMPLETE
#pragma once

#include "Classes/Model/Props/PropDelegates.h"
#include "Classes/Model/Props/VisualProp.h"

namespace ombrelast {

class DragonSmokeVisualProp : public VisualProp {
public:
    void setDelegate(DragonSmokeDelegate* delegate);
};

class BardVisualProp : public VisualProp {
public:
    void setDelegate(BardVisualPropDelegate* delegate);
};

class OctopusNativeVisualProp : public VisualProp {
public:
    void setDelegate(OctopusNativeDelegate* delegate);
    void upset();
};

class OctopusShellVisualProp : public VisualProp {
public:
    void setDelegate(OctopusShellDelegate* delegate);
    void closeShell();
};

class ZombieGardenerVisualProp : public VisualProp {
public:
    void setDelegate(ZombieGardenerDelegate* delegate);
};

class RabbitEyesVisualProp : public VisualProp {
public:
    void setDelegate(RabbitEyesDelegate* delegate);
};

class PalmSoldierVisualProp : public VisualProp {
public:
    void setDelegate(PalmSoldierDelegate* delegate);
};

class ZombieGardenerHandVisualProp : public VisualProp {
public:
    void growPlant();
};

class RabbitVisualProp : public VisualProp {
public:
    void moveOutOfCave();
};

class HairVisualProp : public VisualProp {};

class SheepVisualProp : public VisualProp {};

}  // namespace ombrelast
