#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Baker/Maps/Phrase.h"

namespace baker {

/// A way across the map, sailed in lanes side by side.
struct Route {
    std::string name;
    Polyline middle;
    std::vector<Polyline> lanes;
    int firstLane = 0;       // the number of lanes[0] among all lanes of the level
    bool isSky = false;      // for fliers, so it needs no water
    std::string tunnelTo;    // the route on which units come out; empty when this one ends at the ship
    double tunnelDelay = 0;  // in tenths of the distance that a unit would sail meanwhile
    Location where;
};

struct Shop {
    /// Two points that lead from the door to the patrol, then the patrol itself.
    Polyline walk() const;

    std::string kind;
    Point position;
    Ellipse patrol;
};

/// The ground that a prop at `position` covers.
Ellipse roomOf(const Phrase& prop, Point position);

/// What a ".level.json" source says, with its routes worked out into lanes. Content/Maps/README.md has the format.
struct Level {
    static Level read(const Json& source, const std::string& name);

    /// Throws, blaming `wantedBy`, when there is none.
    const Route& route(const std::string& routeName, const Location& wantedBy) const;

    std::string name;  // "level01"
    std::string theme;
    std::uint32_t seed = 0;
    int coins = 0;
    Json towers;
    Point ship;
    std::vector<Route> routes;
    std::optional<Route> loot;
    Polyline spots;
    std::vector<Shop> shops;
    std::vector<Phrase> currents, walls, props;
    std::vector<Phrase> pools, streams, islands, hills, yards, trails, scenery, groves;
    Location where;
};

}  // namespace baker
