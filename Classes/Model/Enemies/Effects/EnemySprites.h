#pragma once

// The animated pictures that units carry or leave behind.

#include "Classes/Extensions/Sprites/RSAnimatedSprite.h"

namespace ombrelast {

/// The display class's sheet of that plain name, in "Images/Game/Enemies" and in "Images/Game/Misc".
std::string enemySheet(const std::string& name);
std::string miscSheet(const std::string& name);

/// Shows the sheet's first frame, and has that one animation ready. Null when the sheet cannot be loaded.
Ref<RSAnimatedSprite> createEffectSprite(const std::string& sheet, Point anchor, const std::string& animation,
                                         const std::string& frames);
/// The same, looping as a child of `unit` at those fractions of its size.
Ref<RSAnimatedSprite> addLoopingEffect(Node& unit, const std::string& sheet, const std::string& frames, Point anchor,
                                       Point place, int z);

}  // namespace ombrelast
