#pragma once

#include "Classes/Scenes/InGameScene/MapScene.h"
#include "Classes/Scenes/InGameScene/Menus/SubMenuElement.h"
#include "Tests/Play/Driver.h"
#include "Tests/Play/Game/Autoplay/TapGuard.h"

namespace ombrelast {

/// All that an automatic player can do to a level: touch it. The battle goes on meanwhile, so a card may come between
/// two taps; whoever asks looks again afterwards. Every touch goes through the guard: none lands where a button would
/// take it by mistake, and a menu that a touch opens by mistake stops the player.
class Hands {
public:
    enum class Outcome { Done, Padlocked, Missed };
    using Choice = std::function<bool(const SubMenuElement&)>;

    Hands(Driver& driver, MapScene& level) : driver_(driver), level_(&level) {}

    MapScene& level() const { return *level_; }

    /// False, with no tap, when no point of it would press it rather than something else.
    bool tapOn(const Node& node, std::string_view purpose);
    /// By frame name or Spriter id. False when nothing of that name is in sight, or it cannot be pressed.
    bool tapOn(const std::string& name);
    /// Drags the point into view first. Where a button would take the tap, the nearest free point at most `reach`
    /// map points away (times the device scale) is tapped instead; false, with no tap, when there is none.
    bool tapMap(Point point, std::string_view purpose, float reach = 0);
    /// The same within an area of the map, such as what a tap on a spot must hit.
    bool tapMap(Point point, std::string_view purpose, const Rect& area);
    /// Whether a tap at that point of the map would reach the map, once the point has been brought into view.
    bool canTapMap(Point point) const;
    /// Opens the ring menu of a spot, tower or shop, confirms a choice and leaves no menu open.
    Outcome choose(Node& source, const Choice& wanted);
    /// Taps the ship, as her aiming lesson asks.
    void openCannonRing();
    /// Part of the way towards that bearing. The cannon's ring must be open.
    void turnCannon(float bearing);
    /// Fails the command when a menu is open that no touch of the player's asked for.
    void lookForStrayMenus() { guard_.check(*level_); }

private:
    Point inWindow(Point point) const;
    /// How far a drag moves the map to bring the point into view, away from the window's top and bottom and from
    /// under any button; 0 when it need not move.
    float panFor(Point point) const;
    void bringIntoView(Point point);
    void tap(Point place, std::string description);
    Outcome confirm(const Choice& wanted);

    Driver& driver_;
    Ref<MapScene> level_;
    TapGuard guard_;
};

}  // namespace ombrelast
