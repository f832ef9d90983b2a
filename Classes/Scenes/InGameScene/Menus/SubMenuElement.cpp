/*
 * Makes the widgets of one ring menu choice and repaints them as the player's money changes. The
 * create methods keep a reference to what they build, and updateValues() later swaps frames and
 * colours on those same sprites, passing over any that were not made. A tap on the item is handed
 * to the menu together with the element. The power variant adds a bar of pips for the levels
 * bought.
 */
#include "Classes/Scenes/InGameScene/Menus/SubMenuElement.h"

#include "Classes/Application/Text/Fonts.h"
#include "Classes/Application/Utils.h"
#include "Classes/Model/Battle/GameLogic.h"
#include "Classes/Model/NPC/BuildingNPCBase.h"
#include "Classes/Model/NPC/NPCUnit.h"
#include "Classes/Scenes/InGameScene/Menus/SubMenuLayer.h"

namespace ombrelast {
namespace {

constexpr float kRingRadius = 96;
constexpr float kPriceTilt = 9;  // degrees, as the tag is drawn
constexpr float kPriceDrop = 3;
constexpr Color3B kAffordablePrice{255, 255, 255};
constexpr Color3B kUnaffordablePrice{162, 145, 141};
// The item's tag doubles as a note that it already carries its MAX mark.
constexpr int kMaxMarkedTag = 100;

// A null sprite is an ordinary case: an element that is not available has no price tag.
void showFrame(Sprite* sprite, const std::string& frame) {
    if (sprite) sprite->setDisplayFrame(SpriteFrameCache::shared().spriteFrameByName(frame));
}

}  // namespace

Ref<SubMenuElement> SubMenuElement::createWithImageFilename(std::string image, std::string className, int cost,
                                                            bool toePriced, bool available, SubMenuElementAction action,
                                                            Color4F greyBalance, int level) {
    auto element = make<SubMenuElement>();
    element->initWithImageFilename(std::move(image), std::move(className), cost, toePriced, available, action,
                                   greyBalance, level);
    return element;
}

void SubMenuElement::initWithImageFilename(std::string image, std::string className, int cost, bool toePriced,
                                           bool available, SubMenuElementAction action, Color4F greyBalance,
                                           int level) {
    imageFilename_ = std::move(image);
    spawnedClass_ = std::move(className);
    cost_ = cost;
    toePriced_ = toePriced;
    available_ = available;
    action_ = action;
    grayscaleBalance_ = greyBalance;
    level_ = level;
}

PathFinder* SubMenuElement::getNPCPath() const {
    return BuildingNPCBase::pathOfShop(NPCShopClassName_);
}

int SubMenuElement::getNumberOfRelatedNPCUnits() const {
    // Units are matched by the path object they walk, not by name. Without a shop or a path the
    // count is 0, so such an element is never maxed out by it.
    const PathFinder* path = NPCShop_ ? getNPCPath() : nullptr;
    if (!path) return 0;
    return static_cast<int>(std::ranges::count_if(GameLogic::sharedLogic().getNPCUnits(),
                                                  [&](const Ref<NPCUnit>& unit) { return unit->getPath() == path; }));
}

float SubMenuElement::getOffsetToCentre() {
    return kRingRadius * typeDevice();
}

Ref<MenuItem> SubMenuElement::createMenuItemWithMenu(SubMenuLayer& menu) {
    // A power that is unavailable at its top level keeps its own picture, since its showsPadlock()
    // override is then false.
    icon_ = Sprite::createWithSpriteFrameName(showsPadlock() ? "icon_padlock.png" : imageFilename_);
    // The menu owns both the item and this element.
    menuItem_ = MenuItemSprite::create(icon_, icon_, [this, &menu] { menu.showConfirmationWithElement(*this); });
    menuItem_->setEnabled(available_);
    return menuItem_;
}

Ref<Sprite> SubMenuElement::createBackgroundWidget() {
    // Widgets start out in their affordable look; updateValues() corrects it.
    background_ = Sprite::createWithSpriteFrameName(backgroundFrame(true));
    return background_;
}

Ref<Sprite> SubMenuElement::createCostWidget() {
    if (!available_) return nullptr;
    Ref<Sprite> tag = Sprite::createWithSpriteFrameName(priceTagFrame(true));
    const Ref<LabelBMFont> label = LabelBMFont::create(std::to_string(cost_), Fonts::subMenu_Font());
    if (!tag || !label) return nullptr;

    // A child's position counts from its parent's lower left corner, so the centre is taken from
    // the tag's size; the label then sits 3 units lower, scaled for the device.
    label->setPosition(tag->getContentSize().center() - Point(0, kPriceDrop * typeDevice()));
    label->setRotation(kPriceTilt);
    tag->addChild(label);
    tag->setCascading(true);
    costLabel_ = label;
    costLabelBackground_ = tag;
    return tag;
}

std::string SubMenuElement::backgroundFrame(bool affordable) const {
    // Only elements priced in toes have a disc that greys; the others keep this one whatever the
    // player owns.
    if (!toePriced_) return "icon_base.png";
    return affordable ? "icon_base_npc.png" : "icon_base_npc_grey.png";
}

std::string SubMenuElement::priceTagFrame(bool affordable) const {
    // The toe price is tested before the shop, so a shop's offer priced in toes gets the toe tag
    // and not the coin.
    if (toePriced_) return affordable ? "label_toe.png" : "label_toe_grey.png";
    if (NPCShop_) return affordable ? "label_coin.png" : "label_coin_b.png";
    return affordable ? "label.png" : "label_grey.png";
}

void SubMenuElement::updateValues() {
    // The price of a sale is paid to the player, so it is never shown as unaffordable.
    if (action_ == SubMenuElementAction::Sell) {
        if (costLabel_) costLabel_->setColor(kAffordablePrice);
        return;
    }
    // The flag is only ever raised: a unit lost while the menu is open does not free the element
    // again.
    if (getNumberOfRelatedNPCUnits() >= kMaxHiredUnits) maxedOut_ = true;

    const bool affordable = SubMenuLayer::canAffordItem(*this);
    if (costLabel_) costLabel_->setColor(affordable ? kAffordablePrice : kUnaffordablePrice);
    if (available_) {
        // The grey picture is found by name: "x.png" turns into "x_b.png". An unavailable element
        // keeps the icon it was made with, which may be the padlock.
        showFrame(icon_, affordable ? imageFilename_ : Utils::stringByDeletingPathExtension(imageFilename_) + "_b.png");
    }
    showFrame(costLabelBackground_, priceTagFrame(affordable));
    showFrame(background_, backgroundFrame(affordable));
    if (maxedOut_) addMaxMark();
}

void SubMenuElement::addMaxMark() {
    // updateValues() comes here on every call once the element is maxed out, and without the tag
    // test each call would add another mark.
    if (!costLabelBackground_ || !menuItem_ || menuItem_->getTag() == kMaxMarkedTag) return;
    const Ref<Sprite> mark = Sprite::createWithSpriteFrameName("icon_MAX.png");
    if (!mark) return;
    // The mark hangs on the price tag but has to appear over the item, so the item's centre goes
    // through world space into the tag's own.
    const Point centre = menuItem_->convertToWorldSpace(menuItem_->getContentSize().center());
    mark->setPosition(costLabelBackground_->convertToNodeSpace(centre));
    costLabelBackground_->addChild(mark, 1);
    menuItem_->setTag(kMaxMarkedTag);
}

Ref<Node> SubMenuElementPowerUpgrade::createForeGroundWidgets() {
    const float barOffset = isIpadHD() ? 56 : 28;
    const float pipStep = isIpadHD() ? 14 : 7;
    const float pipShift = isIpadHD() ? -1 : 0;
    const Point bar(POWER_UPGRADE_SIDE_ ? barOffset : -barOffset, 0);

    Ref<Node> pips = ColorNode::create();
    const auto add = [&](const char* frame, Point position, int z) {
        const Ref<Sprite> sprite = Sprite::createWithSpriteFrameName(frame);
        if (!sprite) return;
        sprite->setPosition(position);
        pips->addChild(sprite, z);
    };
    add("icon_pip_base_b.png", bar, 1);
    for (int pip = 0; pip < getLevel(); ++pip) {
        // Filled pips are centred on the bar: at level 3 they stand at -7, 0 and 7, or at -14, 0
        // and 14 on iPad HD. At level 0 only the empty base is shown.
        add("icon_pip_fill_b.png", bar + Point(pipShift, pipStep * static_cast<float>(pip - 1)), 2);
    }
    return pips;
}

}  // namespace ombrelast
