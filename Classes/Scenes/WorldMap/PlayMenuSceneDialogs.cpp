// The veil, and the dialogs that the world map's buttons open.

#include "Classes/Scenes/WorldMap/PlayMenuScene.h"

#include "Classes/Application/Platform/UserTrackingManager.h"
#include "Classes/Application/Shared.h"
#include "Classes/Scenes/Achievements/AchievementsScreen.h"
#include "Classes/Scenes/HeroMenu/FlyHeroMenu.h"
#include "Classes/Scenes/InGameScene/Tutorials/TutorialDialog.h"
#include "Classes/Scenes/MysteryBox/MysteryBox.h"
#include "Classes/Scenes/Piratepedia/PiratePediaScene.h"
#include "Classes/Scenes/TechTree/TechTreeMenu.h"

namespace ombrelast {
namespace {

/// The mystery box flies out of its button before the map is dimmed.
constexpr float kMysteryBoxDimDelaySeconds = 0.5f;

/// The veil is quicker than the dialog that it belongs to.
float dimSeconds(Node& dialog) {
    // A dialog with 0.5 seconds of animation left gets a veil of 0.3 seconds. One that matches
    // none of the types below gets 0.6 seconds flat.
    constexpr float kShare = 0.6f;
    if (auto* widget = as<SpriterAnim>(&dialog)) return kShare * widget->animationDurationLeft();
    if (auto* heroes = as<FlyHeroMenu>(&dialog)) return kShare * heroes->animationDurationLeft();
    if (auto* tree = as<TechTreeMenu>(&dialog)) return kShare * tree->animationDurationLeft();
    if (auto* card = as<TutorialDialog>(&dialog)) return kShare * card->animationDurationLeft();
    return kShare;
}

}  // namespace

void PlayMenuScene::present(Node& dialog, int z) {
    // Added first, because the veil takes its place from the dialog's z order.
    addChild(&dialog, z);
    fadeBackgroundInForMenu(dialog);
}

// The scene has one veil, which moves to just below the dialog: 99 for a dialog at 100. One still
// in the scene, even while fading out, is darkened again; otherwise a new one is made.
void PlayMenuScene::fadeBackgroundInForMenu(Node& dialog) {
    const int z = dialog.getZOrder() - 1;
    if (dimLayer_ && dimLayer_->getParent()) {
        dimLayer_->setZOrder(z);
        dimLayer_->darken(dimSeconds(dialog));
    } else {
        dimLayer_ = DimLayer::addTo(*this, z, dimSeconds(dialog));
    }
}

void PlayMenuScene::fadeBackgroundOutForMenu(Node& dialog) {
    // There may be no veil, for instance when the mystery box closes before its delayed dimming.
    if (dimLayer_) dimLayer_->dismiss(dimSeconds(dialog));
    resumeSchedulerAndActions();
}

// A switch, not a count: a single call with false frees the bar and the map, however often they
// were blocked.
void PlayMenuScene::setBlocked(bool blocked) {
    bar_->setEnabled(!blocked);
    map_->setDialogOpen(blocked);
}

void PlayMenuScene::playMenuWidgetbackButtonPressed(PlayMenuWidget&) {
    if (navigation_) navigation_->sceneBackButtonPressed(this);
}

void PlayMenuScene::playMenuWidgetMerchantButtonPressed(PlayMenuWidget&) {
    if (navigation_) navigation_->sceneMerchantButtonPressed(this);
}

void PlayMenuScene::playMenuWidgetPiratePediaButtonPressed(PlayMenuWidget&) {
    // Made before anything is blocked, so a book that fails to open leaves the map usable.
    const auto book = PiratePediaScene::create();
    if (!book) return;
    // Nothing undoes this: closing the book opens a new world map.
    panZoom_->setTouchEnabled(false);
    setBlocked(true);
    dropTooltip(acesTooltip_);
    sendAnalytics("pirate_pedia");
    present(*book, kDialogZ);
}

void PlayMenuScene::playMenuWidgetUpgradeButtonPressed(PlayMenuWidget&) {
    if (techTree_) {
        // Already open, so a second press changes nothing.
        if (techTree_->getParent()) return;
        techTree_->setPosition(winSize().center());
        // Brings the kept tree up to date before it is shown again, and before its animation time
        // is read.
        techTree_->reInit();
        Shared::runPopupShowAnimation(techTree_, techTree_->animationDurationLeft());
    } else {
        const auto tree = make<TechTreeMenu>();
        tree->setDelegate(this);
        if (!tree->init()) return;
        // Stored only after init succeeds, so a failed attempt is made again from scratch on the
        // next press.
        techTree_ = tree;
    }
    present(*techTree_, kDialogZ);
    sendAnalytics("tech_tree");
    dropTooltip(upgradeTooltip_);
}

void PlayMenuScene::techUpgradeMenuCloseButtonTouched(TechTreeMenu& menu) {
    // Removed without cleanup, since techTree_ keeps the menu for the next opening.
    removeChild(&menu, false);
    fadeBackgroundOutForMenu(menu);
}

void PlayMenuScene::playMenuWidgetFlyingHeroButtonPressed(PlayMenuWidget&) {
    // The menu is a single instance shared beyond this scene, so it may still hang on another
    // parent and report to another delegate. It is taken from there without cleanup and pointed at
    // this scene.
    Ref<FlyHeroMenu> menu = FlyHeroMenu::getInstance();
    if (menu) {
        if (menu->getParent() == this) return;
        menu->removeFromParentAndCleanup(false);
        menu->setDelegate(this);
        menu->setPosition({0, 0});
        menu->reInit();
        if (menu->getMenu()) menu->getMenu()->setEnabled(true);
        Shared::runPopupShowAnimation(menu, menu->animationDurationLeft());
    } else {
        // The aces' hint goes when their menu is first made; a menu kept from a level leaves it up.
        dropTooltip(acesTooltip_);
        menu = make<FlyHeroMenu>();
        if (!menu->initWithDelegate(this)) return;
        menu->reInit();
        // Shared only once it has been set up, so getInstance does not hand out a menu whose init
        // failed.
        FlyHeroMenu::setInstance(menu);
    }
    present(*menu, kTopDialogZ);
    sendAnalytics("flying_aces");
}

void PlayMenuScene::flyingHeroMenuCloseButtonTouched(Node* menu) {
    if (!menu) return;
    removeChild(menu, false);
    fadeBackgroundOutForMenu(*menu);
}

void PlayMenuScene::playMenuWidgetAchievementsButtonPressed(PlayMenuWidget&) {
    if (achievements_) return;
    const auto screen = make<AchievementsScreen>();
    openAchievements(*screen);
    // openAchievements sets achievements_ only on success, so this test keeps a failed screen from
    // blocking the map for good.
    if (!achievements_) return;
    setBlocked(true);
    dropTooltip(acesTooltip_);
}

void PlayMenuScene::responseNetworking(const Value& parameters) {
    // A reply without parameters, or one that arrives while the screen is open, is dropped.
    if (parameters.isNull() || achievements_) return;
    const auto screen = make<AchievementsScreen>();
    screen->setNetwork(parameters["isNetwork"].asString() == "1");
    openAchievements(*screen);
}

void PlayMenuScene::openAchievements(AchievementsScreen& screen) {
    if (!screen.initWithDelegate(this)) return;
    sendAnalytics("achievements");
    setAchievements(&screen);
    present(screen, kDialogZ);
}

void PlayMenuScene::setAchievements(AchievementsScreen* screen) {
    achievements_ = screen;
}

void PlayMenuScene::achievementsScreenDidPressCloseButton(AchievementsScreen& screen, bool remove) {
    setBlocked(false);
    // An empty achievements_ is what lets the button or a reply open the next screen.
    setAchievements(nullptr);
    if (remove) screen.removeFromParent();
    fadeBackgroundOutForMenu(screen);
}

void PlayMenuScene::playMenuWidgetMysteryBoxButtonPressed(PlayMenuWidget& bar) {
    if (mysteryBox_) return;
    const auto box = make<MysteryBox>();
    if (!box->initWithDelegate(this, &bar.getMysteryBoxWidget())) return;
    setBlocked(true);
    // The pointer is weak; the scene owns the box as its child. It bars a second box and tells the
    // delayed dimming whether this one is still open.
    mysteryBox_ = box;
    sendAnalytics("mystery_box");
    addChild(box, kDialogZ);
    box->show();
    // A box that has been closed by then must not leave the map dark.
    runAction(sequence(delay(kMysteryBoxDimDelaySeconds), call([this] {
                           if (mysteryBox_) fadeBackgroundInForMenu(*mysteryBox_);
                       })));
}

void PlayMenuScene::mysteryBoxClosed(MysteryBox& box) {
    fadeBackgroundOutForMenu(box);
    // Has to be emptied here, or the delayed dimming could still darken the map for a closed box.
    mysteryBox_.reset();
    bar_->getMysteryBoxWidget().getChest()->close();
    setBlocked(false);
}

void PlayMenuScene::mysteryBoxOutOfToes() {
    // Only the bar is freed; the map's flags stay blocked until mysteryBoxClosed.
    bar_->setEnabled(true);
    const Ref<NoMoreToesMenu> notice = GameApplication::sharedApplication().showNoMoreToesMenuWithDelegate(this);
    if (!notice) return;
    // Set before the veil is called, which goes one below this value.
    notice->setZOrder(kDialogZ);
    fadeBackgroundInForMenu(*notice);
}

void PlayMenuScene::noMoreToesMenuClosePressed(NoMoreToesMenu& menu) {
    // The notice removes itself at the end of its exit, while the veil fades at the same time.
    menu.closeToRandomEdgeWithEndAction(removeSelf());
    fadeBackgroundOutForMenu(menu);
}

}  // namespace ombrelast
