/*
 * Shows a dialog in which the player looks at heroes and equips or removes one. Touching a
 * thumbnail picks the hero on show, and a single refresh then brings the painting, highlight,
 * description, bars and button caption into line with it. The equipped hero is separate state,
 * kept in the player's profile, where 0 stands for none. Setup builds the board first, since the
 * other parts are placed relative to it, and reInit() has to follow before a hero is on show.
 * Closing disables the menu, and reInit() enables it again.
 */
#include "Classes/Scenes/HeroMenu/FlyHeroMenu.h"

#include "Classes/Application/Shared.h"
#include "Classes/Application/Sound/SoundManager.h"
#include "Classes/Application/Text/Fonts.h"
#include "Classes/Application/Text/Localization.h"
#include "Classes/Model/HeroPlane/HeroPlanes.h"
#include "Classes/Model/PlayerProfiles/PlayerProfile.h"
#include "Classes/Scenes/InGameScene/Dialogs/DialogParts.h"

namespace ombrelast {
namespace {

using DialogParts::addPicture;
using DialogParts::picture;

constexpr int kMostPoints = 5;

// Points run up to kMostPoints and follow the order of statBars_, from top to bottom.
struct Hero {
    std::string (*soundEffectName)();
    std::array<int, 3> points;  // firepower, speed, special weapons
};

constexpr std::array<Hero, 4> kHeroes{{
    {HeroPlane1::soundEffectName, {1, 2, 1}},
    {HeroPlane2::soundEffectName, {3, 3, 3}},
    {HeroPlane3::soundEffectName, {5, 2, 4}},
    {HeroPlane4::soundEffectName, {3, 5, 5}},
}};

constexpr int kThumbTagBase = 10000;
constexpr int kEquipButtonTag = 20005;
constexpr int kDescriptionTag = 20006;
constexpr int kThumbsPerRow = 3;
/// The same in every display class.
constexpr Point kThumbGap{4, 2};
/// The board hangs this low to make room for the header, which only the large display class has.
constexpr float kHeaderRoom = 56;

float wholeUnits(float length) {
    // Dropping the fraction keeps lengths to whole units: 47 at a scale of 0.5 gives 23, not 23.5.
    return std::trunc(length * typeDevice());
}

// Never destroyed: a node must not outlive the engine's singletons at exit.
Ref<FlyHeroMenu>& keptMenu() {
    static auto* menu = new Ref<FlyHeroMenu>;
    return *menu;
}

}  // namespace

FlyHeroMenu* FlyHeroMenu::getInstance() {
    return keptMenu();
}

void FlyHeroMenu::setInstance(FlyHeroMenu* menu) {
    keptMenu() = menu;
}

bool FlyHeroMenu::initWithDelegate(FlyingHeroMenuDelegate* delegate) {
    for (const char* sheet : {"flying_aces_menu", "common"}) sheets_.load(sheet);
    if (!initWithModal(true)) return false;
    // addBackground() centres the board by this size, so it has to be set first.
    setContentSize(winSize());
    delegate_ = delegate;

    addBackground();
    addThumbs();
    addButtons();
    addStats();
    // The paintings share one spot, and updateShownHero() leaves just one of them visible.
    for (int hero = 1; hero <= kHeroCount; ++hero)
        heroPictures_[hero - 1] = &addPainting("ace_hero" + std::to_string(hero), onBoard({-196, 18}), 0);
    Shared::runPopupShowAnimation(this, animationDurationLeft());
    return true;
}

void FlyHeroMenu::reInit() {
    // Without a header its room isn't needed, so the dialog rises by as much as addBackground()
    // lowered the board.
    if (!isIpadHD()) setPositionY(getPositionY() + wholeUnits(kHeaderRoom));
    getMenu()->setEnabled(true);
    updateHeroButtons();
    const int equipped = PlayerProfile::sharedInstance().getEquippedHero();
    // With nobody equipped, or a number out of range, hero 1 is shown; no voice plays, since no
    // thumbnail was touched.
    selectHero(equipped >= 1 && equipped <= kHeroCount ? equipped : 1, false);
}

void FlyHeroMenu::onEnter() {
    CSDialog::onEnter();
    // Passing true swallows the touches this dialog claims, so they don't reach what lies beneath;
    // onExit() has to undo the registration.
    TouchDispatcher::shared().addTargetedDelegate(this, kDialogTouchPriority, true);
}

void FlyHeroMenu::onExit() {
    CSDialog::onExit();
    TouchDispatcher::shared().removeDelegate(this);
}

// Layout

Point FlyHeroMenu::onBoard(Point offset) const {
    // Offsets are in unscaled units from the board's middle, so this works only once
    // addBackground() has set background_.
    return background_->getPosition() + DialogParts::scaled(offset);
}

Sprite& FlyHeroMenu::addPainting(const std::string& name, Point position, int z) {
    const Ref<Sprite> painting = Sprite::create();
    painting->initWithFile(Utils::getResourcePVRByResolutionDisplay(name + ".pvr.ccz"));
    painting->setPosition(position);
    addChild(painting, z);
    return *painting;
}

void FlyHeroMenu::addBackground() {
    const Size window = getContentSize();
    background_ = &addPainting("ace_shop_bg", window.center() - Point(0, wholeUnits(kHeaderRoom)), -1);
    const Size board = background_->getContentSize();
    // Only a board at least as large as the window both ways rescales the dialog, and each axis on
    // its own: 1200 by 900 in 960 by 640 gives 0.8 and about 0.71.
    if (board.width >= window.width && board.height >= window.height) {
        setScaleX(window.width / board.width);
        setScaleY(window.height / board.height);
    }
    if (isIpadHD()) addPainting("ace_shop_header", onBoard({0, 10}) + board.at(0, 0.5f), -1);
}

void FlyHeroMenu::addButtons() {
    const auto close = MenuItemImage::create("dismiss_a.png", "dismiss_b.png", [this] { closeButtonTouched(); });
    close->setPosition(onBoard({-42, -40}) + background_->getContentSize().center());
    getMenu()->addChild(close);

    equipButton_ = MenuItemWithImageAndText::createWithImageFile(
        "button_wood.png", "button_wood_selected.png", localized("FLYING_HERO_MENU_EQUIP"), Fonts::buttonsLargeA_Font(),
        Fonts::buttonsLargeB_Font(), [this] { equipHeroTouched(); });
    setButtonOffsets(*equipButton_);
    equipButton_->setPosition(onBoard({-170, -260}));
    equipButton_->setVisible(false);
    getMenu()->addChild(equipButton_, 0, kEquipButtonTag);
}

void FlyHeroMenu::setButtonOffsets(MenuItemWithImageAndText& button) {
    // The caption stands a little left of the middle, at 0.47 of the width.
    button.setLabelOffset(button.getContentSize().at(-0.03f, 0));
}

void FlyHeroMenu::addThumbs() {
    for (int index = 0; index < kThumbCount; ++index) {
        const int hero = index + 1;
        const bool flies = hero <= kHeroCount;
        const std::string thumb = "ace_thumb" + std::to_string(hero) + ".png";
        // Thumbnails past kHeroCount get no callback and their own picture as the selected one, so
        // touching them picks no hero.
        const auto button = heroButtons_[index] = make<HeroMenuItemImageSelectedOverlay>();
        button->initWith(picture(thumb), picture(flies ? "ace_thumb_select.png" : thumb), picture(thumb), {});
        if (flies) button->setCallback([this, hero] { heroTouched(hero); });
        // The first button exists by now even on the first pass, so its size sets the pitch for
        // the whole grid. Index 4 lands one column right and one row down.
        const Point pitch = heroButtons_[0]->getContentSize().at(1, 1) + kThumbGap;
        const auto [row, column] = std::div(index, kThumbsPerRow);
        button->setPosition(onBoard({144, 184}) + Point(pitch.x * column, -pitch.y * row));
        getMenu()->addChild(button, 0, kThumbTagBase + hero);
    }
}

void FlyHeroMenu::addStats() {
    description_ = &DialogParts::addLabel(*this, "", Fonts::getFontByName("tech_descriptions"), onBoard({274, -224}),
                                          348, TextAlignment::Center);
    description_->setColor({252, 219, 88});
    description_->setTag(kDescriptionTag);

    Point position = onBoard({178, -32});
    for (Ref<Sprite>& bar : statBars_) {
        bar = &addPicture(*this, "levelbar.png", position);
        // Anchored at its left end, a bar gets shorter from the right.
        bar->setAnchorPoint({0, 0.5f});
        position.y -= wholeUnits(47);
    }
    // Kept before any bar is cut, so later widths are worked out from the full one and cuts don't
    // add up.
    fullBarRect_ = statBars_[0]->getTextureRect();
    addPicture(*this, "stat_overlays.png", onBoard({128, -84}));
}

// The hero on show

HeroMenuItemImageSelectedOverlay* FlyHeroMenu::heroButtonFromString(std::string_view hero) const {
    for (int thumb = 1; thumb <= kThumbCount; ++thumb) {
        if (hero == "HeroPlane" + std::to_string(thumb)) return heroButtons_[thumb - 1].get();
    }
    return nullptr;
}

HeroMenuItemImageSelectedOverlay* FlyHeroMenu::heroButtonFromID(int id) const {
    // The loops over the flying heroes use the result unchecked, so IDs 1 to kHeroCount must give
    // the names "HeroPlane1" onwards.
    const std::string hero = HeroPlane::heroStringFromID(id);
    return hero.empty() ? nullptr : heroButtonFromString(hero);
}

HeroMenuItemImageSelectedOverlay* FlyHeroMenu::selectedHeroButton() const {
    for (int hero = 1; hero <= kHeroCount; ++hero) {
        if (heroButtonFromID(hero)->isSelected()) return heroButtonFromID(hero);
    }
    return nullptr;
}

void FlyHeroMenu::selectHero(int hero, bool playVoice) {
    if (hero < 1 || hero > kHeroCount) return;
    if (playVoice) {
        SoundManager::playNotRepeatingRandomEffect(kHeroes[hero - 1].soundEffectName() + "_%02d.mp3", {1, 4},
                                                   SOUND_FX_GROUP::Sparse, "HERO_VOICE");
    }
    shownHero_ = hero;
    updateShownHero();
}

void FlyHeroMenu::updateHeroButtons() {
    for (int hero = 1; hero <= kHeroCount; ++hero) {
        heroButtonFromID(hero)->getLock().setVisible(false);
        heroButtonFromID(hero)->getTick().setVisible(hero == PlayerProfile::sharedInstance().getEquippedHero());
    }
}

void FlyHeroMenu::unselectAllHeroes() {
    for (int hero = 1; hero <= kHeroCount; ++hero) heroButtonFromID(hero)->unselected();
}

void FlyHeroMenu::updateShownHero() {
    for (int hero = 1; hero <= kHeroCount; ++hero) heroPictures_[hero - 1]->setVisible(hero == shownHero_);
    // Clearing the highlights first leaves exactly one. shownHero_ indexes the tables below, and
    // selectHero() lets only 1 to kHeroCount through.
    unselectAllHeroes();
    heroButtonFromID(shownHero_)->selected();
    description_->setString(localized("FLYING_HERO_MENU_DESCRIPTION_HEROPLANE" + std::to_string(shownHero_)));
    updateShownHeroStats();
    equipButton_->setVisible(true);
    updateEquipButton();
}

void FlyHeroMenu::updateShownHeroStats() {
    for (size_t stat = 0; stat < statBars_.size(); ++stat) {
        Rect rect = fullBarRect_;
        // Three points of five on a bar 100 wide show 60 of it; five show the whole.
        rect.size.width = rect.size.width / kMostPoints * kHeroes[shownHero_ - 1].points[stat];
        statBars_[stat]->setTextureRect(rect);
    }
}

void FlyHeroMenu::updateEquipButton() {
    const bool equipped = PlayerProfile::sharedInstance().getEquippedHero() == shownHero_;
    equipButton_->setText(localized(equipped ? "FLYING_HERO_MENU_UNEQUIP" : "FLYING_HERO_MENU_EQUIP"));
}

// Touches

void FlyHeroMenu::heroTouched(int hero) {
    SoundManager::playClick();
    selectHero(hero, true);
}

void FlyHeroMenu::equipHeroTouched() {
    SoundManager::playClick();
    toggleEquippedHero();
}

void FlyHeroMenu::toggleEquippedHero() {
    PlayerProfile& profile = PlayerProfile::sharedInstance();
    // Choosing the hero already equipped stores 0. The profile has to change first, because both
    // refreshes read it: with hero 2 equipped and shown, the tick goes and the caption offers
    // equipping again.
    profile.setEquippedHero(profile.getEquippedHero() == shownHero_ ? 0 : shownHero_);
    updateHeroButtons();
    updateEquipButton();
}

void FlyHeroMenu::closeButtonTouched() {
    SoundManager::playClick();
    // Disabled before the animation, so a second touch can't start another closing; the delegate
    // is told only when the animation calls back.
    getMenu()->setEnabled(false);
    Shared::runPopupHideAnimation(this, true, animationDurationLeft(), [this] { closeButtonTouchedDelegate(); });
}

void FlyHeroMenu::closeButtonTouchedDelegate() {
    if (delegate_) delegate_->flyingHeroMenuCloseButtonTouched(this);
}

}  // namespace ombrelast
