#include "Classes/Model/Battle/ManageObjectName.h"
#include "Classes/Model/Enemies/GhostShipEnemy.h"
#include "Classes/Model/Enemies/LootGuardEnemy.h"
#include "Classes/Model/Enemies/LootShip.h"
#include "Classes/Model/Enemies/PiranhaEnemy.h"
#include "Classes/Model/Enemies/PlainEnemies.h"
#include "Classes/Model/Enemies/ResurrectionEnemy.h"
#include "Classes/Model/Enemies/SubmarineEnemy.h"
#include "Classes/Model/Enemies/UndeadEnemies.h"
#include "Classes/Model/Enemies/VespaEnemy.h"

namespace ombrelast {

const ClassTable<Enemy>& enemyClasses() {
    static const ClassTable<Enemy> classes = {
        {"ArmourEnemy", makeEnemy<ArmourEnemy>},
        {"BarrelBruteEnemy", makeEnemy<BarrelBruteEnemy>},
        {"BunkerEnemy", makeEnemy<BunkerEnemy>},
        {"GhostShipEnemy", makeEnemy<GhostShipEnemy>},
        {"GyrocopterEnemy", makeEnemy<GyrocopterEnemy>},
        {"HeadHunterEnemy", makeEnemy<HeadHunterEnemy>},
        {"HeavyGalleonEnemy", makeEnemy<HeavyGalleonEnemy>},
        {"HeavyWindSurferEnemy", makeEnemy<HeavyWindSurferEnemy>},
        {"LightWindSurferEnemy", makeEnemy<LightWindSurferEnemy>},
        {"LootGuardEnemy", makeEnemy<LootGuardEnemy>},
        {"LootShipAfrican", makeEnemy<LootShipAfrican>},
        {"LootShipAsian", makeEnemy<LootShipAsian>},
        {"LootShipWhiskey", makeEnemy<LootShipWhiskey>},
        {"MediumGalleonEnemy", makeEnemy<MediumGalleonEnemy>},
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
    };
    return classes;
}

}  // namespace ombrelast
