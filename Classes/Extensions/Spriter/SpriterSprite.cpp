/*
 * Draws a picture through a child sprite, so that clipping cuts and moves the child and leaves the
 * node's own place alone. `setimageProperty` stores the record, `setDisplayFrame` sets the
 * picture, and `updateSpriterImageProperties` then applies the record's effects. It must come
 * last, because clipping reads the frame's layout and the transforms of both this node and the
 * clipping one. After `cleanup` the child is null, and both `setDisplayFrame` and the update do
 * nothing.
 */
#include "Classes/Extensions/Spriter/SpriterSprite.h"

#include "Classes/Application/Utilities/Resources.h"
#include "Classes/Application/Utilities/Shapes.h"
#include "Classes/Extensions/Spriter/SpriterAnim.h"

namespace ombrelast {

bool SpriterSprite::initWithFrameName(const std::string& name) {
    sprite_ = Sprite::create();
    // With this anchor the child's position is its lower left corner, which `clipTo` counts on
    // when it places the cut picture.
    sprite_->setAnchorPoint({0, 0});
    addChild(sprite_);
    if (!name.empty()) setDisplayFrame(SpriteFrameCache::shared().spriteFrameByName(name));
    return true;
}

void SpriterSprite::setDisplayFrame(SpriteFrame* frame) {
    if (!sprite_) return;
    sprite_->setDisplayFrame(frame);
    sprite_->setVisible(frame != nullptr);
    sprite_->setPosition({0, 0});  // clipping may have moved it
}

void SpriterSprite::setimageProperty(std::shared_ptr<const SpriterImage> image) {
    setname(image ? image->name : "");
    SpriterNode::setimageProperty(std::move(image));
}

void SpriterSprite::updateSpriterImageProperties() {
    const SpriterImage* image = getimageProperty();
    if (!image || !sprite_) return;
    if (image->blendType != SpriterBlendingType::Normal) sprite_->setBlendFunc(image->blendFunction());
    if (image->clipImageFile != kNoSpriterImage) clipTo(clipWindow(*image));
    // The flag is set only when the record names an effect, and stays set even if the effect
    // cannot be made, so later updates do not try again.
    if (!image->particleFilename.empty() && !std::exchange(particlesStarted_, true)) startParticles(*image);
}

Rect SpriterSprite::clipWindow(const SpriterImage& image) const {
    const auto* owner = as<SpriterAnim>(getspriterParent());
    // A scale of zero has no inverse transform, and nothing would show at that size anyway.
    if (!owner || getScaleX() == 0 || getScaleY() == 0) return {};
    const auto* clip = as<SpriterSprite>(owner->getNodeWithFolder(image.clipImageFolder, image.clipImageFile));
    if (!clip) return {};
    // Goes from the clipping picture's space to the parent's, then into this node's. With no turn,
    // scale or pivot, a clip at x 30 and this node at x 10 give a window that starts at x 20.
    const Transform clipToHere = nodeToParentTransform().inverted() * clip->nodeToParentTransform();
    return clipToHere.apply(Rect({}, image.clipImageSize * owner->getsdScale()));
}

void SpriterSprite::clipTo(const Rect& window) {
    if (!sprite_->displayFrame()) return;
    const FrameLayout& layout = sprite_->displayFrame()->getLayout();
    // The sheet holds the picture without its empty margins.
    const Rect picture(layout.offset + layout.originalSize.center() - layout.rect.size.center(), layout.rect.size);
    // For an original of 100x80, a trimmed size of 60x40 and an offset of (5, -10), `picture`
    // starts at (25, 10). A window from (0, 0) to (50, 30) then leaves a `seen` of 25x20 at (25,
    // 10).
    const Rect seen = Utils::CCRectIntersection(picture, window);
    if (!(seen.size.width > 0 && seen.size.height > 0)) return sprite_->setTextureRect({});

    const Point cut = seen.origin - picture.origin;
    // The sheet's y runs downwards, so an upright picture is cut from its top: in the example
    // above, 50 - 30 = 20. A rotated one lies on its side in the sheet, so the two cuts change
    // places.
    const Point inTexture = layout.rotated ? Point(cut.y, cut.x) : Point(cut.x, picture.maxY() - seen.maxY());
    sprite_->setTextureRect({layout.rect.origin + inTexture, seen.size});
    // The child draws its picture at an offset within itself, which is taken off so that the
    // visible part stays where it was before the cut.
    sprite_->setPosition(seen.origin - sprite_->getOffsetPosition());
}

void SpriterSprite::startParticles(const SpriterImage& image) {
    particles_ = ParticleSystem::create(image.particleFilename);
    if (!particles_) return;
    particles_->setScale(typeDevice());
    particles_->setPositionType(image.particlePositionType);
    const Point position = sprite_->getPosition();
    // An effect that ends by itself outlives the picture that started it.
    if (image.autoRemoveParticlesOnFinish && getParent()) {
        // The effect becomes a sibling of this node, so its position has to be in the parent's
        // space.
        particles_->setPosition(nodeToParentTransform().apply(position));
        particles_->setAutoRemoveOnFinish(true);
        getParent()->addChild(particles_, getZOrder());
    } else {
        particles_->setPosition(position);
        addChild(particles_, getZOrder());
    }
}

void SpriterSprite::setZOrder(int z) {
    if (sprite_) sprite_->setZOrder(z);
    if (particles_) particles_->setZOrder(z);
    Node::setZOrder(z);
}

void SpriterSprite::setContentSize(Size size) {
    Node::setContentSize(size);
    if (sprite_) sprite_->setContentSize(size);
}

Point SpriterSprite::contentSizeCenter() const {
    return Utils::getContentSizeCenter(this);
}

Point SpriterSprite::getUnanchoredPosition() const {
    return Utils::getUnanchoredPosition(this);
}

Point SpriterSprite::getAnchoredPosition(Point anchor) const {
    return Utils::getAnchoredPosition(this, anchor);
}

void SpriterSprite::applyOpacity() {
    if (sprite_) sprite_->setOpacity(shownOpacity());
}

void SpriterSprite::cleanup() {
    if (sprite_) {
        sprite_->removeAllChildren();
        sprite_->removeFromParent();
    }
    sprite_.reset();
    // Only the reference goes: an effect that was added to the parent plays on there.
    particles_.reset();
    displayFrameName_.clear();
    SpriterNode::cleanup();
}

}  // namespace ombrelast
