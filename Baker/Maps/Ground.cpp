/*
 * Lays out the dry land of a level as fields and paints the whole ground from them. The
 * constructor settles terraces, yards and trails once, and both the surface query and the painting
 * read them, which ties the answer for a place to the picture. Terrace 0 is the broad bank and
 * must come first, as hills and yards are cut to it. Painting runs from the bottom up: sand,
 * water, currents, terraces, then yards and trails.
 */
#include "Baker/Maps/Ground.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace baker {
namespace {

constexpr double kBankHeight = 9;
constexpr double kTrailWidth = 15;
constexpr double kSmooth = 0.25;  // an outline tolerance that shows no corners
constexpr double kFacetWidth = 17;
constexpr Point kShoalRadii{33, 21};
constexpr Point kSlabSize{23, 14};
constexpr Point kForecourtRadii{58, 22};

std::string colour(const std::string& name) {
    return "var(--" + name + ")";
}

std::vector<Polyline> shape(const std::function<double(Point)>& valueAt) {
    return Field(valueAt).outlines(kSmooth);
}

/// The southern edges of a terrace, cut into the tops of cliff facets and sorted from back to front.
std::vector<std::pair<Point, Point>> facetsOf(const std::vector<Polyline>& rings) {
    std::vector<std::pair<Point, Point>> facets;
    for (const Polyline& ring : rings) {
        for (std::size_t i = 0; i < ring.size(); ++i) {
            const Point from = ring[i], along = ring[(i + 1) % ring.size()] - from;
            // Rings have the shape on their left, so an edge that runs east is a southern one.
            // Other edges give no pieces and drop out; one that runs 40 eastwards gives 3 pieces
            // of 13.3.
            const double pieces = std::ceil(along.x / kFacetWidth);
            for (int piece = 0; piece < pieces; ++piece) {
                facets.emplace_back(from + along * (piece / pieces), from + along * ((piece + 1) / pieces));
            }
        }
    }
    // A higher y lies farther back and is painted first, so that nearer facets cover it.
    std::ranges::stable_sort(facets, {}, [](const auto& facet) { return -facet.first.y - facet.second.y; });
    return facets;
}

void paintCliff(Canvas& canvas, const std::vector<Polyline>& rings, double height, const std::string& rock) {
    std::vector<Polyline> faces, cracks;
    std::array<std::vector<Polyline>, 2> litAndShaded;
    const auto foot = [&](Point top) {
        // The drop varies from 0.85 to 1.15 of the height. It depends on the place of the top
        // alone, so that facets which meet there share a foot.
        return top - Point{0, height * (0.85 + 0.3 * hashed(1, static_cast<int>(top.x), static_cast<int>(top.y)))};
    };
    for (const auto& [left, right] : facetsOf(rings)) {
        const Polyline face{left, foot(left), foot(right), right};
        const double chance = hashed(2, static_cast<int>(left.x), static_cast<int>(left.y));
        // The terrace lies to the left, so a rise in y towards the right end means that the face
        // looks east. Chance adds up to 0.45 either way, which lets even a face looking due south
        // turn out lit or shaded.
        const double facingEast = unit(right - left).y + (chance - 0.5) * 0.9;
        faces.push_back(face);
        if (std::abs(facingEast) > 0.25) litAndShaded[facingEast > 0].push_back(face);
        if (height > kBankHeight && right.x - left.x > 6) {
            const Point ledge{0, height * (0.35 + 0.4 * chance)};
            cracks.push_back({foot(left), left - ledge, left + (right - left) * 0.7 - ledge - Point{0, 2}});
        }
    }
    canvas.rings(rings, filled(colour("shadow"), 0.22), {height * 0.3, -height - 4});
    // The ink goes under the rock, whose fill hides the lines between facets and leaves a contour
    // round the cliff.
    canvas.rings(faces, stroked(colour("ink"), 3));
    canvas.rings(faces, filled(colour(rock)) + stroked(colour(rock), 0.5));
    canvas.rings(litAndShaded[0], filled(colour(rock + "Light")));
    canvas.rings(litAndShaded[1], filled(colour(rock + "Shade")));
    canvas.lines(cracks, stroked(colour("ink"), 1) + " opacity='.45'");
}

void paintSlabs(Canvas& canvas, const Field& yard) {
    std::array<std::vector<Polyline>, 2> slabs;
    for (int row = 0; row * kSlabSize.y < kMapHeight + kSlabSize.y; ++row) {
        for (int column = 0; column * kSlabSize.x < kMapWidth + kSlabSize.x; ++column) {
            const Point centre{(column - row % 2 * 0.5) * kSlabSize.x, row * kSlabSize.y};
            const double chance = hashed(3, column, row);
            // The paving thins out between 8 and 17 inside the yard's edge, and about 7 slabs in
            // 100 are left out even farther in.
            if (yard(centre) < 8 + 9 * chance || chance > 0.93) continue;
            // The half sizes are 8.5 and 4. The stroke of 3 rounds the corners and makes the slab
            // 20 by 11, with gaps of 3.
            const double x = kSlabSize.x / 2 - 3, y = kSlabSize.y / 2 - 3;
            slabs[chance > 0.6].push_back(
                {centre + Point{-x, -y}, centre + Point{x, -y}, centre + Point{x, y}, centre + Point{-x, y}});
        }
    }
    for (const bool light : {false, true}) {
        const std::string stone = colour(light ? "stoneLight" : "stone");
        canvas.rings(slabs[light], stroked(colour("stoneShade"), 5), {0, -1});
        canvas.rings(slabs[light], filled(stone) + stroked(stone, 3));
    }
}

}  // namespace

Ground::Ground(const Level& level, const Waters& waters, double beachWidth)
    : level_(level),
      waters_(waters),
      broad_(Field::noise(level.seed + 200, {105, 70})),
      fine_(Field::noise(level.seed + 300, {30, 22})) {
    // A terrace is drawn above its foot, and both must keep off the water.
    const auto inland = [&](Point top, double height) {
        // Depth is positive in water, so the larger depth belongs to whichever of foot and top is
        // worse placed.
        return -std::max(waters.depth(top - Point{0, height}), waters.depth(top));
    };
    // The beach varies from 0.4 to 1.6 times beachWidth, give or take 2.
    terraces_.push_back(
        {Field([&](Point at) { return inland(at, kBankHeight) - beachWidth * (1 + 0.6 * broad_(at)) + 2 * fine_(at); }),
         kBankHeight});
    for (const Phrase& hill : level.hills) {
        const double height = hill.number("height", 24);
        const Field plan = roughEllipses(hill, 8);
        // The smallest of the three is their overlap: within the hill's plan, 7 clear of the water
        // and on the bank.
        const Field top([&](Point at) { return std::min({plan(at), inland(at, height) - 7, terraces_[0].top(at)}); });
        terraces_.push_back({top, height});
    }
    // The level's own yards go in before the shops' forecourts, because the paving looks them up
    // by the same index.
    for (const Phrase& yard : level.yards) {
        const Field plan = roughEllipses(yard, 4);
        yards_.emplace_back([&](Point at) { return std::min(plan(at), terraces_[0].top(at) - 3); });
    }
    for (const Phrase& trail : level.trails) trails_.push_back(curveThrough(trail.line(), 6));
    for (const Shop& shop : level.shops) {
        const Polyline walk = shop.walk();
        Polyline loop = shop.patrol.outline(40);
        // distanceTo and Canvas::lines treat a trail as open, so the loop needs its first corner
        // again.
        loop.push_back(loop.front());
        yards_.emplace_back([&](Point at) { return Ellipse{walk[0], kForecourtRadii}.inset(at) + 3 * fine_(at); });
        trails_.push_back({walk[0], walk[2]});
        trails_.push_back(loop);
    }
}

Field Ground::roughEllipses(const Phrase& phrase, double roughness) const {
    const std::vector<Ellipse> ellipses = phrase.ellipses();
    return Field([&](Point at) {
        // Starts far outside, so a phrase without ellipses yields an empty shape.
        double inset = -kMapWidth;
        for (const Ellipse& ellipse : ellipses) inset = std::max(inset, ellipse.inset(at));
        return inset + roughness * (broad_(at) + fine_(at) * 0.7);
    });
}

// The first match wins: water before trails and yards, and those before terraces.
Ground::Surface Ground::surfaceAt(Point point) const {
    const double depth = waters_.depth(point);
    if (depth > -5) return depth > 12 ? Surface::Water : Surface::Shore;
    const auto isOnTrail = [&](const Polyline& trail) { return distanceTo(trail, point) < kTrailWidth; };
    const auto isInYard = [&](const Field& yard) { return yard(point) > -3; };
    if (std::ranges::any_of(trails_, isOnTrail) || std::ranges::any_of(yards_, isInYard)) return Surface::Trodden;
    // Later terraces are painted on top, so they are asked first.
    for (auto terrace = terraces_.rbegin(); terrace != terraces_.rend(); ++terrace) {
        if (terrace->top(point) > 4) return Surface::Turf;
        for (const double share : {0.0, 0.5, 1.0}) {
            // A cliff hangs below its edge, so places up to its height farther north are tried. At
            // 20 south of the edge of a hill 24 high, the full step lands 4 inside, which makes it
            // cliff.
            if (terrace->top(point + Point{0, terrace->height * share}) > -3) return Surface::Cliff;
        }
    }
    return Surface::Sand;
}

void Ground::paint(Canvas& canvas) const {
    // A value of 1 everywhere yields a ring just inside the grid's border, well beyond the map.
    canvas.rings(shape([](Point) { return 1; }), filled(colour("sand")));
    paintWater(canvas);
    if (level_.walls.empty()) paintCurrents(canvas);  // those behind a dam do not flow yet
    for (std::size_t i = 0; i < terraces_.size(); ++i) paintTerrace(canvas, i);
    paintYardsAndTrails(canvas);
}

void Ground::paintWater(Canvas& canvas) const {
    const Field& depth = waters_.depth;
    // The depth as it is painted: build spots stand on shoals, and open water has banks away from the routes.
    const Field banks = Field::noise(level_.seed + 500, {80, 48});
    const Field sounding([&](Point at) {
        // Banks rise only away from the routes: where offRoute is 70 or more they lie 10 to 70
        // deep, while at 0 they are pushed down to 80 or more.
        double height = std::max(-depth(at), 30 * banks(at) - 40 - std::max(0.0, 70 - waters_.offRoute(at)));
        for (const Point spot : level_.spots) {
            // A shoal's middle comes to about 7 above the water, and blend gives it a sloping
            // foot. This alters the picture only; surfaceAt still asks waters_.depth.
            height = blend(height, Ellipse{spot, kShoalRadii}.inset(at) - 14 + 2 * fine_(at), 22);
        }
        return -height;
    });
    const auto band = [&](const char* name, const Field& field, double from, double broad, double fine) {
        // Keeps what is deeper than from, with the edge shifted by noise. The calls go from
        // shallow to deep, as each band paints over the one before.
        const auto rings = shape([&](Point at) { return field(at) - from + broad * broad_(at) + fine * fine_(at); });
        canvas.rings(rings, filled(colour(name)));
    };
    band("wetSand", depth, -6, 2, 2);
    band("foam", depth, -1, 0, 0);
    // Dashes of length 0 show as dots through the round caps that Canvas::svg sets.
    canvas.rings(depth.outlines(kSmooth), stroked(colour("foam"), 6, "0 7 0 6 0 23 0 6 0 41"));
    band("shallows", depth, 4, 0, 1.6);
    band("water", sounding, 18, -4, 3);
    band("deep", sounding, 35, 5, -4);
    const auto channel = shape([&](Point at) {
        // The minimum asks for both: offRoute below 22 and a sounding beyond 42, before noise.
        return std::min(22 - waters_.offRoute(at), sounding(at) - 42) - 4 * broad_(at) + 4 * fine_(at);
    });
    canvas.rings(channel, filled(colour("channel")));
    canvas.rings(shape([&](Point at) { return depth(at) - 10 + 2 * fine_(at); }),
                 stroked(colour("foam"), 1.6, "26 9 5 38 14 52") + " opacity='.75'");
}

void Ground::paintCurrents(Canvas& canvas) const {
    for (const Phrase& current : level_.currents) {
        const Ellipse area = current.ellipses().front();
        for (const Route& route : level_.routes) {
            for (int streak = -4; streak <= 4; ++streak) {
                Polyline line = shiftedSideways(route.middle, streak * 10);
                // Each streak is cut somewhere between 12 outside and 12 inside the area's rim,
                // which frays the ends of the current.
                std::erase_if(line, [&](Point at) { return area.inset(at) < 24 * hashed(4, streak, 0) - 12; });
                const bool bold = streak % 2 == 0;
                // Streak -4 gives 14 9 4 21 and streak 4 gives 38 9 4 13, so the dashes of
                // neighbours do not line up.
                const std::string dashes = std::to_string(26 + streak * 3) + " 9 4 " + std::to_string(17 - streak);
                canvas.lines({line}, stroked(colour(bold ? "foam" : "shallows"), bold ? 2.4 : 4, dashes));
            }
        }
    }
}

void Ground::paintTerrace(Canvas& canvas, std::size_t index) const {
    const Terrace& terrace = terraces_[index];
    const bool isHill = index > 0;
    const std::vector<Polyline> rings = terrace.top.outlines(isHill ? 1.6 : 0.7);
    // The cliff must come before the turf, which covers its upper edge.
    paintCliff(canvas, rings, terrace.height, isHill ? "cliff" : "bank");

    // The turf hangs over the edge in scallops.
    const std::string turf = colour(isHill ? "turfLight" : "turf"), scallops = "0 6 0 7 0 6 0 15";
    canvas.rings(rings, stroked(colour("turfInk"), 3.2));
    canvas.rings(rings, stroked(colour("turfInk"), 9, scallops), {0, 0.5});
    // These dots are 3 narrower than the ink dots beneath, which leaves an ink rim of 1.5.
    canvas.rings(rings, stroked(turf, 6, scallops), {0, 0.5});
    canvas.rings(rings, filled(turf));

    const Field meadows = Field::noise(level_.seed + 400 + static_cast<std::uint32_t>(index), {95, 55});
    for (const double sign : {1, -1}) {
        // Meadow values beyond about 0.275 either way make a patch, and the minimum keeps patches
        // off the terrace's edge.
        const auto patches = shape(
            [&](Point at) { return std::min(terrace.top(at) - 9, 40 * sign * meadows(at) - 11) + 4 * fine_(at); });
        const char* name = sign > 0 ? (isHill ? "turfBright" : "turfLight") : (isHill ? "turf" : "turfShade");
        canvas.rings(patches, filled(colour(name)) + stroked(colour(name), 5, "0 7 0 12"));
    }
}

void Ground::paintYardsAndTrails(Canvas& canvas) const {
    // The shade goes under the yards and the trail itself over them, so a trail opens into a yard
    // without a line across.
    canvas.lines(trails_, stroked(colour("trailShade"), kTrailWidth + 3));
    canvas.lines(trails_, stroked(colour("trailShade"), kTrailWidth + 7, "0 17 0 29"));
    for (const Field& yard : yards_) {
        canvas.rings(yard.outlines(kSmooth), filled(colour("trail")) + stroked(colour("trailShade"), 3));
    }
    canvas.lines(trails_, stroked(colour("trail"), kTrailWidth));
    canvas.lines(trails_, stroked(colour("trailShade"), 2.5, "3 14 0 21"));
    // Forecourts lie past the end of level_.yards and so stay unpaved.
    for (std::size_t i = 0; i < level_.yards.size(); ++i) {
        if (level_.yards[i].has("paved")) paintSlabs(canvas, yards_[i]);
    }
}

}  // namespace baker
