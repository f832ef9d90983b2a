/*
 * Shows one button for a coming wave as two separate nodes: the menu item, with ring and light
 * inside it, joins the shared menu, while the arrow joins the menu's parent. setMenu must
 * therefore have been given a menu that already has a parent before create runs. placeOver clamps
 * the button to the screen, then nudges it clear of the HUD, and standAt keeps button and arrow
 * together. Fades run on the menu item and carry the ring and arrow along.
 */
#include "Classes/Scenes/InGameScene/Hud/NextWaveItem.h"

#include "Classes/Application/Shared.h"
#include "Classes/Scenes/InGameScene/Hud/HudLayout.h"
#include "Classes/Scenes/InGameScene/Hud/ScreenRoom.h"

namespace ombrelast {
namespace {

constexpr int kItemTag = 99;
constexpr int kFlashTag = 1001;
constexpr int kPulseTag = 9954;
constexpr int kFadeOutTag = 444;
constexpr int kFadeInTag = 445;
constexpr float kFadeSeconds = 0.5f;
constexpr float kPulseSwell = 1.05f;
/// A move out of the HUD's way turns the arrow, which may then need another step.
constexpr int kClearingSteps = 3;

Weak<Menu> sharedMenu;

float displayScale() {
    return isIpadHD() ? 1.3f : 1;
}

Ref<Action> endlessPulse() {
    return tagged(kPulseTag, repeatForever(sequence(easeInOut(scaleTo(0.5f, kPulseSwell), 2),
                                                    easeInOut(scaleTo(0.5f, 0.95f), 2))));
}

/// The light that circles the button. It shows only over the part of the ring that has run out.
class WaveButtonFlash : public Sprite {
public:
    bool init(ProgressTimer& ring) {
        if (!initWithSpriteFrameName("nw_indicator_flash.png")) return false;
        ring_ = &ring;
        setOpacity(0);
        runAction(repeatForever(sequence(rotateBy(1, 360), delay(2))));
        scheduleUpdate();
        return true;
    }

    void update(float) override {
        // The ring's share as an angle: with 75 left, edge is 90. The light is dark up to 100
        // degrees, reaches 127 at 105 and is full from 110. Over the last 30 degrees it dims
        // again, from 255 at 330 to 0 at 360. Results can fall outside 0 to 255, so this counts on
        // setOpacity to limit them.
        const float edge = 360 - ring_->getPercentage() * 3.6f;
        const float angle = std::fmod(getRotation(), 360.0f);
        const bool nearsFullTurn = angle >= 330 && angle > edge;
        setOpacity(static_cast<int>(nearsFullTurn ? (360 - angle) * 8.5f : (angle - edge - 10) * 25.5f));
    }

private:
    Ref<ProgressTimer> ring_;
};

}  // namespace

Menu* NextWaveItem::getMenu() {
    return sharedMenu;
}

void NextWaveItem::setMenu(Menu* menu) {
    sharedMenu = menu;
}

Ref<NextWaveItem> NextWaveItem::create(PathFinder& centre, Paths siblings, bool flying, float seconds,
                                       std::function<void(NextWaveItem&)> tapped) {
    auto item = make<NextWaveItem>();
    item->path_ = &centre;
    item->enemyPaths_ = std::move(siblings);
    if (!item->init(flying, seconds)) return nullptr;
    // The callback lives in a menu item that this object owns, so a strong reference here would
    // form a cycle and keep both alive.
    item->menuItem_->setCallback([self = Weak<NextWaveItem>(item), tapped = std::move(tapped)] {
        if (self) tapped(*self);
    });
    return item;
}

bool NextWaveItem::init(bool flying, float seconds) {
    Shared::loadBuyUpgradeAtlas();
    const auto indicator = Sprite::createWithSpriteFrameName(flying ? "nw_indicator_sky.png" : "nw_indicator_land.png");
    const auto pointer = Sprite::createWithSpriteFrameName("nw_indicator_arrow.png");
    ring_ = ProgressTimer::create(Sprite::createWithSpriteFrameName("nw_indicator_ring.png"));
    // Checked before anything joins the menu, so a failed button leaves nothing behind on the
    // screen.
    if (!indicator || !pointer || !ring_) return false;
    flash_ = makeWithInit<WaveButtonFlash>(*ring_);
    if (!flash_) return false;

    const Point centre = indicator->getContentSize().center();
    menuItem_ = MenuItemSprite::create(indicator, nullptr);
    menuItem_->runAction(endlessPulse());
    indicator->setAnchorPoint({0.5f, 0.5f});
    indicator->setPosition(centre);
    indicator->setScale(displayScale());
    getMenu()->addChild(menuItem_, 0, kItemTag);

    startsBattle_ = seconds < 0;
    ring_->setReverseDirection(true);
    ring_->setPercentage(100);
    ring_->setPosition(centre);
    if (!startsBattle_) ring_->runAction(progressFromTo(seconds, 100, 0));
    indicator->addChild(ring_);
    flash_->setPosition(centre);
    indicator->addChild(flash_, 0, kFlashTag);

    // Hangs the pointer below the arrow node's origin, so that turning the node swings it round
    // the button. With a unit of 1, a button 80 high and a pointer 20 high, it sits at -48 and
    // overlaps the button by 2.
    pointer->setPositionY(2 * typeDevice() - centre.y - pointer->getContentSize().height / 2);
    arrow_ = ColorNode::create();
    arrow_->addChild(pointer);
    arrow_->setScale(displayScale());
    getMenu()->getParent()->addChild(arrow_, getMenu()->getZOrder() - 1);
    return true;
}

// The two nodes have different parents, so removing one would leave the other on the screen.
void NextWaveItem::remove() {
    arrow_->removeFromParent();
    menuItem_->removeFromParent();
}

void NextWaveItem::addConfirmMark() {
    removeConfirmMark();
    confirmItem_ = Sprite::createWithSpriteFrameName("icon_confirm.png");
    if (!confirmItem_) return;
    confirmItem_->setScale(displayScale());
    confirmItem_->setPosition(menuItem_->getContentSize().center());
    menuItem_->addChild(confirmItem_);

    // The pulse rests while the button bounces under the tap.
    if (!menuItem_->getActionByTag(kPulseTag)) return;
    // A second call during the rest finds no pulse and has returned above, so two pulses never run
    // at once.
    menuItem_->stopActionByTag(kPulseTag);
    menuItem_->runAction(sequence(delay(0.2f), callWithNode([](Node& button) { button.runAction(endlessPulse()); })));
}

void NextWaveItem::removeConfirmMark() {
    if (confirmItem_) confirmItem_->removeFromParent();
    confirmItem_.reset();
}

/// A lane that begins on the map comes out of a cave or a tunnel, and is met a little further on.
Point NextWaveItem::entryPoint() const {
    const std::vector<Point>& points = path_->getPoint();
    if (points.empty()) return {};
    const bool beginsOnMap = Rect({0, 0}, kMapSize * typeDevice()).containsPoint(points[0]);
    return points[beginsOnMap && points.size() > 1 ? 1 : 0];
}

void NextWaveItem::placeOver(const Node* mapLayer, float bottomMargin, const ScreenRoom& room) {
    const float s = typeDevice();
    const Size window = winSize();
    const Point half = menuItem_->getContentSize().center();
    const float side = std::trunc(half.x + 40 * s);
    const float halfHeight = std::trunc(half.y);
    // The range for the button's centre. With a unit of 1, a window of 1024 by 768, a button of 80
    // by 80 and a bottom margin of 60, it spans 80 to 944 across and 100 to 638 up. The clamps
    // below need a window large enough to leave this range non-negative.
    const Rect centres(Point(side, halfHeight + bottomMargin),
                       Size(window.width - 2 * side, window.height - 2 * halfHeight - 90 * s - bottomMargin));

    const Point entry = mapLayer ? mapLayer->convertToWorldSpace(entryPoint()) : Point();
    Point position(std::clamp(entry.x, centres.minX(), centres.maxX()),
                   std::clamp(entry.y, centres.minY(), centres.maxY()));
    standAt(position, entry);
    for (int step = 0; step < kClearingSteps && !room.isClearOfHud(extentOnScreen()); ++step) {
        // Where the centre may go, as the room for all that it shows.
        const Rect extent = extentOnScreen();
        // Widens the range of centres by what is shown around the centre. If the extent starts 50
        // left of the centre and is 100 wide, centres from 80 to 944 become room from 30 to 994.
        const Rect bounds(centres.origin - (position - extent.origin),
                          Size(centres.size.width + extent.size.width, centres.size.height + extent.size.height));
        position += room.clearMove(extent, bounds);
        standAt(position, entry);
    }
}

void NextWaveItem::standAt(Point position, Point entry) {
    menuItem_->setPosition(position);
    arrow_->setPosition(position);
    // The arrow points straight down when unturned, so angles are taken against {0, -1}. A
    // negative one gains a full turn: -90 becomes 270.
    const float degrees = toDegrees((entry - position).angleTo({0, -1}));
    arrow_->setRotation(degrees < 0 ? degrees + 360 : degrees);
}

Rect NextWaveItem::extentOnScreen() const {
    const Node& hud = *arrow_->getParent();
    // The button swells as it pulses, and its light turns over the ring.
    const Point centre = hud.convertToWorldSpace(menuItem_->getPosition());
    const Size button = menuItem_->getContentSize() * displayScale();
    const Size ring = ring_->getContentSize() * displayScale();
    const Size light = flash_->getContentSize() * displayScale();
    float reach = std::max({button.width, button.height, ring.width, ring.height}) / 2;
    // Half the diagonal covers the light's corners at any turn: a light of 90 by 120 needs 75, not
    // 60.
    reach = std::max(reach, std::hypot(light.width, light.height) / 2);
    reach *= kPulseSwell;
    Rect extent(centre - Point(reach, reach), Size(2 * reach, 2 * reach));
    if (const std::optional<Rect> arrow = HudLayout::coveredOnScreen(*arrow_))
        extent = HudLayout::around(extent, *arrow);
    return extent;
}

void NextWaveItem::giveWay() {
    if (menuItem_->getActionByTag(kFadeOutTag)) return;
    menuItem_->stopActionByTag(kFadeInTag);
    fade(kFadeOutTag, 0);
}

void NextWaveItem::comeBack() {
    // A fade-out that has just begun may still show 255, so its tag counts as faded too.
    const bool faded = menuItem_->getOpacity() != 255 || menuItem_->getActionByTag(kFadeOutTag);
    if (!faded || menuItem_->getActionByTag(kFadeInTag)) return;
    menuItem_->stopActionByTag(kFadeOutTag);
    fade(kFadeInTag, 255);
}

void NextWaveItem::fade(int tag, int opacity) {
    // One tagged action drives all three nodes, so stopping the tag halts them together.
    menuItem_->runAction(
        tagged(tag, spawn(fadeTo(kFadeSeconds, opacity), targeted(ring_, fadeTo(kFadeSeconds, opacity)),
                          targeted(arrow_, fadeTo(kFadeSeconds, opacity)))));
    setIsEnabled(opacity > 0);
    // The light sets its own opacity in update and would undo a fade, so it is hidden at once.
    flash_->setVisible(opacity > 0);
}

}  // namespace ombrelast
