/*
 * Maps the names of unit classes, as text, to the functions that build them. Each row pairs a name
 * with the `makeEnemy` instance for the class of the same name, which constructs the unit and runs
 * `initEnemy` on it. The table holds functions rather than units, so filling it loads no property
 * list or sheet; that happens when a caller runs an entry, and the caller must then expect null if
 * loading fails.
 */
#include "Classes/Model/Battle/ManageObjectName.h"
#include "Classes/Model/Enemies/AdmiralEnemy.h"
#include "Classes/Model/Enemies/ExplosiveBargeEnemy.h"
#include "Classes/Model/Enemies/GhostShipEnemy.h"
#include "Classes/Model/Enemies/LittleFishyEnemy.h"
#include "Classes/Model/Enemies/LootGuardEnemy.h"
#include "Classes/Model/Enemies/LootShip.h"
#include "Classes/Model/Enemies/MarauderEnemy.h"
#include "Classes/Model/Enemies/NecromancerEnemy.h"
#include "Classes/Model/Enemies/PiranhaEnemy.h"
#include "Classes/Model/Enemies/PlainEnemies.h"
#include "Classes/Model/Enemies/ResurrectionEnemy.h"
#include "Classes/Model/Enemies/SubmarineEnemy.h"
#include "Classes/Model/Enemies/SupportEnemies.h"
#include "Classes/Model/Enemies/UndeadEnemies.h"
#include "Classes/Model/Enemies/VespaEnemy.h"
#include "Classes/Model/Enemies/WitchDoctorEnemy.h"

namespace ombrelast {

// A new class needs both its header above and a row here, or it cannot be made by name through
// this table. The key is plain text that the compiler does not check against the type beside it.
// Rows are kept in alphabetical order.
const ClassTable<Enemy>& enemyClasses() {
    // Built on the first call and only once, so it does not depend on the order in which globals
    // are initialised.
    static const ClassTable<Enemy> classes = {
        {"AdmiralEnemy", makeEnemy<AdmiralEnemy>},
        {"ArmourEnemy", makeEnemy<ArmourEnemy>},
        {"BarrelBruteEnemy", makeEnemy<BarrelBruteEnemy>},
        {"BerserkerEnemy", makeEnemy<BerserkerEnemy>},
        {"BunkerEnemy", makeEnemy<BunkerEnemy>},
        {"DarkMageEnemy", makeEnemy<DarkMageEnemy>},
        {"EngineeringShipEnemy", makeEnemy<EngineeringShipEnemy>},
        {"ExplosiveBargeEnemy", makeEnemy<ExplosiveBargeEnemy>},
        {"GhostShipEnemy", makeEnemy<GhostShipEnemy>},
        {"GyrocopterEnemy", makeEnemy<GyrocopterEnemy>},
        {"HeadHunterEnemy", makeEnemy<HeadHunterEnemy>},
        {"HeavyGalleonEnemy", makeEnemy<HeavyGalleonEnemy>},
        {"HeavyWindSurferEnemy", makeEnemy<HeavyWindSurferEnemy>},
        {"LightWindSurferEnemy", makeEnemy<LightWindSurferEnemy>},
        {"LittleFishyEnemy", makeEnemy<LittleFishyEnemy>},
        {"LootGuardEnemy", makeEnemy<LootGuardEnemy>},
        {"LootShipAfrican", makeEnemy<LootShipAfrican>},
        {"LootShipAsian", makeEnemy<LootShipAsian>},
        {"LootShipWhiskey", makeEnemy<LootShipWhiskey>},
        {"MarauderEnemy", makeEnemy<MarauderEnemy>},
        {"MediumGalleonEnemy", makeEnemy<MediumGalleonEnemy>},
        {"NecromancerEnemy", makeEnemy<NecromancerEnemy>},
        {"PedaloEnemy", makeEnemy<PedaloEnemy>},
        {"PiranhaEnemy", makeEnemy<PiranhaEnemy>},
        {"RaftEnemy", makeEnemy<RaftEnemy>},
        {"RaiderEnemy", makeEnemy<RaiderEnemy>},
        {"ResurrectionEnemy", makeEnemy<ResurrectionEnemy>},
        {"RowBoatEnemy", makeEnemy<RowBoatEnemy>},
        {"SkinBalloonEnemy", makeEnemy<SkinBalloonEnemy>},
        {"SpeedBoatEnemy", makeEnemy<SpeedBoatEnemy>},
        {"SubmarineEnemy", makeEnemy<SubmarineEnemy>},
        {"UndeadDolphinEnemy", makeEnemy<UndeadDolphinEnemy>},
        {"UndeadTurtleEnemy", makeEnemy<UndeadTurtleEnemy>},
        {"VespaEnemy", makeEnemy<VespaEnemy>},
        {"WindshipEnemy", makeEnemy<WindshipEnemy>},
        {"WitchDoctorEnemy", makeEnemy<WitchDoctorEnemy>},
    };
    // The reference stays good until the program shuts down, because the table is static.
    return classes;
}

}  // namespace ombrelast
