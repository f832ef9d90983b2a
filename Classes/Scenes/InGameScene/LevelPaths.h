#pragma once

// Turns the geometry of a level's file into the battle's lanes, patrol loops and areas.

#include "Classes/Prelude.h"

namespace ombrelast::LevelPaths {

/// Fills `GameLogic`'s paths of every kind. False, reported, when the level has none.
bool setupEnemyPaths(const Value& level);

}  // namespace ombrelast::LevelPaths
