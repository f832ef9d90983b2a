#pragma once

#include "Classes/Extensions/Sprites/RSShadowedSprite.h"

namespace ombrelast {

/// One particle system that travels with a sprite. Setting its z order or its layer orders the system again.
class Emitter {
public:
    Emitter() = default;
    Emitter(ParticleSystem* system, int zOrder, int zOrderLayer, Point anchor)
        : emitterParticle_(system), zOrderLayer_(zOrderLayer), anchorPoint_(anchor) {
        setZOrder(zOrder);
    }

    ParticleSystem* getEmitterParticle() const { return emitterParticle_; }
    void setEmitterParticle(ParticleSystem* system) { emitterParticle_ = system; }
    /// How far the system's place in the draw order is shifted, in map units of height.
    int getZOrder() const { return zOrder_; }
    void setZOrder(int zOrder);
    /// The map layer of the draw-order rule.
    int getZOrderLayer() const { return zOrderLayer_; }
    void setZOrderLayer(int layer);
    /// Where on the sprite the system sits, as for `anchoredPosition`.
    Point getAnchorPoint() const { return anchorPoint_; }
    void setAnchorPoint(Point anchor) { anchorPoint_ = anchor; }

    /// Orders the system by its height plus the z order: behind the sprite's own place for a positive one.
    void updateZOrderLayer() const { orderAt(zOrder_); }
    /// Orders a system that has moved with its sprite by its height less the z order: in front for a positive one.
    void updateZOrderAfterMove() const { orderAt(-zOrder_); }

private:
    void orderAt(int shift) const;

    Ref<ParticleSystem> emitterParticle_;
    int zOrder_ = 0;
    int zOrderLayer_ = 0;
    Point anchorPoint_;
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
    /// To shift an emitter's draw order or anchor after it was added.
    std::vector<Emitter>& getEmitters() { return emitters_; }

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
