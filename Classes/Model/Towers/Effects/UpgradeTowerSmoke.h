#pragma once

#include "Classes/Extensions/Sprites/RSAnimatedSprite.h"

namespace ombrelast {

/// The puff that hides a tower while it changes. It removes itself.
class UpgradeTowerSmoke : public RSAnimatedSprite {
public:
    bool initSprite();
};

}  // namespace ombrelast
