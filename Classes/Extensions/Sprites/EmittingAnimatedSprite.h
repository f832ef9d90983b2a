#pragma once

#include "Classes/Extensions/Sprites/RSShadowedSprite.h"

namespace ombrelast {

/// One particle system that travels with a sprite.
struct Emitter {
    Ref<ParticleSystem> emitterParticle;
    /// How far its place in the draw order is shifted, in map units of height.
    int zOrder = 0;
    int zOrderLayer = 0;
    /// Where on the sprite it sits, as for `anchoredPosition`.
    Point anchorPoint;

    /// Gives the system the draw order of its own height plus `shift`.
    void updateZOrderLayer(int shift) const;
};

/// A shadowed sprite with smoke, fire or sparkles. The systems are not its children: they lie on the battle's object
/// layer, each ordered by its own height, and follow the sprite there.
class EmittingAnimatedSprite : public RSShadowedSprite {
public:
    static constexpr int kDefaultEmitterZOrder = 50;
    static constexpr int kDefaultEmitterLayer = 6;

    static Ref<EmittingAnimatedSprite> createWithPlist(const std::string& plist) {
        return makeWithPlist<EmittingAnimatedSprite>(plist);
    }
    static Ref<EmittingAnimatedSprite> createWithBasename(const std::string& basename) {
        return makeWithBasename<EmittingAnimatedSprite>(basename);
    }
    static Ref<EmittingAnimatedSprite> createWithFile(const std::string& file) {
        return makeWithFile<EmittingAnimatedSprite>(file);
    }

    /// Answers the emitter's index, -1 for a null system. The system gets no parent here: see `addEmittersToBatchNode`.
    int addEmitter(ParticleSystem* system, int zOrder = kDefaultEmitterZOrder, int zOrderLayer = kDefaultEmitterLayer,
                   Point anchor = {0.5f, 0.5f});
    /// -1 when the system is not attached.
    int indexOfEmitter(const ParticleSystem* system) const;
    /// With `letFinish` the particles in flight fade out before the system leaves its parent.
    void removeEmitter(const ParticleSystem* system, bool letFinish) {
        removeEmitterAtIndex(indexOfEmitter(system), letFinish);
    }
    void removeEmitterAtIndex(int index, bool letFinish);
    /// Puts the systems that have no parent on the battle's object layer.
    void addEmittersToBatchNode();
    const std::vector<Emitter>& getEmitters() const { return emitters_; }

    /// While false, hiding the sprite stops its systems and showing it restarts them.
    bool getIsEmittingWhenHidden() const { return isEmittingWhenHidden_; }
    void setIsEmittingWhenHidden(bool emitting);

    void setPosition(Point ground) override;
    void moveBy(Point delta) override;
    void setVisible(bool visible) override;
    void removeFromParentAndCleanup(bool cleanup) override;

private:
    void placeEmitter(const Emitter& emitter, Point position) const;
    void setEmitting(bool emitting);

    bool isEmittingWhenHidden_ = false;
    std::vector<Emitter> emitters_;
};

}  // namespace ombrelast
