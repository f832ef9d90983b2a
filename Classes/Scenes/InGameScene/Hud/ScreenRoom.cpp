/*
 * Takes a snapshot of the window and the HUD's corner buttons and answers placement questions from
 * it, leaving the search for a clear spot to HudLayout. Later changes to the HUD do not reach an
 * existing object.
 */
#include "Classes/Scenes/InGameScene/Hud/ScreenRoom.h"

#include "Classes/Model/Battle/GameLogic.h"
#include "Classes/Scenes/InGameScene/Hud/HUDLayer.h"
#include "Classes/Scenes/InGameScene/Hud/HudLayout.h"

namespace ombrelast {

ScreenRoom ScreenRoom::now() {
    return ScreenRoom(GameLogic::sharedLogic().getHUDLayer());
}

ScreenRoom ScreenRoom::now(float margin) {
    return {GameLogic::sharedLogic().getHUDLayer(), margin};
}

ScreenRoom::ScreenRoom(const HUDLayer* hud) : ScreenRoom(hud, kClearance * typeDevice()) {}

// A negative growth shrinks: with a margin of 8, an 800 by 600 window leaves bounds of 784 by 584,
// while the obstacles grow by 8.
ScreenRoom::ScreenRoom(const HUDLayer* hud, float margin)
    : bounds_(HudLayout::grown(Rect(Point(), winSize()), -margin)), margin_(margin) {
    if (hud) obstacles_ = hud->cornerButtons();
    for (Rect& obstacle : obstacles_) obstacle = HudLayout::grown(obstacle, margin);
}

Point ScreenRoom::clearMove(const Rect& box, const Rect& bounds) const {
    return HudLayout::clearMove(box, bounds, obstacles_);
}

bool ScreenRoom::isClearOfHud(const Rect& box) const {
    // Edges that only touch leave it clear.
    return std::ranges::none_of(obstacles_, [&](const Rect& obstacle) {
        return box.minX() < obstacle.maxX() && obstacle.minX() < box.maxX() && box.minY() < obstacle.maxY() &&
               obstacle.minY() < box.maxY();
    });
}

}  // namespace ombrelast
