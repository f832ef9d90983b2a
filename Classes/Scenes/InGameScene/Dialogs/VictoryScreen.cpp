/*
 * Settles a won level and plays its celebration. The first `onEnter` does all the bookkeeping and
 * starts everything else: the panel slides in, the toes count up, and the anchors land one after
 * another. Each anchor sets off the cannons, and the last one also brings in the share panel. The
 * waits between these steps run as actions on the screen itself, so choosing a button cancels
 * whatever has not started yet. The result then goes to the delegate.
 */
#include "Classes/Scenes/InGameScene/Dialogs/VictoryScreen.h"

#include "Classes/Application/Shared.h"
#include "Classes/Application/Sound/SoundManager.h"
#include "Classes/Application/Text/Fonts.h"
#include "Classes/Extensions/Sprites/RSAnimatedSprite.h"
#include "Classes/Model/Battle/GameLogic.h"
#include "Classes/Model/PlayerProfiles/AchievementsManager.h"
#include "Classes/Model/PlayerProfiles/PlayerProfile.h"
#include "Classes/Scenes/InGameScene/Dialogs/DialogParts.h"
#include "Classes/Scenes/InGameScene/Dialogs/LevelResult.h"

namespace ombrelast {
namespace {

using namespace DialogParts;

constexpr int kChallengeToesPerMap = 10;
constexpr float kButtonDelay = 0.25f;
constexpr float kCountDelay = 1;
constexpr float kCountSeconds = 1;

// The smoke and flashes lie behind the glows, and the landing anchors in front of both.
constexpr int kSaluteZ = 100;
constexpr int kGlowZ = 101;
constexpr int kAnchorZ = 102;
constexpr float kFirstAnchorDelay = 0.75f;
// The three anchors of a hard level start to fall after 0.75, 2.35 and 3.95 seconds.
constexpr float kAnchorInterval = 1.6f;
constexpr float kSlamStartScale = 100;
constexpr float kSlamSeconds = 0.3f;
constexpr int kInnerGleamTag = 130;
constexpr float kSaluteDelay = 0.2f;
constexpr float kSmokeFrameSeconds = 0.12f;

constexpr float kSharePanelDelay = 1.7f;
constexpr float kSharePanelInSeconds = 0.4f;
constexpr float kSharePanelOutSeconds = 1.6f;

struct AnchorPlace {
    Point position;
    float rotation = 0;
    float scale = 1;
    bool mirrored = false;
};

/// In the order of landing.
std::vector<AnchorPlace> anchorPlaces(GamedDifficulty difficulty, Size panel, Size anchor) {
    // One place is returned for each anchor shown. A difficulty without places shows no anchors,
    // and since the last anchor triggers the cannons and the share panel, neither of those
    // appears.
    switch (difficulty) {
        case GamedDifficulty::Easy:
        case GamedDifficulty::Challenge: return {{panel.center() + Point(-8 * typeDevice(), anchor.height / 2)}};
        case GamedDifficulty::Medium:
            return {{panel.at(0.36f, 0.685f), -15.5f, 0.85f}, {panel.at(0.612f, 0.685f), 15.5f, 0.85f, true}};
        case GamedDifficulty::Hard:
            return {{panel.at(0.27f, 0.641f), -11.5f, 0.75f},
                    {panel.at(0.488f, 0.746f)},
                    {panel.at(0.711f, 0.641f), 11.5f, 0.75f, true}};
        default: return {};
    }
}

/// Lays a gleaming copy of the anchor over it.
Sprite& addGleam(Sprite& anchor) {
    Sprite& gleam = addPicture(anchor, "victory_anchor_a.png", {0, 0}, 1);
    // With its lower left corner on that of the anchor, the copy covers it exactly. Rotation and
    // scale come from the parent, but a flip does not, so it is copied below.
    gleam.setAnchorPoint({0, 0});
    gleam.setBlendFunc(kBlendAdditive);
    gleam.setFlipX(anchor.isFlipX());
    return gleam;
}

}  // namespace

bool VictoryScreen::initWithLives(float lives) {
    lives_ = lives;
    return initWithModal(true);
}

void VictoryScreen::onEnter() {
    CSDialog::onEnter();
    // A node can enter the stage more than once. The background marks the first time, so the win
    // is not recorded and paid again.
    if (background_) return;
    setupVictoryScreen();
    AchievementsManager::sharedManager().levelComplete();
    AchievementsManager::sharedManager().hardBoiled();
}

void VictoryScreen::setupVictoryScreen() {
    sheets_.load("victoryScreen");
    background_ = &addPicture(*this, "VICTORY_bg.png", winSize().at(0.5f, 1));
    // The panel starts just above the upper edge, from where it slides to the centre.
    background_->setPositionY(winSize().height + background_->getContentSize().height / 2);
    addToeCounter();

    const GamedDifficulty difficulty = LevelResult::playedDifficulty();
    if (difficulty == GamedDifficulty::Challenge) {
        const int bonus = kChallengeToesPerMap * GameLogic::sharedLogic().getMapNumber();
        // The bonus must be added before the toes are banked, as it then counts in both the
        // balance and the number shown. A challenge on map 7 adds 70 toes.
        PlayerProfile::sharedInstance().levelToes += static_cast<float>(bonus);
    }
    startToesBalanceAnimation(LevelResult::bankToes());
    LevelResult::recordVictory();

    background_->runAction(easeBackOut(moveTo(kSlideSeconds, winSize().center())));
    slideInButton("VICTORY_SCREEN_RESTART", -1, [this] { restartButtonClicked(); });
    slideInButton("VICTORY_SCREEN_CONTINUE", 1, [this] { continueButtonClicked(); });
    showAnchors(difficulty);
    LevelResult::report();
    // The next frame counts as no time at all, so the time spent on building the screen does not
    // make the animations jump.
    Director::shared().setNextDeltaTimeZero(true);
}

void VictoryScreen::addToeCounter() {
    const Point centre = background_->getContentSize().center();
    addPicture(*background_, "2xtoes_overlay_victory.png", centre + scaled({-21, -216.5f}));
    toesLabel_ = &addLabel(*background_, "0", Fonts::colouredNumerals(), centre + scaled({-6, -224}));
    toesLabel_->setRotation(-10);
    // Up to a width of 180 the factor is 0.5; beyond that it shrinks, so a width of 200 gives
    // 0.45.
    toesLabel_->setScale(typeDevice() * std::min(0.5f, 90 / toesLabel_->getContentSize().width));
}

void VictoryScreen::startToesBalanceAnimation(float toes) {
    setToesEarned(0);
    const auto count = [this](float counted) { updateTweenAction(counted, "toesEarned"); };
    runAction(sequence(delay(kCountDelay), tween(kCountSeconds, 0, toes, count)));
    if (toes <= 0) return;

    // The resting scale is read before any pulse runs, so each pulse and breath returns to the
    // same size.
    const float scale = toesLabel_->getScale();
    const auto breathe = [scale](Node& label) {
        label.runAction(
            repeatForever(sequence(easeInOut(scaleTo(0.8f, scale + 0.15f), 2), easeInOut(scaleTo(0.8f, scale), 2))));
    };
    const Ref<Action> pulse = sequence(scaleTo(0.1f, scale + 0.2f), scaleTo(0.1f, scale));
    // Five pulses of 0.2 seconds start with the count and fill exactly the second that it takes.
    // The label then breathes for as long as it lives.
    toesLabel_->runAction(sequence(delay(kCountDelay), repeat(pulse, 5), callWithNode(breathe)));
}

void VictoryScreen::setToesEarned(int toes) {
    toesLabel_->setString("+" + Shared::localizedInt(toes));
}

void VictoryScreen::updateTweenAction(float value, std::string_view key) {
    // The fraction is dropped as it is in the balance: a count up to 12.7 ends at "+12", and 12
    // toes were banked.
    if (key == "toesEarned") setToesEarned(static_cast<int>(value));
}

void VictoryScreen::restartButtonClicked() {
    choose(&VictoryScreenDelegate::victoryScreenDidPressRestartButton);
}

void VictoryScreen::continueButtonClicked() {
    choose(&VictoryScreenDelegate::victoryScreenDidPressContinueButton);
}

void VictoryScreen::choose(Choice choice) {
    SoundManager::playClick();
    // This stops the count and the anchors, cannons and share panel still waiting, so none of them
    // starts after the choice. Actions run by the children are not affected.
    stopAllActions();
    if (VictoryScreenDelegate* delegate = delegate_) (delegate->*choice)(*this);
}

void VictoryScreen::slideInButton(const char* textKey, float side, MenuCallback callback) {
    MenuItem& button = addButton(*getMenu(), "button_blank.png", textKey, {}, std::move(callback));
    const float edge = side > 0 ? 1 : 0;
    const Point corner = winSize().at(edge, 0);
    button.setAnchorPoint({edge, 0});
    // `side` is -1 for the left button and 1 for the right one. A left button 200 wide starts at x
    // = -200 and slides to 0. It stays disabled until it has arrived.
    button.setPosition(corner + button.getContentSize().at(side, 0));
    button.setEnabled(false);
    button.runAction(sequence(delay(kButtonDelay), easeBackOut(moveTo(kSlideSeconds, corner)),
                              call([&button] { button.setEnabled(true); })));
}

void VictoryScreen::showAnchors(GamedDifficulty difficulty) {
    const char* const glowFrame = "victory_anchor_a_glow.png";
    const auto places = anchorPlaces(difficulty, background_->getContentSize(), picture(glowFrame)->getContentSize());
    float wait = kFirstAnchorDelay;
    for (const AnchorPlace& place : places) {
        Sprite& glow = addPicture(*background_, glowFrame, place.position, kGlowZ);
        glow.setRotation(place.rotation);
        glow.setScale(place.scale);
        glow.setFlipX(place.mirrored);
        glow.runAction(repeatForever(sequence(fadeTo(0.35f, 168), fadeTo(0.35f, 255))));

        // Whether this is the last place is settled now, while `places` still exists; the action
        // runs long after the list is gone. The glow outlives the wait as a child of the
        // background.
        runAction(sequence(delay(wait), call([this, &glow, last = &place == &places.back()] {
                               anchorScaleSequenceForSprite(glow);
                               shootCannons(last);
                           })));
        wait += kAnchorInterval;
    }
}

void VictoryScreen::anchorScaleSequenceForSprite(const Sprite& glow) {
    Sprite& anchor = addPicture(*background_, "victory_anchor_a.png", glow.getPosition(), kAnchorZ);
    anchor.setRotation(glow.getRotation());
    anchor.setFlipX(glow.isFlipX());
    anchor.setScale(kSlamStartScale);
    const float scale = glow.getScale();
    // An anchor with a final scale of 0.85 shrinks from 100 to 0.85, swells to 1.05 and settles at
    // 0.85. The sound follows after half a second in all.
    anchor.runAction(sequence(easeExponentialOut(scaleTo(kSlamSeconds, scale)), scaleTo(0.1f, scale + 0.2f),
                              scaleTo(0.1f, scale), call([] { SoundManager::playEffect("victory_cannon.mp3"); })));

    // White hot at first, it cools to a slow shimmer: the outer copy fades while the inner one keeps its full glow
    // until it is taken away.
    Sprite& gleam = addGleam(anchor);
    addGleam(gleam).setTag(kInnerGleamTag);
    // The copy is still opaque, so the first fade only holds the glow for 0.4 seconds. The delay
    // and both fades add up to 1.6 seconds, which is when the next anchor starts to fall.
    gleam.runAction(sequence(delay(kSlamSeconds), fadeTo(0.4f, 255), fadeTo(0.9f, 0), call([&gleam] {
                                 gleam.removeChildByTag(kInnerGleamTag);
                                 gleam.runAction(repeatForever(sequence(fadeTo(1, 100), fadeTo(1, 0))));
                             })));
}

void VictoryScreen::shootCannons(bool last) {
    runAction(sequence(delay(kSaluteDelay), call([this, last] {
                           fireCannon(-1);
                           fireCannon(1);
                           // The panel follows 1.9 seconds after the last anchor starts to fall,
                           // once the cannons have fired.
                           if (last)
                               runAction(sequence(delay(kSharePanelDelay), call([this] { showFacebookWidget(); })));
                       })));
}

void VictoryScreen::fireCannon(float side) {
    const Point centre = background_->getContentSize().center();
    // If the smoke cannot be created, the flash still appears.
    if (const auto smoke = RSAnimatedSprite::createRSAnimatedSpriteWithBasename("Smoke_anim")) {
        smoke->addAnimationWithName("smoke_left", kSmokeFrameSeconds, "1-8");
        // The callback takes a bare pointer, because a counted one held by the sprite's own
        // animation could keep the sprite alive.
        smoke->animateByName("smoke_left", 1, [puff = smoke.get()] { puff->removeFromParent(); });
        smoke->setPosition(centre + smoke->getContentSize().at(side, 0) + scaled({side * 100, 120}));
        smoke->setScaleX(-side);
        background_->addChild(smoke, kSaluteZ);
    }

    Sprite& flash = addPicture(*background_, "cannon_glow.png", {}, kSaluteZ);
    flash.setPosition(centre + flash.getContentSize().at(side, 0) + scaled({side < 0 ? -3 : 1, -30}));
    // The left cannon shows the picture as drawn and the right one mirrors it.
    flash.setScaleX(-side);
    flash.setOpacity(0);
    flash.runAction(sequence(fadeTo(0.25f, 255), fadeTo(1.2f, 0), removeSelf()));
}

Point VictoryScreen::sharePanelOffstage() const {
    // On a screen of 1000 by 700, a panel of 300 by 200 waits at (1300, 500), beyond the right
    // edge.
    return winSize().at(1, 1) + facebook_->getContentSize().at(1, -1);
}

void VictoryScreen::showFacebookWidget() {
    facebook_ = make<FacebookWidgetBoss>();
    facebook_->initWithDelegate(this, GameLogic::sharedLogic().getMapNumber());
    // The place offstage depends on the panel's size, so the panel must be stored and initialised
    // first.
    facebook_->setPosition(sharePanelOffstage());
    addChild(facebook_);
    const Point corner = winSize().at(1, 1) - facebook_->getContentSize().at(1, 1) - scaled({10, 10});
    // The buttons work only once the panel has come to rest.
    facebook_->runAction(sequence(easeBackOut(moveTo(kSharePanelInSeconds, corner)),
                                  call([this] { facebook_->setMenuTouchEnabled(true); })));
}

void VictoryScreen::facebookWidgetCloseButtonPressed() {
    // With its buttons off, the panel cannot be closed again while it slides out.
    facebook_->setMenuTouchEnabled(false);
    // The level is copied into the callback, which therefore does not need the panel when it runs.
    const auto post = [level = facebook_->getLevel()] {
        Bridge::shared().send("facebookCompleteLevelPost", Value::dictionary({{"mapNum", std::to_string(level)}}));
    };
    facebook_->runAction(sequence(easeBackOut(moveTo(kSharePanelOutSeconds, sharePanelOffstage())), call(post)));
}

}  // namespace ombrelast
