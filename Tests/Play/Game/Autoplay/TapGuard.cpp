/*
 * Decides where an automatic player may put a finger down, and notices menus that its touches
 * opened by mistake. Before a touch, takerAt asks the registered touch delegates who would claim
 * it, and reaches and nearest use such answers to choose a point. After a touch, check compares
 * the menus now open with those asked for and fails the command on any other, quoting the last
 * touch noted. The requests advance only when check runs, so it has to follow the touches closely.
 */
#include "Tests/Play/Game/Autoplay/TapGuard.h"

#include <cxxabi.h>

#include "Classes/Extensions/Spriter/SpriterAnimMenu.h"
#include "Classes/Extensions/Widgets/CSDialog.h"
#include "Classes/Scenes/InGameScene/Dialogs/ToucanBoostMenu.h"
#include "Classes/Scenes/InGameScene/Hud/HUDLayer.h"
#include "Classes/Scenes/InGameScene/Hud/NewEnemyDialog.h"
#include "Classes/Scenes/InGameScene/Hud/PauseMenu.h"
#include "Classes/Scenes/InGameScene/Hud/PiratePowersMenu.h"
#include "Classes/Scenes/InGameScene/Hud/RelicPowersMenu.h"
#include "Classes/Scenes/InGameScene/Menus/SubMenuLayer.h"
#include "Classes/Scenes/InGameScene/Tutorials/TutorialDialog.h"
#include "Tests/Play/Line.h"

namespace ombrelast {
namespace {

/// Between two points that `nearest` tries.
constexpr float kGridStep = 6;

// A node counts as within itself, and a null node is within nothing.
bool isWithin(const Node* node, const Node& ancestor) {
    for (; node; node = node->getParent()) {
        if (node == &ancestor) return true;
    }
    return false;
}

/// A button, a part of one, or a menu of them: what only a touch that presses it may be aimed at.
bool isButton(const Node& node) {
    for (const Node* each = &node; each; each = each->getParent()) {
        if (as<const MenuItem>(each) || as<const Menu>(each) || as<const SpriterAnimMenu>(each)) return true;
    }
    return false;
}

// The demangled name is allocated with malloc, hence the deleter. If demangling fails the raw name
// is used. Everything up to the last "::" is dropped, so "ombrelast::PauseMenu" becomes
// "PauseMenu".
std::string className(const Node& node) {
    int status = 0;
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(typeid(node).name(), nullptr, nullptr, &status), &std::free);
    std::string text = status == 0 ? name.get() : typeid(node).name();
    if (const size_t colons = text.rfind("::"); colons != std::string::npos) text.erase(0, colons + 2);
    return text;
}

std::string placeOf(const Node& node) {
    const Point place = node.getPosition() / typeDevice();
    return format("%.0f,%.0f", place.x, place.y);
}

/// The dialogs and menus that the game opens on its own, each at its time, and the player answers.
bool isPrompt(const Node& node) {
    return as<const TutorialDialog>(&node) || as<const ToucanBoostMenu>(&node);
}

/// What the player would have to close, depth first.
const Node* openMenuWithin(const Node& node, const HUDLayer* hud) {
    // A hidden node hides its whole subtree, so menus kept invisible inside it do not count as
    // open.
    if (!node.isVisible()) return nullptr;
    // These two menus belong to the HUD and are not reported themselves, but their children are
    // still searched.
    const bool isHudMenu = hud && (&node == hud->piratePowersMenu() || &node == hud->relicPowersMenu());
    const bool isMenu =
        as<const CSDialog>(&node) || as<const SpriterAnimMenu>(&node) || as<const NewEnemyDialog>(&node);
    if (isMenu && !isHudMenu && !isPrompt(node)) return &node;
    // The search does not go into a prompt, so the menus that hold its own buttons are not taken
    // for strays.
    if (isPrompt(node)) return nullptr;
    for (const Ref<Node>& child : node.getChildren()) {
        if (const Node* menu = openMenuWithin(*child, hud)) return menu;
    }
    return nullptr;
}

}  // namespace

const Node* TapGuard::takerAt(Point point) {
    const Ref<Touch> touch = make<Touch>(0, point);
    // Delegates are asked in the dispatcher's order and the first to claim the touch wins.
    // Delegates of other kinds are passed over, so null means that none of the three kinds below
    // wants it.
    for (TouchDelegate* delegate : TouchDispatcher::shared().targetedDelegates()) {
        if (const auto* menu = dynamic_cast<Menu*>(delegate)) {
            if (const MenuItem* item = menu->claimFor(*touch)) return item;
        } else if (auto* spriterMenu = dynamic_cast<SpriterAnimMenu*>(delegate)) {
            const SpriterAnimMenu::Claim claim = spriterMenu->claimFor(*touch);
            if (claim.item) return claim.item;
            // This menu can take a touch without any item of it being hit; the menu itself is then
            // the taker, and the point is not free.
            if (claim.taken) return spriterMenu;
        } else if (const auto* dialog = dynamic_cast<CSDialog*>(delegate)) {
            return dialog;  // it takes every touch that its buttons leave
        }
    }
    return nullptr;
}

bool TapGuard::reaches(Point point, const Node& button) {
    const Node* taker = takerAt(point);
    // A button that would not take the touch, being off or disabled, lets it through to the map below.
    if (!taker) return !isButton(button);
    // The taker may be larger or smaller than the node asked about: a label inside a menu item is
    // pressed through that item, while a node that holds the item is pressed through its part.
    return isWithin(&button, *taker) || isWithin(taker, button);
}

std::optional<Point> TapGuard::nearest(Point wanted, const Rect& area, const std::function<bool(Point)>& fits) {
    // The exact point is tried first because the grid starts at the area's low corner and may miss
    // it.
    if (area.containsPoint(wanted) && fits(wanted)) return wanted;
    const float step = kGridStep * typeDevice();
    std::vector<Point> points;
    // The far edge is tried only if a step lands on it: at device scale 1, a width of 20 gives
    // offsets 0, 6, 12 and 18. An area of no size still gives one point.
    for (float x = area.minX(); x <= area.maxX(); x += step) {
        for (float y = area.minY(); y <= area.maxY(); y += step) points.emplace_back(x, y);
    }
    // Sorting by distance first lets the search stop at the first point that fits; points equally
    // far away keep their scan order.
    std::ranges::stable_sort(points, {}, [&](Point point) { return point.distance(wanted); });
    const auto found = std::ranges::find_if(points, fits);
    return found == points.end() ? std::nullopt : std::optional(*found);
}

// Only direct children are asked for a name, and the first that has one speaks for the whole node.
std::string TapGuard::describe(const Node& node) {
    if (std::string name = node.debugName(); !name.empty()) return name;
    for (const Ref<Node>& child : node.getChildren()) {
        if (std::string name = child->debugName(); !name.empty()) return name;
    }
    return className(node);
}

void TapGuard::check(const MapScene& level) {
    // Once the level has a result, whatever opens is let through.
    if (level.getResult() != MapScene::Result::None) return;
    if (const std::optional<std::string> menu = strayMenu(level)) {
        failCommand(format("%s opened, which the player did not ask for; its last touch was %s", menu->c_str(),
                           lastTouch_.empty() ? "none" : lastTouch_.c_str()));
    }
}

// Not a plain query: it moves the requests on. A ring asked for stays allowed while still closed,
// is marked as seen when found open, and loses its permission when next found closed, so opening
// again unasked is reported.
std::optional<std::string> TapGuard::strayMenu(const MapScene& level) {
    const HUDLayer* hud = level.getHUDLayer();
    if (hud && hud->getNextWaveDialog()) return "the next wave's preview";

    const SubMenuLayer* ring = level.getDislayedMenu();
    const Node* source = ring ? ring->getSourceObject() : nullptr;
    // A closed ring must be reported too, or its request would never be used up.
    if (!ring) ringAsked_.allows(false);
    // The source is compared first, so another tower's ring is a stray even while a request is
    // pending.
    if (ring && (source != askedSource_ || !ringAsked_.allows(true))) {
        return source ? format("the ring of the %s at %s", className(*source).c_str(), placeOf(*source).c_str())
                      : "a ring";
    }
    if (!cannonRingAsked_.allows(level.getRotaCannonMenu() != nullptr)) return "the ship's aiming ring";

    // The search starts at the running scene rather than the level, so that menus placed beside
    // the level are found too.
    const Node* scene = Director::shared().getRunningScene();
    if (const Node* menu = scene ? openMenuWithin(*scene, hud) : nullptr) {
        if (as<const PauseMenu>(menu)) return "the pause menu";
        return format("the %s (%s)", className(*menu).c_str(), describe(*menu).c_str());
    }
    return std::nullopt;
}

}  // namespace ombrelast
