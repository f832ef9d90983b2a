/*
 * Runs a small shop on top of a level, drawn from a Spriter file whose item names tie its buttons
 * to the wares. A touch arrives in `onTouchUp`, which either dismisses the shop or buys one relic
 * and then refreshes the labels. Balance and relic amounts live in the shared `PlayerProfile`, so
 * the labels are reread from there and never counted here. The owner hears of each purchase and of
 * the closing.
 */
#include "Classes/Scenes/InGameScene/Dialogs/MiniVoodooShop.h"

#include "Classes/Application/Shared.h"
#include "Classes/Application/Sound/SoundManager.h"
#include "Classes/Extensions/Spriter/SpriterAnimBMFontLabel.h"
#include "Classes/Model/PlayerProfiles/PlayerProfile.h"

namespace ombrelast {
namespace {

constexpr const char* kDismissButton = "dismiss_button";
constexpr float kTouchDelay = 0.5f;

}  // namespace

struct MiniVoodooShop::Ware {
    std::string_view button;
    RelicPowerType type;
};

// The names must match the item names in the Spriter file: they serve both to find a button for
// its labels and to recognise it when touched.
const std::array<MiniVoodooShop::Ware, 5> MiniVoodooShop::kWares{{
    {"kraken_button", RelicPowerType::Kraken},
    {"rocks_button", RelicPowerType::Rocks},
    {"fog_button", RelicPowerType::SeaFog},
    {"wind_button", RelicPowerType::Twister},
    {"treasure_button", RelicPowerType::Treasure},
}};

bool MiniVoodooShop::initWithDelegate(MiniVoodooShopDelegate* owner, NavigationProtocol* navigator) {
    for (const char* sheet : {"voodoo_bg", "voodoo_merchant1", "voodoo_merchant2"}) sheets_.load(sheet);
    // A failed load leaves before the owner is set and before any action runs.
    if (!initWithSCMLXFile(Utils::configPath("Assets/Spriter/miniVoodooShop/miniVoodooShop.scmlx"))) return false;
    setisModal(true);
    owner_ = owner;
    navigator_ = navigator;

    runAnimation(getidleAnimation());
    updateLabels();
    openFromRandomEdge();
    padDismissButton();
    setisTouchEnabled(false);
    // Touches are ignored for the first half second, so a tap meant for the level does not buy
    // anything as the shop drops in.
    runAction(sequence(delay(kTouchDelay), call([this] { setisTouchEnabled(true); })));
    return true;
}

// The spare room around the button is moved outwards, away from the wares.
void MiniVoodooShop::padDismissButton() {
    auto* button = getObjectWithId<SpriterAnimMenuItem>(kDismissButton);
    if (!button) return;
    // The right side must take the sum before the left is cleared. Paddings of 10 on the left and
    // 6 on the right become 0 and 16, so the touch area keeps its size.
    button->setpaddingRight(button->getpaddingRight() + button->getpaddingLeft());
    button->setpaddingLeft(0);
    button->setpaddingTop(button->getpaddingTop() + button->getpaddingBottom());
    button->setpaddingBottom(0);
}

void MiniVoodooShop::updateLabels() {
    for (const Ware& ware : kWares) setUpRelicPowerButton(ware);
    if (auto* toes = getObjectWithId<SpriterAnimBMFontLabel>("toe_count"))
        toes->setLabelText(Shared::localizedInt(PlayerProfile::sharedInstance().getVoodooToesBalance()));
}

void MiniVoodooShop::setUpRelicPowerButton(const Ware& ware) {
    auto* button = getObjectWithId<SpriterAnimMenuItem>(ware.button);
    if (!button) return;
    const auto showNumber = [button](const char* id, int number) {
        auto* label = button->getObjectWithId<SpriterAnimBMFontLabel>(id);
        if (!label || !label->getlabel()) return;
        label->setLabelText(std::to_string(number));
        label->getlabel()->setScale(typeDevice() / 2);
    };
    showNumber("amount_label", PlayerProfile::sharedInstance().getRelicPowerAmountOfType(ware.type));
    showNumber("cost_label", relicPrice(ware.type));
    button->setcustomTag(static_cast<int>(ware.type));
}

void MiniVoodooShop::onTouchUp(SpriterAnimMenuItem& item, Point) {
    if (!getisTouchEnabled()) return;
    if (item.getname() == kDismissButton) return dismiss();
    const auto ware = std::ranges::find(kWares, item.getname(), &Ware::button);
    if (ware == kWares.end()) return logWarning("The relic shop sells no '%s'", item.getname().c_str());
    buy(*ware);
    updateLabels();
}

void MiniVoodooShop::buy(const Ware& ware) {
    PlayerProfile& profile = PlayerProfile::sharedInstance();
    // A balance equal to the price is enough and leaves zero toes.
    if (profile.getVoodooToesBalance() < relicPrice(ware.type)) return SoundManager::playEffect("no_money.mp3");
    profile.addVoodooToes(-relicPrice(ware.type));
    profile.modifyRelicPowerType(ware.type, 1);
    // The owner is told once the profile holds both the payment and the relic, so it can read the
    // new amounts.
    if (owner_) owner_->miniVoodooShopItemsBought();
    SoundManager::playEffect("voodoo_Items_purchase.mp3");
}

void MiniVoodooShop::dismiss() {
    closeToRandomEdgeWithEndAction(call([this] {
        // The owner is told before the shop leaves its parent, which may release the last hold on
        // it.
        if (owner_) owner_->miniVoodooShopClosed(*this);
        removeFromParent();
    }));
    // With touches off, `onTouchUp` ignores further taps while the shop slides out, so it cannot
    // be dismissed twice.
    setisTouchEnabled(false);
    SoundManager::playEffect("button_back.mp3");
}

}  // namespace ombrelast
