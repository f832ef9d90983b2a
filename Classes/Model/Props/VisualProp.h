// INCOMPLETE
#pragma once

#include "Classes/Extensions/Sprites/RSAnimatedSprite.h"

namespace ombrelast {

class VisualProp : public RSAnimatedSprite {
public:
    virtual bool initVisualProp(float delay, float scale, float rotation, bool overlap);
    /// The name by which the level's file asks for it.
    const std::string& getClassName() const;
    virtual void didTouch();
    virtual void resetPropRevivePressed();
    virtual void disappear();
    virtual float powerSpawningDistance() const;
};

/// Constructs the prop that a level's file names, to be set up with `initVisualProp`. Null for an unknown name.
Ref<VisualProp> createVisualProp(std::string_view className);

}  // namespace ombrelast
