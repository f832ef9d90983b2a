/*
 * Keeps particle systems in step with a sprite that is not their parent. Each `Emitter` pairs a
 * system with its draw-order settings and anchor, and the sprite passes its own moves, visibility
 * and removal on to all of them. A system is first attached with `addEmitter` and then put on the
 * object layer by `addEmittersToBatchNode`. Indexes are places in the emitter list, so they shift
 * when an earlier emitter is removed.
 */
#include "Classes/Extensions/Sprites/EmittingAnimatedSprite.h"

#include "Classes/Model/Battle/GameLogic.h"
#include "Classes/Model/Battle/MapShared.h"

namespace ombrelast {
namespace {

// Ends emission but leaves the live particles to run out, after which the system takes itself off
// its parent.
void letFadeOut(ParticleSystem& system) {
    system.setAutoRemoveOnFinish(true);
    system.stopSystem();
}

}  // namespace

void Emitter::setZOrder(int zOrder) {
    zOrder_ = zOrder;
    updateZOrderLayer();
}

void Emitter::setZOrderLayer(int layer) {
    zOrderLayer_ = layer;
    updateZOrderLayer();
}

void Emitter::orderAt(int shift) const {
    if (!emitterParticle_) return;
    // The shift is added to the height before the layer rule is applied. At height 200 with a z
    // order of 50, setting the order uses 250, and following a move uses 150.
    const float height = emitterParticle_->getPositionY() + static_cast<float>(shift);
    emitterParticle_->setZOrder(MapShared::calculateZOrderWithLayer(zOrderLayer_, height));
}

int EmittingAnimatedSprite::addEmitter(ParticleSystem* system, int zOrder, int zOrderLayer, Point anchor) {
    // Attaching a system twice answers its existing index and leaves its z order, layer and anchor
    // as they were.
    if (const int index = indexOfEmitter(system); index >= 0 || !system) return index;
    system->setVisible(isVisible());
    // The anchor plays no part yet; it first counts at the next `setPosition`.
    system->setPosition(getBodyPosition() + Point(0, getShadowDistanceY()));
    if (!isVisible() && !isEmittingWhenHidden_) system->stopSystem();
    // The constructor orders the system by its height, so the position has to be set before this.
    emitters_.emplace_back(system, zOrder, zOrderLayer, anchor);
    return static_cast<int>(emitters_.size()) - 1;
}

int EmittingAnimatedSprite::indexOfEmitter(const ParticleSystem* system) const {
    const auto found =
        std::ranges::find_if(emitters_, [system](const Emitter& each) { return each.getEmitterParticle() == system; });
    return found == emitters_.end() ? -1 : static_cast<int>(found - emitters_.begin());
}

void EmittingAnimatedSprite::removeEmitterAtIndex(int index, bool letFinish) {
    // Covers the -1 that `indexOfEmitter` gives for an unattached system, which makes removing one
    // a no-op.
    if (index < 0 || index >= std::ssize(emitters_)) return;
    ParticleSystem& system = *emitters_[index].getEmitterParticle();
    letFadeOut(system);
    if (!letFinish) system.removeFromParent();
    // The emitter's reference keeps the system alive through the steps above, so the erase has to
    // come last.
    emitters_.erase(emitters_.begin() + index);
}

void EmittingAnimatedSprite::addEmittersToBatchNode() {
    Node* layer = GameLogic::sharedLogic().getSpriteBatchNode();
    if (!layer) return;
    for (const Emitter& emitter : emitters_) {
        ParticleSystem* system = emitter.getEmitterParticle();
        // Systems already on a layer are passed over, so this can be called again after each new
        // emitter.
        if (system->getParent()) continue;
        layer->addChild(system, emitter.getZOrder() + MapShared::calculateZOrderWithLayer(emitter.getZOrderLayer(),
                                                                                          system->getPositionY()));
    }
}

void EmittingAnimatedSprite::setPosition(Point ground) {
    RSShadowedSprite::setPosition(ground);
    for (const Emitter& emitter : emitters_) placeEmitter(emitter, anchoredPosition(emitter.getAnchorPoint()));
}

void EmittingAnimatedSprite::moveBy(Point delta) {
    RSShadowedSprite::moveBy(delta);
    // Each system moves on from where it is, keeping any offset it has, whereas `setPosition` puts
    // it back on its anchor.
    for (const Emitter& emitter : emitters_) placeEmitter(emitter, emitter.getEmitterParticle()->getPosition() + delta);
}

void EmittingAnimatedSprite::placeEmitter(const Emitter& emitter, Point position) const {
    emitter.getEmitterParticle()->setPosition(position);
    if (getUpdateZOrder()) emitter.updateZOrderAfterMove();
}

void EmittingAnimatedSprite::setVisible(bool visible) {
    RSShadowedSprite::setVisible(visible);
    for (const Emitter& emitter : emitters_) emitter.getEmitterParticle()->setVisible(visible);
    if (!isEmittingWhenHidden_) setEmitting(visible);
}

void EmittingAnimatedSprite::setIsEmittingWhenHidden(bool emitting) {
    // Acts only on a real change while hidden; a visible sprite's systems are left to run
    // undisturbed.
    if (std::exchange(isEmittingWhenHidden_, emitting) != emitting && !isVisible()) setEmitting(emitting);
}

void EmittingAnimatedSprite::setEmitting(bool emitting) {
    for (const Emitter& emitter : emitters_) {
        if (emitting) {
            emitter.getEmitterParticle()->resetSystem();
        } else {
            emitter.getEmitterParticle()->stopSystem();
        }
    }
}

void EmittingAnimatedSprite::removeFromParentAndCleanup(bool cleanup) {
    // The list is emptied first, so the sprite no longer steers these systems while they fade out
    // on their layer. Added to a parent again, it has no emitters.
    for (const Emitter& emitter : std::exchange(emitters_, {})) letFadeOut(*emitter.getEmitterParticle());
    RSShadowedSprite::removeFromParentAndCleanup(cleanup);
}

}  // namespace ombrelast
