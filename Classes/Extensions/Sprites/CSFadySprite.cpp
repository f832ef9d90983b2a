/*
 * Keeps a colour, an opacity and an offset for each corner and passes every change on to the
 * sprite, with colour and opacity joined in `updateColor` because the corner takes them as one
 * value.
 */
#include "Classes/Extensions/Sprites/CSFadySprite.h"

namespace ombrelast {

Ref<CSFadySprite> CSFadySprite::createWithSpriteFrameName(const std::string& name) {
    auto sprite = make<CSFadySprite>();
    if (!sprite->initWithSpriteFrameName(name)) return nullptr;
    return sprite;
}

void CSFadySprite::setColour(Corner corner, Color3B colour) {
    styleOf(corner).colour = colour;
    updateColor(corner);
}

void CSFadySprite::setCornerOpacity(Corner corner, float opacity) {
    styleOf(corner).opacity = opacity;
    updateColor(corner);
}

void CSFadySprite::setOffset(Corner corner, Point offset) {
    styleOf(corner).offset = offset;
    setCornerOffset(corner, offset);
}

void CSFadySprite::updateColor() {
    for (const Corner corner : {Corner::TopLeft, Corner::TopRight, Corner::BottomLeft, Corner::BottomRight})
        updateColor(corner);
}

void CSFadySprite::updateColor(Corner corner) {
    const Style& style = styleOf(corner);
    // Clamped before the cast, since converting a float outside the byte's range is undefined: 300
    // gives 255, and 127.9 gives 127.
    const auto alpha = static_cast<std::uint8_t>(std::clamp(style.opacity, 0.0f, 255.0f));
    setCornerColor(corner, {style.colour.r, style.colour.g, style.colour.b, alpha});
}

}  // namespace ombrelast
