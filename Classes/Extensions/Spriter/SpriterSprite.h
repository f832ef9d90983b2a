#pragma once

#include "Classes/Extensions/Spriter/SpriterNode.h"

namespace ombrelast {

/// One picture of a Spriter animation, which may be blended, clipped by another picture's box, or give off particles.
/// It turns and scales about its pivot. Every start of an animation makes its pictures anew, so what the game adds to
/// one is added again in `animationStarted` or `resync`.
class SpriterSprite : public SpriterNode {
public:
    bool init() override { return initWithFrameName({}); }
    /// With no name, or one that no sheet has, it draws nothing.
    bool initWithFrameName(const std::string& name);

    /// The child that draws the picture; null after `cleanup`.
    Sprite* getsprite() const { return sprite_; }
    const std::string& getdisplayFrameName() const { return displayFrameName_; }
    void setdisplayFrameName(std::string name) { displayFrameName_ = std::move(name); }
    /// Null draws nothing.
    void setDisplayFrame(SpriteFrame* frame);

    /// Also names the node after the record.
    void setimageProperty(std::shared_ptr<const SpriterImage> image) override;
    /// Blends, clips and starts particles, once every object of the frame is in its place.
    void updateSpriterImageProperties();

    void setZOrder(int z) override;
    void setContentSize(Size size) override;
    Point contentSizeCenter() const;
    Point getUnanchoredPosition() const;
    Point getAnchoredPosition(Point anchor) const;

    void cleanup() override;

protected:
    void applyOpacity() override;

private:
    /// In this node's space; empty when nothing is to be seen.
    Rect clipWindow(const SpriterImage& image) const;
    void clipTo(const Rect& window);
    void startParticles(const SpriterImage& image);

    Ref<Sprite> sprite_;
    Ref<ParticleSystem> particles_;
    std::string displayFrameName_;
    bool particlesStarted_ = false;
};

}  // namespace ombrelast
