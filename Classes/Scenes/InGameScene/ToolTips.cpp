#include "Classes/Scenes/InGameScene/ToolTips.h"

#include "Classes/Application/Shared.h"

namespace ombrelast {

void ToolTips::set(ToolTip step, Node* tooltip) {
    if (tooltip != get(step)) hide(step);
    nodes_[static_cast<size_t>(step)] = tooltip;
}

bool ToolTips::hide(ToolTip step) {
    const Ref<Node> tooltip = std::exchange(nodes_[static_cast<size_t>(step)], nullptr);
    Shared::hideTooltip(tooltip);
    return tooltip != nullptr;
}

void ToolTips::hideAll() {
    for (Ref<Node>& tooltip : nodes_) Shared::hideTooltip(std::exchange(tooltip, nullptr));
}

std::vector<Ref<Node>> ToolTips::getActiveToolTips() const {
    std::vector<Ref<Node>> tooltips;
    for (const Ref<Node>& tooltip : nodes_) {
        if (tooltip) tooltips.push_back(tooltip);
    }
    return tooltips;
}

}  // namespace ombrelast
