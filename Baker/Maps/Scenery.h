#pragma once

#include <map>
#include <string>
#include <vector>

#include "Baker/Graphics/SvgLibrary.h"
#include "Baker/Maps/Ground.h"

namespace baker {

/// Everything that stands or lies on a background's ground: the parts placed by hand, the groves planted around them,
/// and the theme's small litter of tufts, shells and ripples.
class Scenery {
public:
    Scenery(const Level& level, const Waters& waters, const Ground& ground, const Json& theme, SvgLibrary& library);

    void paint(Canvas& canvas) const;

private:
    /// A drawing of the scenery kit; its origin is where it touches the ground.
    struct Part {
        std::string reference;
        double room = 0;    // the half width of its footprint
        double height = 0;  // of what must not hang over a lane
        bool isFlat = false;
    };
    struct Piece {
        const Part* part;
        Point position;
        Point stretch;
        double degrees;
    };

    void readKit(const std::string& name, SvgLibrary& library);
    const Part& part(const std::string& name, const Location& wantedBy) const;
    void place(const Part& part, Point position, Point stretch, double degrees = 0);
    bool hasRoom(Point position, double room) const;
    bool fits(const Part& part, Point position, bool afloat) const;
    void plant(const Phrase& grove);
    void strew(const Json& litter, Ground::Surface surface);
    double random() { return hashed(level_.seed, ++draws_, 0); }

    const Level& level_;
    const Waters& waters_;
    const Ground& ground_;
    std::map<std::string, Part> parts_;
    std::vector<Piece> pieces_;
    std::vector<std::pair<Point, double>> taken_;  // footprints, each with its room
    std::vector<Ellipse> keptClear_;               // what no grove may hide
    int draws_ = 0;
};

}  // namespace baker
