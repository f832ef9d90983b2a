#pragma once

#include "Tests/Play/Game/Autoplay/Hands.h"

namespace ombrelast {

/// The side of a good player that watches the battle: it frees stunned towers, collects loot, fires the bombard and the
/// turtle, and keeps the ace where the enemy is. It leaves the relics alone, since they cost toes.
class Gunner {
public:
    explicit Gunner(Hands& hands) : hands_(hands) {}

    /// Does the most urgent of those. False when none is called for.
    bool act();

private:
    bool freeTower();
    bool collectLoot();
    bool fireBombard();
    bool launchTurtle();
    bool sendAce();

    bool isReady(const char* toggleId) const;
    void fire(const char* toggleId, Point target);

    Hands& hands_;
    float nextAceOrder_ = 0;  // game seconds
};

}  // namespace ombrelast
