#pragma once

#include "Classes/Extensions/Sprites/RSAnimatedSprite.h"

namespace ombrelast {

class HeroPlane;

/// A plane's heading. The three westward ones show the eastward pictures mirrored.
enum class HeroPlaneDirection { N = 0, NE = 1, E = 2, SE = 3, S = 4, SW = 5, W = 6, NW = 7, None = 8 };

/// What rides on a plane and has a place of its own for each heading.
class HeroPlaneAttacherDelegate {
public:
    virtual ~HeroPlaneAttacherDelegate() = default;
    virtual void planeDirectionChanged(HeroPlaneDirection direction) = 0;
};

/// A spinning propeller. Its plane decides how it is seen and where it sits.
class PlanePropeller : public RSAnimatedSprite, public HeroPlaneAttacherDelegate {
public:
    bool initWithHeroPlane(HeroPlane& plane);
    HeroPlane* getPlane() const { return plane_; }
    void planeDirectionChanged(HeroPlaneDirection direction) override;

private:
    Weak<HeroPlane> plane_;
};

/// A debugging aid: a small ring at the place of a gun.
class HeroPlaneAttacher : public ColorNode {
public:
    explicit HeroPlaneAttacher(Color4F attachmentColor) : attachmentColor_(attachmentColor) {}
    void draw(Renderer& renderer) override { renderer.drawEllipse({}, {3, 3}, 20, attachmentColor_); }

private:
    Color4F attachmentColor_;
};

}  // namespace ombrelast
