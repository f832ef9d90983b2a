// The buttons that call the next wave, and its preview.

#include "Classes/Application/Sound/SoundManager.h"
#include "Classes/Application/Text/Localization.h"
#include "Classes/Model/Battle/GameLogic.h"
#include "Classes/Model/Enemies/Enemy.h"
#include "Classes/Model/Mothership/Mothership.h"
#include "Classes/Scenes/InGameScene/Hud/HUDLayer.h"
#include "Classes/Scenes/InGameScene/Hud/HudLayout.h"
#include "Classes/Scenes/InGameScene/Hud/NewEnemyIcon.h"
#include "Classes/Scenes/InGameScene/Hud/NextWaveItem.h"
#include "Classes/Scenes/InGameScene/Hud/PiratePowersMenu.h"
#include "Classes/Scenes/InGameScene/Hud/RelicPowersMenu.h"
#include "Classes/Scenes/InGameScene/Hud/ScreenRoom.h"
#include "Classes/Scenes/InGameScene/Hud/WavePreview.h"
#include "Classes/Scenes/InGameScene/MapScene.h"
#include "Classes/Scenes/InGameScene/Menus/SubMenuLayer.h"

namespace ombrelast {
namespace {

using HudLayout::level;

constexpr int kButtonsZ = 100;
constexpr int kCountdownTag = 25;
constexpr float kCallDelaySeconds = 0.125f;
/// A sub-menu nearer than this makes a button give way.
constexpr float kCrowdingDistance = 200;

bool isCrowded(const NextWaveItem& item) {
    const SubMenuLayer* menu = level() ? level()->getDislayedMenu() : nullptr;
    if (!menu || !menu->getParent()) return false;
    // The sub-menu's position is in its parent's space and has to be converted. The button's is
    // used as it stands, since showWaveButtonForTime puts the buttons' menu at 0, 0.
    const Point centre = menu->getParent()->convertToWorldSpace(menu->getPosition());
    // The distance settles the plain cases. At a scale of 1, a button 199 points away is crowded
    // at once, while one at 200 goes on to the comparison of rectangles.
    if (centre.distance(item.getMenuItem()->getPosition()) < kCrowdingDistance * typeDevice()) return true;
    // A ring's tooltips and its card reach further out than that.
    const std::optional<Rect> button = HudLayout::coveredOnScreen(*item.getMenuItem());
    return button &&
           std::ranges::any_of(menu->coverOnScreen(), [&](const Rect& part) { return button->intersectsRect(part); });
}

void placePreview(Node& preview, Point button) {
    const bool large = isIpadHD();
    preview.setPosition(
        HudLayout::placeBeside(button, preview.getContentSize(), large ? 60 : 39, large ? 250 : 162.5f));
}

}  // namespace

void HUDLayer::onShowWaveDialog(Object* object) {
    const WaveManager& waves = WaveManager::shareManager();
    // With 10 elements, index 7 still gets buttons, as 9 is below 10, but index 8 does not.
    if (waves.getWaveElementsArrayIndex() + 2 >= waves.getWaveElementsArrayCount()) return;
    // The waves go on under the defeat screen.
    if (GameLogic::sharedLogic().getGameState() == GameState::GameOver) return;
    // An object of another type gives null here and is ignored.
    const auto* notice = as<NextWaveNotice>(object);
    if (notice && notice->isNew && !notice->isOld) createNextWaveButtons();
}

void HUDLayer::createNextWaveButtons() {
    const GameLogic& logic = GameLogic::sharedLogic();
    const WaveManager& waves = WaveManager::shareManager();
    // Kept in a field because nextWaveConfirmTouched works out the bonus from it later.
    earlyCallDelay_ = waves.delayDurationAtIndex(waves.getWaveElementsArrayIndex());

    Paths lanes;
    for (const WaveElement& unit : comingWave()) {
        // Lane 3 looks up "EnemyPath03". The test below keeps a lane only once, however many units
        // use it, and drops lanes that have no path or are not of the normal type.
        PathFinder* lane = logic.enemyPathForName(format("EnemyPath%02d", unit.lane));
        if (unit.laneType == LaneType::Normal && lane && std::ranges::count(lanes, lane, &Ref<PathFinder>::get) == 0)
            lanes.emplace_back(lane);
    }

    // Clears the old buttons, their countdowns and their shared menu, so that the new set starts
    // from nothing.
    hideWaveButtons();
    // One button for each group of sibling lanes. If lanes 1 and 2 are siblings and 5 stands
    // alone, the first turn handles 1 and 2 and the second handles 5. The loop ends because the
    // siblings include the lane asked about, so each turn shortens the list.
    while (!lanes.empty()) {
        const Paths siblings = logic.getSiblingPaths(*lanes.front(), true);
        showWaveButtonForTime(earlyCallDelay_, *GameLogic::getCentrePathOfSiblings(siblings), siblings);
        for (const auto& sibling : siblings) std::erase(lanes, sibling);
    }
    updateNextWaveButtons();
}

void HUDLayer::showWaveButtonForTime(float seconds, PathFinder& centre, Paths siblings) {
    // All buttons share one menu, which the first of them creates after hideWaveButtons has
    // cleared it.
    if (!NextWaveItem::getMenu()) {
        const Ref<Menu> menu = Menu::create();
        menu->setPosition({0, 0});
        addChild(menu, kButtonsZ);
        NextWaveItem::setMenu(menu);
    }

    const std::vector<WaveElement> units = comingWave();
    // The first unit decides for the whole wave; an empty wave counts as not flying.
    const bool flying = !units.empty() && Enemy::typeWithClassName(units.front().enemyName) == EnemyType::Flying;
    const auto item = NextWaveItem::create(centre, std::move(siblings), flying, seconds,
                                           [this](NextWaveItem& tapped) { nextWaveTouched(tapped); });
    if (!item) return;
    nextWaveItems_.push_back(item);

    // On the map layer, so that it stands still with the waves during a tutorial.
    if (!item->startsBattle() && level()) {
        // When the time is up, all the buttons go. The HUD is held weakly because the action
        // belongs to the map layer and could outlast it. A button that starts the battle gets no
        // countdown and waits for the player.
        level()->getMapLayer()->runAction(
            tagged(kCountdownTag, sequence(delay(seconds), call([hud = Weak<HUDLayer>(this)] {
                                               if (hud) hud->hideWaveButtons();
                                           }))));
    }
    showNextWaveTip();
}

void HUDLayer::showNextWaveTip() {
    MapScene* scene = level();
    if (!scene || !scene->isTeaching() || scene->getToolTips().isUp(ToolTip::toolTipNextWave)) return;
    // The tip belongs to the first map alone, while wave 1 is the current one.
    if (GameLogic::sharedLogic().getMapNumber() != 1 || WaveManager::shareManager().currentWave() != 1) return;
    const Ref<Node> tip =
        Shared::createTooltip(localized("TUTORIAL_BOX_NEXT_WAVE"), {0, 0}, TUTORIAL_BOX_ARROW_POS::Left);
    scene->getToolTips().set(ToolTip::toolTipNextWave, tip);
    addChild(tip);
}

void HUDLayer::updateNextWaveButtons() {
    const float s = typeDevice();
    MapScene* scene = level();
    const bool relicsOut = relicMenu_ && relicMenu_->getCurrentState() != RelicPowersMenu::State::Collapsed;
    // At a scale of 1 the margin is 110, or 130 while the relic menu is not collapsed.
    const float bottomMargin = std::trunc(std::trunc(110 * s) + (relicsOut ? 20 * s : 0));

    const ScreenRoom room(this);
    for (const auto& item : nextWaveItems_) {
        item->placeOver(scene ? scene->getMapLayer() : nullptr, bottomMargin, room);
        const Point position = item->getMenuItem()->getPosition();
        Node* tip = scene ? scene->getToolTips().get(ToolTip::toolTipNextWave) : nullptr;
        // There is a single tip however many buttons there are, and it follows the first one.
        if (tip && item == nextWaveItems_.front()) {
            tip->setPosition(position + Point(42 * s, 0));
            scene->getToolTips().moved(ToolTip::toolTipNextWave);
        }

        if (isCrowded(*item)) {
            item->giveWay();
            // A preview makes no sense beside a button that has given way, so it closes and the
            // marks go, which makes the next tap a first tap again.
            closeNextWaveDialogWithRemoveItems(true);
        } else {
            item->comeBack();
        }
        // The dialog is tested for each item because the branch above may just have closed it.
        // Only the tapped button carries a mark, so the preview stands beside that one.
        if (nextWaveDialog_ && item->getConfirmItem()) placePreview(*nextWaveDialog_, position);
    }
    if (NewEnemyIcon* tab = getNewEnemyIcon()) tab->layout();
}

void HUDLayer::hideWaveButtons() {
    closeNextWaveDialogWithRemoveItems(false);
    MapScene* scene = level();
    // The list is emptied before its items are removed, so nothing called on the way sees
    // half-removed buttons.
    for (const auto& item : std::exchange(nextWaveItems_, {})) {
        // stopActionByTag ends one action at a time, and each button may have started its own
        // countdown under this tag. Hence one call for each item.
        if (scene) scene->getMapLayer()->stopActionByTag(kCountdownTag);
        item->remove();
    }
    if (Menu* menu = NextWaveItem::getMenu()) menu->removeFromParent();
    // Makes the next showWaveButtonForTime build a fresh menu.
    NextWaveItem::setMenu(nullptr);
    if (scene) scene->getToolTips().hide(ToolTip::toolTipNextWave);
}

void HUDLayer::nextWaveTouched(NextWaveItem& item) {
    SoundManager::playClick();
    // The first tap marks the button and shows the preview; a second tap on the marked button
    // starts the battle or calls the wave.
    if (!item.getConfirmItem()) {
        createNextWaveDialogWithItem(item);
        Shared::doJellyBounceForItem(item.getMenuItem());
    } else if (item.startsBattle()) {
        startButtonTapped(item.getMenuItem());
    } else {
        nextWaveConfirmTouched(item);
    }
}

/// Every second saved is worth a coin, and counts towards the ship's reloads.
void HUDLayer::nextWaveConfirmTouched(NextWaveItem& item) {
    // Rounded up: a delay of 20 seconds with 45 percent left pays 9 coins, and with 33 percent
    // left, 6.6 becomes 7.
    const int bonus = static_cast<int>(std::ceil(earlyCallDelay_ * item.percentageLeft() / 100));
    if (Mothership* ship = GameLogic::sharedLogic().getMothership()) ship->setCredits(ship->getCredits() + bonus);
    createCoinShowerAt(item.getMenuItem()->getPosition(), bonus, item.getMenuItem());
    if (pirateMenu_) {
        pirateMenu_->advanceBombardButtonReloadingByTime(static_cast<float>(bonus));
        pirateMenu_->advanceDroneButtonReloadingByTime(static_cast<float>(bonus));
    }

    // Keeps a further tap during the short delay from paying the bonus twice.
    NextWaveItem::getMenu()->setEnabled(false);
    runAction(sequence(delay(kCallDelaySeconds), call([this, wave = WaveManager::shareManager().currentWave()] {
                           // The wave may have come by itself meanwhile.
                           if (WaveManager::shareManager().currentWave() == wave) hideWaveButtonsAndNextWave();
                       })));
    SoundManager::playEffect("new_wave.mp3", SOUND_FX_GROUP::Events);
    closeNextWaveDialogWithRemoveItems(false);
}

void HUDLayer::hideWaveButtonsAndNextWave() {
    // Hiding comes first, so that any buttons made in the course of the launch are not swept away
    // with the old ones.
    hideWaveButtons();
    WaveManager::shareManager().launchNextWave();
}

void HUDLayer::createNextWaveDialogWithItem(NextWaveItem& item) {
    // Also clears the marks of the other buttons, so at most one is marked.
    closeNextWaveDialogWithRemoveItems(true);
    item.addConfirmMark();
    nextWaveDialog_ = WavePreview::create(item.getEnemyPaths());
    // The mark is set by now even if there is no preview, so the next tap still calls the wave.
    if (!nextWaveDialog_) return;
    nextWaveDialog_->setOpacity(0);
    addChild(nextWaveDialog_, kOverlayZ);
    nextWaveDialog_->runAction(fadeTo(0.1f, 255));
    // Gives the new preview its place, or closes it again if its button is crowded.
    updateNextWaveButtons();
}

void HUDLayer::closeNextWaveDialogWithRemoveItems(bool removeMarks) {
    if (removeMarks) {
        for (const auto& item : nextWaveItems_) item->removeConfirmMark();
    }
    // The field is free at once, so a new preview can open while the old one is still fading.
    const Ref<Node> preview = std::exchange(nextWaveDialog_, nullptr);
    if (!preview) return;
    // Ends a fade-in that is still running, which would otherwise work against the fade-out.
    preview->stopAllActions();
    preview->runAction(sequence(fadeTo(0.2f, 0), removeSelf()));
}

}  // namespace ombrelast
