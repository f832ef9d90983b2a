#pragma once

#include "Classes/Prelude.h"

namespace ombrelast {

/// Shows its children only inside a rectangle. The rectangle follows the node's place on the screen and its own scale,
/// but not the scale of its ancestors.
class ClippingNode : public Node {
public:
    static Ref<ClippingNode> createWithRect(const Rect& region);

    /// From the node's origin. Its size becomes the content size.
    void setClippingRegion(const Rect& region);
    const Rect& clippingRegion() const { return region_; }
    /// The region times the node's scale.
    Rect getClippingRegion() const;

    void visit(Renderer& renderer) override;

private:
    Rect region_;
};

}  // namespace ombrelast
