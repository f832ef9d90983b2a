/*
 * Lays out the enemy pages as headings and rows of numbered enemies, with the bosses as separate
 * buttons on the last page. In addEnemyRow the numbers are the first and last enemy, a shift and a
 * height.
 */
#include "Classes/Scenes/Piratepedia/PiratePediaEnemyPages.h"

#include "Classes/Scenes/InGameScene/Dialogs/DialogParts.h"

namespace ombrelast {

void PiratePediaPageEnemies1::addEntries() {
    addHeading("PIRATE_PEDIA_ENEMY_HEADER_BRITISH_REGULARS", 220);
    // The shift is half of the places that a row lacks of four: 0 for four enemies, 0.5 for three,
    // 1 for two.
    addEnemyRow(1, 4, 0, 170);
    addEnemyRow(5, 7, 0.5f, 80);
    addHeading("PIRATE_PEDIA_ENEMY_HEADER_IMPERIAL_NAVY", 0);
    addEnemyRow(8, 11, 0, -50);
    addEnemyRow(12, 14, 0.5f, -140);
}

void PiratePediaPageEnemies2::addEntries() {
    addHeading("PIRATE_PEDIA_ENEMY_HEADER_CANNIBALS", 0);
    addEnemyRow(15, 16, 1, -50);
    addEnemyRow(17, 18, 1, -140);
    // The pirates stand higher on the page, so one of them is the first choice.
    defaultButton_ = nullptr;
    addHeading("PIRATE_PEDIA_ENEMY_HEADER_BLACK_SKULL_PIRATES", 220);
    addEnemyRow(19, 20, 1, 170);
    addEnemyRow(21, 22, 1, 80);
}

void PiratePediaPageEnemies3::addEntries() {
    addHeading("PIRATE_PEDIA_ENEMY_HEADER_UNDEAD", 160);
    addEnemyRow(23, 25, 0.5f, 90);
    addEnemyRow(26, 27, 1, 0);
}

void PiratePediaPageEnemies4::addEntries() {
    addHeading("PIRATE_PEDIA_ENEMY_BOSSES", 160);
    selectionSprite_->setDisplayFrame(SpriteFrameCache::shared().spriteFrameByName("icon_boss_select.png"));
    addBossButton(1, {70, 70});
    addBossButton(2, {210, 70});
    addBossButton(3, {70, -70});
    addBossButton(4, {210, -70});
}

void PiratePediaPageEnemies4::addBossButton(int boss, Point offset) {
    // Bosses count down from -1, so their numbers don't clash with the enemies 1 to 27.
    const bool met = hasMet(-boss);
    const std::string frame = met ? format("icon_boss_%02d.png", boss) : "icon_blank_boss.png";
    const auto button = MenuItemImage::create(frame, frame);
    // Boss 1, with its offset of 70 and 70, lands at (-260, 70) before scaling.
    button->setPosition(DialogParts::scaled(Point(-330, 0) + offset));
    menu_->addChild(button, 0, -boss);
    offerButton(*button, met);
}

}  // namespace ombrelast
