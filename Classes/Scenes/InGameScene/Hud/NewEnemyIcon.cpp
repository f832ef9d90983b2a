/*
 * Builds a one-button menu that starts beyond the left screen edge and slides in to a height
 * chosen by findTargetPosition. init picks the spot, starts the slide through layout and sets the
 * timer that ends in close. A later call of layout tests the spot anew and slides to another if
 * needed. A tap opens the dialog and closes the tab. Once closed_ is set, layout and close change
 * nothing more.
 */
#include "Classes/Scenes/InGameScene/Hud/NewEnemyIcon.h"

#include "Classes/Application/Sound/SoundManager.h"
#include "Classes/Model/Battle/GameLogic.h"
#include "Classes/Scenes/InGameScene/Hud/HudLayout.h"
#include "Classes/Scenes/InGameScene/Hud/NewEnemyDialog.h"
#include "Classes/Scenes/InGameScene/Hud/NextWaveItem.h"
#include "Classes/Scenes/InGameScene/MapScene.h"

namespace ombrelast {
namespace {

using HudLayout::level;

constexpr float kLifeSeconds = 30;
constexpr float kSlideSeconds = 0.5f;
constexpr float kFadeSeconds = 0.3f;
constexpr int kMoveTag = 987;

constexpr float kClearance = 100;
constexpr float kEndMargin = 110;
constexpr float kSearchStep = 10;

/// `spot` is on the screen.
bool isFree(Point spot) {
    const auto isNear = [&](Point other) { return spot.distance(other) < kClearance * typeDevice(); };
    const Transform mapToScreen = level() ? level()->getMapLayer()->nodeToWorldTransform() : Transform();
    const Point spotOnMap = mapToScreen.inverted().apply(spot);
    for (const auto& lane : GameLogic::sharedLogic().getEnemyPaths()) {
        // The spot goes into map space to find the lane's nearest point, which then comes back to
        // the screen, so the distance is measured as the player sees it. A negative index blocks
        // nothing.
        const int nearest = lane->nearestPointIndexToPoint(spotOnMap);
        if (nearest >= 0 && isNear(mapToScreen.apply(lane->getSmoothPathPointAtIndex(nearest)))) return false;
    }
    const Menu* buttons = NextWaveItem::getMenu();
    return !buttons || std::ranges::none_of(buttons->getChildren(), [&](const Ref<Node>& button) {
        return isNear(buttons->convertToWorldSpace(button->getPosition()));
    });
}

}  // namespace

bool NewEnemyIcon::init(const std::string& enemyClass) {
    enemyClass_ = enemyClass;
    const auto item = MenuItemImage::create("enemy_info_tab.png", "enemy_info_tab.png", [this] { pressed(); });
    item->setAnchorPoint({0, 0.5f});
    addChild(item);
    setAnchorPoint({0, 0.5f});
    setContentSize(item->getContentSize());

    findTargetPosition();
    // The height must be known by now, so that the tab enters level with its spot.
    setPosition({-getContentSize().width, target_.y});
    layout();
    setOpacity(0);
    runAction(fadeTo(kFadeSeconds, 255));
    runAction(sequence(delay(kLifeSeconds), call([this] { close(); })));
    return true;
}

void NewEnemyIcon::findTargetPosition() {
    const float s = typeDevice();
    const float height = winSize().height;
    const bool placedBefore = target_ != Point();
    if (!placedBefore) target_.y = height / 2;
    // A tab that has lost its spot searches from the top, not from the middle.
    if (placedBefore && !isFree(target_)) target_.y = height - kEndMargin * s;

    // Searches downwards only. With a unit of 1 and a height of 768, the first search tries 384,
    // 374 and so on to 114; 104 is below the margin, so the tab takes 460.8 without testing it.
    while (!isFree(target_)) {
        target_.y -= kSearchStep * s;
        if (target_.y < kEndMargin * s) {
            target_.y = 0.6f * height;
            return;
        }
    }
}

void NewEnemyIcon::layout() {
    if (closed_) return;
    findTargetPosition();
    stopActionByTag(kMoveTag);
    runAction(tagged(kMoveTag, moveTo(kSlideSeconds, target_)));
}

void NewEnemyIcon::setPosition(Point position) {
    Menu::setPosition(position);
    if (closed_ || !level()) return;
    if (Node* tip = level()->getToolTips().get(ToolTip::toolTipNewEnemy)) {
        tip->setPosition(tipPosition());
        level()->getToolTips().moved(ToolTip::toolTipNewEnemy);
    }
}

void NewEnemyIcon::close() {
    if (std::exchange(closed_, true)) return;
    setTouchEnabled(false);
    // Drops the timer and any slide still heading for the target, which would pull against the
    // move out.
    stopAllActions();
    resumeSchedulerAndActions();  // an end screen closes it in a frozen scene
    const Point offScreen(-getContentSize().width, getPositionY());
    runAction(sequence(spawn(moveTo(kSlideSeconds, offScreen), fadeTo(kFadeSeconds, 0)), removeSelf()));
    if (level()) level()->getToolTips().hide(ToolTip::toolTipNewEnemy);
}

void NewEnemyIcon::pressed() {
    SoundManager::playClick();
    if (const auto dialog = NewEnemyDialog::create(enemyClass_)) {
        const bool large = isIpadHD();
        getParent()->addChild(dialog, getZOrder());
        dialog->setPosition(
            HudLayout::placeBeside(getPosition(), dialog->getContentSize(), large ? 40 : 26, large ? 130 : 84.5f));
        dialog->show();
    }
    close();
}

}  // namespace ombrelast
