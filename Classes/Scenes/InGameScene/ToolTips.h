#pragma once

#include <array>
#include <span>
#include <vector>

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
///
/// A tooltip also makes way for an open ring and its card: while they lie under its arrow or its words it is hidden,
/// so that neither cuts the other's words and no tap on it reaches a choice under it. That is a state of its own,
/// apart from the step: the tooltip is still up, and shows again once they close or move off it. One whose step is
/// done meanwhile fades out hidden.
class ToolTips {
public:
    Node* get(ToolTip step) const { return nodes_[static_cast<size_t>(step)].node; }
    bool isUp(ToolTip step) const { return get(step) != nullptr; }
    /// Hides the step's earlier tooltip. The caller adds the new one to the scene; it makes way, if need be, before
    /// it is first drawn there (`makeWayForNewOnes`).
    void set(ToolTip step, Node* tooltip);
    /// Fades it out and forgets it. False when it was not up.
    bool hide(ToolTip step);
    void hideAll();
    std::vector<Ref<Node>> getActiveToolTips() const;

    /// Whether it is hidden under the open menu.
    bool isMakingWay(ToolTip step) const { return nodes_[static_cast<size_t>(step)].makingWay; }
    /// The open menu now covers `cover`, in window points; nothing once it has closed. Tooltips that are part of
    /// `menu` itself are its own, and stay as it shows them.
    void makeWayFor(std::span<const Rect> cover, const Node* menu);
    /// For a tooltip that has moved since: it is measured against the menu's cover again before it is next drawn.
    void moved(ToolTip step);
    /// Those set or moved since the scene was last drawn, as they now stand. The scene does this as it draws.
    void makeWayForNewOnes();

private:
    struct Shown {
        Ref<Node> node;
        bool makingWay = false;
        bool unmeasured = false;  // set or moved since the menu's cover was last laid over it
    };
    void makeWay(Shown& shown);

    std::array<Shown, static_cast<size_t>(ToolTip::toolTipUpgradeTowers) + 1> nodes_;
    std::vector<Rect> cover_;
    Weak<const Node> menu_;
};

}  // namespace ombrelast
