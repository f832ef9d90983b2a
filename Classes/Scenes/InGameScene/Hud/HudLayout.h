#pragma once

// What the pieces of the HUD share in the way they are built and placed.

#include <optional>
#include <span>

#include "Classes/Application/Utils.h"

namespace ombrelast {

class MapScene;

namespace HudLayout {

/// The sheet with the HUD's own pictures.
inline constexpr const char* kSheet = "hud";
/// Of headings on dark wood.
inline constexpr Color3B kGold{247, 219, 90};

inline Point truncated(Point point) {
    return {std::trunc(point.x), std::trunc(point.y)};
}

/// The running level, or null.
MapScene* level();

/// Where a box's centre goes so that it stands `gap` beside `target`, or else above or below it, and as far as
/// possible `margin` inside the window.
Point placeBeside(Point target, Size box, float gap, float margin);

/// What a node and its visible descendants cover, in the node's own space; nothing when none of them has a size.
std::optional<Rect> coveredBox(const Node& node);
/// The same in window points.
std::optional<Rect> coveredOnScreen(const Node& node);

/// The shortest move that brings `box` wholly inside `bounds` and clear of every one of `obstacles`. Where no place
/// is clear, the move that only brings it inside `bounds`.
Point clearMove(const Rect& box, const Rect& bounds, std::span<const Rect> obstacles);

/// The smallest rectangle around both.
Rect around(const Rect& a, const Rect& b);

/// `rect` grown by `margin` on every side; a negative margin shrinks it.
inline Rect grown(const Rect& rect, float margin) {
    return {rect.origin - Point(margin, margin), Size(rect.size.width + 2 * margin, rect.size.height + 2 * margin)};
}

/// The enemy's picture, shrunk to the height that the HUD's notices allow. Null for an unknown class.
Ref<Sprite> enemyPicture(const std::string& enemyClass);

/// A label whose lines are centred; with a `width` they are wrapped.
Ref<LabelBMFont> centredLabel(const std::string& text, const std::string& font, Color3B color,
                              float width = Label::kAutomaticWidth);

}  // namespace HudLayout
}  // namespace ombrelast
