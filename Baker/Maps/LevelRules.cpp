/*
 * Checks a finished level against the limits of play and reports each fault through the job. An
 * inspector walks the routes and their lanes first, then the build spots, the patrols and the
 * number of walls. Lanes are judged at their coarse points, so the limits on bends and loops
 * depend on the spacing that the level reader gives them.
 */
#include "Baker/Maps/LevelRules.h"

#include <algorithm>
#include <cmath>

#include "Baker/Core/Text.h"

namespace baker {
namespace {

constexpr int kMostLanes = 10;          // the wave preview tells lanes apart by their last digit
constexpr double kTightestBend = 60;    // radius; units steer too gently for less
constexpr double kStraightEnd = 170;    // the least radius just before a tunnel, whose mouth units must hit exactly
constexpr double kLoopClearance = 100;  // units follow the nearest point of their lane, whichever pass it is on
// Points fewer steps apart are not compared, since neighbours on a lane are normally closer than
// the clearance.
constexpr std::size_t kLoopSteps = 4;
constexpr double kSpotClearance = 50;
constexpr double kSpotReach = 120;
constexpr double kSpotSpacing = 76;

std::string near(Point point) {
    return " near " + formatNumber(std::round(point.x)) + "," + formatNumber(std::round(point.y));
}

// Divides the mean length of the two steps by the change in direction. Two steps of 56 at a right
// angle give 56 / 1.41, about 40, which is too tight. The floor of 1e-6 makes a straight line
// count as a huge radius instead of dividing by zero. The corner needs a neighbour on both sides.
double bendRadius(const Polyline& line, std::size_t corner) {
    const Point before = line[corner] - line[corner - 1], after = line[corner + 1] - line[corner];
    return (length(before) + length(after)) / 2 / std::max(length(unit(after) - unit(before)), 1e-6);
}

class Inspector {
public:
    Inspector(Job& job, const Level& level, const Waters& waters) : job_(job), level_(level), waters_(waters) {}

    void inspect() const {
        int lanes = 0;
        for (const Route& route : level_.routes) {
            lanes += static_cast<int>(route.lanes.size());
            checkRoute(route);
        }
        // The message spells out the limits, so it must change along with `kMostLanes`. The loot
        // lane is not counted.
        require(lanes >= 2 && lanes <= kMostLanes, level_.where, "a level has 2 to 10 lanes");
        if (level_.loot) {
            checkRoute(*level_.loot);
            require(!isOnMap(level_.loot->middle.back()), level_.loot->where, "the loot lane must leave the map");
        }
        for (const Point& spot : level_.spots) checkSpot(spot);
        for (const Shop& shop : level_.shops) {
            for (const Point step : shop.walk()) {
                require(waters_.depth(step) < 0, level_.where, "a patrol walks into the water" + near(step));
            }
        }
        require(level_.walls.empty() || level_.walls.size() == level_.currents.size(), level_.where,
                "each wall needs the current that it lets loose");
    }

private:
    void require(bool holds, const Location& where, const std::string& fault) const {
        if (!holds) job_.tolerate(Error(where, fault));
    }

    void checkRoute(const Route& route) const {
        // The loot route has no name, and routes without a tunnel have an empty `tunnelTo`.
        // Without the first test, those would match and loot could start on the map.
        const bool leavesTunnel =
            !route.name.empty() && std::ranges::count(level_.routes, route.name, &Route::tunnelTo) > 0;
        require(leavesTunnel || !isOnMap(route.middle.front()), route.where, "the route must start off the map");
        if (!route.tunnelTo.empty()) {
            // As lane numbers must rise from tunnel to exit, tunnels can neither form a ring nor
            // lead back to their own route.
            require(level_.route(route.tunnelTo, route.where).firstLane > route.firstLane, route.where,
                    "a tunnel must lead to a later route");
        }
        for (const Polyline& lane : route.lanes) checkLane(route, lane);
    }

    void checkLane(const Route& route, const Polyline& lane) const {
        for (std::size_t i = 0; i < lane.size(); ++i) {
            require(route.isSky || encloses(waters_.deepAreas, lane[i]), route.where, "aground" + near(lane[i]));
            if (i > 0 && i + 1 < lane.size()) {
                // The stricter limit holds only at the last inner corner of a lane that enters a
                // tunnel. The two ends have no bend to measure.
                const double least = !route.tunnelTo.empty() && i + 2 == lane.size() ? kStraightEnd : kTightestBend;
                require(bendRadius(lane, i) >= least, route.where, "too tight a bend" + near(lane[i]));
            }
            for (std::size_t later = i + kLoopSteps; later < lane.size(); ++later) {
                require(length(lane[later] - lane[i]) >= kLoopClearance, route.where, "meets itself" + near(lane[i]));
            }
        }
    }

    // A spot must lie between 50 and 120 from the nearest lane that is not for fliers. The loot
    // route can block a spot but does not bring one within reach.
    void checkSpot(const Point& spot) const {
        double nearest = kMapWidth;
        for (const Route& route : level_.routes) {
            if (route.isSky) continue;
            for (const Polyline& lane : route.lanes) nearest = std::min(nearest, distanceTo(lane, spot));
        }
        const std::string subject = "the build spot" + near(spot);
        const bool blocksLoot = level_.loot && distanceTo(level_.loot->middle, spot) < kSpotClearance;
        require(nearest >= kSpotClearance && !blocksLoot, level_.where, subject + " is in a lane's way");
        require(nearest <= kSpotReach, level_.where, subject + " is too far from the lanes");
        // Looks only at the spots before this one, so a crowded pair is reported once. `spot` must
        // be an element of `level_.spots`, as a copy would never end the loop.
        for (const Point* other = level_.spots.data(); other != &spot; ++other) {
            require(length(*other - spot) >= kSpotSpacing, level_.where, subject + " crowds the one" + near(*other));
        }
    }

    Job& job_;
    const Level& level_;
    const Waters& waters_;
};

}  // namespace

void checkLevel(Job& job, const Level& level, const Waters& waters) {
    Inspector(job, level, waters).inspect();
}

}  // namespace baker
