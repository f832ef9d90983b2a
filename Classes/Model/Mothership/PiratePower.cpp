/*
 * Turns a tap on the map into a bombard salvo or a drone launch by the mothership. Both powers
 * begin with the shared base step, hand the point to the ship, have the HUD reload and leave a
 * marker on the target. A missing ship or HUD is skipped, and the power still counts as fired.
 */
#include "Classes/Model/Mothership/PiratePower.h"

#include "Classes/Application/Utils.h"
#include "Classes/Model/Battle/GameLogic.h"
#include "Classes/Model/Battle/MapShared.h"
#include "Classes/Model/Mothership/Mothership.h"
#include "Classes/Model/Towers/Effects/Auras.h"
#include "Classes/Scenes/InGameScene/Hud/HUDLayer.h"

namespace ombrelast {
namespace {

constexpr int kMarkerZOrder = 100;
/// The open water that the drone needs around it.
constexpr float kDroneClearance = 30;
constexpr float kDroneBusySeconds = 1.7f;

void showMarker(Point target) {
    Layer* map = GameLogic::sharedLogic().getGameLayer();
    const Ref<PiratePowerActivationAura> marker = makeAura<PiratePowerActivationAura>(target);
    if (map && marker) map->addChild(marker, kMarkerZOrder);
}

}  // namespace

bool PiratePower::fireWithTargetPosition(Point /*target*/) {
    beginFiring();
    return true;
}

bool BombardPower::fireWithTargetPosition(Point target) {
    PiratePower::fireWithTargetPosition(target);
    const GameLogic& logic = GameLogic::sharedLogic();
    if (Mothership* ship = logic.getMothership())
        ship->fireBombardWithTargetPosition(target, cannonballAttributesForCurrentLevel());
    showMarker(target);
    if (HUDLayer* hud = logic.getHUDLayer()) hud->reloadBombardPower();
    didFire();
    return true;
}

bool DronePower::fireWithTargetPosition(Point target) {
    // Tested before firing begins, so a refused tap starts no reload and leaves no marker.
    if (MapShared::circleIntersectsLandAreas(target, kDroneClearance * typeDevice())) return false;
    PiratePower::fireWithTargetPosition(target);
    const GameLogic& logic = GameLogic::sharedLogic();
    if (Mothership* ship = logic.getMothership()) ship->launchDroneWithTargetPosition(target);
    if (HUDLayer* hud = logic.getHUDLayer()) hud->reloadDroneButton();
    showMarker(target);
    // The drone's firing ends 1.7 s after the tap, while the bombard's ends within the call.
    runAction(sequence(delay(kDroneBusySeconds), call([this] { didFire(); })));
    return true;
}

}  // namespace ombrelast
