#pragma once

#include <optional>

#include "Classes/Prelude.h"

namespace ombrelast {

/// The challenges' names, as the level table and the texts spell them.
namespace Challenge {
inline constexpr std::string_view kNone = "none";
inline constexpr std::string_view kHighFlier = "high_flier";           ///< only the hero's kills win the level
inline constexpr std::string_view kNoReturn = "no_return";             ///< no enemy may come near the ship
inline constexpr std::string_view kDieHard = "die_hard";               ///< no enemy may reach the ship
inline constexpr std::string_view kDamBusters = "dam_busters";         ///< no wall may fall
inline constexpr std::string_view kLessIsMore = "less_is_more";        ///< six towers at most
inline constexpr std::string_view kDeconstruction = "deconstruction";  ///< no building or upgrading
inline constexpr std::string_view kLowTech = "low_tech";               ///< towers up to level 2
inline constexpr std::string_view kOnlyOne = "only_one";               ///< some towers are barred
inline constexpr std::string_view kOutOfAmmo = "out_of_ammo";          ///< the ship's powers stay locked
}  // namespace Challenge

/// Knows each level's challenge, and whether the player has taken it on.
class ChallengeManager {
public:
    static ChallengeManager& sharedInstance();

    bool getActive() const { return active_; }
    /// Holds until it is set again, from one level to the next.
    void setActive(bool active) { active_ = active; }

    /// Empty for a level that has none.
    std::string_view challengeForLevel(int level) const;
    /// The running level's challenge while it is played as one, else `Challenge::kNone`.
    std::string_view challengeActive() const;
    bool isActive(std::string_view challenge) const { return challengeActive() == challenge; }

private:
    bool active_ = false;
    mutable std::optional<Value> table_;  // read on first use
};

}  // namespace ombrelast
