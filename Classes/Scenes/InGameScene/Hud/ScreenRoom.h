#pragma once

// The room on screen that the map's menus and the wave buttons may stand in.

#include <span>
#include <vector>

#include "Classes/Prelude.h"

namespace ombrelast {

class HUDLayer;

/// The window less a margin, and less the HUD's live buttons and plates with the same margin around each, in window
/// points, as they stand when it is made. A ring, its card, its tooltips and the wave buttons all ask one of these
/// where they may stand; it walks the HUD once, so a placement that tries several layouts makes one and asks it for
/// each.
class ScreenRoom {
public:
    /// Between the window's edges or the HUD's buttons and what keeps clear of them, at a device scale of 1.
    static constexpr float kClearance = 8;

    /// The room as the running level's HUD leaves it, with the clearance.
    static ScreenRoom now();
    /// The same with another margin, in window points: a tap's pan leaves more room around the ring it brings in.
    static ScreenRoom now(float margin);
    /// As that HUD leaves it, with the clearance; with nothing in the way but the window's edges when `hud` is null.
    explicit ScreenRoom(const HUDLayer* hud);
    /// The same with another margin, in window points.
    ScreenRoom(const HUDLayer* hud, float margin);

    /// The window less the margin.
    const Rect& bounds() const { return bounds_; }
    /// The HUD's buttons and plates, each grown by the margin.
    std::span<const Rect> obstacles() const { return obstacles_; }
    float margin() const { return margin_; }

    /// The shortest move that brings `box` wholly inside the bounds and clear of every obstacle; where no place is
    /// clear, the move that only brings it inside the bounds.
    Point clearMove(const Rect& box) const { return clearMove(box, bounds_); }
    /// The same within other bounds, as the wave buttons keep their own distance from the edges.
    Point clearMove(const Rect& box, const Rect& bounds) const;
    /// Whether it lies over none of the obstacles.
    bool isClearOfHud(const Rect& box) const;

private:
    Rect bounds_;
    std::vector<Rect> obstacles_;
    float margin_;
};

}  // namespace ombrelast
