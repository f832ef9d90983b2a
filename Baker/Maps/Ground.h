#pragma once

#include <string>
#include <vector>

#include "Baker/Maps/Canvas.h"
#include "Baker/Maps/Waters.h"

namespace baker {

/// The terrain of a background: water in bands of depth, beaches, turf, hills, yards and trails. Its colours are
/// variables, which the level's theme fills in.
class Ground {
public:
    enum class Surface { Water, Shore, Sand, Turf, Cliff, Trodden };

    /// `beachWidth` is the mean distance from the water to the turf.
    Ground(const Level& level, const Waters& waters, double beachWidth);

    void paint(Canvas& canvas) const;
    Surface surfaceAt(Point point) const;

private:
    /// A flat top, with a cliff of this height below its southern edges.
    struct Terrace {
        Field top;
        double height;
    };

    Field roughEllipses(const Phrase& phrase, double roughness) const;
    void paintWater(Canvas& canvas) const;
    void paintCurrents(Canvas& canvas) const;
    void paintTerrace(Canvas& canvas, std::size_t index) const;
    void paintYardsAndTrails(Canvas& canvas) const;

    const Level& level_;
    const Waters& waters_;
    Field broad_, fine_;             // noise
    std::vector<Terrace> terraces_;  // the turf, then the hills
    std::vector<Field> yards_;
    std::vector<Polyline> trails_;
};

}  // namespace baker
