// The short cut to the world map of a player who is some way into the campaign.

#include "Classes/Application/GameApplication.h"
#include "Classes/Model/PlayerProfiles/PlayerProfile.h"
#include "Tests/Play/Vocabulary.h"

namespace ombrelast {
namespace {

const Command kWorldMap("world-map", [](Driver&, Line& line) {
    PlayerProfile& profile = PlayerProfile::sharedInstance();
    profile.lastFinishedLevel = static_cast<int>(line.number());
    for (int number = 1; number <= profile.lastFinishedLevel; ++number) {
        const std::string level = format("level%02d.plist", number);
        profile.unlockLevel(level);
        profile.completedLevel(level, GamedDifficulty::Medium);
    }
    GameApplication::sharedApplication().showPlayMenu();
});

}  // namespace
}  // namespace ombrelast
