/*
 * Records where a followed node has been, in map coordinates, and draws the record as a tapering,
 * fading strip. While attached, `update` adds a sample per interval; after `onExit` it drops the
 * oldest one per interval instead, and removes the node when none is left. Drawing works on a
 * scratch copy, so the recorded samples stay untouched, and converts map positions into the node's
 * own space at the end.
 */
#include "Classes/Model/Towers/Projectiles/CannonBallTail.h"

#include <algorithm>
#include <array>

#include "Classes/Application/Utils.h"
#include "Classes/Model/Battle/GameLogic.h"

namespace ombrelast {

namespace {

// Has to be a multiple of 4: `draw` checks for room once and then stores four vertices.
constexpr size_t kMaxStripVertices = 64;
/// Every trail builds its strip here in turn, as all of them draw on one thread.
std::array<ColorVertex, kMaxStripVertices> stripVertices;

// Without a map this is the identity, so map and world coordinates coincide.
Transform mapToWorld() {
    const Node* map = GameLogic::sharedLogic().getSpriteBatchNode();
    return map ? map->nodeToWorldTransform() : Transform();
}

}  // namespace

Ref<CannonBallTail> CannonBallTail::createWithProjectile(Node& projectile) {
    Ref<CannonBallTail> tail = make<CannonBallTail>();
    return tail->initWithProjectile(projectile) ? tail : nullptr;
}

bool CannonBallTail::initWithProjectile(Node& projectile) {
    followedNode_ = &projectile;
    setTailLength(tailLength_);
    scheduleUpdate();
    return true;
}

void CannonBallTail::setTailLength(int samples) {
    tailLength_ = samples;
    tempTailArray_.assign(static_cast<size_t>(std::max(samples, 0)), TailObj());
}

std::span<TailObj> CannonBallTail::copyTailArray() {
    // A shortened trail may still hold more samples than its new length.
    if (tempTailArray_.size() < samples_.size()) tempTailArray_.resize(samples_.size());
    std::ranges::copy(samples_, tempTailArray_.begin());
    return {tempTailArray_.data(), samples_.size()};
}

void CannonBallTail::resetTail() {
    stopTail();
    samples_.clear();
}

void CannonBallTail::update(float dt) {
    elapsed_ += dt;
    // While the trail is stopped the clock keeps running, so a restarted trail samples at its next
    // update once the interval has passed. At 60 frames a second, an interval of 0.02 is met on
    // every second frame.
    if (elapsed_ < sampleInterval_ || !(sampling_ || detached_)) return;
    elapsed_ = 0;
    if (!detached_) return takeSample();
    if (!samples_.empty()) samples_.pop_front();
    if (samples_.empty()) removeFromParent();
}

void CannonBallTail::takeSample() {
    if (!followedNode_) return;
    const Size size = followedNode_->getContentSize();
    // Must precede `headPosition`, which reads this position. It is set anew for each sample
    // because the followed node's size may change.
    setPosition(size.at(pivot_.x, pivot_.y));
    // Settled at the first sample: a node of 20 by 12 gives a radius of 6.
    if (tailRadius_ == kRadiusOfNode) tailRadius_ = static_cast<int>(std::min(size.width, size.height) / 2);

    const Point head = headPosition();
    samples_.push_back({head, samples_.empty() ? Point() : (samples_.back().position - head).normalized()});
    if (std::ssize(samples_) > tailLength_) samples_.pop_front();
}

Point CannonBallTail::headPosition() const {
    if (detached_ || !followedNode_) return detachedPosition_;
    return mapToWorld().inverted().apply(followedNode_->convertToWorldSpace(getPosition()));
}

Transform CannonBallTail::mapToNodeTransform() const {
    return nodeToWorldTransform().inverted() * mapToWorld();
}

void CannonBallTail::onExit() {
    Node::onExit();
    // Taken before `detached_` is set, since `headPosition` afterwards answers the stored point.
    // From here on the position is in map coordinates, which suits a node whose next parent is the
    // map.
    detachedPosition_ = headPosition();
    detached_ = true;
    setPosition(detachedPosition_);
}

float CannonBallTail::reverseInterpolate(float from, float to, float value) {
    return from == to ? 1 : (value - from) / (to - from);
}

ColorVertex CannonBallTail::edgeVertex(const TailObj& sample, float side, const Transform& toNode) const {
    // The head has the sample count as its index, so with 4 samples the nearness runs 0, 0.25,
    // 0.5, 0.75 and 1 at the head. At 0.5 the default opacity is 0.5 * 0.4 = 0.2. A zero direction
    // gives no width, so both edges meet in one point.
    const float nearness = reverseInterpolate(0, static_cast<float>(samples_.size()), static_cast<float>(sample.index));
    const float radius = std::lerp(endRadius_, static_cast<float>(tailRadius_), nearness);
    Color4F colour = colour_;
    colour.a = nearness * maxAlpha_ * alphaFactor_;
    return {toNode.apply(sample.position + sample.direction.perpendicular() * (radius * side)), colour};
}

void CannonBallTail::drawTailFrom(Renderer& renderer, const TailObj& head, const TailObj& next,
                                  const Transform& toNode) const {
    if (head.position == next.position) return;
    // Goes round the outline of the quad, as a fan needs; the strip in `draw` zigzags between the
    // edges instead.
    const ColorVertex quad[] = {edgeVertex(head, 1, toNode), edgeVertex(next, 1, toNode), edgeVertex(next, -1, toNode),
                                edgeVertex(head, -1, toNode)};
    renderer.drawTriangleFan(quad);
}

void CannonBallTail::draw(Renderer& renderer) {
    if (samples_.empty() || !renderer.isRasterising()) return;
    const Transform toNode = mapToNodeTransform();
    const int count = static_cast<int>(samples_.size());

    // Each sample is drawn almost at the place of the next newer one, so the strip always reaches the head.
    const float lag = (1 - std::min(elapsed_ / sampleInterval_, 1.0f)) / 255;
    const TailObj head{headPosition(), samples_.back().direction, count};
    const std::span<TailObj> drawn = copyTailArray();
    for (int index = 0; index < count; ++index) {
        const Point newer = index + 1 < count ? samples_[index + 1].position : head.position;
        drawn[index].position = newer.lerp(samples_[index].position, lag);
        drawn[index].index = index;
    }
    drawTailFrom(renderer, head, drawn.back(), toNode);

    size_t stored = 0;
    // Runs from the newest sample to the oldest, so when the buffer fills up after 16 segments it
    // is the far end that is left out.
    for (int index = count - 1; index > 0 && stored < kMaxStripVertices; --index) {
        const TailObj &front = drawn[index], &back = drawn[index - 1];
        if (front.position == back.position) continue;
        for (const ColorVertex& vertex : {edgeVertex(front, 1, toNode), edgeVertex(back, 1, toNode),
                                          edgeVertex(front, -1, toNode), edgeVertex(back, -1, toNode)})
            stripVertices[stored++] = vertex;
    }
    if (stored > 0) renderer.drawTriangleStrip(std::span(stripVertices).first(stored));
}

}  // namespace ombrelast
