#pragma once

#include "Classes/Prelude.h"

namespace ombrelast {

/// The sprite of the rotating cannon's marker, which is squashed to lie on the water.
class CSSquishySprite : public Sprite {
public:
    /// Null when the frame is missing.
    static Ref<CSSquishySprite> createCSSquishySprite(const std::string& frameName) {
        auto sprite = make<CSSquishySprite>();
        if (!sprite->initWithSpriteFrameName(frameName)) return nullptr;
        return sprite;
    }
};

}  // namespace ombrelast
