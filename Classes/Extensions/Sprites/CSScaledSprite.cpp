/*
 * Cuts one frame's rectangle into a 3 by 3 grid of sprites and lays them out as a panel. Cutting
 * and resizing only mark the layout as stale; the next `visit` then places and stretches the
 * pieces before drawing, once for however many size changes came before it. Both loops number the
 * pieces alike: column i % 3, row i / 3, with row 0 at the bottom.
 */
#include "Classes/Extensions/Sprites/CSScaledSprite.h"

namespace ombrelast {

Ref<CSScaledSprite> CSScaledSprite::createSpriteWithSpriteFrameName(const std::string& frameName) {
    auto panel = make<CSScaledSprite>();
    if (!panel->initWithSpriteFrameName(frameName)) return nullptr;
    return panel;
}

bool CSScaledSprite::initWithSpriteFrameName(const std::string& frameName) {
    frame_ = SpriteFrameCache::shared().spriteFrameByName(frameName);
    if (!frame_) return false;
    setAnchorPoint({0.5f, 0.5f});
    updateSprites();
    return true;
}

void CSScaledSprite::updateSprites() {
    const Rect& whole = frame_->getRect();
    const Size third = whole.size / 3;
    for (int i = 0; i < 9; ++i) {
        const int column = i % 3;
        const int row = i / 3;
        // Texture rows count from the top.
        const Point corner = whole.origin + third.at(static_cast<float>(column), static_cast<float>(2 - row));
        removeChild(pieces_[i]);
        pieces_[i] = Sprite::createWithTexture(frame_->getTexture(), {corner, third});
        if (!pieces_[i]) continue;
        pieces_[i]->setAnchorPoint({0, 0});
        // Corners over edges over the middle, for a panel too small to keep them apart; all below the panel's content.
        addChild(pieces_[i], (column != 1) + (row != 1) - 3);
    }
    layoutDirty_ = true;
}

void CSScaledSprite::setContentSize(Size size) {
    ColorNode::setContentSize(size);
    layoutDirty_ = true;
}

void CSScaledSprite::visit(Renderer& renderer) {
    // The mark is cleared even while there is no frame; `updateSprites` sets it again once one is
    // found.
    if (std::exchange(layoutDirty_, false) && frame_) updatePosition();
    ColorNode::visit(renderer);
}

void CSScaledSprite::updatePosition() {
    const Size third = frame_->getRect().size / 3;
    if (third.width <= 0 || third.height <= 0) return;
    const Size size = getContentSize();
    const float left[] = {0, third.width, size.width - third.width};
    const float bottom[] = {0, third.height, size.height - third.height};
    for (int i = 0; i < 9; ++i) {
        Sprite* piece = pieces_[i];
        if (!piece) continue;
        piece->setPosition({left[i % 3], bottom[i / 3]});
        // The middle column fills the width less two thirds of the frame. With a third of 10 and a
        // panel 100 wide the scale is 100 / 10 - 2 = 8, which covers 80.
        if (i % 3 == 1) piece->setScaleX(size.width / third.width - 2);
        if (i / 3 == 1) piece->setScaleY(size.height / third.height - 2);
    }
}

}  // namespace ombrelast
