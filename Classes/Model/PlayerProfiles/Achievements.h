#pragma once

// The game's achievements, and the names by which the host's service and the text table know them.

#include <string>

namespace ombrelast {

enum class Achievement {
    PirateGraduate,
    RazormouthPukefish,
    SwampHag,
    DarkAdmiral,
    SeaDog,
    KrakenUp,
    MagicMan,
    HeavyWeapons,
    BigGuns,
    PiratesLife,
    FlyingAce,
    TurtlePower,
    HaulAnchor,
    AnchorsAway,
    HardBoiled,
    MysteryBox,
    ImperialAirways,
    LambChops,
    LoverBoy,
    Tralala,
    HopIt,
    TheHolyGrail,
    Raiders,
    Dambusters,
};
inline constexpr int kAchievementCount = 24;

/// The text key of its title, such as "SEADOG"; the description's key is that followed by "_DESCRIPTION".
std::string achievementTitleKey(Achievement achievement);
/// Its name in the service and its key in the profile, such as "achievement_seadog".
std::string achievementIdentifier(Achievement achievement);

}  // namespace ombrelast
