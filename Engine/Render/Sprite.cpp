/*
 * Builds sprites from files, frame names, frames or parts of textures, and turns each into a
 * single quad for the renderer. Whatever the source, it is first made into a `SpriteFrame`, and
 * `setDisplayFrame` then takes over its rectangle and size. The quad is worked out afresh whenever
 * it is asked for, from the rectangle, trim offset, flips, colour and corner styles, so those
 * setters need only store their values. Setting a frame replaces a rectangle chosen before it, so
 * `setTextureRect` has to come second.
 */
#include "Engine/Render/Sprite.h"

#include "Engine/Render/Renderer.h"
#include "Engine/Render/SpriteFrameCache.h"

namespace engine {
namespace {

// In the order of `Corner`, one bit of an index tells right from left and the other top from bottom.
constexpr std::size_t kRightBit = 1;
// So corner 0 is bottom left, 1 bottom right, 2 top left and 3 top right.
constexpr std::size_t kTopBit = 2;

// Treats 255 as one, so white leaves the other colour as it is. Division rounds down: 128 times
// 128 gives 64.
Color4B multiplied(Color4B a, Color4B b) {
    const auto product = [](int x, int y) { return static_cast<std::uint8_t>(x * y / 255); };
    return {product(a.r, b.r), product(a.g, b.g), product(a.b, b.b), product(a.a, b.a)};
}

// A bare part of a texture counts as untrimmed: no offset, and its own size as the original size.
Ref<SpriteFrame> frameOf(Texture* texture, const Rect& rect, bool rotated) {
    return texture ? make<SpriteFrame>(*texture, FrameLayout{rect, rotated, {}, rect.size}) : nullptr;
}

}  // namespace

Ref<Sprite> Sprite::create(const std::string& file) {
    return createWithSpriteFrame(SpriteFrame::createWithFile(file));
}

Ref<Sprite> Sprite::createWithSpriteFrameName(const std::string& name) {
    return createWithSpriteFrame(SpriteFrameCache::shared().spriteFrameByName(name));
}

Ref<Sprite> Sprite::createWithSpriteFrame(SpriteFrame* frame) {
    Ref<Sprite> sprite = make<Sprite>();
    return sprite->initWithSpriteFrame(frame) ? sprite : nullptr;
}

Ref<Sprite> Sprite::createWithTexture(Texture* texture) {
    return texture ? createWithTexture(texture, texture->getRect()) : nullptr;
}

Ref<Sprite> Sprite::createWithTexture(Texture* texture, const Rect& rect, bool rotated) {
    return createWithSpriteFrame(frameOf(texture, rect, rotated));
}

Sprite::Sprite() {
    Node::setAnchorPoint({0.5f, 0.5f});
}

bool Sprite::initWithFile(const std::string& file) {
    return initWithSpriteFrame(SpriteFrame::createWithFile(file));
}

bool Sprite::initWithSpriteFrameName(const std::string& name) {
    return initWithSpriteFrame(SpriteFrameCache::shared().spriteFrameByName(name));
}

bool Sprite::initWithSpriteFrame(SpriteFrame* frame) {
    // The qualified call goes past any override in a subclass. Null changes nothing, so after a
    // false answer the sprite still has the frame it had before.
    Sprite::setDisplayFrame(frame);
    return frame != nullptr;
}

bool Sprite::initWithTexture(Texture* texture, const Rect& rect, bool rotated) {
    return initWithSpriteFrame(frameOf(texture, rect, rotated));
}

void Sprite::setDisplayFrame(SpriteFrame* frame) {
    if (!frame) return;
    frame_ = frame;
    rect_ = frame->getRect();
    untrimmedSize_ = frame->getOriginalSize();
    setContentSize(untrimmedSize_);
}

void Sprite::setTextureRect(const Rect& rect) {
    rect_ = rect;
    untrimmedSize_ = rect.size;
    setContentSize(untrimmedSize_);
}

// The trim offset runs from centre to centre, so half the full size is added and half the shown
// size taken away. A 100x100 picture trimmed to 40x20 with offset (10,5) starts at (40,45);
// flipped in x it starts at 10 less than 30, which is 20.
Point Sprite::getOffsetPosition() const {
    const Point trim = frame_ ? frame_->getOffset() : Point();
    return trim.scaled({flipX_ ? -1 : 1, flipY_ ? -1 : 1}) + untrimmedSize_.center() - rect_.size.center();
}

Sprite::CornerStyle& Sprite::styleOf(Corner corner) {
    // All four styles are made at once; white and a zero offset leave the untouched corners as
    // they were.
    if (!corners_) corners_ = std::make_unique<std::array<CornerStyle, 4>>();
    return (*corners_)[static_cast<std::size_t>(corner)];
}

void Sprite::setCornerColor(Corner corner, Color4B color) {
    styleOf(corner).color = color;
}

void Sprite::setCornerOffset(Corner corner, Point offset) {
    styleOf(corner).offset = offset;
}

Quad Sprite::getQuad() const {
    const Point origin = getOffsetPosition();
    const auto uvs = frame_ ? getTexture()->cornersOf(rect_, frame_->isRotated()) : std::array<Point, 4>();
    const std::size_t flip = (flipX_ ? kRightBit : 0) | (flipY_ ? kTopBit : 0);
    const Color4B tint = premultiplied(Node::getColor(), Node::getOpacity());

    Quad quad;
    for (std::size_t i = 0; i < quad.size(); ++i) {
        // Flipping swaps texture coordinates between corners and leaves the positions alone: with
        // `flipX_`, corner 0 takes those of corner 1.
        quad[i] = {origin + rect_.size.at(i & kRightBit ? 1 : 0, i & kTopBit ? 1 : 0), uvs[i ^ flip], tint};
        if (!corners_) continue;
        const auto& [color, offset] = (*corners_)[i];
        quad[i].position += offset;
        // Both factors are premultiplied, and so is their product, as the colours and the alphas
        // each multiply.
        quad[i].color = multiplied(tint, premultiplied({color.r, color.g, color.b}, color.a));
    }
    return quad;
}

void Sprite::draw(Renderer& renderer) {
    if (!renderer.isRasterising() || !frame_ || Node::getOpacity() == 0) return;
    if (rect_.size.width > 0 && rect_.size.height > 0) renderer.drawQuad(*getTexture(), getQuad(), blend_);
}

std::string Sprite::debugName() const {
    return frame_ ? frame_->getName() : std::string();
}

}  // namespace engine
