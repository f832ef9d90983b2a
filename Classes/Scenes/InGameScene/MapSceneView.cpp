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

/// The nearest place at which the map still covers the window, as its layer keeps it.
Point withinPanBounds(const MapLayer& map, Point position) {
    const Rect bounds = map.getPanBoundsRect();
    const Size size = map.getContentSize() * map.getScale();
    return {std::max(std::min(position.x, bounds.minX()), bounds.maxX() - size.width),
            std::max(std::min(position.y, bounds.minY()), bounds.maxY() - size.height)};
}

}  // namespace

void MapScene::layerPanZoomChangedScale(MapLayer& layer) {
    if (&layer != mapLayer_) return;
    if (dislayedMenu_) dislayedMenu_->setScale(1 / layer.getScale());
    // An open ring re-places the wave buttons as it takes its own place.
    if (hudLayer_ && !dislayedMenu_) hudLayer_->mapViewChanged();
}

void MapScene::layerPanZoomChangedPosition(MapLayer& layer) {
    if (&layer != mapLayer_) return;
    keepRingInSight();
    NotificationCenter::shared().postNotification(kLayerDidZoomNotification);
    if (hudLayer_ && !dislayedMenu_) hudLayer_->mapViewChanged();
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
    if (!dislayedMenu_ || !mapLayer_->viewportRect().containsPoint(point)) return;
    // The room around the ring counts in the map's units, so it grows with the zoom on screen.
    const Point step = dislayedMenu_->stepIntoSight((isIpadHD() ? 50 : 32.5f) * mapLayer_->getScale());
    // Up or down first, then sideways from there, each as far as the map's bounds let it; the ring makes up the rest.
    const Point start = mapLayer_->getPosition();
    Point target = withinPanBounds(*mapLayer_, start + Point(0, step.y));
    target = withinPanBounds(*mapLayer_, target + Point(step.x, 0));
    if (target != start) {
        mapLayer_->scrollToPoint(target);
        ringPanTarget_ = target;
    }
    dislayedMenu_->keepInSight(target - start);
}

void MapScene::keepRingInSight() {
    if (!dislayedMenu_) return;
    // While a tap's pan runs, the ring keeps the place that the pan's end will show it in.
    if (ringPanTarget_ && mapLayer_->numberOfRunningActions() > 0) {
        return dislayedMenu_->keepInSight(*ringPanTarget_ - mapLayer_->getPosition());
    }
    ringPanTarget_.reset();
    // A pinch moves the map as it zooms, and a drag moves it alone: the ring stays in sight as long as its spot does,
    // and rides away with the spot that the player moves out of the window.
    const Node& source = *dislayedMenu_->getSourceObject();
    const Point seen = source.getParent() ? source.getParent()->convertToWorldSpace(source.getPosition()) : Point();
    if (Rect(Point(), winSize()).containsPoint(seen)) return dislayedMenu_->keepInSight({});
    menuPlaced(*dislayedMenu_);  // where the map has taken it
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
