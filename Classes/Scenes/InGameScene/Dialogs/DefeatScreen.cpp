/*
 * Builds the dialog, banks the level's toes while doing so, and turns each button press into one
 * call on the delegate. init() does the whole set-up in order: it notes the old balance, banks,
 * lays out the parts around the window's middle, then starts the counting and the fade. The
 * counters run as tweens that come back through updateTweenAction() to the two labels. The press
 * handlers share choose(), so the screen itself neither revives nor restarts anything.
 */
#include "Classes/Scenes/InGameScene/Dialogs/DefeatScreen.h"

#include "Classes/Application/Shared.h"
#include "Classes/Application/Sound/SoundManager.h"
#include "Classes/Application/Text/Fonts.h"
#include "Classes/Application/Text/Localization.h"
#include "Classes/Extensions/Sprites/RSAnimatedSprite.h"
#include "Classes/Extensions/Widgets/CurvedText.h"
#include "Classes/Model/PlayerProfiles/PlayerProfile.h"
#include "Classes/Scenes/InGameScene/Dialogs/DialogParts.h"
#include "Classes/Scenes/InGameScene/Dialogs/LevelResult.h"

namespace ombrelast {
namespace {

using namespace DialogParts;

constexpr float kFadeSeconds = 0.4f;
constexpr float kTextWidth = 270;
constexpr Color3B kMessageColor{252, 219, 88};
constexpr Color3B kBalanceColor{246, 191, 160};

constexpr float kBannerFlight = 1000;
constexpr float kBannerSeconds = 1.5f;

constexpr int kCounterTag = 775;
constexpr float kCountDelay = 1;
constexpr float kCountSeconds = 1;
// Five pulses of 0.1 s up and 0.1 s down last 1 s, as long as the count they go with.
constexpr int kPulses = 5;
constexpr float kPulseGrowth = 0.3f;
constexpr float kPulseSeconds = 0.1f;

std::string descriptionFont() {
    return Fonts::getFontByName("defeat_screen_desc");
}

Ref<RSAnimatedSprite> bannerSprite(const char* frames) {
    auto sprite = RSAnimatedSprite::createWithPlist(Utils::getResourcePlistByResolutionDisplay("hero_baner"));
    if (!sprite) return nullptr;
    sprite->addAnimationWithName("idle", frames);
    sprite->animateByName("idle");
    return sprite;
}

// Tweens and pulses share this wait of 1 s, so they start together, after the fade of 0.4 s is
// over.
Ref<Action> whileCounting(Action* action) {
    return tagged(kCounterTag, sequence(delay(kCountDelay), action));
}

}  // namespace

Ref<DefeatScreen> DefeatScreen::createWithDelegate(DefeatScreenDelegate* delegate) {
    Ref<DefeatScreen> screen = make<DefeatScreen>();
    screen->init();
    // Set only after init(), so nothing in init() may count on the delegate.
    screen->delegate_ = delegate;
    return screen;
}

void DefeatScreen::init() {
    Shared::loadCommonAtlas();
    sheets_.load("defeatScreen");
    PlayerProfile& profile = PlayerProfile::sharedInstance();
    profile.setCurrentActiveScreen("revive_screen");
    // Has to be read before bankToes(), as it is the number the balance counts up from.
    const int balanceBefore = profile.getVoodooToesBalance();
    const float collected = LevelResult::bankToes();

    setPosition(winSize().center());
    const Point centre = scaled({-8, isIpadHD() ? 24 : 0});
    Sprite& background = addPicture(*this, "DEFEAT_bg.png", centre);
    // The banner is centred on the background's lower edge: a picture 600 high puts it 300 below
    // `centre`.
    if (profile.hasUnlockedHeroes()) addHeroBanner(centre - background.getContentSize().at(0, 0.5f));
    // The plank is added while the arguments are worked out, so it is in place before the menu and
    // lies beneath it.
    addButtons(centre, addPicture(*this, "DEFEAT_bg_b.png", centre + scaled({-2, -286})));
    addLabel(*this, localized("DEFEAT_MESSAGE"), descriptionFont(), centre + scaled({94, -100}), kTextWidth)
        .setColor(kMessageColor);
    if (const auto header = CurvedText::curvedTextWithBadge(background, localized("DEFEAT_HEADER"))) {
        header->setPosition(centre + scaled({6, 80}));
        header->setRotation(2);
        addChild(header);
    }
    addToeCounters(background);
    startToesBalanceAnimation(balanceBefore, collected);

    // Comes after the parts are added, because setOpacity() reaches only the children there are; a
    // part added later would miss the start at 0.
    setOpacity(0);
    runAction(easeInOut(fadeIn(kFadeSeconds), 2));
    LevelResult::report();
}

void DefeatScreen::addHeroBanner(Point position) {
    const Ref<RSAnimatedSprite> sky = bannerSprite("7-7");
    const Ref<RSAnimatedSprite> banner = bannerSprite("1-6");
    // Either both sprites appear or neither; without them the dialog simply has no banner.
    if (!sky || !banner) return;
    sky->setPosition({0, position.y});
    addChild(sky, 1);

    addLabel(*banner, localized("HERO_MESSAGE"), descriptionFont(), scaled({150, 45}), kTextWidth);
    banner->setPosition(position + Point(-kBannerFlight, 10 * typeDevice()));
    addChild(banner, 2);
    banner->runAction(moveTo(kBannerSeconds, position));
}

void DefeatScreen::addButtons(Point centre, const Node& plank) {
    const Ref<Menu> menu = Menu::create();
    menu->setPosition({0, 0});
    addChild(menu);

    addButton(*menu, "button_revive_a.png", "button_revive_b.png", "DEFEAT_REVIVE",
              centre + scaled({75, isIpadHD() ? -165 : -185}), [this] { revivePressed(); })
        .setLabelPressedOffset(6 * typeDevice());
    // The origin is the window's middle, so in a window of 1000 by 700 this corner is (-500,
    // -350). Anchoring the button by the same corner makes the offset a plain margin.
    addButton(*menu, "button_sml.png", "DEFEAT_RESTART", winSize().at(-0.5f, -0.5f) + scaled({16, 8}), [this] {
        restartPressed();
    }).setAnchorPoint({0, 0});
    addButton(*menu, "button_sml.png", "DEFEAT_QUIT", winSize().at(0.5f, -0.5f) + scaled({-16, 8}), [this] {
        quitPressed();
    }).setAnchorPoint({1, 0});

    if (!PlayerProfile::sharedInstance().hasUnlockedHeroes()) return;
    // An item without a picture: the plank is already drawn, and its size gives the touch area.
    const Ref<MenuItem> changeHero = MenuItem::create([this] { changeHeroPressed(); });
    changeHero->setContentSize(plank.getContentSize());
    changeHero->setPosition(centre + scaled({0, -300}));
    menu->addChild(changeHero);
}

void DefeatScreen::addToeCounters(Sprite& background) {
    addPicture(background, "2xtoes_overlay_defeat.png", background.getContentSize().center() + scaled({-14, -16}));

    Sprite& sign = addPicture(*this, "toe_balance.png", winSize().center() + scaled({-10, -2}));
    sign.setAnchorPoint({1, 1});
    balanceLabel_ = &addLabel(sign, "", Fonts::toe_balance_Font(), sign.getContentSize().center() + scaled({5, 5}));
    balanceLabel_->setRotation(4);
    balanceLabel_->setColor(kBalanceColor);

    earnedLabel_ = &addLabel(*this, "0", Fonts::colouredNumerals(), background.getPosition() + scaled({0, -15}));
    earnedLabel_->setRotation(-7);
    // At a device scale of 1, a label 300 wide gets 0.3, while one 120 wide would get 0.75 and is
    // held to 0.5.
    earnedLabel_->setScale(typeDevice() * std::min(0.5f, 90 / earnedLabel_->getContentSize().width));
}

void DefeatScreen::startToesBalanceAnimation(int balanceBefore, float collected) {
    const auto count = [this](const char* key, int from, int to) {
        // The tween outlives this call, so `key` must point to text that lasts, as the literals
        // below do.
        runAction(whileCounting(tween(kCountSeconds, static_cast<float>(from), static_cast<float>(to),
                                      [this, key](float counted) { updateTweenAction(counted, key); })));
    };
    balanceLabel_->setString(std::to_string(balanceBefore));
    count("toesBalance", balanceBefore, PlayerProfile::sharedInstance().getVoodooToesBalance());
    earnedLabel_->setString("0");
    count("toesEarned", 0, static_cast<int>(collected));
    if (collected <= 0) return;
    for (LabelBMFont* label : {balanceLabel_, earnedLabel_}) {
        // The growth is added to the label's own scale, so a label at 0.5 swells to 0.8 and
        // returns to 0.5.
        const float scale = label->getScale();
        const Ref<Action> pulse = sequence(scaleTo(kPulseSeconds, scale + kPulseGrowth), scaleTo(kPulseSeconds, scale));
        label->runAction(whileCounting(repeat(pulse, kPulses)));
    }
}

void DefeatScreen::revivePressed() {
    choose(&DefeatScreenDelegate::defeatScreenReviveTapped);
}

void DefeatScreen::restartPressed() {
    choose(&DefeatScreenDelegate::defeatScreenRestartTapped);
}

void DefeatScreen::quitPressed() {
    choose(&DefeatScreenDelegate::defeatScreenQuitTapped);
}

void DefeatScreen::changeHeroPressed() {
    choose(&DefeatScreenDelegate::defeatScreenHeroViewTapped);
}

// Without a delegate the click still sounds and nothing else happens.
void DefeatScreen::choose(Choice choice) {
    SoundManager::playClick();
    if (DefeatScreenDelegate* delegate = delegate_) (delegate->*choice)(*this);
}

// Fractions are dropped, so a step of 12.9 shows as 12.
void DefeatScreen::updateTweenAction(float value, std::string_view key) {
    if (key == "toesEarned") setToesEarned(static_cast<int>(value));
    if (key == "toesBalance") setToesBalance(static_cast<int>(value));
}

void DefeatScreen::setToesBalance(int toes) {
    balanceLabel_->setString(Shared::localizedInt(toes));
}

void DefeatScreen::setToesEarned(int toes) {
    earnedLabel_->setString("+" + Shared::localizedInt(toes));
}

void DefeatScreen::onEnter() {
    Node::onEnter();
    SoundManager::stopAllPausedEffects();
    SoundManager::stopAllLoopingSounds();
}

// The fade works through this override; without it the pictures and labels would not fade along
// with the screen.
void DefeatScreen::setOpacity(int opacity) {
    Node::setOpacity(opacity);
    setOpacityOfChildren(*this, opacity);
}

}  // namespace ombrelast
