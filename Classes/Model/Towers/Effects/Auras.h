#pragma once

#include "Classes/Extensions/Sprites/RSAnimatedSprite.h"

namespace ombrelast {

// The marks that answer the player's taps on the map. The caller adds one to its layer, and it removes itself. An
// `init` function answers false when the picture is missing.

/// A ring that swells and fades.
class MapAura : public Sprite {
public:
    bool initWithFilename(const std::string& frameName, Point position, float scale = 1, float duration = 1);
};

class WaterAura : public MapAura {
public:
    bool initWithPosition(Point position) { return initWithFilename("circle_blue.png", position); }
};

/// Deep water rings as shallow water does.
class DeepWaterAura : public MapAura {
public:
    bool initWithPosition(Point position) { return initWithFilename("circle_blue.png", position); }
};

/// The cross where a power cannot be used.
class PowerUnavailableAura : public RSAnimatedSprite {
public:
    bool initWithPosition(Point position);

private:
    float fadeInDuration_ = 0;
    float fadeOutDuration_ = 0;
};

/// The target of a pirate power.
class PiratePowerActivationAura : public RSAnimatedSprite {
public:
    bool initWithPosition(Point position);
};

/// The glow where a relic is used.
class RelicPowerActivationAura : public Sprite {
public:
    bool initWithPosition(Point position);
};

/// `makeAura<WaterAura>(point)`; null when the picture is missing.
template <class Aura>
Ref<Aura> makeAura(Point position) {
    Ref<Aura> aura = make<Aura>();
    if (!aura->initWithPosition(position)) return nullptr;
    return aura;
}

}  // namespace ombrelast
