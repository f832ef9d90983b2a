#pragma once

// The units that take the place of another in the middle of a battle.

#include "Classes/Prelude.h"

namespace ombrelast {

class Enemy;

/// Two wasps leave a sunk bunker. They split onto two lanes where another lane is near, and else pull apart on one.
void releaseWaspsFrom(Enemy& bunker);

/// Takes the enemy off the map, and puts an egg in its place with a flash.
void replaceWithEgg(Enemy& enemy);

}  // namespace ombrelast
