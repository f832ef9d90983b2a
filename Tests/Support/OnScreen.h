#pragma once

// What a player sees on the screen, measured from the pictures drawn there rather than from the game's own reckoning.

#include <set>
#include <string>
#include <vector>

#include "Classes/Prelude.h"

namespace ombrelast {

class RSAnimatedSprite;

/// In window points: the node's own picture, turned and scaled as it is drawn.
Rect onScreen(const Node& node);

/// In window points: what the sprite paints in any frame of one of its animations, without the transparent margin of
/// its pictures, placed as it is now.
Rect paintedOnScreen(const RSAnimatedSprite& sprite, const std::string& animation);

/// Boxes that only touch, within half a point, do not overlap.
bool overlap(const Rect& a, const Rect& b);

/// Whether it and every one of its ancestors are visible.
bool isShown(const Node& node);

/// The boxes on screen of the shown nodes below `root` whose picture has one of those names, or begins with one of
/// `prefixes`.
std::vector<Rect> picturesOnScreen(const Node& root, const std::set<std::string>& names,
                                   const std::vector<std::string>& prefixes = {});

/// The HUD's plates and buttons, found by their pictures as a player sees them: the counters, the hero's frame, the
/// pause and start buttons, the pirate powers, the relic doll and the relics.
std::vector<Rect> hudButtonsOnScreen(const Node& hud);

/// Each picture of a lesson's tooltip: its arrow, its box and its words.
std::vector<Rect> tooltipOnScreen(const Node& tooltip);

}  // namespace ombrelast
