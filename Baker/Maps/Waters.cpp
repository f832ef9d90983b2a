#include "Baker/Maps/Waters.h"

#include <algorithm>
#include <cmath>

namespace baker {
namespace {

constexpr double kChannelRadius = 56;  // keeps the outer lanes over 40 from the shore, as treasure chests need
constexpr double kFairwayRadius = 54;
constexpr double kFairwayDepth = 6;
constexpr Point kBayRadii{36, 24};
constexpr Point kHarbourRadii{100, 56};
constexpr Point kHarbourOffset{0, 22};
constexpr double kErosion = 15;  // half the width of the thinnest land
constexpr int kTunnelSteps = 2;
constexpr double kFar = 1e4;

/// The line that a route's channel is dug along. It stops short in a tunnel, so that the gate hides its round end.
Polyline courseOf(const Route& route) {
    Polyline course = route.middle;
    if (!route.tunnelTo.empty()) course.resize(course.size() - kTunnelSteps);
    if (isOnMap(course.front())) course.erase(course.begin(), course.begin() + kTunnelSteps);
    return course;
}

Field distanceToRoutes(const Level& level) {
    std::vector<Polyline> courses;
    if (level.loot) courses.push_back(level.loot->middle);
    for (const Route& route : level.routes) {
        if (!route.isSky) courses.push_back(courseOf(route));
    }
    return Field([&](Point point) {
        double nearest = kFar;
        for (const Polyline& course : courses) nearest = std::min(nearest, distanceTo(course, point));
        return nearest;
    });
}

std::vector<Ellipse> ellipsesOf(const std::vector<Phrase>& phrases) {
    std::vector<Ellipse> all;
    for (const Phrase& phrase : phrases) std::ranges::copy(phrase.ellipses(), std::back_inserter(all));
    return all;
}

double insetOfAll(const std::vector<Ellipse>& ellipses, Point point) {
    double inset = -kFar;
    for (const Ellipse& ellipse : ellipses) inset = blend(inset, ellipse.inset(point), 24);
    return inset;
}

Field waterOf(const Level& level, const Field& offRoute) {
    const std::vector<Ellipse> pools = ellipsesOf(level.pools), islands = ellipsesOf(level.islands);
    std::vector<Ellipse> berths{{level.ship + kHarbourOffset, kHarbourRadii}};
    for (const Point spot : level.spots) berths.push_back({spot, kBayRadii});
    std::vector<std::pair<Polyline, double>> streams;
    for (const Phrase& stream : level.streams) {
        streams.emplace_back(curveThrough(stream.line(), 16), stream.number("width", 30) / 2);
    }
    const Field swell = Field::noise(level.seed, {74, 62}), chop = Field::noise(level.seed + 100, {27, 22});

    return Field([&](Point point) {
        const double roughness = 5 * swell(point) + 2.5 * chop(point);
        double optional = insetOfAll(pools, point) + 2 * roughness;
        optional = std::min(optional, 2 * roughness - insetOfAll(islands, point));
        for (const auto& [course, radius] : streams) {
            optional = blend(optional, radius + chop(point) * 3 - distanceTo(course, point), 14);
        }
        // What play needs is only ever widened, and no island covers it.
        const double needed = blend(kChannelRadius - offRoute(point), insetOfAll(berths, point), 40);
        return blend(needed + std::max(0.0, roughness + 4), optional, 20);
    });
}

/// The distance to the coast once the sea has washed away thin spits and rounded the headlands.
Field eroded(const Field& water) {
    const Field depth = water.distances();
    const Field flooded = Field([&](Point point) { return depth(point) + kErosion; }).distances();
    return Field([&](Point point) { return flooded(point) - kErosion; });
}

}  // namespace

Waters::Waters(const Level& level)
    : offRoute(distanceToRoutes(level)), depth(eroded(waterOf(level, offRoute))), areas(depth.outlines(2)) {
    const Field fairway([&](Point at) { return std::min(kFairwayRadius - offRoute(at), depth(at) - kFairwayDepth); });
    deepAreas = fairway.outlines(4);
}

}  // namespace baker
