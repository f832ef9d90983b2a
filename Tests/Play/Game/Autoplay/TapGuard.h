#pragma once

#include <optional>
#include <string>

#include "Classes/Scenes/InGameScene/MapScene.h"

namespace ombrelast {

/// Where an automatic player may touch, and what its touches may open. A touch reaches the map only where no button
/// takes it first, as the game's own touch dispatch finds them at that moment: the HUD's buttons with their touch
/// areas, an open ring's choices, a dialog. A touch meant for a button must press that button and no other. A menu or
/// dialog that opens without the player asking for it stops the player at once, naming the touch that opened it.
class TapGuard {
public:
    /// What a touch put down there now would press, or null when it would reach the map. In window points.
    static const Node* takerAt(Point point);
    /// Whether a touch there presses `button` and nothing else; for a node that is no button, such as a chest on the
    /// map, also whether the touch reaches the map there.
    static bool reaches(Point point, const Node& button);
    /// The point of `area` nearest to `wanted` where `fits` holds, on a grid of a few points.
    static std::optional<Point> nearest(Point wanted, const Rect& area, const std::function<bool(Point)>& fits);
    /// For what fails: its name in sight, or else its class.
    static std::string describe(const Node& node);

    /// Every touch is noted before it is made, so that a failure can name it.
    void noteTouch(std::string description) { lastTouch_ = std::move(description); }
    /// The ring of that spot, tower or shop may open and stay open until it closes.
    void expectRing(Node& source) {
        askedSource_ = &source;
        ringAsked_.ask();
    }
    /// The ship's aiming ring may open and stay open until it closes.
    void expectCannonRing() { cannonRingAsked_.ask(); }

    /// Fails the command when a menu is open that the player did not ask for.
    void check(const MapScene& level);

private:
    /// A menu that was asked for is allowed from then until it has been seen open and then closed.
    class Request {
    public:
        void ask() { asked_ = true, seen_ = false; }
        /// Whether the menu may be open now, or closed: true unless it is open without being asked for.
        bool allows(bool open) {
            if (open) return seen_ = asked_;
            if (seen_) asked_ = seen_ = false;
            return true;
        }

    private:
        bool asked_ = false;
        bool seen_ = false;
    };

    std::optional<std::string> strayMenu(const MapScene& level);

    std::string lastTouch_;
    Weak<Node> askedSource_;
    Request ringAsked_;
    Request cannonRingAsked_;
};

}  // namespace ombrelast
