#pragma once

// What the pieces of the HUD share in the way they are built and placed.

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

/// The enemy's picture, shrunk to the height that the HUD's notices allow. Null for an unknown class.
Ref<Sprite> enemyPicture(const std::string& enemyClass);

/// A label whose lines are centred; with a `width` they are wrapped.
Ref<LabelBMFont> centredLabel(const std::string& text, const std::string& font, Color3B color,
                              float width = Label::kAutomaticWidth);

}  // namespace HudLayout
}  // namespace ombrelast
