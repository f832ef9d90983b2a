// What follows the map's pan and zoom, and how the level moves the view itself.

#include "Classes/Application/Utils.h"
#include "Classes/Model/Battle/MapShared.h"
#include "Classes/Model/Towers/Effects/Auras.h"
#include "Classes/Scenes/InGameScene/Hud/HUDLayer.h"
#include "Classes/Scenes/InGameScene/MapScene.h"
#include "Classes/Scenes/InGameScene/Menus/SubMenuLayer.h"

namespace ombrelast {
namespace {

constexpr int kSplashZ = 100;

/// How far the map must move on one axis for a menu to fit. `offset` is the menu's from the middle of the view.
float scrollToFit(float offset, float menuLength, float viewLength, float zoom) {
    const bool large = isIpadHD();
    const float margin = large ? 50 : 32.5f;
    const float smallScroll = large ? 11 : 10.65f;

    float excess = std::abs(offset) + menuLength / 2 / zoom + margin - viewLength / 2;
    if (excess <= 0) return 0;
    if (excess > smallScroll) excess += menuLength / 2;
    return offset > 0 ? -excess : excess;
}

}  // namespace

void MapScene::layerPanZoomChangedScale(MapLayer& layer) {
    if (&layer != mapLayer_) return;
    if (dislayedMenu_) dislayedMenu_->setScale(1 / layer.getScale());
    keepTooltipsClearOfMenu();
    if (hudLayer_) hudLayer_->mapViewChanged();
}

void MapScene::layerPanZoomChangedPosition(MapLayer& layer) {
    if (&layer != mapLayer_) return;
    NotificationCenter::shared().postNotification(kLayerDidZoomNotification);
    if (hudLayer_) hudLayer_->mapViewChanged();
}

void MapScene::scrollToPoint(Point point, bool animated) {
    const Point start = mapLayer_->getPosition();
    mapLayer_->setPosition(getPosition() - point);
    mapLayer_->scrollToBounds(false);
    if (!animated) return;

    // The layer's own scroll would stop beyond the map's edge, so it is given the place found within the bounds.
    const Point target = mapLayer_->getPosition();
    mapLayer_->setPosition(start);
    mapLayer_->scrollToPoint(target);
}

void MapScene::checkTouchLocationForScrollingView(Point point) {
    const Rect view = mapLayer_->viewportRect();
    if (!dislayedMenu_ || !view.containsPoint(point)) return;
    const Size menu = dislayedMenu_->boundingBox().size;
    const Point offset = point - view.center();
    const float zoom = mapLayer_->getScale();
    const Point scroll(scrollToFit(offset.x, menu.width, view.size.width, zoom),
                       scrollToFit(offset.y, menu.height, view.size.height, zoom));
    if (scroll != Point()) mapLayer_->scrollToPoint(mapLayer_->getPosition() + scroll);
}

void MapScene::touchEmptyAreaWithPoint(Point point) {
    if (!MapShared::pointIsInsideWaterAreas(point)) return;
    const Point place = convertToNodeSpace(mapLayer_->convertToWorldSpace(point));
    const auto splash = [&](const auto& ring) {
        if (ring->initWithPosition(place)) addChild(ring, kSplashZ);
    };
    if (MapShared::pointIsInsideDeepWaterAreas(point)) {
        splash(make<DeepWaterAura>());
    } else {
        splash(make<WaterAura>());
    }
}

}  // namespace ombrelast
