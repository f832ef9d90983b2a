/*
 * Finds the nearest menu from a node upwards and combines its own opacity with the inherited one;
 * each opacity setter calls applyOpacity only on a change. With 128 for both, shownOpacity gives
 * 128 * 128 / 255 = 64.
 */
#include "Classes/Extensions/Spriter/SpriterNode.h"

#include "Classes/Extensions/Spriter/SpriterAnimMenu.h"

namespace ombrelast {

SpriterAnimMenu* SpriterNode::currentMenu() {
    for (SpriterNode* node = this; node; node = node->spriterParent_) {
        if (auto* menu = as<SpriterAnimMenu>(node)) return menu;
    }
    return nullptr;
}

void SpriterNode::setanimationStartedDelegate(SpriterAnim* delegate) {
    animationStartedDelegate_ = delegate;
}

void SpriterNode::setOpacity(int opacity) {
    if (opacity == Node::getOpacity()) return;
    Node::setOpacity(opacity);
    applyOpacity();
}

void SpriterNode::setInheritedOpacity(int opacity) {
    if (std::exchange(inheritedOpacity_, opacity) != opacity) applyOpacity();
}

}  // namespace ombrelast
