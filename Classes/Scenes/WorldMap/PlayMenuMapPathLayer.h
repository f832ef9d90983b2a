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
    using Dash = std::array<Point, 4>;

    static Point quadBezierAt(const Curve& curve, float t);
    /// The direction of travel.
    static Point quadBezierNormalAt(const Curve& curve, float t);
    static float lengthOfBezier(const Curve& curve);

    /// Answers their number.
    int addDashes(const Curve& curve);
    void unlockNewPath();

    std::vector<Curve> curves_;  // in map units
    std::vector<Dash> dashes_;   // the newest route's come last
    int newestDashCount_ = 0;
    int newestDashesShown_ = 0;
    bool animating_ = false;
};

}  // namespace ombrelast
