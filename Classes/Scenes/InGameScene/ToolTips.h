#pragma once

#include <array>

#include "Classes/Prelude.h"

namespace ombrelast {

/// The steps of the guided play, each of which has a tooltip that points at the next thing to tap.
/// Each is named by the key under which the level files its tooltip.
enum class ToolTip {
    toolTipBuildTower,
    toolTipTurtleHUD,
    toolTipTurtleLaunch,
    toolTipHireNPCs,
    toolTipRotaCannon,
    toolTipRotaCannonAim,
    toolTipRelicPowers,
    toolTipTwisterPower,
    toolTipTwister,
    toolTipKraken,
    toolTipKrakenDeploy,
    toolTipTwisterDeploy,
    toolTipBarrage,
    toolTipBarrageLaunch,
    toolTipNextWave,
    toolTipNPCPrices,
    toolTipFlyingAceFlare1,
    toolTipFlyingAceFlare2,
    toolTipStartButton,
    toolTipNewEnemy,
    toolTipUpgradeTowers,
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
    std::array<Ref<Node>, static_cast<size_t>(ToolTip::toolTipUpgradeTowers) + 1> nodes_;
};

}  // namespace ombrelast
