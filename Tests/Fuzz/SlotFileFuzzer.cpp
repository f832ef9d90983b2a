// The input is a slot's file. A damaged one is set aside as it is; either way, progress can be made and is kept.

#include "Classes/Application/Utilities/Resources.h"
#include "Classes/Model/PlayerProfiles/PlayerProfile.h"
#include "Tests/Fuzz/Harness.h"

namespace ombrelast::fuzzing {
namespace {

constexpr const char* kLevel = "level01.plist";

void play(PlayerProfile& profile) {
    profile.initCachedProperties();
    profile.startedLevel(kLevel);
    profile.completedLevel(kLevel, profile.getDifficulty());
    profile.unlockLevel("level02.plist");
    profile.addVoodooToes(100);
    profile.modifyRelicPowerType(RelicPowerType::Kraken, -1);
    profile.setUpgradeForKeyWithoutSaving("range", true);
    profile.unlockedHeroWithID(profile.getEquippedHero());
    profile.tutorialSeen(1);
    profile.saveProfileAndCloseDocument();
}

}  // namespace

void testInput(std::string_view input) {
    clearSaves();
    const std::string path = Utils::savePath(SlotFiles::fileName(0));
    writeFileSafely(path, input);
    const bool damaged = SlotFiles::read(0).isNull();

    const Ref<PlayerProfile> profile = make<PlayerProfile>();
    if (damaged) require(readFile(path + ".damaged-1") == input, "a damaged file is set aside");
    play(*profile);
    require(SlotFiles::read(0) == profile->getProfileDictionary(), "progress is kept");
}

}  // namespace ombrelast::fuzzing
