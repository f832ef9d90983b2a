// The level's currents: trigger areas that speed up or slow down the ships in them.

#include "Classes/Model/Battle/ChallengeManager.h"
#include "Classes/Model/Battle/GameLogic.h"
#include "Classes/Model/Triggers/AuraTriggers.h"
#include "Classes/Scenes/InGameScene/MapScene.h"

namespace ombrelast {
namespace {

/// Its currents are held back until their dams fall.
constexpr int kMapWithDams = 12;
constexpr int kMapThatTeachesRivers = 3;
constexpr int kRiversTutorial = 12;

}  // namespace

PathFinder* MapScene::getPathForName(std::string_view name) const {
    return GameLogic::sharedLogic().enemyPathForName(name);
}

// Areas and class entries are paired by index. The class list is stored even on the map with dams,
// because the areas armed there later, one at a time, still look up their entries in it.
void MapScene::setupTriggerAreas() {
    GameLogic& logic = GameLogic::sharedLogic();
    logic.setTriggerClass(mapDictionary_["TriggerClass"]);
    if (logic.getMapNumber() == kMapWithDams) return;
    for (size_t index = 0; index < logic.getTriggerAreas().size(); ++index) armTriggerArea(index);
}

void MapScene::setupTriggerAreasWithIndex(int index) {
    // Under this challenge the call ends the battle in defeat and arms nothing. Otherwise a
    // negative index is ignored, before the conversion to an unsigned type could turn it into a
    // huge number.
    if (ChallengeManager::sharedInstance().isActive(Challenge::kDamBusters)) return showDefeatScreen();
    if (index >= 0) armTriggerArea(index);
}

void MapScene::armTriggerArea(size_t index) {
    GameLogic& logic = GameLogic::sharedLogic();
    // The two lists may differ in length; an index without a partner in both is skipped.
    if (index >= logic.getTriggerAreas().size() || index >= logic.getTriggerClass().size()) return;
    const Value& entry = logic.getTriggerClass()[index];
    PathFinder* area = logic.getTriggerAreas()[index];
    // Only the beginning of the name is compared, so names with a suffix count too. Other classes
    // get a plain trigger.
    if (entry["className"].asString().starts_with("SpeedModificationTrigger")) {
        logic.getTriggers().push_back(SpeedModificationTrigger::create(*this, entry["triggerSpeed"].asFloat(), area));
    } else {
        logic.getTriggers().push_back(Trigger::createTriggerWithDelegate(this, area));
    }
}

EnemyTypeMask MapScene::affectedEnemyTypesForTrigger(Trigger&) {
    return EnemyTypeMask::surfaceOnly();
}

void MapScene::enemyWasAffectedByTrigger(Trigger& trigger, Enemy&) {
    // The lesson belongs to one map and must not open over a battle already decided.
    if (result_ != Result::None || GameLogic::sharedLogic().getMapNumber() != kMapThatTeachesRivers) return;
    if (as<SpeedModificationTrigger>(&trigger)) showTutorialDialog(kRiversTutorial, true);
}

}  // namespace ombrelast
