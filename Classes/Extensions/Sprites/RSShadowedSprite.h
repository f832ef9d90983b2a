#pragma once

#include "Classes/Extensions/Sprites/RSAnimatedSprite.h"

namespace ombrelast {

/// An animated sprite that can hover over a shadow. Its position is the point on the ground, and its body is drawn
/// higher by the shadow distance. The shadow is a sibling, one z below, that follows whatever is done to the sprite.
class RSShadowedSprite : public RSAnimatedSprite {
public:
    static Ref<RSShadowedSprite> createWithFile(const std::string& file) {
        return makeWithFile<RSShadowedSprite>(file);
    }
    static Ref<RSShadowedSprite> createWithBasename(const std::string& basename) {
        return makeWithBasename<RSShadowedSprite>(basename);
    }
    ~RSShadowedSprite() override;

    /// `distance` and `offsetX` are in units of the smallest display class. The body stays where it is, so the ground
    /// point moves. Without a frame name the shadow is the animated one; a shadow that exists already is kept.
    void setupShadowWithDistanceY(int distance, int offsetX = 0, float shadowScale = 1,
                                  const std::string& frameName = {});
    /// With no offset: a scale is not taken for an offset.
    void setupShadowWithDistanceY(int distance, float shadowScale) {
        setupShadowWithDistanceY(distance, 0, shadowScale);
    }
    void setupShadowWithDistanceY(int distance, const std::string& frameName) {
        setupShadowWithDistanceY(distance, 0, 1, frameName);
    }
    static Ref<Sprite> createShadowWithSpriteFrameName(const std::string& frameName);
    void removeShadow();
    void updateShadow();
    Sprite* getShadow() const { return shadow_; }

    /// Takes units of the smallest display class, and keeps the ground point.
    void setShadowDistanceY(int distance);
    /// In design units.
    int getShadowDistanceY() const { return shadowDistanceY_; }
    /// In the units it was given in.
    int shadowDistanceYInPoints() const;

    /// A point of the body, by fractions of its width and of its height above the ground.
    Point anchoredPosition(Point anchor) const;
    /// From the shadow to that point; zero without a shadow.
    Point shadowOffsetFromAnchorPoint(Point anchor) const;
    Point shadowOffsetFromAnchorPoint() const { return shadowOffsetFromAnchorPoint(getAnchorPoint()); }
    /// Where the picture's anchor is drawn.
    Point getBodyPosition() const { return Node::getPosition(); }

    Point getPosition() const override { return getBodyPosition() - lift(); }
    void setPosition(Point ground) override;
    virtual void moveBy(Point delta);
    /// Reaches down to the shadow.
    Rect boundingBox() const override;

    void setZOrder(int z) override;
    void setScale(float scale) override;
    void setAnchorPoint(Point anchor) override;
    void setVisible(bool visible) override;
    void setOpacity(int opacity) override;
    void setColor(Color3B color) override;
    void pauseSchedulerAndActions() override;
    void resumeSchedulerAndActions() override;
    void removeFromParentAndCleanup(bool cleanup) override;
    void onEnter() override;

private:
    /// From the ground point to the body's anchor.
    Point lift() const { return {0, static_cast<float>(shadowDistanceY_) * getScaleY() * (1 - getAnchorPoint().y)}; }
    void addShadowToParent();

    Ref<Sprite> shadow_;
    int shadowOffsetX_ = 0;
    int shadowDistanceY_ = 0;
    float shadowScale_ = 0;
};

}  // namespace ombrelast
