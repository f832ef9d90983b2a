#pragma once

#include <vector>

#include "Baker/Maps/Field.h"
#include "Baker/Maps/Level.h"

namespace baker {

/// Where a level has water: a channel along each route, a bay at each build spot, a harbour for the ship, and its
/// pools and streams. The level file's areas and the background's coast both come from here, so they always agree.
struct Waters {
    explicit Waters(const Level& level);

    /// The distance to the middle of the nearest route that is sailed.
    Field offRoute;
    /// The distance to the coast: positive on water, negative on land.
    Field depth;
    std::vector<Polyline> areas;
    /// The fairway, which sailing units cannot leave.
    std::vector<Polyline> deepAreas;
};

}  // namespace baker
