#pragma once

#include "Classes/Prelude.h"

namespace ombrelast {

// What several powers and their effects have in common.

class Enemy;
class PathFinder;

/// The scale at which an effect drawn for a unit `designWidth` wide fits this one.
float scaleToFit(const Enemy& enemy, float designWidth);

/// The first smoothed point that lies at least `distance` back along the lane from `index`, but never the lane's very
/// first one.
int pathIndexBehind(const PathFinder& path, int index, float distance);

}  // namespace ombrelast
