#pragma once

// What a level demands of every player: its cards, its booster menu and its guided steps.

#include "Tests/Play/Game/Autoplay/Hands.h"

namespace ombrelast {

/// Takes one step towards closing whatever holds the battle up. False when nothing does. With `wantsHero` the player
/// takes an ace from the booster menu, once there are any; boosters are never bought.
bool answerPrompt(Hands& hands, bool wantsHero);

}  // namespace ombrelast
