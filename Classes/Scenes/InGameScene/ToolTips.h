#pragma once

#include <array>

#include "Classes/Prelude.h"

namespace ombrelast {

/// The steps of the guided play, each of which has a tooltip that points at the next thing to tap.
enum class ToolTip {
    BuildTower,
    TurtleHUD,
    TurtleLaunch,
    HireNPCs,
    RotaCannon,
    RotaCannonAim,
    RelicPowers,
    TwisterPower,
    Twister,
    Kraken,
    KrakenDeploy,
    TwisterDeploy,
    Barrage,
    BarrageLaunch,
    NextWave,
    NPCPrices,
    FlyingAceFlare1,
    FlyingAceFlare2,
    StartButton,
    NewEnemy,
    UpgradeTowers,
};

/// The tooltips that are up in a level. Whether one is up also tells the guide which step the player has reached.
class ToolTips {
public:
    Node* get(ToolTip step) const { return nodes_[static_cast<size_t>(step)]; }
    bool isUp(ToolTip step) const { return get(step) != nullptr; }
    /// Hides the step's earlier tooltip. The caller adds the new one to the scene.
    void set(ToolTip step, Node* tooltip);
    /// Fades it out and forgets it. False when it was not up.
    bool hide(ToolTip step);
    void hideAll();
    std::vector<Ref<Node>> getActiveToolTips() const;

private:
    std::array<Ref<Node>, static_cast<size_t>(ToolTip::UpgradeTowers) + 1> nodes_;
};

}  // namespace ombrelast
