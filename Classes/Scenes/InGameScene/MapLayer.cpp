/*
 * Passes changes of the map's position and scale on to the battle scene once the base class has
 * applied them, and skips this while `GameLogic` has no scene.
 */
#include "Classes/Scenes/InGameScene/MapLayer.h"

#include "Classes/Model/Battle/GameLogic.h"
#include "Classes/Scenes/InGameScene/MapScene.h"

namespace ombrelast {

void MapLayer::setPosition(Point position) {
    CCLayerPanZoom::setPosition(position);
    if (MapScene* scene = GameLogic::sharedLogic().getMapScene()) scene->layerPanZoomChangedPosition(*this);
}

void MapLayer::setScale(float scale) {
    CCLayerPanZoom::setScale(scale);
    if (MapScene* scene = GameLogic::sharedLogic().getMapScene()) scene->layerPanZoomChangedScale(*this);
}

}  // namespace ombrelast
