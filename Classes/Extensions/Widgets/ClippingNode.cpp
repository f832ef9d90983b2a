/*
 * Clips its children by setting a scissor rectangle, the scaled region moved to the node's origin
 * in the world, around the base visit.
 */
#include "Classes/Extensions/Widgets/ClippingNode.h"

namespace ombrelast {

Ref<ClippingNode> ClippingNode::createWithRect(const Rect& region) {
    auto node = make<ClippingNode>();
    node->setClippingRegion(region);
    return node;
}

void ClippingNode::setClippingRegion(const Rect& region) {
    region_ = region;
    setContentSize(region.size);
}

Rect ClippingNode::getClippingRegion() const {
    return Transform{getScaleX(), 0, 0, getScaleY(), 0, 0}.apply(region_);
}

void ClippingNode::visit(Renderer& renderer) {
    Rect scissor = getClippingRegion();
    scissor.origin += convertToWorldSpace({0, 0});
    renderer.pushScissor(scissor);
    Node::visit(renderer);
    // Without it the nodes drawn later would be clipped as well.
    renderer.popScissor();
}

}  // namespace ombrelast
