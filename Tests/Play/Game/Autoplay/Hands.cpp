#include "Tests/Play/Game/Autoplay/Hands.h"

#include "Classes/Application/Utils.h"
#include "Classes/Model/Mothership/Mothership.h"
#include "Classes/Scenes/InGameScene/Hud/HUDLayer.h"
#include "Classes/Scenes/InGameScene/Hud/HudLayout.h"
#include "Classes/Scenes/InGameScene/Hud/NextWaveItem.h"
#include "Classes/Scenes/InGameScene/Menus/SubMenuLayer.h"
#include "Tests/Play/NamedNodes.h"

namespace ombrelast {
namespace {

constexpr float kTapGapSeconds = 0.15f;
constexpr float kMenuOpeningSeconds = 0.4f;
constexpr float kDragSeconds = 0.2f;
constexpr float kSettleSeconds = 2;
/// The HUD keeps within this distance of the window's top and bottom.
constexpr float kHudMargin = 150;
/// A shorter drag would count as a tap.
constexpr float kShortestDrag = 40;
constexpr float kCannonGripRadius = 150;
constexpr float kLargestTurnDegrees = 30;

}  // namespace

void Hands::tapOn(const Node& node) {
    driver_.tap(node.convertToWorldSpace(node.getContentSize().center()));
    driver_.run(kTapGapSeconds);
}

bool Hands::tapOn(const std::string& name) {
    const std::optional<NamedNode> node = topmostNamedNode(name);
    if (!node) return false;
    driver_.tap(node->box.center());
    driver_.run(kTapGapSeconds);
    return true;
}

void Hands::tapMap(Point point) {
    bringIntoView(point);
    driver_.tap(inWindow(point));
    driver_.run(kTapGapSeconds);
}

Point Hands::inWindow(Point point) const {
    return level_->getMapLayer()->convertToWorldSpace(point);
}

bool Hands::isUnderHud(Point place) const {
    const HUDLayer* hud = level_->getHUDLayer();
    if (!hud) return false;
    std::vector<Rect> buttons = hud->cornerButtons();
    for (const Ref<NextWaveItem>& item : hud->getNextWaveItems()) {
        if (!item->getMenuItem()->isEnabled()) continue;
        if (const std::optional<Rect> box = HudLayout::coveredOnScreen(*item->getMenuItem())) buttons.push_back(*box);
    }
    return std::ranges::any_of(buttons, [&](const Rect& button) { return button.containsPoint(place); });
}

/// The player never zooms in, so the map is as wide as the window and moves only up and down.
void Hands::bringIntoView(Point point) {
    const float height = winSize().height;
    const float y = inWindow(point).y;
    const bool covered = isUnderHud(inWindow(point));
    if (std::min(y, height - y) > kHudMargin * typeDevice() && !covered) return;
    const float top = inWindow({0, MapScene::kMapSize.height * typeDevice()}).y;
    const auto within = [&](float shift) {
        return std::clamp(shift, std::min(height - top, 0.0f), std::max(-inWindow({}).y, 0.0f));
    };
    float shift = within(height / 2 - y);
    // A wave's button at the side of the window may stand over the middle too: the point then moves a quarter away.
    if (covered && std::abs(shift) < kShortestDrag * typeDevice()) {
        shift = within(height / 4);
        if (std::abs(shift) < kShortestDrag * typeDevice()) shift = within(-height / 4);
    }
    if (std::abs(shift) < kShortestDrag * typeDevice()) return;

    // A finger that came down on the ship would turn her cannon.
    const bool shipIsLeft = inWindow(level_->getMothership()->getPosition()).x < winSize().width / 2;
    const Point grip = winSize().at(shipIsLeft ? 0.7f : 0.3f, 0.5f) - Point(0, shift / 2);
    driver_.drag(grip, grip + Point(0, shift), kDragSeconds);

    const MapLayer& map = *level_->getMapLayer();
    std::optional<Point> before;
    driver_.runUntil([&] { return std::exchange(before, map.getPosition()) == map.getPosition(); }, kSettleSeconds);
}

Hands::Outcome Hands::choose(Node& source, const Choice& wanted) {
    const Ref<Node> held = &source;
    const auto isOpen = [&] {
        return level_->getDislayedMenu() && level_->getDislayedMenu()->getSourceObject() == &source;
    };
    if (!isOpen()) {
        tapMap(source.getPosition());
        driver_.run(kMenuOpeningSeconds);
    }
    const Outcome outcome = isOpen() ? confirm(wanted) : Outcome::Missed;
    if (const SubMenuLayer* menu = level_->getDislayedMenu()) tapMap(menu->getSourceObject()->getPosition());
    return outcome;
}

Hands::Outcome Hands::confirm(const Choice& wanted) {
    const Ref<SubMenuLayer> menu = level_->getDislayedMenu();
    const SubMenuElements& elements = menu->getMenuItems();
    const auto element = std::ranges::find_if(elements, [&](const Ref<SubMenuElement>& each) { return wanted(*each); });
    if (element == elements.end()) return Outcome::Missed;
    if (!(*element)->isAvailable()) return Outcome::Padlocked;

    tapOn(*(*element)->getMenuItem());
    if (level_->getDislayedMenu() != menu || !menu->getConfirmationItem()) return Outcome::Missed;
    tapOn(*menu->getConfirmationItem());
    return level_->getDislayedMenu() != menu ? Outcome::Done : Outcome::Missed;
}

void Hands::turnCannon(float bearing) {
    const Mothership& ship = *level_->getMothership();
    const float now = ship.getRotaCannonAngle();
    const float turn = std::clamp(std::remainder(bearing - now, 360.0f), -kLargestTurnDegrees, kLargestTurnDegrees);
    const auto grip = [&](float degrees) {
        return inWindow(ship.triggerPosition() +
                        Point(0, kCannonGripRadius * typeDevice()).rotated(-toRadians(degrees)));
    };
    driver_.drag(grip(now), grip(now + turn), kDragSeconds);
}

}  // namespace ombrelast
