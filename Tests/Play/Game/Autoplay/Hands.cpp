#include "Tests/Play/Game/Autoplay/Hands.h"

#include "Classes/Application/Utils.h"
#include "Classes/Model/Mothership/Mothership.h"
#include "Classes/Model/Towers/Tower.h"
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
/// Where a finger turns the cannon, nearest first to the ship; the first one that no button covers is used.
constexpr float kCannonGripRadii[] = {150, 120, 180, 210};
constexpr float kLargestTurnDegrees = 30;
/// Across the window, on the side away from the ship: where a drag that pans the map may begin.
constexpr float kPanGrips[] = {0.7f, 0.6f, 0.8f, 0.5f, 0.9f};
/// The square around a tower's position that a tap must hit.
constexpr float kTowerTapSide = 72;

Rect square(Point centre, float side) {
    return {centre - Point(side, side) / 2, Size(side, side)};
}

/// Empty when they do not meet.
std::optional<Rect> overlap(const Rect& a, const Rect& b) {
    const Point low(std::max(a.minX(), b.minX()), std::max(a.minY(), b.minY()));
    const Point high(std::min(a.maxX(), b.maxX()), std::min(a.maxY(), b.maxY()));
    if (high.x < low.x || high.y < low.y) return std::nullopt;
    return Rect(low, Size(high.x - low.x, high.y - low.y));
}

/// In map points, as the level's tap dispatch hits it.
Rect tapArea(const Node& source) {
    if (as<const Tower>(&source)) return square(source.getPosition(), kTowerTapSide * typeDevice());
    return source.boundingBox();
}

std::string mapPlace(Point point) {
    return format("map point %.0f,%.0f", point.x / typeDevice(), point.y / typeDevice());
}

}  // namespace

void Hands::tap(Point place, std::string description) {
    guard_.noteTouch(format("%s (window point %.0f,%.0f)", description.c_str(), place.x, place.y));
    driver_.tap(place);
    driver_.run(kTapGapSeconds);
    guard_.check(*level_);
}

bool Hands::tapOn(const Node& node, std::string_view purpose) {
    const Rect box = node.nodeToWorldTransform().apply(Rect({}, node.getContentSize()));
    const std::optional<Rect> inView = overlap(box, Rect({}, winSize()));
    if (!inView) return false;
    const std::optional<Point> place =
        TapGuard::nearest(box.center(), *inView, [&](Point point) { return TapGuard::reaches(point, node); });
    if (!place) return false;
    tap(*place, format("the tap on %s", std::string(purpose).c_str()));
    return true;
}

bool Hands::tapOn(const std::string& name) {
    const std::optional<NamedNode> node = topmostNamedNode(name);
    return node && tapOn(*node->node, name);
}

bool Hands::tapMap(Point point, std::string_view purpose, float reach) {
    return tapMap(point, purpose, square(point, 2 * reach * typeDevice()));
}

bool Hands::tapMap(Point point, std::string_view purpose, const Rect& area) {
    bringIntoView(point);
    const Point low = inWindow(area.origin);
    const Point high = inWindow({area.maxX(), area.maxY()});
    const std::optional<Rect> inView = overlap(Rect(low, Size(high.x - low.x, high.y - low.y)), Rect({}, winSize()));
    if (!inView) return false;
    const std::optional<Point> place =
        TapGuard::nearest(inWindow(point), *inView, [](Point each) { return !TapGuard::takerAt(each); });
    if (!place) return false;
    const Point onMap = level_->getMapLayer()->convertToNodeSpace(*place);
    tap(*place, format("the tap at %s for %s", mapPlace(onMap).c_str(), std::string(purpose).c_str()));
    return true;
}

bool Hands::canTapMap(Point point) const {
    const Point place = inWindow(point) + Point(0, panFor(point));
    return Rect({}, winSize()).containsPoint(place) && !TapGuard::takerAt(place);
}

Point Hands::inWindow(Point point) const {
    return level_->getMapLayer()->convertToWorldSpace(point);
}

/// The player never zooms in, so the map is as wide as the window and moves only up and down.
float Hands::panFor(Point point) const {
    const float height = winSize().height;
    const float y = inWindow(point).y;
    // A point under a button is moved off it too: to the middle, or a quarter away where a wave's button at the
    // side of the window stands over the middle as well.
    const bool covered = TapGuard::takerAt(inWindow(point)) != nullptr;
    if (std::min(y, height - y) > kHudMargin * typeDevice() && !covered) return 0;
    const float top = inWindow({0, MapScene::kMapSize.height * typeDevice()}).y;
    const auto within = [&](float shift) {
        return std::clamp(shift, std::min(height - top, 0.0f), std::max(-inWindow({}).y, 0.0f));
    };
    // A pan that would carry the point out of the window, as a quarter's shift can from near its edge, is no help:
    // what covers it may be an open ring, which moves with the map, and a tap beside it still reaches the point.
    const auto serves = [&](float shift) {
        return std::abs(shift) >= kShortestDrag * typeDevice() && y + shift > 0 && y + shift < height;
    };
    const float shifts[] = {within(height / 2 - y), within(height / 4), within(-height / 4)};
    const auto found = std::ranges::find_if(shifts, serves);
    if (found == std::end(shifts) || (!covered && found != std::begin(shifts))) return 0;
    return *found;
}

void Hands::bringIntoView(Point point) {
    const float shift = panFor(point);
    if (shift == 0) return;

    // A finger that came down on the ship would turn her cannon, and one on a button would press it.
    const bool shipIsLeft = inWindow(level_->getMothership()->getPosition()).x < winSize().width / 2;
    const auto grip = std::ranges::find_if(kPanGrips, [&](float across) {
        return !TapGuard::takerAt(winSize().at(shipIsLeft ? across : 1 - across, 0.5f) - Point(0, shift / 2));
    });
    if (grip == std::end(kPanGrips)) return;
    const Point start = winSize().at(shipIsLeft ? *grip : 1 - *grip, 0.5f) - Point(0, shift / 2);
    guard_.noteTouch(format("the drag from window point %.0f,%.0f to bring %s into view", start.x, start.y,
                            mapPlace(point).c_str()));
    driver_.drag(start, start + Point(0, shift), kDragSeconds);

    const MapLayer& map = *level_->getMapLayer();
    std::optional<Point> before;
    driver_.runUntil([&] { return std::exchange(before, map.getPosition()) == map.getPosition(); }, kSettleSeconds);
    guard_.check(*level_);
}

Hands::Outcome Hands::choose(Node& source, const Choice& wanted) {
    const Ref<Node> held = &source;
    const auto isOpen = [&] {
        return level_->getDislayedMenu() && level_->getDislayedMenu()->getSourceObject() == &source;
    };
    guard_.expectRing(source);
    if (!isOpen()) {
        tapMap(source.getPosition(), "its ring", tapArea(source));
        driver_.run(kMenuOpeningSeconds);
    }
    const Outcome outcome = isOpen() ? confirm(wanted) : Outcome::Missed;
    if (const SubMenuLayer* menu = level_->getDislayedMenu()) {
        const Ref<Node> shown = menu->getSourceObject();
        tapMap(shown->getPosition(), "closing its ring", tapArea(*shown));
    }
    return outcome;
}

Hands::Outcome Hands::confirm(const Choice& wanted) {
    const Ref<SubMenuLayer> menu = level_->getDislayedMenu();
    const SubMenuElements& elements = menu->getMenuItems();
    const auto element = std::ranges::find_if(elements, [&](const Ref<SubMenuElement>& each) { return wanted(*each); });
    if (element == elements.end()) return Outcome::Missed;
    if (!(*element)->isAvailable()) return Outcome::Padlocked;

    if (!tapOn(*(*element)->getMenuItem(), "a choice of the ring")) return Outcome::Missed;
    if (level_->getDislayedMenu() != menu || !menu->getConfirmationItem()) return Outcome::Missed;
    if (!tapOn(*menu->getConfirmationItem(), "the ring's confirmation")) return Outcome::Missed;
    return level_->getDislayedMenu() != menu ? Outcome::Done : Outcome::Missed;
}

void Hands::openCannonRing() {
    guard_.expectCannonRing();
    const Node& ship = *level_->getMothership();
    tapMap(ship.getPosition(), "the ship's aiming ring", ship.boundingBox());
}

void Hands::turnCannon(float bearing) {
    const Mothership& ship = *level_->getMothership();
    const float now = ship.getRotaCannonAngle();
    const float turn = std::clamp(std::remainder(bearing - now, 360.0f), -kLargestTurnDegrees, kLargestTurnDegrees);
    const auto grip = [&](float radius, float degrees) {
        return inWindow(ship.triggerPosition() + Point(0, radius * typeDevice()).rotated(-toRadians(degrees)));
    };
    const auto radius = std::ranges::find_if(kCannonGripRadii, [&](float each) {
        const Point start = grip(each, now);
        return Rect({}, winSize()).containsPoint(start) && !TapGuard::takerAt(start);
    });
    if (radius == std::end(kCannonGripRadii)) return;
    const Point start = grip(*radius, now);
    guard_.noteTouch(format("the drag from window point %.0f,%.0f that turns the cannon", start.x, start.y));
    driver_.drag(start, grip(*radius, now + turn), kDragSeconds);
    guard_.check(*level_);
}

}  // namespace ombrelast
