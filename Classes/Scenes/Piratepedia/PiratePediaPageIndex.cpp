/*
 * Sets out the index as two large picture buttons, each of which asks the layer to open its
 * section. The captions are children of the button's pictures, so they are pressed and shown
 * together with them.
 */
#include "Classes/Scenes/Piratepedia/PiratePediaPageIndex.h"

#include "Classes/Scenes/InGameScene/Dialogs/DialogParts.h"
#include "Classes/Scenes/Piratepedia/PiratePediaLayer.h"

namespace ombrelast {

using namespace DialogParts;

void PiratePediaPageIndex::initWithPiratePediaLayer(PiratePediaLayer& book) {
    PiratePediaPage::initWithPiratePediaLayer(book);
    addHeader("header_Pirateoedia.png", {-200, 250});
    addEntry("frontpiece_tower.png", "header_towers.png", {-200, 30}, [this] { piratePedia_->towersPressed(); });
    addEntry("frontpiece_enemy.png", "header_enemies.png", {200, 30}, [this] { piratePedia_->enemiesPressed(); });
}

void PiratePediaPageIndex::addEntry(const std::string& frame, const std::string& captionFrame, Point position,
                                    MenuCallback callback) {
    const MenuItemSprite& entry = addIconButton(frame, scaled(position), kNoTag, std::move(callback));
    const Point captionPlace = entry.getContentSize().center() - scaled({0, 150});
    addPicture(*entry.getNormalImage(), captionFrame, captionPlace);
    // The held state is a picture of its own and needs its own caption, brightened like the rest
    // of it and set in the same place, 150 below the middle.
    const Ref<Sprite> litCaption = litPicture(captionFrame);
    litCaption->setPosition(captionPlace);
    entry.getSelectedImage()->addChild(litCaption);
}

}  // namespace ombrelast
