#pragma once

#include "Classes/Prelude.h"

namespace ombrelast {

/// A sprite with a colour, an opacity (0..255) and a displacement of its own at each corner: the comics' soft fades.
class CSFadySprite : public Sprite {
public:
    /// Null when the frame is missing.
    static Ref<CSFadySprite> createWithSpriteFrameName(const std::string& name);

    Color3B getColour(Corner corner) const { return styleOf(corner).colour; }
    void setColour(Corner corner, Color3B colour);
    float getCornerOpacity(Corner corner) const { return styleOf(corner).opacity; }
    void setCornerOpacity(Corner corner, float opacity);
    Point getOffset(Corner corner) const { return styleOf(corner).offset; }
    void setOffset(Corner corner, Point offset);

    /// The corners' colours take the place of the sprite's own.
    void setColor(Color3B /*color*/) override {}

private:
    struct Style {
        Color3B colour;
        float opacity = 255;
        Point offset;
    };

    Style& styleOf(Corner corner) { return styles_[static_cast<std::size_t>(corner)]; }
    const Style& styleOf(Corner corner) const { return styles_[static_cast<std::size_t>(corner)]; }
    void updateColor(Corner corner);

    std::array<Style, 4> styles_;
};

}  // namespace ombrelast
