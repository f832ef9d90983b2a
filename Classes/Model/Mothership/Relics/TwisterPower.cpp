/*
 * Starts a twister and brings the view to it. It refuses while the map's twister flag is up, which
 * the twister raises on entering and lowers on leaving.
 */
#include "Classes/Model/Mothership/Relics/TwisterPower.h"

#include "Classes/Model/Battle/GameLogic.h"
#include "Classes/Model/Towers/Combat.h"
#include "Classes/Scenes/InGameScene/MapLayer.h"

namespace ombrelast {
namespace {

constexpr float kZoomOutSeconds = 0.5f;

}  // namespace

bool TwisterPower::fireWithPosition(Point position) {
    RelicPower::fireWithPosition(position);
    const GameLogic& logic = GameLogic::sharedLogic();
    MapLayer* map = as<MapLayer>(logic.getGameLayer());
    if (map && map->getTwisterActive()) return false;

    twister_ = make<Twister>();
    // On failure twister_ keeps a node without a parent, which getTwister() reports as null.
    if (!twister_->initWithPosition(position, *this)) return false;
    addToBattle(*twister_, BattleLayer::kShots);
    didFire();

    if (map && map->getScale() > map->minScale()) {
        // Zooming alone would pull the map's edges into the window.
        map->runAction(tween(kZoomOutSeconds, map->getScale(), map->minScale(), [map, twister = twister_](float scale) {
            // The scale goes first, as centreView() reads it. The captured reference keeps the
            // twister alive until the tween ends, even if it vanishes earlier.
            map->updateTweenAction(scale, "zoomScale");
            twister->centreView(false);
        }));
    } else {
        twister_->centreView(true);
    }
    return true;
}

void TwisterPower::stop() {
    if (Twister* twister = getTwister()) twister->vanish();
}

}  // namespace ombrelast
