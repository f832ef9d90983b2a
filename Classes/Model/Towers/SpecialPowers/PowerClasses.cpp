// The tower powers, and the units that they launch, by class name.

#include "Classes/Model/Battle/ManageObjectName.h"
#include "Classes/Model/Towers/SpecialPowers/ChickenSquadronPower.h"
#include "Classes/Model/Towers/SpecialPowers/ChumBaitPower.h"
#include "Classes/Model/Towers/SpecialPowers/FlyingBombPower.h"
#include "Classes/Model/Towers/SpecialPowers/HellfireMissilePower.h"
#include "Classes/Model/Towers/SpecialPowers/MeteorShowerPower.h"
#include "Classes/Model/Towers/SpecialPowers/PufferBalloon.h"
#include "Classes/Model/Towers/SpecialPowers/PufferBalloonPower.h"
#include "Classes/Model/Towers/SpecialPowers/PufferMinePower.h"
#include "Classes/Model/Towers/SpecialPowers/ShotPowers.h"
#include "Classes/Model/Towers/SpecialPowers/SingleTargetPowers.h"
#include "Classes/Model/Towers/SpecialPowers/TeleportPower.h"
#include "Classes/Model/Towers/SpecialPowers/TentacleGrabPower.h"

namespace ombrelast {

// Pairs class names with make<> factories, so that a power or a unit can be built from a string by
// code that does not know its type. Both tables are function-local statics: the first call builds
// them, and later calls return a reference to the same table. Abstract bases such as
// SingleTargetPower have no entry, since make<> could not build one.
const ClassTable<TowerPower>& towerPowerClasses() {
    static const ClassTable<TowerPower> classes = {
        {"HellfireMissilePower", make<HellfireMissilePower>},
        {"FlyingBombPower", make<FlyingBombPower>},
        {"ChainLightningPower", make<ChainLightningPower>},
        {"LightningOverchargePower", make<LightningOverchargePower>},
        {"SniperShotPower", make<SniperShotPower>},
        {"GrenadesPower", make<GrenadesPower>},
        {"PoisonSpearPower", make<PoisonSpearPower>},
        {"ChumBaitPower", make<ChumBaitPower>},
        {"MeteorShowerPower", make<MeteorShowerPower>},
        {"TentacleGrabPower", make<TentacleGrabPower>},
        {"PufferMinePower", make<PufferMinePower>},
        {"PufferBalloonPower", make<PufferBalloonPower>},
        {"ReaperPower", make<ReaperPower>},
        {"TeleportPower", make<TeleportPower>},
        {"PolymorphPower", make<PolymorphPower>},
        {"ChickenSquadronPower", make<ChickenSquadronPower>},
        {"DroneBarragePower", make<DroneBarragePower>},
    };
    return classes;
}

// Units must derive from Enemy to stand here, which is why the balloon has an entry and the mine,
// a plain animated sprite, has none. The key matches the name that PufferBalloon's constructor
// hands to Enemy.
const ClassTable<Enemy>& powerUnitClasses() {
    static const ClassTable<Enemy> classes = {
        {"PufferBalloon", make<PufferBalloon>},
    };
    return classes;
}

}  // namespace ombrelast
