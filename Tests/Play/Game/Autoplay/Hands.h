#pragma once

#include "Classes/Scenes/InGameScene/MapScene.h"
#include "Classes/Scenes/InGameScene/Menus/SubMenuElement.h"
#include "Tests/Play/Driver.h"

namespace ombrelast {

/// All that an automatic player can do to a level: touch it. The battle goes on meanwhile, so a card may come between
/// two taps; whoever asks looks again afterwards.
class Hands {
public:
    enum class Outcome { Done, Padlocked, Missed };
    using Choice = std::function<bool(const SubMenuElement&)>;

    Hands(Driver& driver, MapScene& level) : driver_(driver), level_(&level) {}

    MapScene& level() const { return *level_; }

    void tapOn(const Node& node);
    /// By frame name or Spriter id. False when nothing of that name is in sight.
    bool tapOn(const std::string& name);
    /// Drags the point into view first.
    void tapMap(Point point);
    /// Opens the ring menu of a spot, tower or shop, confirms a choice and leaves no menu open.
    Outcome choose(Node& source, const Choice& wanted);
    /// Part of the way towards that bearing. The cannon's ring must be open.
    void turnCannon(float bearing);

private:
    Point inWindow(Point point) const;
    /// Whether a tap there would land on the HUD, which lies over the map: on its buttons and plates, or on a wave's
    /// button.
    bool isUnderHud(Point place) const;
    /// Near the top or the bottom, or under the HUD, it is dragged towards the middle.
    void bringIntoView(Point point);
    Outcome confirm(const Choice& wanted);

    Driver& driver_;
    Ref<MapScene> level_;
};

}  // namespace ombrelast
