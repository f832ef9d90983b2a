#pragma once

#include "Classes/Prelude.h"

namespace ombrelast {

/// A touch delegate that claims nothing by itself, with hit tests for those that derive from it.
class TouchDelegateCustom : public TouchDelegate {
public:
    /// On the sprite's picture, its trimmed margin left out.
    static bool isTouch(const Touch& touch, const Sprite& sprite) {
        const Rect picture(sprite.getOffsetPosition(), sprite.getTextureRect().size);
        return picture.containsPoint(sprite.convertToNodeSpace(touch.getLocation()));
    }
    /// The touch in the node's own space against its bounding box.
    static bool isTouchNode(const Touch& touch, const Node& node) {
        return node.boundingBox().containsPoint(node.convertToNodeSpace(touch.getLocation()));
    }

    bool isNode() const { return as<const Node>(this) != nullptr; }
    virtual void action() {}
};

}  // namespace ombrelast
