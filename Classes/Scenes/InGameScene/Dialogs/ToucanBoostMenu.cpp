/*
 * Builds a modal menu of booster birds and heroes and reports the outcome to its delegate. The
 * chosen boosters are kept only in the toggles of their menu items: each toggle recomputes the
 * total, the remaining balance and the buy button from them. Nothing is charged here, as the
 * chosen names and their price go to the delegate when the menu closes. A hero, by contrast, is
 * written to the profile and handed to the level as soon as it is touched.
 */
#include "Classes/Scenes/InGameScene/Dialogs/ToucanBoostMenu.h"

#include "Classes/Application/Shared.h"
#include "Classes/Application/Sound/SoundManager.h"
#include "Classes/Application/Text/Fonts.h"
#include "Classes/Application/Text/Localization.h"
#include "Classes/Extensions/Widgets/CurvedText.h"
#include "Classes/Model/HeroPlane/HeroPlane.h"
#include "Classes/Model/PlayerProfiles/PlayerProfile.h"
#include "Classes/Scenes/InGameScene/Dialogs/DialogParts.h"
#include "Classes/Scenes/InGameScene/MapScene.h"

namespace ombrelast {
namespace {

using namespace DialogParts;

struct Booster {
    const char* name;
    const char* picture;
    int price;  // toes
    float x;    // from the middle
    const char* sound;
};

// The index of a booster here is also its index in `boosterItems_`, so the two must keep the same
// length and order. `name` is what the delegate receives and `picture` is the start of the image
// names; they may differ, as for the love bird.
constexpr Booster kBoosters[] = {
    {"parrot", "parrot", 300, -195, "toucan_booster_pirate_bird.mp3"},
    {"love_bird", "lovebird", 300, 0, "toucan_booster_hearts.mp3"},
    {"toucan", "toucan", 500, 205, "toucan_booster_money.mp3"},
};

constexpr float kDescriptionWidth = 500;
constexpr float kTotalWidth = 200;
constexpr Color3B kCostColor{150, 255, 0};
constexpr Color3B kBalanceColor{255, 174, 132};
constexpr float kHeroGap = 4;

}  // namespace

bool ToucanBoostMenu::initWithDelegate(ToucanBoostLayerDelegate* delegate) {
    if (!initWithModal(true)) return false;
    Shared::loadCommonAtlas();
    sheets_.load("toucanBoostsMiniAce");
    sheets_.load("toucanBoosts");
    delegate_ = delegate;
    PlayerProfile::sharedInstance().setCurrentActiveScreen("boost_screen");

    const Point middle = getContentSize().center();
    // This is the way from the middle of the background to its upper edge. A background 600 high
    // gives (0, 300), so adding it yields the top and subtracting it the bottom.
    const Point halfHeight = addPicture(*this, "boostscrn_bg.png", middle, -1).getContentSize().at(0, 0.5f);
    const Point top = middle + halfHeight;
    Sprite& badge = addPicture(*this, "badge_base.png", top - scaled({0, 66}));
    badge.addChild(CurvedText::curvedTextWithBadge(badge, localized("TOUCAN_BOOST_VIEW_HEADING")));
    addBoosters(top);

    const auto close = MenuItemImage::create("dismiss_a.png", "dismiss_b.png", [this] { closeButtonTouched(); });
    close->setPosition(top + scaled({320, -120}));
    getMenu()->addChild(close);

    addLabels(middle);
    addPurchaseButton(middle - halfHeight);
    addHeroButtons(middle);
    // The totals write to the cost label, the balance label and the buy button, so this has to
    // follow the calls that create them.
    updateTotals();
    updateHeroButtons();

    // Opacity is passed on to the children, so the menu is made invisible only when all of them
    // have been added.
    setOpacity(0);
    runAction(fadeTo(animationDurationLeft(), 255));
    setMenuTouchEnabled(true);
    setTouchMode(TouchMode::OneByOne);
    setTouchEnabled(true);
    return true;
}

void ToucanBoostMenu::addBoosters(Point top) {
    for (size_t i = 0; i < boosterItems_.size(); ++i) {
        const Booster& booster = kBoosters[i];
        const auto item = BoosterMenuItemImage::create(format("%s_a.png", booster.picture),
                                                       format("%s_b.png", booster.picture), booster.price);
        // The callback keeps the index and looks the item up when touched. The sound plays even if
        // the choice has just been refused.
        item->setCallback([this, i] {
            boosterToggled(*boosterItems_[i]);
            SoundManager::playEffect(kBoosters[i].sound);
        });
        item->setPosition(top + scaled({booster.x, -180}));
        getMenu()->addChild(item);
        boosterItems_[i] = item;
    }
}

void ToucanBoostMenu::addLabels(Point middle) {
    addLabel(*this, localized("TOUCAN_BOOST_VIEW_DEFAULT_DESCRIPTION"), Fonts::getFontByName("game_hud_text"),
             middle + scaled({-260, -11}), kDescriptionWidth)
        .setAnchorPoint({0, 0.5f});
    const std::string font = Fonts::getFontByName("game_toucan_cost");
    purchaseCostLabel_ = &addLabel(*this, "", font, middle + scaled({246, -27.2f}), kTotalWidth);
    purchaseCostLabel_->setColor(kCostColor);
    toeBalanceLabel_ = &addLabel(*this, "", font, middle + scaled({-140, -82}), kTotalWidth);
    toeBalanceLabel_->setColor(kBalanceColor);
}

void ToucanBoostMenu::addPurchaseButton(Point bottom) {
    MenuItemWithImageAndText& button =
        addButton(*getMenu(), "button_gmt_a.png", "button_gmt_b.png", "TOUCAN_BOOST_VIEW_BUY_BOOSTS",
                  bottom + scaled({0, -10}), [this] { purchaseBoostersTouched(); });
    const Point caption = button.getContentSize().at(0.48f, 0.45f);
    // The caption is placed on whole coordinates: 57.6 becomes 57.
    button.getLabel()->setPosition({std::trunc(caption.x), std::trunc(caption.y)});
    button.getLabel()->setRotation(0.5f);
    purchaseBoostersButton_ = &button;
}

void ToucanBoostMenu::addHeroButtons(Point middle) {
    addPicture(*this, "wing.png", middle + scaled({-230, -168}));
    addPicture(*this, "wing.png", middle + scaled({250, -168})).setScaleX(-1);

    Point position = middle + scaled({-138, -172});
    for (int id = 1; id <= kHeroCount; ++id) {
        const auto button = HeroMenuItemImage::create(format("ace_thumb_mini%d.png", id), "ace_thumb_select_mini.png",
                                                      [this, id] { heroTouched(*heroButtons_[id - 1]); });
        button->setPosition(position);
        getMenu()->addChild(button);
        heroButtons_[id - 1] = button;
        // Each button is placed by the width of the one before it, plus a gap scaled to the
        // device.
        position.x += button->getContentSize().width + kHeroGap * typeDevice();
    }
}

int ToucanBoostMenu::getNeededTotalToes() const {
    int total = 0;
    for (const auto& item : boosterItems_) total += item->getToggledOn() ? item->getPrice() : 0;
    return total;
}

void ToucanBoostMenu::boosterToggled(BoosterMenuItemImage& item) {
    // The player must keep at least one toe.
    if (PlayerProfile::sharedInstance().getVoodooToesBalance() <= getNeededTotalToes()) item.setSelectedIndex(0);
    updateTotals();
}

void ToucanBoostMenu::updateTotals() {
    const int total = getNeededTotalToes();
    updateToesBalance();
    purchaseCostLabel_->setString(Shared::localizedInt(total));
    // With nothing chosen there is nothing to buy, and the player leaves by the close button.
    purchaseBoostersButton_->setVisible(total > 0);
    purchaseBoostersButton_->setEnabled(total > 0);
}

void ToucanBoostMenu::updateToesBalance() {
    // Only the label changes. The profile keeps its full balance while the menu is open, which is
    // why the needed toes are subtracted at each update.
    const int left = PlayerProfile::sharedInstance().getVoodooToesBalance() - getNeededTotalToes();
    toeBalanceLabel_->setString(Shared::localizedInt(left));
}

void ToucanBoostMenu::heroTouched(HeroMenuItemImage& button) {
    const std::string hero = heroStringFromButton(&button);
    PlayerProfile& profile = PlayerProfile::sharedInstance();
    // Touching the hero who is already equipped takes him off again. The ID 0 stands for no hero,
    // both in the profile and for the level.
    if (HeroPlane::heroIDFromString(hero) == profile.getEquippedHero()) {
        // The level then starts without a plane.
        button.showEquipped(false);
        profile.setEquippedHero(0);
        replaceHero(0);
    } else {
        equipHero(hero);
    }
    SoundManager::playClick();
}

void ToucanBoostMenu::equipHero(const std::string& hero) {
    PlayerProfile& profile = PlayerProfile::sharedInstance();
    // The old mark is removed before the new one is set, so equipping the same hero again leaves
    // him marked. If no hero was equipped, the ID 0 finds no button.
    if (HeroMenuItemImage* equipped = heroButtonFromID(profile.getEquippedHero())) equipped->showEquipped(false);
    if (HeroMenuItemImage* chosen = heroButtonFromString(hero)) chosen->showEquipped(true);
    const int heroId = HeroPlane::heroIDFromString(hero);
    profile.setEquippedHero(heroId);
    replaceHero(heroId);
}

void ToucanBoostMenu::replaceHero(int heroId) {
    // Under any other parent, the choice is kept in the profile alone.
    if (auto* scene = as<MapScene>(getParent())) scene->replaceHeroWithHeroID(heroId);
}

HeroMenuItemImage* ToucanBoostMenu::heroButtonFromString(std::string_view hero) const {
    return heroButtonFromID(HeroPlane::heroIDFromString(hero));
}

HeroMenuItemImage* ToucanBoostMenu::heroButtonFromID(int heroId) const {
    // Hero IDs count from 1 and the array from 0, so hero 4 is at index 3.
    return heroId >= 1 && heroId <= kHeroCount ? heroButtons_[heroId - 1].get() : nullptr;
}

std::string ToucanBoostMenu::heroStringFromButton(const MenuItem* button) const {
    for (int id = 1; id <= kHeroCount; ++id) {
        // Without the null test, a null button would match a slot that has not been filled yet.
        if (button && heroButtons_[id - 1].get() == button) return HeroPlane::heroStringFromID(id);
    }
    return {};
}

void ToucanBoostMenu::updateHeroButtons() {
    PlayerProfile& profile = PlayerProfile::sharedInstance();
    for (const std::string& hero : HeroPlane::heroStrings()) {
        HeroMenuItemImage* button = heroButtonFromString(hero);
        if (!button) continue;
        const int heroId = HeroPlane::heroIDFromString(hero);
        button->getLock()->setVisible(!profile.unlockedHeroWithID(heroId));
        button->showEquipped(heroId == profile.getEquippedHero());
    }
}

void ToucanBoostMenu::purchaseBoostersTouched() {
    SoundManager::playClick();
    std::vector<std::string> chosen;
    for (size_t i = 0; i < boosterItems_.size(); ++i) {
        if (boosterItems_[i]->getToggledOn()) chosen.emplace_back(kBoosters[i].name);
    }
    // The boosters are listed in the order of `kBoosters`, and the price is taken from the same
    // toggles, so the two agree.
    closeBoosterMenuWithUpgrades(chosen, getNeededTotalToes());
}

void ToucanBoostMenu::closeButtonTouched() {
    SoundManager::playClick();
    // An empty list and a price of zero tell the delegate that nothing was bought.
    closeBoosterMenuWithUpgrades({}, 0);
}

void ToucanBoostMenu::closeBoosterMenuWithUpgrades(const std::vector<std::string>& boosters, int toes) {
    // The menu takes a while to leave, and must not charge twice. Nor may its veil hold on to touches meanwhile: a
    // pause that freezes it on its way out is answered through it.
    getMenu()->setEnabled(false);
    setTouchEnabled(false);
    // The menu does not remove itself. It is locked by now, and the delegate decides how it
    // leaves.
    if (delegate_) delegate_->toucanBoostLayerWillCloseWithUpgrades(boosters, toes);
}

void ToucanBoostMenu::onExit() {
    CSDialog::onExit();
    // The delegate is told here, not in the closing methods, so it also hears of a menu that left
    // the scene in some other way.
    if (delegate_) delegate_->toucanBoostViewClosed(this);
}

void ToucanBoostMenu::setOpacity(int opacity) {
    CSDialog::setOpacity(opacity);
    // The fade at opening changes only the menu's own opacity, so each step has to be handed to
    // the children.
    setOpacityOfChildren(*this, opacity);
}

}  // namespace ombrelast
