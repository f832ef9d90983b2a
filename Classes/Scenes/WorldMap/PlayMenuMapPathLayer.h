#pragma once

#include "Classes/Prelude.h"

namespace ombrelast {

/// The dashed routes from flag to flag on the world map. The newest can be drawn a dash at a time.
class PlayMenuMapPathLayer : public Layer {
public:
    /// Shows the routes to the first `pathCount` levels.
    static Ref<PlayMenuMapPathLayer> createWithMapDictionary(const Value& mapData, int pathCount, bool animateNewest);

    void startUnlockAnimation();
    /// Stretches the routes with the map, but not their dashes.
    void setScaleFlat(float scale);

    int visibleDashCount() const;
    void draw(Renderer& renderer) override;

private:
    /// A quadratic Bézier curve.
    struct Curve {
        Point start;
        Point control;
        Point end;
    };

    static Point quadBezierAt(const Curve& curve, float t);
    /// The unit vector of the direction of travel.
    static Point quadBezierNormalAt(const Curve& curve, float t);
    static float lengthOfBezier(const Curve& curve);
    static int dashCountOf(const Curve& curve);

    /// The route to the flag of that entry, in the layer's units.
    Curve curveOnMap(int index) const;
    /// How many of the route's dashes are drawn at present.
    int shownDashCount(int index, int dashCount) const;
    void drawBezier(Renderer& renderer, const Curve& curve, int index) const;
    /// One dash, `height` long along `direction` and `width` across it.
    static void drawRoundedRectAtPoint(Renderer& renderer, Point centre, Point direction, float width, float height);
    void unlockNewPath();

    std::vector<Curve> curves_;  // in units of the map's picture
    float scaleFlat_ = 1;
    int newestDashesShown_ = -1;  // the index of the newest route's last dash drawn
    bool animating_ = false;
};

}  // namespace ombrelast
