/*
 * Builds a thumb with two corner marks and keeps its portrait visible while the selection frame is
 * shown.
 */
#include "Classes/Scenes/HeroMenu/HeroMenuItemImageSelectedOverlay.h"

#include "Classes/Scenes/InGameScene/Dialogs/DialogParts.h"

namespace ombrelast {
namespace {

constexpr int kTickZ = 10101;
constexpr int kLockZ = 10201;

}  // namespace

void HeroMenuItemImageSelectedOverlay::initWith(Node* normal, Node* selected, Node* disabled, MenuCallback action) {
    initWithNormalSprite(normal, selected, disabled, std::move(action));
    tick_ = &addCornerMark("tick.png", kTickZ);
    tick_->setVisible(false);
    lock_ = &addCornerMark("lock.png", kLockZ);
}

Sprite& HeroMenuItemImageSelectedOverlay::addCornerMark(const char* frame, int z) {
    Sprite& mark = DialogParts::addPicture(*this, frame, {}, z);
    // For a thumb 100 wide, a 20 by 20 mark gets its middle at (90, 10), flush with both edges.
    mark.setPosition(getContentSize().at(1, 0) + mark.getContentSize().at(-0.5f, 0.5f));
    return mark;
}

void HeroMenuItemImageSelectedOverlay::selected() {
    MenuItemSprite::selected();
    // The base class hides the normal image here, but the frame needs the portrait beneath it.
    getNormalImage()->setVisible(true);
}

}  // namespace ombrelast
