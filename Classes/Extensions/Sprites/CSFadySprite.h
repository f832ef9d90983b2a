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

    // The same for one corner each: top left, top right, bottom left, bottom right.

    Color3B getColour_tl() const { return getColour(Corner::TopLeft); }
    void setColour_tl(Color3B value) { setColour(Corner::TopLeft, value); }
    Color3B getColour_tr() const { return getColour(Corner::TopRight); }
    void setColour_tr(Color3B value) { setColour(Corner::TopRight, value); }
    Color3B getColour_bl() const { return getColour(Corner::BottomLeft); }
    void setColour_bl(Color3B value) { setColour(Corner::BottomLeft, value); }
    Color3B getColour_br() const { return getColour(Corner::BottomRight); }
    void setColour_br(Color3B value) { setColour(Corner::BottomRight, value); }
    float getOpacity_tl() const { return getCornerOpacity(Corner::TopLeft); }
    void setOpacity_tl(float value) { setCornerOpacity(Corner::TopLeft, value); }
    float getOpacity_tr() const { return getCornerOpacity(Corner::TopRight); }
    void setOpacity_tr(float value) { setCornerOpacity(Corner::TopRight, value); }
    float getOpacity_bl() const { return getCornerOpacity(Corner::BottomLeft); }
    void setOpacity_bl(float value) { setCornerOpacity(Corner::BottomLeft, value); }
    float getOpacity_br() const { return getCornerOpacity(Corner::BottomRight); }
    void setOpacity_br(float value) { setCornerOpacity(Corner::BottomRight, value); }
    Point getOffset_tl() const { return getOffset(Corner::TopLeft); }
    void setOffset_tl(Point value) { setOffset(Corner::TopLeft, value); }
    Point getOffset_tr() const { return getOffset(Corner::TopRight); }
    void setOffset_tr(Point value) { setOffset(Corner::TopRight, value); }
    Point getOffset_bl() const { return getOffset(Corner::BottomLeft); }
    void setOffset_bl(Point value) { setOffset(Corner::BottomLeft, value); }
    Point getOffset_br() const { return getOffset(Corner::BottomRight); }
    void setOffset_br(Point value) { setOffset(Corner::BottomRight, value); }

    /// The corners' colours take the place of the sprite's own.
    void setColor(Color3B /*color*/) override {}
    /// Gives each corner its colour and opacity; the sprite's own opacity multiplies them when it is drawn.
    void updateColor();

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
