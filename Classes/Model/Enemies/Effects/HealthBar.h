#pragma once

#include "Classes/Extensions/Sprites/RSAnimatedSprite.h"

namespace ombrelast {

/// The bar above a unit. It shows only while the unit is hurt.
class HealthBar : public RSAnimatedSprite {
public:
    /// Null when its pictures are missing.
    static Ref<HealthBar> createHealthBarWithPosition(Point position);
    bool initWithPosition(Point position);

    /// `fraction` is the share of hit points left.
    void updateHealtBarWithFloat(float fraction);

private:
    bool setupHealthBar();
    void setFillWidth(float width);

    Ref<Sprite> fill_;
};

}  // namespace ombrelast
