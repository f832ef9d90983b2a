#pragma once

#include "Classes/Extensions/Sprites/RSAnimatedSprite.h"

namespace ombrelast {

enum class FlagType { Knife = 0, Easy = 1, Medium = 2, Hard = 3, Challenge = 4 };
enum class FlagAnim { Idle = 0, Shaking = 1, Falling = 2, Cross = 3 };

/// What marks a level on the world map: the flag of the best difficulty won, or the knife on the level to play next.
/// Its frames are in the sheet "level_guide".
class MapFlag : public RSAnimatedSprite {
public:
    /// The foot of the pole, and the point of the knife.
    static constexpr Point kFoot{0.5f, 0.184f};

    static Ref<MapFlag> createWithFlagType(FlagType type);
    bool initWithFlagType(FlagType type);

    /// Flags know only `Idle`.
    void playAnim(FlagAnim anim);

    FlagType getFlagType() const { return type_; }
    void setFlagType(FlagType type) { type_ = type; }
    const std::string& getLevelName() const { return levelName_; }
    void setLevelName(std::string name) { levelName_ = std::move(name); }

    std::string debugName() const override { return levelName_; }

private:
    FlagType type_ = FlagType::Knife;
    std::string levelName_;
};

}  // namespace ombrelast
