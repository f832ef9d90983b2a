/*
 * Lays out the upgrade rows from the profile's dictionary and runs the choosing, buying, undoing
 * and refunding of them. A press on an upgrade moves the selection ring and refreshes the big
 * picture and texts; Buy, Undo and Reset then act on the buttons and write the same change to the
 * profile. The selection is kept nowhere but in the buttons' rings, while the balance lives in
 * balance_, its label and the profile, which updateBalanceWithValue keeps in step. Closing
 * disables both menus, so reInit has to run before the dialog is used again.
 */
#include "Classes/Scenes/TechTree/TechTreeMenu.h"

#include "Classes/Application/Configuration.h"
#include "Classes/Application/Shared.h"
#include "Classes/Application/Sound/SoundManager.h"
#include "Classes/Application/Text/Fonts.h"
#include "Classes/Application/Text/Localization.h"
#include "Classes/Application/Utils.h"
#include "Classes/Model/PlayerProfiles/PlayerProfile.h"
#include "Classes/Scenes/InGameScene/Dialogs/DialogParts.h"
#include "Classes/Scenes/InGameScene/Tutorials/TutorialDialog.h"

namespace ombrelast {
namespace {

using DialogParts::addLabel;
using DialogParts::addPicture;
using DialogParts::scaled;

// The order sets the rows from top to bottom; each key picks one array from the profile's upgrade
// dictionary.
constexpr std::array kRowKeys{"CannonTower", "GrapeTower", "VoodooTower", "ChemTower",
                              "DroneTower",  "Bombard",    "General"};
constexpr const char* kFirstUpgrade = "001_increase_range";
constexpr int kUnlimitedBalance = 9999;
constexpr int kCloseButtonZ = 3000;

// In units of the medium display class.
constexpr Point kButtonGap{19, 13};
constexpr float kTitleWidth = 300;
constexpr float kDescriptionWidth = 250;
constexpr float kDescriptionHeight = 66;  // what lies between the picture and the Buy button: three lines

MenuCallback clicking(std::function<void()> action) {
    return [action = std::move(action)] {
        SoundManager::playClick();
        action();
    };
}

/// Also the accented letters of our languages, which in UTF-8 lie 0x20 above their capitals.
std::string inCapitals(const std::string& text) {
    // The two replacements cover letters that the loop cannot: ß is C3 9F, below its limit of A0,
    // and œ does not begin with C3.
    std::string capitals = Utils::toUpperCase(text);
    Utils::replaceAllCharBy(capitals, "ß", "SS");
    Utils::replaceAllCharBy(capitals, "œ", "Œ");
    // Starts at 1 because each byte is judged by the one before it. For example é, C3 A9, becomes
    // C3 89, which is É.
    for (size_t i = 1; i < capitals.size(); ++i) {
        if (capitals[i - 1] == '\xc3' && static_cast<unsigned char>(capitals[i]) >= 0xa0) capitals[i] -= 0x20;
    }
    return capitals;
}

// Shrinks but never enlarges: a length of 400 in a room of 300 gives 0.75, a length of 200 gives
// 1. An empty text also gives 1, so there is no division by zero.
float scaleToFit(float length, float room) {
    return length > room ? room / length : 1;
}

}  // namespace

bool TechTreeMenu::init() {
    if (!initWithModal(true)) return false;
    setUpTechTreeView();
    // Needs the rows and labels that setUpTechTreeView has just made.
    preselectFirstButton();
    PlayerProfile::sharedInstance().tutorialSeen(Tutorial::UpgradeWeapons);
    return true;
}

// Reverses the disabling done by closeButtonPressed and reads the balance afresh, as it may have
// changed while the dialog was away. The rows and their selection stay as they were.
void TechTreeMenu::reInit() {
    showBalance(PlayerProfile::sharedInstance().getAnchorBalance());
    getMenu()->setEnabled(true);
    closeMenu_->setEnabled(true);
}

void TechTreeMenu::onEnter() {
    CSDialog::onEnter();
    closeMenu_->setTouchPriority(kMenuTouchPriority);
    // Claimed touches are swallowed, so they do not reach targets of lower priority; onExit has to
    // take the registration back.
    TouchDispatcher::shared().addTargetedDelegate(this, kDialogTouchPriority, true);
}

void TechTreeMenu::onExit() {
    PlayerProfile::sharedInstance().saveProfileAndCloseDocument();
    CSDialog::onExit();
    TouchDispatcher::shared().removeDelegate(this);
}

// Layout

void TechTreeMenu::setUpTechTreeView() {
    for (const char* sheet : {"techUpgradeMenu", "common"}) sheets_.load(sheet);
    setPosition(winSize().center());
    setContentSize(winSize());
    // The background comes before the buttons and labels, which are placed by its size or added to
    // it, and showBalance further down needs the label made by addLabels.
    background_ = &addPicture(*this, "tech_tree_bg.png", {});
    addButtons();
    addLabels();

    const PlayerProfile& profile = PlayerProfile::sharedInstance();
    const bool unlimited = UserDefaults::shared().getBool(Setting::kUnlimitedAnchors);
    showBalance(unlimited ? kUnlimitedBalance : profile.getAnchorBalance());
    const Value upgrades = profile.getUpgradeDictionary();
    int row = 0;
    for (const char* key : kRowKeys) addUpgradesArray(upgrades[key], row++);
    Shared::runPopupShowAnimation(this, animationDurationLeft());
}

void TechTreeMenu::addButtons() {
    const Size board = background_->getContentSize();
    Menu& menu = *getMenu();
    menu.setZOrder(background_->getZOrder() + 1);
    menu.setPosition(scaled({185, -255}));
    const auto add = [&menu](MenuItem* item, Point anchor, Point position) {
        item->setAnchorPoint(anchor);
        item->setPosition(position);
        menu.addChild(item);
    };
    // Not wrapped in clicking, because resetAllButtonPressed plays the click itself.
    add(MenuItemImage::create("button_reset.png", "button_reset_press.png", [this] { resetAllButtonPressed(); }),
        {0.5f, 0}, scaled({166, -40}));
    add(MenuItemImage::create("button_clear.png", "button_clear_press.png", clicking([this] { undoButtonPressed(); })),
        {0.5f, 0}, scaled({54, -40}));

    const auto buy = MenuItemWithImageAndText::createWithImageFile(
        "buy_upgrade_a.png", "buy_upgrade_b.png", localized("TECH_TREE_SCREEN_BUY_BUTTON"), Fonts::buttonsLargeA_Font(),
        Fonts::buttonsLargeB_Font(), clicking([this] { buyButtonPressed(); }));
    buy->setPulseLabel(Shared::setPulseLabel(buy->getLabel(), Fonts::buttonsLargeB_Font()));
    add(buy, {1, 0.5f}, board.at(1, 0) + scaled({-704, 105}));

    const auto close =
        MenuItemImage::create("dismiss_a.png", "dismiss_b.png", clicking([this] { closeButtonPressed(); }));
    close->setAnchorPoint({1, 1});
    // This button has a menu of its own, so touch priority and enabling must be set for it as well
    // as for the main menu.
    closeMenu_ = Menu::create();
    closeMenu_->addChild(close, kCloseButtonZ);
    closeMenu_->setPosition(board.at(1, 1) - close->getContentSize().at(1, 1) + scaled({20, 20}));
    background_->addChild(closeMenu_);
}

void TechTreeMenu::addLabels() {
    descriptionLabel_ = &addLabel(*background_, "", Fonts::getFontByName("tech_descriptions"), scaled({800, 250}),
                                  kDescriptionWidth, TextAlignment::Center);
    descriptionLabel_->setColor({52, 23, 3});
    titleLabel_ = &addLabel(*background_, "TITLE GOES HERE", Fonts::tutorialHeading_Font(), scaled({790, 430}));
    titleLabel_->setColor({247, 219, 90});
    balanceLabel_ =
        &addLabel(*background_, "", Fonts::toe_balance_Font(), scaled({813, 572}), 150, TextAlignment::Center);
    balanceLabel_->setColor({247, 199, 41});
}

// Adds one row, even if it stays empty. Column and row numbers multiply the button's size plus the
// gap: with buttons 60 wide and a gap of 19, the third stands 2 * 79 = 158 right of the first.
void TechTreeMenu::addUpgradesArray(const Value& upgrades, int row) {
    const Point first = background_->getContentSize().at(-0.5f, 0.5f) + scaled({25, 184});
    Row& buttons = rows_.emplace_back();
    for (const Value& upgrade : upgrades.items()) {
        // The first entry that is not a dictionary ends the row; whatever follows it is left out.
        if (!upgrade.isDictionary()) break;
        // A button starts locked when the one before it is not bought, and the first never does. A
        // row of bought, unbought, unbought thus starts open, open, locked.
        const auto button = createMenuItemWithId(upgrade, !buttons.empty() && !buttons.back()->isBought());
        const Point pitch = button->getContentSize().at(1, 1) + scaled(kButtonGap);
        button->setPosition(first + Point(pitch.x * buttons.size(), -pitch.y * row));
        getMenu()->addChild(button);
        buttons.push_back(button);
    }
}

Ref<UpgradeButton> TechTreeMenu::createMenuItemWithId(const Value& upgrade, bool locked) {
    auto button = make<UpgradeButton>(upgrade, locked);
    // The button owns this callback, so it captures a bare pointer to itself; a counted reference
    // would keep the button alive for ever.
    button->setCallback([this, self = button.get()] { upgradeButtonPressedNon(*self); });
    return button;
}

// Finding buttons

UpgradeButton* TechTreeMenu::getItemById(std::string_view id) const {
    for (const Row& row : rows_) {
        if (const auto found = std::ranges::find(row, id, &UpgradeButton::getId); found != row.end()) return *found;
    }
    return nullptr;
}

// Searches for the lit ring, so whatever changes a ring changes the selection too.
UpgradeButton* TechTreeMenu::currentSelectedItem() const {
    for (const Row& row : rows_) {
        if (const auto found = std::ranges::find_if(row, &UpgradeButton::isChosen); found != row.end()) return *found;
    }
    return nullptr;
}

// The search result is used without a test for the end, so the button must be one of those in
// rows_.
const TechTreeMenu::Row& TechTreeMenu::getCurrentItemContainer(const UpgradeButton& button) const {
    return *std::ranges::find_if(
        rows_, [&](const Row& row) { return std::ranges::count(row, &button, &Ref<UpgradeButton>::get) > 0; });
}

UpgradeButton* TechTreeMenu::neighbour(const UpgradeButton& button, int steps) const {
    const Row& row = getCurrentItemContainer(button);
    // The index is signed, so one step left of the first button gives -1 and one step right of the
    // last gives the row's size; both yield null.
    const auto index = std::ranges::find(row, &button, &Ref<UpgradeButton>::get) - row.begin() + steps;
    return index >= 0 && index < std::ssize(row) ? row[index].get() : nullptr;
}

// Null when the whole row is bought, or empty.
UpgradeButton* TechTreeMenu::getFirstAvailableItemFromArray(const Row& row) {
    const auto found = std::ranges::find_if_not(row, &UpgradeButton::isBought);
    return found == row.end() ? nullptr : found->get();
}

// Selecting

void TechTreeMenu::preselectFirstButton() {
    if (UpgradeButton* button = getItemById(kFirstUpgrade)) upgradeButtonPressed(*button);
}

void TechTreeMenu::upgradeButtonPressedNon(UpgradeButton& button) {
    SoundManager::playClick();
    upgradeButtonPressed(button);
}

void TechTreeMenu::upgradeButtonPressed(UpgradeButton& button) {
    // Clearing first keeps at most one ring lit, which currentSelectedItem relies on, as it
    // returns the first it finds.
    clearAllSelectedItems();
    button.setChosen(true);
    setSelectedSpriteAndTextWithItem(button);
}

void TechTreeMenu::clearAllSelectedItems() {
    while (UpgradeButton* button = currentSelectedItem()) button->setChosen(false);
}

void TechTreeMenu::setSelectedSpriteAndTextWithItem(const UpgradeButton& button) {
    removeChild(bigPicture_);
    // The frame is named by the bare id, so a locked upgrade also appears here in colour.
    bigPicture_ = &addPicture(*this, button.getId() + ".png", scaled({300, 30}));
    bigPicture_->setScale(1.5f);

    const Value& upgrade = button.getUpgradesDictionary();
    descriptionLabel_->setString(localized(upgrade["Description"].asString()));
    // Measured after the new text is set; the content size does not include the scale, so the
    // previous text's shrinking has no effect. The label wraps at a fixed width, so its height is
    // what can overflow: 88 in a room of 66 gives 0.75.
    descriptionLabel_->setScale(
        scaleToFit(descriptionLabel_->getContentSize().height, kDescriptionHeight * typeDevice()));
    titleLabel_->setString(inCapitals(localized(upgrade["Upgrade_Name"].asString())));
    titleLabel_->setScale(scaleToFit(titleLabel_->getContentSize().width, kTitleWidth * typeDevice()));
}

void TechTreeMenu::replaceColorForBlackAndWhiteItem(UpgradeButton* button) {
    if (!button) return;
    button->setLocked(true);
    button->setChosen(false);
}

// Buying and refunding

void TechTreeMenu::buyButtonPressed() {
    UpgradeButton* wanted = currentSelectedItem();
    if (!wanted) return;
    // Keeps the chain bought from left to right. With the first of three bought and the third
    // chosen, the second is bought instead. The search cannot return null here, since the previous
    // button is itself unbought.
    if (const UpgradeButton* previous = getPreviousItem(*wanted); previous && !previous->isBought())
        wanted = getFirstAvailableItemFromArray(getCurrentItemContainer(*wanted));
    if (!wanted->isBought() && balance_ >= wanted->getCost()) buyItem(*wanted);
}

void TechTreeMenu::buyItem(UpgradeButton& button) {
    // The flag is stored first, so that one save holds both it and the balance.
    PlayerProfile::sharedInstance().setUpgradeForKeyWithoutSaving(button.getId(), true);
    updateBalanceWithValue(-button.getCost());
    button.setBought(true);
    lastBought_ = &button;
    // Opens the next link and selects it, so repeated presses of Buy walk along the row. At the
    // row's end the ring stays on the bought button, and another press does nothing.
    if (UpgradeButton* next = neighbour(button, 1)) {
        next->setLocked(false);
        upgradeButtonPressed(*next);
    }
}

void TechTreeMenu::undoButtonPressed() {
    clearAllSelectedItems();
    // A reset leaves lastBought_ set but unbought, hence the second test. The selection is gone by
    // now even if there is nothing to undo.
    if (!lastBought_ || !lastBought_->isBought()) return;
    UpgradeButton& button = *lastBought_;
    PlayerProfile::sharedInstance().setUpgradeForKeyWithoutSaving(button.getId(), false);
    updateBalanceWithValue(button.getCost());
    button.setBought(false);
    replaceColorForBlackAndWhiteItem(neighbour(button, 1));
    upgradeButtonPressed(button);
    // Steps back along the same row, not through the order of purchase. After buying A1, B1 and
    // B2, two undos return B2 and B1; a third finds null, and A1 stays bought.
    lastBought_ = getPreviousItem(button);
}

void TechTreeMenu::resetAllButtonPressed() {
    SoundManager::playClick();
    cleanupUpgrades();
}

// Refunds every row and locks all but its first button. The balance is written once, after all the
// flags.
void TechTreeMenu::cleanupUpgrades() {
    int refund = 0;
    for (const Row& row : rows_) {
        for (const Ref<UpgradeButton>& button : row) {
            if (button->isBought()) {
                refund += button->getCost();
                button->setBought(false);
                button->setChosen(false);
            }
            PlayerProfile::sharedInstance().setUpgradeForKeyWithoutSaving(button->getId(), false);
            UpgradeButton* next = neighbour(*button, 1);
            replaceColorForBlackAndWhiteItem(next);
            // Nothing beyond an unbought button can be bought, so the row is done. With costs 1, 2
            // and 3 and the first two bought, the walk refunds 3, locks the second and third, and
            // stops.
            if (next && !next->isBought()) break;
        }
    }
    updateBalanceWithValue(refund);
}

void TechTreeMenu::updateBalanceWithValue(int change) {
    // Must come first: it updates balance_, which the next line stores.
    showBalance(balance_ + change);
    PlayerProfile::sharedInstance().setAnchorBalance(balance_);
}

void TechTreeMenu::showBalance(int anchors) {
    balance_ = anchors;
    balanceLabel_->setString(std::to_string(anchors));
}

void TechTreeMenu::closeButtonPressed() {
    // A second press would leave an exit behind, to be played at the next opening.
    getMenu()->setEnabled(false);
    closeMenu_->setEnabled(false);
    // The delegate hears of the closing only when the animation has ended, so the dialog is still
    // on screen while it plays.
    Shared::runPopupHideAnimation(this, true, animationDurationLeft(), [this] {
        if (delegate_) delegate_->techUpgradeMenuCloseButtonTouched(*this);
    });
}

}  // namespace ombrelast
