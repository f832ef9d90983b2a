/*
 * Builds the settings dialog, moves its panels in and out and turns taps into changes of the
 * settings. After a tap on a switch has changed SoundManager or PlayerProfile,
 * updateButtonsFromSettings sets the switches from the stored values; it also runs at the end of
 * building and when the cloud notification arrives. Turning music off, the cloud switch and the
 * rating panel send messages over the Bridge, while the credits and back buttons call the
 * delegate.
 */
#include "Classes/Scenes/Options/OptionsMenu.h"

#include "Classes/Application/Sound/SoundManager.h"
#include "Classes/Application/Text/Fonts.h"
#include "Classes/Application/Text/Localization.h"
#include "Classes/Application/Utils.h"
#include "Classes/Extensions/Widgets/MenuItemWithImageAndText.h"
#include "Classes/Model/PlayerProfiles/PlayerProfile.h"
#include "Classes/Scenes/Options/SingleButtonMenu.h"

namespace ombrelast {
namespace {

// Positions of the two items in createSwitch, so they must match the order there.
constexpr int kOn = 0;
constexpr int kOff = 1;
constexpr float kFlightSeconds = 0.3f;
constexpr float kFadeSeconds = 0.5f;

// In units of the medium display class.
constexpr Point kMusicPosition{83, 68};
constexpr Point kSoundPosition{216, 68};
constexpr Point kCreditsPosition{343, 68};
constexpr float kCloudSwitchHeight = 70;
constexpr float kCloudSwitchReach = 200;
constexpr Point kVersionInset{-12, 6};

Ref<MenuItemToggle> createSwitch(const char* on, const char* onPressed, const char* off, MenuCallback callback) {
    return MenuItemToggle::create({MenuItemImage::create(on, onPressed), MenuItemImage::create(off, off)},
                                  std::move(callback));
}

std::string versionText() {
    constexpr std::string_view kPlaceholder = "%s";
    std::string text = localized("MAIN_MENU_VERSION");
    // A translation without the placeholder is shown as it stands; otherwise the first placeholder
    // is replaced.
    if (const size_t at = text.find(kPlaceholder); at != text.npos) {
        text.replace(at, kPlaceholder.size(), Utils::getAppVersion());
    }
    return text;
}

void flyIn(Node& panel, Point from, Point to) {
    panel.setPosition(from);
    panel.runAction(easeBackOut(moveTo(kFlightSeconds, to)));
}

void flyOut(Node& panel, Point to) {
    panel.runAction(easeBackIn(moveTo(kFlightSeconds, to)));
}

}  // namespace

bool OptionsMenu::initWithDelegate(OptionsMenuDelegate* delegate) {
    if (!initWithModal(true)) return false;
    sheets_.load("optionsMenu");
    delegate_ = delegate;
    setTouchMode(TouchMode::OneByOne);
    setTouchEnabled(true);

    if (!addOptionsPlank()) return false;
    backButtonMenu_ = createBackButtonMenu([this] { backButtonPressed(); });
    addChild(backButtonMenu_, kMenuZOrder);
    if (!addCloudPlank()) return false;
    addRatePanel();
    if (!addVersionLabel()) return false;
    // Sets all three switches, so both planks have to be built by now.
    updateButtonsFromSettings();
    return true;
}

bool OptionsMenu::addOptionsPlank() {
    optionsPlank_ = Sprite::createWithSpriteFrameName("panel_options_one_row.png");
    if (!optionsPlank_) return false;
    addChild(optionsPlank_);

    soundButton_ = createSwitch("icon_sfx_a.png", "icon_sfx_b.png", "icon_sfx_off.png", [this] { soundTapped(); });
    soundButton_->setPosition(kSoundPosition * typeDevice());
    musicButton_ =
        createSwitch("icon_music_a.png", "icon_music_b.png", "icon_music_off.png", [this] { musicTapped(); });
    musicButton_->setPosition(kMusicPosition * typeDevice());
    const auto credits =
        MenuItemImage::create("icon_credits_a.png", "icon_credits_b.png", [this] { creditsButtonPressed(); });
    credits->setPosition(kCreditsPosition * typeDevice());

    Menu* menu = getMenu();
    menu->addChild(soundButton_);
    menu->addChild(musicButton_);
    menu->addChild(credits);
    // The dialog's own menu moves onto the plank, so that its buttons fly along with it. A node
    // has one parent, so the menu must leave the old one first.
    menu->removeFromParent();
    optionsPlank_->addChild(menu);
    return true;
}

bool OptionsMenu::addCloudPlank() {
    cloudPlank_ = Sprite::createWithSpriteFrameName("panel_cloud.png");
    if (!cloudPlank_) return false;
    addChild(cloudPlank_);

    cloudButton_ =
        createSwitch("cloudswitch_on.png", "cloudswitch_on.png", "cloudswitch_off.png", [this] { iCloudTapped(); });
    // Both sides get the larger area, so the switch is as easy to hit when off as when on.
    for (const auto& side : cloudButton_->getSubItems()) Utils::increaseHitAreaSize(side, kCloudSwitchReach);
    cloudButton_->setSelectedIndex(kOff);  // takes on the larger size
    // Copies the button's size, so the enlarged side has to be selected before this.
    cloudMenu_ = createSingleButtonMenu(cloudButton_);
    cloudMenu_->setPosition({cloudPlank_->getContentSize().width / 2, kCloudSwitchHeight * typeDevice()});
    cloudPlank_->addChild(cloudMenu_, kMenuZOrder);
    return true;
}

void OptionsMenu::addRatePanel() {
    const auto panel = MenuItemWithImageAndText::createWithImageFile(
        "panel_rate.png", localized("OPTIONS_RATE"), Fonts::buttonsLargeA_Font(), Fonts::buttonsLargeB_Font(),
        [this] { rateButtonPressed(); });
    const Point offset = panel->getContentSize().at(-0.06f, 0.32f);
    panel->setLabelPressedOffset(0);
    // Cuts the fractions off, so that the label is shifted by whole units: a panel width of 310
    // gives -18.6, which becomes -18.
    panel->setLabelOffset({std::trunc(offset.x), std::trunc(offset.y)});
    rateMenu_ = createSingleButtonMenu(panel);
    addChild(rateMenu_, kMenuZOrder);
}

bool OptionsMenu::addVersionLabel() {
    versionLabel_ = LabelBMFont::create(versionText(), Fonts::notEnoughToes_Font());
    if (!versionLabel_) return false;
    // The lower right corner is the anchor, so a longer version text grows to the left, away from
    // the window's edge.
    versionLabel_->setAnchorPoint({1, 0});
    versionLabel_->setPosition(winSize().at(1, 0) + kVersionInset * typeDevice());
    versionLabel_->setScale(0.5f);
    addChild(versionLabel_);
    return true;
}

void OptionsMenu::onEnter() {
    CSDialog::onEnter();
    for (Menu* menu : {backButtonMenu_, cloudMenu_, rateMenu_}) menu->setTouchPriority(kMenuTouchPriority);
    // The notification can arrive while the dialog is on stage, and the switches are then read
    // anew. The callback holds this dialog, so onExit has to remove the observer.
    NotificationCenter::shared().addObserver(*this, kCloudResolvedNotification,
                                             [this](Object*) { updateButtonsFromSettings(); });
}

void OptionsMenu::onExit() {
    NotificationCenter::shared().removeAllObservers(*this);
    CSDialog::onExit();
}

void OptionsMenu::show() {
    setOpacity(255);
    const Size window = winSize();
    const Point rate = window.at(0.55f, 0.75f);
    const Point options = window.at(0.63f, 0.46f);
    const Point cloud = window.at(0.25f, 0.5f);
    flyIn(*backButtonMenu_, backButtonMenu_->getContentSize().at(0, -2), {0, 0});
    flyIn(*rateMenu_, rate + rateMenu_->getContentSize().at(0, 1), rate);
    // Starts a full plank width past the right edge: with a window of 960 and a plank of 400 it
    // flies from x 1360 to 604.8.
    flyIn(*optionsPlank_, {window.width + optionsPlank_->getContentSize().width, options.y}, options);
    flyIn(*cloudPlank_, {-cloudPlank_->getContentSize().width, cloud.y}, cloud);
    versionLabel_->setOpacity(0);
    versionLabel_->runAction(fadeIn(kFadeSeconds));
}

void OptionsMenu::close() {
    // The menus go dead before the panels leave, so a further tap on the back button can't call
    // the delegate again during the flight.
    for (Menu* menu : {getMenu(), backButtonMenu_.get(), cloudMenu_.get(), rateMenu_.get()}) menu->setEnabled(false);
    const Size window = winSize();
    flyOut(*backButtonMenu_, backButtonMenu_->getContentSize().at(0, -2));
    flyOut(*optionsPlank_, {window.width + optionsPlank_->getContentSize().width / 2, optionsPlank_->getPositionY()});
    flyOut(*cloudPlank_, {-cloudPlank_->getContentSize().width, cloudPlank_->getPositionY()});
    flyOut(*rateMenu_, {rateMenu_->getPositionX(), window.height + rateMenu_->getContentSize().height});
    versionLabel_->runAction(fadeOut(kFadeSeconds));
    // Waits for the fade of 0.5 seconds, which outlasts the flights of 0.3.
    runAction(sequence(delay(kFadeSeconds), removeSelf()));
    SoundManager::playEffect("button_back.mp3");
}

void OptionsMenu::updateButtonsFromSettings() {
    musicButton_->setSelectedIndex(SoundManager::musicEnabled() ? kOn : kOff);
    soundButton_->setSelectedIndex(SoundManager::soundFXEnabled() ? kOn : kOff);
    cloudButton_->setSelectedIndex(PlayerProfile::sharedInstance().getisCloudEnabled() ? kOn : kOff);
}

void OptionsMenu::soundTapped() {
    // The click comes before the change, so it is played under the old setting.
    SoundManager::playClick();
    SoundManager::setSoundFXEnabled(!SoundManager::soundFXEnabled());
    updateButtonsFromSettings();
}

void OptionsMenu::musicTapped() {
    SoundManager::playClick();
    const bool enabled = !SoundManager::musicEnabled();
    SoundManager::setMusicEnabled(enabled);
    if (enabled) {
        SoundManager::playArrayMusicContinue({"main_menu_track_a.mp3", "main_menu_track_b.mp3"});
    } else {
        Bridge::shared().send("pauseArrayMusicContinue");
    }
    updateButtonsFromSettings();
}

void OptionsMenu::iCloudTapped() {
    SoundManager::playClick();
    // The switch has already turned when its callback runs, so its index is the player's new
    // choice. The sound and music handlers flip the stored setting instead.
    const bool enabled = cloudButton_->getSelectedIndex() == kOn;
    PlayerProfile& profile = PlayerProfile::sharedInstance();
    profile.savePendingChanges();  // the switch reloads the slot
    profile.setisCloudEnabled(enabled);
    updateButtonsFromSettings();
    Bridge::shared().send(enabled ? "enableCloud" : "disableCloud");
}

void OptionsMenu::responseCancelCloud() {
    // Unlike a tap on the switch, this sends no message over the Bridge; it just takes the setting
    // back.
    PlayerProfile::sharedInstance().setisCloudEnabled(false);
    updateButtonsFromSettings();
}

void OptionsMenu::rateButtonPressed() {
    SoundManager::playClick();
    Bridge::shared().send("openAppInGooglePlay");
}

void OptionsMenu::creditsButtonPressed() {
    // The delegate is held weakly and may be gone by the time of a tap.
    if (delegate_) delegate_->runCreditsScene();
}

void OptionsMenu::backButtonPressed() {
    if (delegate_) delegate_->optionsMenuClosed(*this);
}

}  // namespace ombrelast
