/*
 * Fills, sizes and places the card that explains a tower, a hired unit or a power. Both ways of
 * setting it up create the labels, fill them from one level of a property dictionary and end in
 * setViewPositionAndHeight(), which stacks the labels, fits the background round them and then
 * sees to the card's place. On a ring that last step is left to the ring, which calls the longer
 * placeBesideMenu() itself. A power's card has no stats and no kind, so those labels stay null and
 * the shared methods test for them.
 */
#include "Classes/Scenes/InGameScene/Menus/TowerDescription.h"

#include "Classes/Application/Shared.h"
#include "Classes/Application/Text/Fonts.h"
#include "Classes/Application/Text/Localization.h"
#include "Classes/Extensions/Sprites/CSScaledSprite.h"
#include "Classes/Model/Battle/GameLogic.h"
#include "Classes/Model/Towers/Tower.h"
#include "Classes/Scenes/InGameScene/Hud/HUDLayer.h"
#include "Classes/Scenes/InGameScene/Hud/HudLayout.h"
#include "Classes/Scenes/InGameScene/Hud/ScreenRoom.h"
#include "Classes/Scenes/InGameScene/MapLayer.h"
#include "Classes/Scenes/InGameScene/Menus/SubMenuLayer.h"

namespace ombrelast {
namespace {

constexpr Color3B kNameColour{247, 219, 90};
constexpr Color3B kInk{55, 29, 6};

// Lengths at a device scale of 1.
constexpr float kTextWidth = 275;
constexpr float kStatWidth = 100;
constexpr Point kRangePosition{55, -65};  // the damage mirrors it on the left
constexpr float kStatRowHeight = 32;
constexpr float kRimWidth = 13;
constexpr float kSideMargins = 50;
constexpr float kOneLineName = 50;  // a taller name has wrapped
constexpr float kDistanceFromMenu = 130;
constexpr float kKindGap = 2;  // between the kind's line and the description

// `below` is an exclusive limit, and the rows must stay in ascending order, because the first one
// that fits is taken.
struct RangeClass {
    float below;
    const char* key;
};
constexpr RangeClass kRangeClasses[] = {
    {170, "TOWER_POPUP_MENU_RANGE_TINY"},
    {180, "TOWER_POPUP_MENU_RANGE_AVERAGE"},
    {190, "TOWER_POPUP_MENU_RANGE_LONG"},
    {200, "TOWER_POPUP_MENU_RANGE_MASSIVE"},
};

/// A hired unit is described by its weapon.
constexpr std::pair<std::string_view, const char*> kUnitWeapons[] = {
    {"NPCFriendlyNative", "NPCFriendlyNativeShooter"},
    {"NPCFriendlyNativeTwo", "NPCCrocShooter"},
    {"NPCFriendlyPirate", "NPCFriendlyPirateCannon"},
    {"NPCFriendlyPirateTwo", "NPCFriendlyPirateTwoCannon"},
};

// Levels count from 0. A negative one would turn into a huge index through the cast. The answer
// refers into the dictionary, so that must not be replaced while the entry is in use.
const Value& entryForLevel(const Value& dictionary, std::string_view list, int level) {
    return dictionary[list][static_cast<size_t>(level)];
}

// The label starts empty and wraps at `width`, given for a device scale of 1. A null label is
// handed on for setUpView() to catch.
Ref<LabelBMFont> makeLabel(const std::string& font, Color3B colour, float width, TextAlignment alignment) {
    Ref<LabelBMFont> label = LabelBMFont::create("", font, width * typeDevice(), alignment);
    if (label) label->setColor(colour);
    return label;
}

// The icon hangs on the label's left edge, so the text must be set beforehand. At a device scale
// of 1, a label 60 wide at x = 55 has its icon at 55 - 30 - 15 = 10.
void placeStat(Node& label, Node& icon, Point position) {
    const float s = typeDevice();
    label.setPosition(position);
    icon.setPosition(label.getPosition() + Point(-label.getContentSize().width / 2 - 15 * s, 2 * s));
}

}  // namespace

bool TowerDescription::initWithTower(std::string name, Point parentPosition, int level) {
    tower_ = std::move(name);
    towerLevel_ = level;
    parentPosition_ = parentPosition;
    // Has to succeed before any text is filled in, since the update methods use the name and
    // description labels without a check.
    if (!setUpView(true)) return false;
    updateTowerInfo();
    return true;
}

bool TowerDescription::initWithPower(std::string name, Point parentPosition, Value dictionary, int level) {
    tower_ = std::move(name);
    towerLevel_ = level;
    parentPosition_ = parentPosition;
    // A power brings its dictionary along, so updateTowerInfo(), which would read one by name, is
    // not called on this path.
    towerDictionary_ = std::move(dictionary);
    if (!setUpView(false)) return false;
    updatePowerInfo();
    return true;
}

bool TowerDescription::setUpView(bool withStats) {
    Shared::loadCommonAtlas();
    background_ = CSScaledSprite::createSpriteWithSpriteFrameName("dialog_1.png");
    nameLabel_ = makeLabel(Fonts::tutorialHeading_Font(), kNameColour, kTextWidth, TextAlignment::Center);
    descriptionLabel_ = makeLabel(Fonts::tutorialBox_Font(), kInk, kTextWidth, TextAlignment::Center);
    std::vector<Node*> parts{background_, nameLabel_, descriptionLabel_};
    if (withStats) {
        kindLabel_ = makeLabel(Fonts::tutorialBox_Font(), kKindInk, kTextWidth, TextAlignment::Center);
        parts.push_back(kindLabel_);
        damageLabel_ = makeLabel(Fonts::tutorialBox_Font(), kInk, kStatWidth, TextAlignment::Left);
        rangeLabel_ = makeLabel(Fonts::tutorialBox_Font(), kInk, kStatWidth, TextAlignment::Left);
        damageIcon_ = Sprite::createWithSpriteFrameName("stat_icon_power_reduced.png");
        rangeIcon_ = Sprite::createWithSpriteFrameName("stat_icon_accuracy_reduced.png");
        parts.insert(parts.end(), {damageLabel_, rangeLabel_, damageIcon_, rangeIcon_});
    }
    // Checked before anything is added or observed, so a card with a missing part fails without
    // children and without an observer.
    if (std::ranges::count(parts, nullptr) > 0) return false;
    for (Node* part : parts) addChild(part, part == background_ ? -1 : 0);

    // The callback holds a bare `this`, which is why cleanup() has to take the observer away
    // again.
    NotificationCenter::shared().addObserver(*this, kLayerDidZoomNotification,
                                             [this](Object*) { setViewPositionAndHeight(); });
    return true;
}

// Empty when there is no kind or when it has the same key as the level's name, which would print
// one line twice. Keys are compared, not the translated texts.
std::string TowerDescription::kindNameWithDictionary(const Value& dictionary, int level) {
    const std::string& kind = dictionary["KindName"].asString();
    if (kind.empty() || kind == entryForLevel(dictionary, "LocalizedKeys", level)["towerName"].asString()) return "";
    return localized(kind);
}

// Sorts the range of this one level into a class. A range of 180 is not below 180 and so falls
// into the next row, LONG; from 200 on no row fits and the last line answers.
std::string TowerDescription::calculateAverageRangeWithDictionary(const Value& dictionary, int level) {
    const float range = entryForLevel(dictionary, "Attributes", level)["Range"].asFloat();
    for (const RangeClass& rangeClass : kRangeClasses) {
        if (range < rangeClass.below) return localized(rangeClass.key);
    }
    return localized("TOWER_POPUP_MENU_RANGE_GIGANTIC");
}

// Whole names are compared, so "NPCFriendlyNativeTwo" is not taken for "NPCFriendlyNative". A unit
// found in the table is shown at level 0 of its weapon, whatever level was asked for; any other
// name keeps its level.
void TowerDescription::readDictionary() {
    for (const auto& [unit, weapon] : kUnitWeapons) {
        if (tower_ != unit) continue;
        towerDictionary_ = Shared::propertyDictionaryWithFileName(weapon);
        towerLevel_ = 0;
        return;
    }
    towerDictionary_ = Tower::readRootDictionary(tower_);
}

// The dictionary comes first, as both later steps read from it. The stats come before
// updatePowerInfo(), which ends by laying out the card from the labels' sizes.
void TowerDescription::updateTowerInfo() {
    readDictionary();
    if (damageLabel_) readStats();
    updatePowerInfo();
}

void TowerDescription::updatePowerInfo() {
    const Value& keys = entryForLevel(towerDictionary_, "LocalizedKeys", towerLevel_);
    nameLabel_->setString(localized(keys["towerName"].asString()));
    if (kindLabel_) {
        kindLabel_->setString(kindNameWithDictionary(towerDictionary_, towerLevel_));
        // An empty line is hidden, so that boxSize(), fitBackground() and the stacking leave no
        // room for it.
        kindLabel_->setVisible(!kindLabel_->getString().empty());
    }
    descriptionLabel_->setString(localized(keys["description"].asString()));
    setViewPositionAndHeight();
}

void TowerDescription::readStats() {
    const Value& attributes = entryForLevel(towerDictionary_, "Attributes", towerLevel_);
    const std::string& damage = attributes["Damage"].asString();
    const int shots = static_cast<int>(attributes["Projectiles"].size());
    // Damage "12" with three projectiles reads "12(x3)"; with one or none it stays "12".
    damageLabel_->setString(shots > 1 ? format("%s(x%d)", damage.c_str(), shots) : damage);
    rangeLabel_->setString(calculateAverageRangeWithDictionary(towerDictionary_, towerLevel_));
}

// The description must have its place by now. At a device scale of 1, one that ends at -40 leaves
// the row at -65, as -56 is higher; one that ends at -60 pushes it down to -60 - 16 = -76.
void TowerDescription::setAttributes() {
    const float s = typeDevice();
    const float belowDescription = descriptionLabel_->boundingBox().minY() - kStatRowHeight * s / 2;
    const Point right(kRangePosition.x * s, std::min(kRangePosition.y * s, belowDescription));
    placeStat(*damageLabel_, *damageIcon_, right.scaled({-1, 1}));
    placeStat(*rangeLabel_, *rangeIcon_, right);
}

// Only ever enlarges `box`, so all parts must be in place first. With a height of 100 and a label
// that reaches down to -60, the bottom moves from -50 to -60 - 13 = -73, which makes the height
// 123 and the centre -11.5. The width grows evenly on both sides, which keeps the card centred on
// x = 0.
void TowerDescription::fitBackground(Size box) {
    float top = box.height / 2;
    float bottom = -top;
    for (const Ref<Node>& part : getChildren()) {
        if (part == background_ || !part->isVisible()) continue;
        const Rect bounds = part->boundingBox();
        const float rim = kRimWidth * typeDevice();
        top = std::max(top, bounds.maxY() + rim);
        bottom = std::min(bottom, bounds.minY() - rim);
        box.width = std::max(box.width, 2 * (std::max(-bounds.minX(), bounds.maxX()) + rim));
    }
    background_->setContentSize({box.width, top - bottom});
    background_->setPosition({0, (top + bottom) / 2});
}

// A first estimate from the visible labels alone: the widest one plus the margins, and the sum of
// their heights plus a fixed share. fitBackground() corrects it where a part still sticks out.
Size TowerDescription::boxSize() const {
    const float s = typeDevice();
    Size box(0, (25 + (damageLabel_ ? 15 : 20)) * s);
    for (const Node* label :
         {damageLabel_.get(), rangeLabel_.get(), descriptionLabel_.get(), kindLabel_.get(), nameLabel_.get()}) {
        if (!label || !label->isVisible()) continue;
        box.width = std::max(box.width, label->getContentSize().width + kSideMargins * s);
        box.height += label->getContentSize().height;
    }
    return box;
}

// The description grows from its middle, so the name rises by half of what it has beyond 50. At a
// device scale of 1, a height of 80 gives 50 + 15 = 65, or 50 on a card without stats.
float TowerDescription::headerOffset() const {
    const float s = typeDevice();
    const float offset = 50 * s + (descriptionLabel_->getContentSize().height - 50 * s) / 2;
    return damageLabel_ ? offset : offset - 15 * s;
}

void TowerDescription::setViewPositionAndHeight() {
    const float s = typeDevice();
    const float nameHeight = nameLabel_->getContentSize().height;
    const bool longName = nameHeight > kOneLineName * s;
    Size box = boxSize();
    if (longName) box.height += 20 * s;
    // A name 40 high puts the description at -10, a wrapped one of 80 at -40. This goes before the
    // kind's line and the stats, which both take their places from the description's box.
    descriptionLabel_->setPosition({0, -nameHeight * (longName ? 0.5f : 0.25f)});
    // The kind's line lifts the name by its own height.
    const bool withKind = kindLabel_ && kindLabel_->isVisible();
    const float kindHeight = withKind ? kindLabel_->getContentSize().height : 0;
    nameLabel_->setPosition({0, headerOffset() + (withKind ? kindHeight + kKindGap * s : 0)});
    if (withKind) kindLabel_->setPosition({0, descriptionLabel_->boundingBox().maxY() + kKindGap * s + kindHeight / 2});
    if (damageLabel_) setAttributes();
    // Last of the layout, because it measures the placed parts, and ahead of the placing, which
    // goes by the background's size.
    fitBackground(box);

    placeBesideMenu();
}

void TowerDescription::placeBesideMenu() {
    // On a ring, the ring places it whenever it moves or changes.
    if (as<const SubMenuLayer>(getParent())) return;
    placeBesideMenu(ScreenRoom::now(), std::nullopt);
}

void TowerDescription::placeBesideMenu(const ScreenRoom& room, std::optional<Rect> ring) {
    const float s = typeDevice();
    const Rect panel = background_->boundingBox();
    // Half the panel is added so that its near edge, not its middle, keeps the distance: a panel
    // 250 wide has its centre at 130 + 125 = 255.
    const Point right(kDistanceFromMenu * s + panel.size.width / 2, 0);
    const Node* menu = getParent();

    // In the free room, and clear of the ring's own icons, whose prices it must not hide either.
    std::vector<Rect> keepClear(room.obstacles().begin(), room.obstacles().end());
    if (ring) keepClear.push_back(*ring);

    // Without a menu yet, it goes by the place on the map that it was given.
    const Node* map = GameLogic::sharedLogic().getGameLayer();
    const Point given = map ? map->convertToWorldSpace(parentPosition_) : parentPosition_;
    const Transform toScreen = menu ? menu->nodeToWorldTransform() : Transform{1, 0, 0, 1, given.x, given.y};
    // The right side unless the left one lets it stand nearer level with the ring.
    Point place;
    std::optional<Point> shortest;
    for (const Point side : {right, right.scaled({-1, 1})}) {
        const Rect box = toScreen.apply(Rect(panel.origin + side, panel.size));
        const Point move = HudLayout::clearMove(box, room.bounds(), keepClear);
        // A tie keeps the right side, which is tried first. If the right needs a move of 40 and
        // the left one of 10, the left wins with 100 against 1600.
        if (shortest && move.lengthSquared() >= shortest->lengthSquared()) continue;
        shortest = move;
        // The move is in window points, so it is added on the screen and the sum brought back into
        // the parent's space, which takes care of the ring's scale and the map's zoom.
        place = toScreen.inverted().apply(toScreen.apply(side) + move);
    }
    setPosition(place);
}

// Cuts towards zero to whole points, so 3.7 becomes 3 and -3.7 becomes -3; the card may stand up
// to a point off the place that was worked out.
void TowerDescription::setPosition(Point position) {
    ColorNode::setPosition({std::trunc(position.x), std::trunc(position.y)});
}

void TowerDescription::cleanup() {
    ColorNode::cleanup();
    NotificationCenter::shared().removeObserver(*this, kLayerDidZoomNotification);
}

}  // namespace ombrelast
