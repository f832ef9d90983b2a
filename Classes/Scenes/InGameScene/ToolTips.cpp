/*
 * Keeps one slot for each guide step and hides a slot's tooltip while an open menu covers it. The
 * menu reports its cover through `makeWayFor`, which measures all the slots at once and keeps the
 * cover for later. Tooltips set or moved afterwards are only marked, and `makeWayForNewOnes`
 * measures them against that stored cover.
 */
#include "Classes/Scenes/InGameScene/ToolTips.h"

#include "Classes/Application/Shared.h"

namespace ombrelast {
namespace {

// A node does not count as inside itself, and nothing is inside a null ancestor, as when the menu
// has gone.
bool isInside(const Node& node, const Node* ancestor) {
    for (const Node* parent = node.getParent(); parent && ancestor; parent = parent->getParent()) {
        if (parent == ancestor) return true;
    }
    return false;
}

/// Whether an area, in window points, reaches the tooltip's arrow or its box of words.
bool reaches(const Node& tooltip, std::span<const Rect> areas) {
    // The areas are in window points, so the tooltip's own rectangle and the boxes of its direct
    // children are converted before they are compared.
    const Transform toWorld = tooltip.nodeToWorldTransform();
    std::vector<Rect> parts{toWorld.apply(Rect(Point(), tooltip.getContentSize()))};
    for (const Ref<Node>& part : tooltip.getChildren()) parts.push_back(toWorld.apply(part->boundingBox()));
    return std::ranges::any_of(parts, [&](const Rect& part) {
        return std::ranges::any_of(areas, [&](const Rect& area) { return area.intersectsRect(part); });
    });
}

}  // namespace

void ToolTips::set(ToolTip step, Node* tooltip) {
    // Setting the node that is already up changes nothing: it neither fades out nor loses its
    // hidden state.
    if (tooltip != get(step)) hide(step);
    Shown& shown = nodes_[static_cast<size_t>(step)];
    if (shown.node == tooltip) return;
    shown = {tooltip, false, tooltip != nullptr};
}

bool ToolTips::hide(ToolTip step) {
    // It fades out as it is: one that makes way stays hidden.
    const Ref<Node> tooltip = std::exchange(nodes_[static_cast<size_t>(step)], {}).node;
    Shared::hideTooltip(tooltip);
    return tooltip != nullptr;
}

void ToolTips::hideAll() {
    for (Shown& shown : nodes_) Shared::hideTooltip(std::exchange(shown, {}).node);
}

std::vector<Ref<Node>> ToolTips::getActiveToolTips() const {
    std::vector<Ref<Node>> tooltips;
    for (const Shown& shown : nodes_) {
        if (shown.node) tooltips.push_back(shown.node);
    }
    return tooltips;
}

void ToolTips::makeWayFor(std::span<const Rect> cover, const Node* menu) {
    // Copied, since the cover is needed again after the caller's span has ended.
    cover_.assign(cover.begin(), cover.end());
    menu_ = menu;
    for (Shown& shown : nodes_) makeWay(shown);
}

void ToolTips::moved(ToolTip step) {
    Shown& shown = nodes_[static_cast<size_t>(step)];
    if (shown.node) shown.unmeasured = true;
}

void ToolTips::makeWayForNewOnes() {
    for (Shown& shown : nodes_) {
        if (shown.unmeasured) makeWay(shown);
    }
}

void ToolTips::makeWay(Shown& shown) {
    shown.unmeasured = false;
    if (!shown.node || isInside(*shown.node, menu_)) return;
    // One not yet in the scene is measured once it is.
    if (!shown.node->getParent()) {
        shown.unmeasured = true;
        return;
    }
    const bool covered = !cover_.empty() && reaches(*shown.node, cover_);
    // Visibility is touched only when the answer changes. An empty cover counts as not covered,
    // which brings a hidden tooltip back once the menu closes.
    if (covered == shown.makingWay) return;
    shown.makingWay = covered;
    shown.node->setVisible(!covered);
}

}  // namespace ombrelast
