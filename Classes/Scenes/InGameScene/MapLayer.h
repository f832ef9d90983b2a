#pragma once

#include "Classes/Extensions/CCLayerPanZoom.h"

namespace ombrelast {

/// Posted without an object whenever the map has moved on the screen.
inline constexpr const char* kLayerDidZoomNotification = "LAYER_DID_ZOOM_NOTIFICATION";

/// The layer that carries the whole battle map. It tells the level of every pan and zoom.
class MapLayer : public CCLayerPanZoom {
public:
    static Ref<MapLayer> createMapLayer() { return make<MapLayer>(); }

    /// A twister keeps this set while it is on the map.
    bool getTwisterActive() const { return twisterActive_; }
    void setTwisterActive(bool active) { twisterActive_ = active; }

    void setPosition(Point position) override;
    void setScale(float scale) override;

private:
    bool twisterActive_ = false;
};

}  // namespace ombrelast
