/*
 * Lays out the world map's buttons and passes each press on to the delegate. The buttons get their
 * callbacks from reporting, which checks the delegate, plays a sound and calls the method it was
 * given. After the layout the profile decides whether the hero button is locked; a locked one
 * swaps its callback for a shaking padlock. The layout has to come first, as the lock is hung on
 * the finished button.
 */
#include "Classes/Scenes/WorldMap/PlayMenuWidget.h"

#include "Classes/Application/Configuration.h"
#include "Classes/Application/Shared.h"
#include "Classes/Application/Sound/SoundManager.h"
#include "Classes/Application/Text/Localization.h"
#include "Classes/Extensions/Widgets/CurvedText.h"
#include "Classes/Model/PlayerProfiles/PlayerProfile.h"
#include "Classes/Scenes/InGameScene/Dialogs/DialogParts.h"
#include "Classes/Scenes/WorldMap/Counters.h"

namespace ombrelast {
namespace {

using DialogParts::scaled;

constexpr int kOverlayZ = 10;
// Finds a shake that is still running on the lock; the number only has to differ from other tags
// there.
constexpr int kShakeTag = 8008135;

// In units of the medium display class.
constexpr float kMargin = 20;
constexpr float kButtonGap = 30;
// 70 units in from the left edge and 150 down from the top.
constexpr Point kChestFromTopLeft{70, -150};

// Shared by lockHeroButton and shakeLock, so a shake starts from the very place where the lock was
// hung.
Point lockPlace(const Node& button) {
    return button.getContentSize().at(0.48f, 0.49f);
}

}  // namespace

Ref<PlayMenuWidget> PlayMenuWidget::createWithDelegate(PlayMenuWidgetDelegate* delegate) {
    auto bar = make<PlayMenuWidget>();
    bar->delegate_ = delegate;
    bar->setPosition({0, 0});
    bar->setupButtons();

    PlayerProfile& profile = PlayerProfile::sharedInstance();
    // The saved setting is applied before the test below, so heroes unlocked through it get no
    // lock on this visit.
    if (UserDefaults::shared().getBool(Setting::kUnlockHeroes)) profile.unlockHeroes();
    if (!profile.hasUnlockedHeroes()) bar->lockHeroButton();
    return bar;
}

void PlayMenuWidget::setupButtons() {
    using Delegate = PlayMenuWidgetDelegate;
    // The sheets are loaded before the buttons that take their frames from them.
    sheets_.load("MapScreenIcons");
    Shared::loadCommonAtlas();

    mysteryBoxWidget_ = MysteryBoxWidget::initWithTarget(reporting(&Delegate::playMenuWidgetMysteryBoxButtonPressed));
    mysteryBoxWidget_->setPosition(winSize().at(0, 1) + scaled(kChestFromTopLeft));
    addChild(mysteryBoxWidget_);

    const auto back = MenuItemImage::create("icon_back_a.png", "icon_back_b.png",
                                            reporting(&Delegate::playMenuWidgetbackButtonPressed, "button_back.mp3"));
    back->setAnchorPoint({0, 0});
    back->setPosition(scaled({kMargin, kMargin}));
    addChild(back);

    // The bottom right corner of the next button. In a window 1000 wide, at one pixel per unit, it
    // starts at x = 980; a button 100 wide moves it to 980 - 100 - 30 = 850. The order of the
    // calls below is therefore the order from right to left.
    Point corner = winSize().at(1, 0) + scaled({-kMargin, 2 * kMargin});
    const auto addLeftwards = [&](const char* frame, const char* pressedFrame, const char* textKey, Report report) {
        auto button = MenuItemImage::create(frame, pressedFrame, reporting(report));
        button->setAnchorPoint({1, 0});
        button->setPosition(corner);
        addTextToButton(*button, localized(textKey));
        addChild(button);
        corner.x -= button->getContentSize().width + kButtonGap * typeDevice();
        return button;
    };
    const auto merchant = addLeftwards("icon_voodooshop.png", "icon_voodooshop_press.png", "PLAYMENU_VOODOO_SHOP_LABEL",
                                       &Delegate::playMenuWidgetMerchantButtonPressed);
    heroButton_ = addLeftwards("icon_flyingshop.png", "icon_flyingshop_press.png", "PLAYMENU_FLYING_ACES_LABEL",
                               &Delegate::playMenuWidgetFlyingHeroButtonPressed);
    techTreeButton_ = addLeftwards("icon_upgrade_map.png", "icon_upgrade_press.png", "PLAYMENU_TECH_TREE_LABEL",
                                   &Delegate::playMenuWidgetUpgradeButtonPressed);
    addLeftwards("icon_pedia.png", "icon_pedia_press.png", "PLAYMENU_PIRATEPEDIA_LABEL",
                 &Delegate::playMenuWidgetPiratePediaButtonPressed);
    addLeftwards("icon_achievements.png", "icon_achievements_press.png", "ACHIEVEMENTS_LABEL",
                 &Delegate::playMenuWidgetAchievementsButtonPressed);

    // Scales the back button to the height of the merchant's: 50 against 100 gives a scale of 2. A
    // height of zero is left alone, to avoid dividing by it.
    if (const float height = back->getContentSize().height; height > 0)
        back->setScale(merchant->getContentSize().height / height);
    const auto pip = make<TechUpgradeAnchorWidget>();
    if (pip->initWithParent(*techTreeButton_)) techTreeButton_->addChild(pip);
}

// The delegate is looked up at the time of the press, not when the button is made. If it is gone,
// the press makes no sound either.
MenuCallback PlayMenuWidget::reporting(Report report, const char* sound) {
    return [this, report, sound] {
        if (!delegate_) return;
        SoundManager::playEffect(sound);
        (delegate_.get()->*report)(*this);
    };
}

void PlayMenuWidget::addTextToButton(MenuItem& button, const std::string& text) {
    // The ribbon is centred on the button's lower edge, and the curved text is its child, so both
    // move with the button.
    Sprite& ribbon =
        DialogParts::addPicture(button, "map_icon_label.png", button.getContentSize().at(0.5f, 0), kOverlayZ);
    ribbon.addChild(CurvedText::curvedTextWithButtonCurve(ribbon, text), 1);
}

void PlayMenuWidget::lockHeroButton() {
    sheets_.load("MapScreenMap");
    lock_ = &DialogParts::addPicture(*heroButton_, "lock_large.png", lockPlace(*heroButton_), kOverlayZ);
    // Replaces the reporting callback, so a locked button never reaches the delegate. The lock is
    // already in place, as shakeLock uses it without a test.
    heroButton_->setCallback([this] { shakeLock(); });
}

void PlayMenuWidget::shakeLock() {
    constexpr float kTurnSeconds = 0.075f;
    constexpr float kMoveSeconds = 0.1f;
    // Turns and moves are relative, so a second tap in mid-shake would start from a crooked lock
    // and leave it so. Stopping the old shake and resetting place and angle prevents that.
    lock_->stopActionByTag(kShakeTag);
    lock_->setPosition(lockPlace(*heroButton_));
    lock_->setRotation(0);
    // The turns add up to zero, -14 + 16 - 14 + 12, and so do the moves, so the lock ends as it
    // began. Both take 0.3 seconds: four turns of 0.075 and three moves of 0.1.
    const auto turns = sequence(rotateBy(kTurnSeconds, -14), rotateBy(kTurnSeconds, 16), rotateBy(kTurnSeconds, -14),
                                rotateBy(kTurnSeconds, 12));
    const auto moves =
        sequence(moveBy(kMoveSeconds, {-3, -3}), moveBy(kMoveSeconds, {6, 6}), moveBy(kMoveSeconds, {-3, -3}));
    lock_->runAction(tagged(kShakeTag, spawn(turns, moves)));
}

void PlayMenuWidget::onEnter() {
    Menu::onEnter();
    // Entering lifts any earlier block, so a dialog that needs the bar disabled must do so after
    // this.
    setEnabled(true);
}

bool PlayMenuWidget::ccTouchBegan(Touch& touch) {
    // A touch still being tracked is given up in favour of the new one.
    stopTracking();
    return Menu::ccTouchBegan(touch);
}

}  // namespace ombrelast
