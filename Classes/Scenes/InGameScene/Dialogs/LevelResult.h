#pragma once

// The bookkeeping at the end of a level, which the victory and defeat screens do as they open.

#include "Classes/Model/GameTypes.h"

namespace ombrelast::LevelResult {

/// `Challenge` for a challenge, although its battle is fought as hard.
GamedDifficulty playedDifficulty();

/// Moves the toes collected in this level into the player's balance, and answers how many they were. The balance
/// takes whole toes only.
float bankToes();
/// Counts the win, pays the anchors that it is worth beyond those paid before, and saves the profile.
void recordVictory();
/// Tells the host's analytics which map has ended, at which difficulty.
void report();

}  // namespace ombrelast::LevelResult
