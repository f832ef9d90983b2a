/*
 * Measures where nodes, animations and groups of pictures lie in the window, so that layout tests
 * can compare their boxes. Boxes are taken in a node's own space and carried over by its world
 * transform, which makes them comparable across parents. The searches walk down the tree, skip
 * hidden branches and pick nodes by their debug name.
 */
#include "Tests/Support/OnScreen.h"

#include <algorithm>
#include <functional>

#include "Classes/Extensions/Sprites/RSAnimatedSprite.h"
#include "Classes/Scenes/InGameScene/Hud/HudLayout.h"

namespace ombrelast {

Rect onScreen(const Node& node) {
    return node.nodeToWorldTransform().apply(Rect({0, 0}, node.getContentSize()));
}

Rect paintedOnScreen(const RSAnimatedSprite& sprite, const std::string& animation) {
    // A bare sprite of the same pictures: the frames share the untrimmed size, so their quads lie in the sprite's
    // space.
    const Ref<Sprite> probe = Sprite::create();
    // Starts out empty rather than as a zero box, which would pull the origin into the union.
    std::optional<Rect> painted;
    for (const Ref<SpriteFrame>& frame : sprite.getAnimationDictionary().at(animation)->getFrames()) {
        probe->setDisplayFrame(frame.get());
        const Quad quad = probe->getQuad();
        // Begins as a single point and grows to take in each corner, in whatever order the quad
        // lists them.
        Rect box(quad[0].position, Size());
        for (const Vertex& corner : quad) box = HudLayout::around(box, Rect(corner.position, Size()));
        painted = painted ? HudLayout::around(*painted, box) : box;
    }
    // Transformed once, after the union. An animation without frames throws here, and an unknown
    // name already does at the lookup above.
    return sprite.nodeToWorldTransform().apply(painted.value());
}

bool overlap(const Rect& a, const Rect& b) {
    // Boxes must share more than half a unit on both axes. One ending at 10 does not overlap one
    // starting at 9.6, but does overlap one starting at 9.4.
    constexpr float kTouching = 0.5f;
    return a.minX() + kTouching < b.maxX() && b.minX() + kTouching < a.maxX() && a.minY() + kTouching < b.maxY() &&
           b.minY() + kTouching < a.maxY();
}

// A node's own flag says nothing of its ancestors, and one hidden ancestor is enough to hide it.
bool isShown(const Node& node) {
    for (const Node* each = &node; each; each = each->getParent()) {
        if (!each->isVisible()) return false;
    }
    return true;
}

std::vector<Rect> picturesOnScreen(const Node& root, const std::set<std::string>& names,
                                   const std::vector<std::string>& prefixes) {
    std::vector<Rect> found;
    const std::function<void(const Node&)> walk = [&](const Node& node) {
        if (!node.isVisible()) return;
        const std::string& name = node.debugName();
        const bool named = names.contains(name) || std::ranges::any_of(prefixes, [&](const std::string& prefix) {
                               return name.starts_with(prefix);
                           });
        if (named) found.push_back(onScreen(node));
        // Goes on below a match too, so a named picture inside another gets a box of its own.
        for (const Ref<Node>& child : node.getChildren()) walk(*child);
    };
    // The walk looks only downwards, so the root's ancestors are checked here, once.
    if (isShown(root)) walk(root);
    return found;
}

std::vector<Rect> hudButtonsOnScreen(const Node& hud) {
    static const std::set<std::string> kButtons{"info_hud.png",     "FA_frame.png",  "button_pause_A.png",
                                                "button_START.png", "turtle_toggle", "cannon_toggle",
                                                "voodoo_doll.png"};
    return picturesOnScreen(hud, kButtons, {"icon_relic_"});
}

std::vector<Rect> tooltipOnScreen(const Node& tooltip) {
    // The parts are kept separate because children may reach beyond the tooltip's own box.
    std::vector<Rect> parts{onScreen(tooltip)};
    for (const Ref<Node>& part : tooltip.getChildren()) parts.push_back(onScreen(*part));
    return parts;
}

}  // namespace ombrelast
