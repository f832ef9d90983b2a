/*
 * Loads the book's picture sheets, scales the book to the window and puts one page in place of
 * another. The picture buttons of the index lead to towersPressed and enemiesPressed, which play
 * the page sound, swap the page through openPage and uncover the bookmark; indexPressed goes the
 * other way and hides it again. The dismiss button stops the current page, lowers the enemies'
 * preview flag and hands over to the play menu.
 */
#include "Classes/Scenes/Piratepedia/PiratePediaLayer.h"

#include "Classes/Application/GameApplication.h"
#include "Classes/Application/Shared.h"
#include "Classes/Application/Sound/SoundManager.h"
#include "Classes/Application/Text/Fonts.h"
#include "Classes/Application/Text/Localization.h"
#include "Classes/Application/Utils.h"
#include "Classes/Model/Enemies/Enemy.h"
#include "Classes/Scenes/InGameScene/Dialogs/DialogParts.h"
#include "Classes/Scenes/Piratepedia/PiratePediaEnemyPages.h"
#include "Classes/Scenes/Piratepedia/PiratePediaPageIndex.h"
#include "Classes/Scenes/Piratepedia/PiratePediaPageTowers.h"

namespace ombrelast {
namespace {

using namespace DialogParts;

constexpr float kSmallestScale = 0.95f;
/// In a frame of fewer pixels the book sits a little lower.
constexpr float kTallFrameHeight = 800;
constexpr float kShortFrameDrop = 14;
// Keeps the two buttons above the pages, which openPage adds without an order of their own.
constexpr int kButtonsZ = 10;

}  // namespace

Ref<PiratePediaLayer> PiratePediaLayer::create() {
    auto book = make<PiratePediaLayer>();
    if (!book->init()) return nullptr;
    return book;
}

bool PiratePediaLayer::init() {
    if (!sheets_.load("piratepedia") || !sheets_.load("piratepedia_bg")) return false;
    Shared::loadCommonAtlas();
    Shared::loadLocalisedAtlas();
    background_ = &addPicture(*this, "book.png", {}, -1);
    // Has to come before the first page, which reads the book's scale while it is built.
    fitToWindow();
    openPage(make<PiratePediaPageIndex>());
    addButtons();
    return true;
}

void PiratePediaLayer::fitToWindow() {
    // The book fills the height of the window but never shrinks below 0.95. With a picture 1000
    // high, a window of 1200 gives 1.2, and one of 900 gives 0.95 instead of 0.9.
    setScale(std::max(winSize().height / background_->getContentSize().height, kSmallestScale));
    const float drop = View::shared().getFrameSize().height < kTallFrameHeight ? kShortFrameDrop : 0;
    setPosition(winSize().center() * getScale() - Point(0, drop));
}

void PiratePediaLayer::addButtons() {
    const auto dismiss = MenuItemImage::create("dismiss_a.png", "dismiss_b.png", [this] { dismissButtonPressed(); });
    Utils::increaseHitAreaSize(dismiss, 100);
    dismiss->setPosition(Utils::anchoredPosition(background_, {1, 1}) - scaled({150, 60}));

    const std::string font = Fonts::piratePedia1_Font();
    const auto tab = MenuItemWithImageAndText::createWithImageFile(
        "index_tab.png", localized("PIRATE_PEDIA_BOOKMARK_INDEX"), font, font, [this] { indexPressed(); });
    tab->setLabelPressedOffset(0);
    tab->setScaleTextToFit(false);
    tab->setLabelRotation(-90);
    tab->setSelectedLabelRotation(-90);
    tab->setLabelOffset(scaled({5, 0}));
    for (LabelBMFont* label : {tab->getLabel(), tab->getSelectedLabel()}) label->setColor(PiratePediaPage::kInkColour);
    tab->setPosition(Utils::anchoredPosition(background_, {0, 0.5f}) + scaled({70, 250}));
    tab->setVisible(false);
    indexTab_ = tab;

    const auto menu = Menu::create({dismiss, tab});
    menu->setPosition({0, 0});
    addChild(menu, kButtonsZ);
}

void PiratePediaLayer::openPage(PiratePediaPage* page) {
    // The caller may be a button of the very page that goes: assigning currentPage_ gives up the
    // layer's hold on it, so such a caller must not use its page afterwards. On the first call
    // there is no page to remove.
    if (currentPage_) currentPage_->removeFromParent();
    currentPage_ = page;
    page->initWithPiratePediaLayer(*this);
    addChild(page);
}

void PiratePediaLayer::playPageSound() {
    SoundManager::playEffect("piratepedia_pages.mp3", SOUND_FX_GROUP::Interface);
}

void PiratePediaLayer::indexPressed() {
    playPageSound();
    openPage(make<PiratePediaPageIndex>());
    indexTab_->setVisible(false);
}

void PiratePediaLayer::enemiesPressed() {
    playPageSound();
    openPage(make<PiratePediaPageEnemies1>());
    indexTab_->setVisible(true);
}

void PiratePediaLayer::towersPressed() {
    playPageSound();
    openPage(make<PiratePediaPageTowers>());
    indexTab_->setVisible(true);
}

void PiratePediaLayer::dismissButtonPressed() {
    SoundManager::playClick();
    // The book is in sight until the new map has faded in, and meanwhile a preview would take itself for a real enemy.
    currentPage_->cleanup();
    // Pages of enemies raise this flag and no page lowers it on closing, so it is lowered here
    // whichever page is open.
    Enemy::setPiratePediaActive(false);
    GameApplication::sharedApplication().showPlayMenu();
}

}  // namespace ombrelast
