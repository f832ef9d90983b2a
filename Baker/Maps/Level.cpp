/*
 * Turns a level's source into routes, shops and phrases that are ready to use. The ship's position
 * is read before the routes, because a route without a tunnel gets a last point beside the ship.
 * Routes are then numbered in source order by the lanes that come before them, and those numbers
 * tie the paths of the level file to the spawns of the wave script.
 */
#include "Baker/Maps/Level.h"

#include <algorithm>

namespace baker {
namespace {

constexpr double kLaneStep = 56;        // the game puts 11 smoothed points on each step
constexpr double kLaneSpread = 30;      // from the leftmost lane of a route to its rightmost
constexpr Point kBoardingPoint{0, 20};  // from the ship's position
constexpr Point kShopDoor{0, -45};
constexpr std::size_t kShortestRoute = 12;  // quarter steps
constexpr double kPropRoom = 20;
constexpr int kPatrolCorners = 8;

// The curve is sampled twice, finely for the middle and coarsely for the lanes. Lanes spread
// evenly about the middle: with three, `side` is -0.5, 0 and 0.5, so the shifts are -15, 0 and 15.
// A lone lane stays on the middle, which also avoids a division by zero.
Route routeAlong(const Polyline& points, int laneCount, const Location& where) {
    Route route;
    route.where = where;
    route.middle = curveThrough(points, kLaneStep / 4);
    if (route.middle.size() < kShortestRoute) throw Error(where, "the route is too short");
    const Polyline corners = curveThrough(points, kLaneStep);
    for (int lane = 0; lane < laneCount; ++lane) {
        const double side = laneCount > 1 ? static_cast<double>(lane) / (laneCount - 1) - 0.5 : 0;
        route.lanes.push_back(shiftedSideways(corners, side * kLaneSpread));
    }
    return route;
}

Route readRoute(const Json& text, Point ship) {
    const Phrase phrase(text, {"lanes", "sky", "tunnel", "delay"});
    Polyline points = phrase.line();
    // A route with a tunnel ends at its own last point, so only the others are led on to the ship.
    if (!phrase.has("tunnel")) points.push_back(ship + kBoardingPoint);
    const int laneCount = static_cast<int>(phrase.number("lanes", 2));
    if (laneCount < 1) text.fail("a route needs a lane");

    Route route = routeAlong(points, laneCount, phrase.where);
    route.name = text.key;
    route.isSky = phrase.has("sky");
    if (phrase.has("tunnel")) route.tunnelTo = phrase.options.at("tunnel");
    route.tunnelDelay = phrase.number("delay", 0);
    return route;
}

Shop readShop(const Phrase& phrase) {
    if (phrase.points.size() != 3)
        throw Error(phrase.where, "a shop has a position, then its patrol's centre and radii");
    if (phrase.name() != "Pirate" && phrase.name() != "Natives") throw Error(phrase.where, "no such kind of shop");
    return {phrase.name(), phrase.points[0], {phrase.points[1], phrase.points[2], phrase.number("turn", 0)}};
}

}  // namespace

// The loop is turned to begin at the corner nearest the door, so that the way in is short. The
// halfway point is worked out from that corner before the insertion puts the door in front of it.
Polyline Shop::walk() const {
    const Point door = position + kShopDoor;
    Polyline loop = patrol.outline(kPatrolCorners);
    std::rotate(loop.begin(), std::ranges::min_element(loop, {}, [&](Point corner) { return length(corner - door); }),
                loop.end());
    loop.insert(loop.begin(), {door, (door + loop.front()) * 0.5});
    return loop;
}

// With `corner`, the position is a corner of the square around the circle instead of its centre: a
// room of 20 at 100,100 gives a circle about 120,80.
Ellipse roomOf(const Phrase& prop, Point position) {
    const double room = prop.number("room", kPropRoom);
    return {prop.has("corner") ? position + Point{room, -room} : position, {room, room}};
}

Level Level::read(const Json& source, const std::string& name) {
    source.allowKeys({"theme",   "seed",  "coins",    "towers", "ship",    "routes", "loot",
                      "spots",   "shops", "currents", "walls",  "props",   "pools",  "streams",
                      "islands", "hills", "yards",    "trails", "scenery", "groves"});
    Level level;
    level.name = name;
    level.where = source.where;
    level.theme = source.at("theme").string();
    level.seed = static_cast<std::uint32_t>(source.integer("seed", 1));
    level.coins = source.at("coins").integer();
    level.towers = source.at("towers");
    level.ship = Phrase(source.at("ship")).point();
    level.spots = Phrase(source.at("spots")).line();

    int lanes = 0;
    for (const Json& text : source.at("routes").members()) {
        Route& route = level.routes.emplace_back(readRoute(text, level.ship));
        // Routes of 2 and 3 lanes start at 0 and 2. The loot route stays out of this count, so
        // adding one does not renumber the enemy lanes.
        route.firstLane = lanes;
        lanes += static_cast<int>(route.lanes.size());
    }
    if (const Json* loot = source.find("loot")) level.loot = routeAlong(Phrase(*loot).line(), 1, loot->where);
    for (const Phrase& shop : phrasesOf(source, "shops", {"turn"})) level.shops.push_back(readShop(shop));

    level.currents = phrasesOf(source, "currents", {"turn", "speed"});
    level.walls = phrasesOf(source, "walls", {"hp"});
    level.props = phrasesOf(source, "props", {"delay", "turn", "scale", "mirror", "over", "room", "corner"});
    level.pools = phrasesOf(source, "pools", {"turn"});
    level.streams = phrasesOf(source, "streams", {"width"});
    level.islands = phrasesOf(source, "islands", {"turn"});
    level.hills = phrasesOf(source, "hills", {"turn", "height"});
    level.yards = phrasesOf(source, "yards", {"turn", "paved"});
    level.trails = phrasesOf(source, "trails", {});
    level.scenery = phrasesOf(source, "scenery", {"scale", "turn", "mirror"});
    level.groves = phrasesOf(source, "groves", {"turn", "count", "afloat"});
    return level;
}

// When names repeat, the first route in source order is found. The reference points into `routes`,
// so it must not outlive the level.
const Route& Level::route(const std::string& routeName, const Location& wantedBy) const {
    const auto found = std::ranges::find(routes, routeName, &Route::name);
    if (found == routes.end()) throw Error(wantedBy, name + " has no route '" + routeName + "'");
    return *found;
}

}  // namespace baker
