/*
 * Runs a shop on top of an animated widget whose objects are looked up by name. A tap arrives in
 * onTouchUp, which either chooses a ware and swaps the information sign, or buys the ware that the
 * sign now shows. currentSign_ links the two steps, since it decides the description, the price
 * and the relic. Touches stay off while the sign changes, so a purchase cannot fall between two
 * wares. Balance and stock are read from the shared profile and redrawn after each purchase.
 */
#include "Classes/Scenes/Merchant/VoodooMerchantLayer.h"

#include "Classes/Application/Shared.h"
#include "Classes/Application/Sound/SoundManager.h"
#include "Classes/Application/Text/Fonts.h"
#include "Classes/Application/Text/Localization.h"
#include "Classes/Application/Utils.h"
#include "Classes/Model/PlayerProfiles/PlayerProfile.h"
#include "Classes/Scenes/InGameScene/Dialogs/DialogParts.h"

namespace ombrelast {
namespace {

using DialogParts::scaled;

struct Ware {
    InfoSignType sign;
    std::string_view button;
    RelicPowerType relic;
    const char* descriptionKey;
    const char* sound;
};

// Ties each sign to its button, relic, text and sound. The button names must match the object
// names in the widget file, because taps, prices and stock badges all find their button through
// them.
constexpr std::array<Ware, 5> kWares{{
    {InfoSignType::Wind, "wind_button", RelicPowerType::Twister, "BUY_WIND_DESC", "voodoo_Items_twister.mp3"},
    {InfoSignType::Rocks, "rocks_button", RelicPowerType::Rocks, "BUY_ROCKS_DESC", "voodoo_Items_Rocks.mp3"},
    {InfoSignType::Chest, "chest_button", RelicPowerType::Treasure, "BUY_CHEST_DESC", "voodoo_Items_treasure.mp3"},
    {InfoSignType::Kraken, "kracken_button", RelicPowerType::Kraken, "BUY_KRACKEN_DESC", "voodoo_Items_kracken.mp3"},
    {InfoSignType::Mist, "mist_button", RelicPowerType::SeaFog, "BUY_MIST_DESC", "voodoo_Items_Fog.mp3"},
}};

/// The height that the widget is laid out for, in its file's units.
constexpr float kLayoutHeight = 1536;
constexpr float kDimSeconds = 0.5f;

constexpr int kChickenActionTag = 11;
constexpr int kPipTag = 12;
constexpr int kFurnitureZ = 100;
constexpr int kOverlayZ = 1000;

/// Null for the logo.
const Ware* wareOn(InfoSignType sign) {
    const auto ware = std::ranges::find(kWares, sign, &Ware::sign);
    return ware == kWares.end() ? nullptr : &*ware;
}

}  // namespace

bool VoodooMerchantLayer::initWithDelegate(VoodooMerchantLayerDelegate* delegate, NavigationProtocol* navigation) {
    for (const char* sheet : {"voodoo_bg", "voodoo_merchant1", "voodoo_merchant2", "common"}) sheets_.load(sheet);
    delegate_ = delegate;
    navigation_ = navigation;
    if (!initWithSCMLXFile(Utils::configPath("Assets/Spriter/voodoo_merchant/voodoo_merchant.scmlx"))) return false;
    runAnimation(getidleAnimation());
    fitToWindow();
    addBackButton();
    showPrices();

    chicken_ = getObjectWithId<SpriterAnim>("chicken");
    infoSign_ = getObjectWithId<SpriterAnim>("info_sign");
    Shared::loadLocalisedAtlas();
    if (infoSign_) {
        // Touches go off here and come back in endSignTransition, when the appearing animation has
        // finished.
        startSignTransition();
        raiseSign(InfoSignType::Logo);
    }
    startChicken();
    addBalanceSign();
    updateToesBalance();
    return true;
}

void VoodooMerchantLayer::fitToWindow() {
    setPosition(winSize().center());
    // Shrinks a layout that is too tall for the window but never enlarges one. With getsdScale()
    // at 1, a window 768 high gives 768 / 1536 = 0.5, and one 2000 high stays at 1.
    setScale(std::min(1.0f, winSize().height / (getsdScale() * kLayoutHeight)));
}

void VoodooMerchantLayer::addBackButton() {
    const auto back = MenuItemImage::create("icon_back_a.png", "icon_back_b.png", [this] { backButtonPressed(); });
    back->setAnchorPoint({0, 0});
    // The layer sits at the window's centre, so the corner is half a window away. Dividing by the
    // scale cancels the layer's own: in a window 1024 wide at scale 0.5, x is -512 / 0.5 = -1024,
    // which shows as -512.
    back->setPosition(winSize().at(-0.5f, -0.5f) / getScale());
    back->setScale(0.75f);
    const auto menu = Menu::create({back});
    menu->setPosition({0, 0});
    addChild(menu, kFurnitureZ);
}

void VoodooMerchantLayer::addBalanceSign() {
    const auto board = MenuItemImage::create("sign_c.png", "sign_c.png");
    // The board is only a picture; being a disabled item lets it share the menu, and so the
    // slide-in, with the balance label.
    board->setEnabled(false);
    board->setPosition(scaled({300, 190}));

    const auto label = make<LabelBMFont>();
    label->initWithString("", Fonts::toe_balance_Font(), LabelBMFont::kAutomaticWidth, TextAlignment::Center);
    label->setColor({246, 191, 160});
    balanceLabel_ = MenuItemLabel::create(label);
    balanceLabel_->setRotation(5);
    balanceLabel_->setPosition(scaled({320, 220}));

    const auto menu = Menu::create({board, balanceLabel_});
    menu->setPosition(scaled({0, 400}));
    menu->runAction(easeBackOut(moveTo(0.8f, {0, 0})));
    addChild(menu, kFurnitureZ);
}

void VoodooMerchantLayer::showPrices() {
    for (const Ware& ware : kWares) {
        const auto* button = getObjectWithId<SpriterAnim>(ware.button);
        if (auto* price = button ? button->getObjectWithId<SpriterAnimBMFontLabel>("cost_label") : nullptr)
            price->setLabelText(Shared::localizedInt(powerCost(ware.sign)));
    }
}

void VoodooMerchantLayer::updateToesBalance() {
    // The label is made last in initWithDelegate, and this method is public, so it may be called
    // before there is a label.
    if (balanceLabel_)
        balanceLabel_->setString(Shared::localizedInt(PlayerProfile::sharedInstance().getVoodooToesBalance()));
}

void VoodooMerchantLayer::backButtonPressed() {
    // The profile is saved before the delegate hears of the press, as the delegate may leave the
    // shop in response.
    PlayerProfile::sharedInstance().saveProfileAndCloseDocument();
    if (delegate_) delegate_->backButtonPressed(*this);
    SoundManager::playEffect("button_back.mp3");
}

// Choosing and buying

void VoodooMerchantLayer::onTouchUp(SpriterAnimMenuItem& item, Point) {
    // Tapping the chosen ware again keeps it selected, without a sound or a change of sign.
    if (selectedPower_.get() == &item) return selectedPower_->setToggleState("selected");
    if (const auto ware = std::ranges::find(kWares, item.getname(), &Ware::button); ware != kWares.end()) {
        showInfoSign(ware->sign);
        setSelectedPower(item);
        SoundManager::playEffect(ware->sound);
    } else if (buyButton_.get() == &item && item.isVisible()) {
        // The purchase happens inside this condition, and its result picks the sound.
        SoundManager::playEffect(purchasePower(currentSign_) ? "voodoo_Items_purchase.mp3" : "no_money.mp3");
        // Whether or not the purchase went through, the button goes back to normal, ready for the
        // next press.
        buyButton_->setToggleState("normal");
    }
}

void VoodooMerchantLayer::setSelectedPower(SpriterAnimMenuItem& item) {
    // The old choice must be released before the pointer moves on, or two wares would look
    // selected.
    if (selectedPower_) selectedPower_->setToggleState("normal");
    selectedPower_ = as<SpriterAnimMenuItemToggle>(&item);
}

int VoodooMerchantLayer::powerCost(InfoSignType sign) {
    const Ware* ware = wareOn(sign);
    return ware ? relicPrice(ware->relic) : 0;
}

bool VoodooMerchantLayer::purchasePower(InfoSignType sign) {
    PlayerProfile& profile = PlayerProfile::sharedInstance();
    // A balance equal to the price is enough. On a shortfall nothing is taken, and the background
    // dims only if the navigation really showed the menu, whose closing lifts the dimming again.
    if (profile.getVoodooToesBalance() < powerCost(sign)) {
        if (navigation_ && navigation_->showNoMoreToesMenuWithDelegate(this)) fadeOutBackground();
        return false;
    }
    profile.addVoodooToes(-powerCost(sign));
    if (const Ware* ware = wareOn(sign)) profile.modifyRelicPowerType(ware->relic, 1);
    updateToesBalance();
    updatePowerCounts();
    return true;
}

void VoodooMerchantLayer::noMoreToesMenuClosePressed(NoMoreToesMenu& menu) {
    menu.closeToRandomEdgeWithEndAction(removeSelf());
    fadeInBackground();
}

void VoodooMerchantLayer::fadeOutBackground() {
    // Drops a dim layer that may still be fading out, so that two of them do not darken the shop
    // together.
    if (dimLayer_) dimLayer_->removeFromParent();
    dimLayer_ = DimLayer::addTo(*this, kOverlayZ, kDimSeconds);
    dimLayer_->setAnchorPoint({0.5f, 0.5f});
    dimLayer_->setPosition(winSize().at(-0.5f, -0.5f));
    // Undoes the layer's scale so that the dimming keeps the window's size: at a scale of 0.5 the
    // factor is 2.
    dimLayer_->setScale(1 / getScale());
}

void VoodooMerchantLayer::fadeInBackground() {
    if (dimLayer_) dimLayer_->dismiss(kDimSeconds);
}

// The information sign

void VoodooMerchantLayer::showInfoSign(InfoSignType sign) {
    // Without a sign object there is nothing to animate, and asking for the sign already shown
    // changes nothing.
    if (!infoSign_ || sign == currentSign_) return;
    startSignTransition();
    // The new sign is raised only when the old one has gone. Until then currentSign_ keeps its old
    // value, which also picks the right disappearing animation.
    infoSign_->runAnimation(currentSign_ == InfoSignType::Logo ? "logo_disappear" : "info_disappear", 1,
                            [this, sign] { raiseSign(sign); });
}

void VoodooMerchantLayer::raiseSign(InfoSignType sign) {
    // Set first, because the animation's name and setDescription depend on it. Callers must have
    // checked infoSign_ and turned touches off.
    currentSign_ = sign;
    infoSign_->runAnimation(sign == InfoSignType::Logo ? "logo_appear" : "info_appear", 1,
                            [this] { endSignTransition(); });
    setDescription();
    updatePowerCounts();
}

void VoodooMerchantLayer::setDescription() {
    const Ware* ware = wareOn(currentSign_);
    // addMenuItem can lead here before initWithDelegate has looked up the sign, hence the null
    // check.
    auto* label = infoSign_ ? infoSign_->getObjectWithId<SpriterAnimBMFontLabel>("buy_label") : nullptr;
    if (ware && label) label->setLabelText(localized(ware->descriptionKey));
}

void VoodooMerchantLayer::addMenuItem(SpriterAnimMenuItem& item) {
    SpriterAnimMenu::addMenuItem(item);
    // Only the buy button gets special treatment. It is remembered for onTouchUp, given its
    // localized label, and the description is filled in along with it.
    if (item.getname() != "buy_button") return;
    buyButton_ = as<SpriterAnimMenuItemToggle>(&item);
    item.setMenuItemLabel(localized("VOODOO_MERCHANT_BUY_BUTTON"));
    item.setlabelPressedOffset(0);
    if (LabelBMFont* label = item.getlabelNormal()) {
        label->setPosition(item.getContentSize().at(0.52f, 0.35f));
        label->setRotation(-5);
        item.setpulseLabel(Shared::setPulseLabel(label, Fonts::buttonsLargeB_Font()));
    }
    item.setPosition({10, 10});
    setDescription();
}

// The stock

void VoodooMerchantLayer::animationStarted() {
    SpriterAnimMenu::animationStarted();
    // Old badges are removed and their slots emptied, so that updatePowerCounts builds new ones on
    // the buttons as they are now.
    for (Pip& pip : pips_) {
        if (pip.sprite) pip.sprite->removeFromParent();
        pip = {};
    }
    updatePowerCounts();
}

void VoodooMerchantLayer::updatePowerCounts() {
    for (const Ware& ware : kWares) addPipToButton(getObjectWithId(ware.button), ware.relic);
}

void VoodooMerchantLayer::addPipToButton(Node* button, RelicPowerType type) {
    if (!button) return;
    const std::string stock = std::to_string(PlayerProfile::sharedInstance().getRelicPowerAmountOfType(type));
    // The relic type is the index, so each type sold must lie below kRelicPowerTypeCount.
    Pip& pip = pips_[static_cast<size_t>(type)];
    if (!pip.sprite) {
        pip.sprite = &DialogParts::addPicture(*button, "power_indicator_pip.png",
                                              button->getContentSize().at(0.9f, 0.9f), kOverlayZ);
        pip.sprite->setTag(kPipTag);
        pip.sprite->setAnchorPoint({1, 1});
        pip.count = &DialogParts::addLabel(*pip.sprite, stock, Fonts::icon_overlay_Font(),
                                           pip.sprite->getContentSize().at(0.46f, 0.55f));
        pip.count->setColor({170, 255, 13});
        pip.count->setScale(0.5f * typeDevice());
    } else if (pip.count->getString() != stock) {
        // An existing badge is touched only when its number differs. It then swells to 1.5 times
        // its size and back within 0.4 seconds, so only the relic just bought draws the eye.
        pip.count->setString(stock);
        pip.sprite->runAction(sequence(scaleTo(0.2f, 1.5f), scaleTo(0.2f, 1)));
    }
}

// The hen

void VoodooMerchantLayer::startChicken() {
    const auto popUp = [this] {
        // The hen is checked when the delay ends, not when it starts, because the pointer is weak.
        if (chicken_) chicken_->runAnimation("popup", 1, [this] { doChickenBlink(); });
    };
    runAction(tagged(kChickenActionTag, sequence(delay(randomFloatInRange(4, 6)), call(popUp))));
}

void VoodooMerchantLayer::doChickenBlink() {
    // The closed-eyes picture is made on the first round and reused, since this method calls
    // itself again at the end of each round. It needs chicken_ to be set.
    if (!chickenBlink_) {
        chickenBlink_ = &DialogParts::addPicture(*chicken_, "chicken_blink.png", scaled({37, 302}), kFurnitureZ);
        chickenBlink_->setVisible(false);
    }
    Actions steps{delay(randomFloatInRange(1, 2))};
    // The cast drops the fraction, so a draw of 2.7 gives two blinks. Each shows the picture for
    // 0.1 seconds.
    for (int blinks = static_cast<int>(randomFloatInRange(1, 4)); blinks > 0; --blinks)
        steps.push_back(sequence(show(), delay(0.1f), hide(), delay(randomFloatInRange(0.1f, 0.5f))));
    steps.push_back(sequence(delay(randomFloatInRange(1, 5)), call([this] { doChickenBlink(); })));
    chickenBlink_->runAction(sequence(steps));
}

}  // namespace ombrelast
