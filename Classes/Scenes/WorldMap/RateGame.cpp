/*
 * Builds a dialog that asks for a rating, brings it in with an animation and reports its end to
 * the delegate. Both buttons it adds end in `close`: the later button at once, the rate button by
 * way of a timer that first pays one anchor. `initWithDelegate` must succeed before `fadeIn`,
 * since it leaves the dialog built but hidden.
 */
#include "Classes/Scenes/WorldMap/RateGame.h"

#include "Classes/Application/Sound/SoundManager.h"
#include "Classes/Application/Text/Fonts.h"
#include "Classes/Application/Text/Localization.h"
#include "Classes/Model/PlayerProfiles/PlayerProfile.h"
#include "Classes/Scenes/InGameScene/Dialogs/DialogParts.h"

namespace ombrelast {
namespace {

constexpr float kRewardDelaySeconds = 1;

}  // namespace

bool RateGame::initWithDelegate(RateGameDelegate* delegate) {
    using namespace DialogParts;
    sheets_.load("rateGame");
    if (!CustomDialog::initWithDelegate(delegate, "rate_01.png", true, "", "")) return false;
    rateDelegate_ = delegate;
    getDismissButton()->setPosition(scaled({310, 190}));

    Sprite& panel = *getBackground();
    const float width = std::trunc(panel.getContentSize().width / 2) / typeDevice();
    addLabel(panel, localized("RATEGAME_PLEASE_RATE_GAME"), Fonts::mysteryBox_Font(), scaled({510, 490}), width,
             TextAlignment::Center);
    addLabel(panel, localized("RATEGAME_EARN"), Fonts::getFontByName("tech_descriptions"), scaled({425, 440}), width,
             TextAlignment::Center)
        .setScale(1.5f);
    addButton(*getMenu(), "button_wood.png", "button_wood_selected.png", "RATEGAME_LATER", scaled({-180, -185}),
              [this] { laterButtonPressed(); });
    addButton(*getMenu(), "button_rate_a.png", "button_rate_b.png", "RATEGAME_RATE", scaled({25, -185}),
              [this] { rateButtonPressed(); });
    setVisible(false);
    return true;
}

void RateGame::fadeIn() {
    // Read before the scale drops to 0, because a zero scale cannot be inverted to find the node's
    // own coordinates.
    const Point centre = convertToNodeSpace(winSize().center());
    setScale(0);
    setOpacity(0);
    setVisible(true);
    // The fade is the shorter part, so it stops at 255 after 0.1 of the 0.3 eased seconds, while
    // the scale and the move follow the ease past their ends.
    runAction(sequence(delay(animationDurationLeft()),
                       easeBackOut(spawn(fadeTo(0.1f, 255), scaleTo(0.3f, 1), moveBy(0.3f, centre)))));
}

void RateGame::laterButtonPressed() {
    SoundManager::playClick();
    close();
}

void RateGame::rateButtonPressed() {
    // No button may act during the wait: the anchor would be paid twice, or lost.
    getMenu()->setEnabled(false);
    SoundManager::playClick();
    PlayerProfile::sharedInstance().RatedGame();
    Bridge::shared().send("openAppInGooglePlay");
    // The dialog stays open during the wait, since `increaseBalance` is what closes it.
    scheduleOnce(&RateGame::increaseBalance, kRewardDelaySeconds);
}

void RateGame::increaseBalance() {
    PlayerProfile& profile = PlayerProfile::sharedInstance();
    profile.setAnchorBalance(profile.getAnchorBalance() + 1);
    profile.setAnchorTotalBalance(profile.getAnchorTotalBalance() + 1);
    close();
}

void RateGame::close() {
    // A second call would report to the delegate twice.
    if (isClosing()) return;
    CustomDialog::close();
    if (rateDelegate_) rateDelegate_->rateGameScreenDidPressCloseButton(*this, true);
}

}  // namespace ombrelast
