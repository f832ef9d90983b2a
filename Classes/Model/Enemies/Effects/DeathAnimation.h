#pragma once

#include "Classes/Extensions/Sprites/RSAnimatedSprite.h"

namespace ombrelast {

class Enemy;

/// The wreck that takes a dead unit's place, sinks and removes itself.
class DeathAnimation : public RSAnimatedSprite {
public:
    /// Playing "die_front" at the unit's position; the caller adds it. Null when the unit has no loadable wreck.
    static Ref<DeathAnimation> create(Enemy& enemy);
    bool initWithEnemy(Enemy& enemy);

    /// Every wreck that has not yet removed itself.
    static std::vector<Ref<DeathAnimation>>& deathAnimations();

    /// The animations' frame strings by name; null when the list has none.
    Value frames() const;
    /// Empty before a list is loaded.
    std::string spritePlistFile() const;

    float defaultFrameInterval() const override { return 0.12f; }
    void removeFromParentAndCleanup(bool cleanup) override;

private:
    Value properties_;
};

}  // namespace ombrelast
