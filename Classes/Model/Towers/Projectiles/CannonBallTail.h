#pragma once

#include <deque>
#include <span>

#include "Classes/Prelude.h"

namespace ombrelast {

/// One sample of a trail.
struct TailObj {
    /// On the map.
    Point position;
    /// The unit vector towards the sample before it; zero for the first.
    Point direction;
    int index = 0;
};

/// The streak behind a shot, tapering and fading towards its end. It is a child of what it follows; taken out of that
/// without clean-up and put on the map, it stays in place, shrinks and removes itself.
class CannonBallTail : public Node {
public:
    static Ref<CannonBallTail> createWithProjectile(Node& projectile);
    virtual bool initWithProjectile(Node& projectile);

    void startTail() { sampling_ = true; }
    void stopTail() { sampling_ = false; }
    /// Stops, and drops what there is of the trail.
    void resetTail();
    bool isAlive() const { return !detached_; }

    /// The most samples that it keeps.
    int getTailLength() const { return tailLength_; }
    /// Keeps the samples that there are; the next ones trim them down to the new length.
    void setTailLength(int samples);
    /// In fractions of the followed node's size.
    Point getPivotOnProjectile() const { return pivot_; }
    void setPivotOnProjectile(Point pivot) { pivot_ = pivot; }
    /// Half the width at the head. Unless set, it fits the followed node.
    int getTailRadius() const { return tailRadius_; }
    void setTailRadius(int radius) { tailRadius_ = radius; }
    /// Oldest first.
    const std::deque<TailObj>& getTailArray() const { return samples_; }
    /// Multiplies the opacity, 0 to 1.
    void setAlphaFactor(float factor) { alphaFactor_ = factor; }

    void update(float dt) override;
    void onExit() override;
    void draw(Renderer& renderer) override;

protected:
    /// Where `value` lies between the ends, as 0 to 1; 1 when they are equal.
    static float reverseInterpolate(float from, float to, float value);
    /// Copies the samples into the scratch entries that drawing moves about, and answers those.
    std::span<TailObj> copyTailArray();
    /// Where the trail begins, on the map.
    Point headPosition() const;
    /// From the map to the space that `draw` works in.
    Transform mapToNodeTransform() const;

    Weak<Node> followedNode_;
    /// Its alpha is not used.
    Color4F colour_{0.75f, 0.75f, 0.75f, 1};
    /// The opacity at the head.
    float maxAlpha_ = 0.4f;
    float alphaFactor_ = 1;
    /// Half the width at the oldest sample.
    float endRadius_ = 0;
    float sampleInterval_ = 0.02f;

private:
    static constexpr int kRadiusOfNode = -1;

    void takeSample();
    /// `side` is +1 or -1.
    ColorVertex edgeVertex(const TailObj& sample, float side, const Transform& toNode) const;
    void drawTailFrom(Renderer& renderer, const TailObj& head, const TailObj& next, const Transform& toNode) const;

    std::deque<TailObj> samples_;
    /// At least as many entries as there are samples, so that drawing allocates nothing.
    std::vector<TailObj> tempTailArray_;
    int tailLength_ = 15;
    int tailRadius_ = kRadiusOfNode;
    Point pivot_{0.5f, 0.5f};
    Point detachedPosition_;
    float elapsed_ = 0;
    bool sampling_ = false;
    bool detached_ = false;
};

}  // namespace ombrelast
