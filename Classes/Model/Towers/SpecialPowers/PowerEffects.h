#pragma once

#include "Classes/Application/Utilities/CCRange.h"
#include "Classes/Extensions/Sprites/RSAnimatedSprite.h"
#include "Classes/Model/Battle/EnemyTypeMask.h"
#include "Classes/Model/Enemies/EnemyProtocols.h"

namespace ombrelast {

// What several powers and their effects have in common.

class Enemy;
class PathFinder;

/// The scale at which an effect drawn for a unit `designWidth` wide fits this one.
float scaleToFit(const Enemy& enemy, float designWidth);

/// The first smoothed point that lies at least `distance` back along the lane from `index`, but never the lane's very
/// first one.
int pathIndexBehind(const PathFinder& path, int index, float distance);

/// Plays the animation once, and then removes the sprite.
void playAndRemove(RSAnimatedSprite& sprite, const std::string& animation);

}  // namespace ombrelast
