// What is set up once, at launch.

#include "Classes/Application/Configuration.h"
#include "Classes/Application/GameApplication.h"
#include "Classes/Application/Platform/GameApplicationNode.h"
#include "Classes/Application/Sound/SoundManager.h"
#include "Classes/Application/Text/Localization.h"
#include "Classes/Application/Utilities/Resources.h"
#include "Classes/Model/PlayerProfiles/PlayerProfile.h"

namespace ombrelast {
namespace {

// Prepares the game before its first screen. The constructor resets the developer switches;
// `setUp` then picks the display class and search paths, tells the host about the launch, fills
// the level table and gets music and texts ready. The display class and search paths come first,
// ahead of the first use here of the profile, the sounds and the texts.
constexpr int kLevelCount = 12;
constexpr float kFrameSeconds = 1.0f / 60;
/// In the order of `ResolutionDisplay`.
constexpr std::array<float, 3> kDesignHeights{320, 768, 1536};

// The constructor turns these off at each start, whatever the last run stored.
// `kBuildTowerRestrictions` and `kFreeRelicPowers` are left out because they are meant to last. A
// new switch that must not outlive a run belongs in this list.
constexpr const char* kDebugSwitches[] = {
    Setting::kUnlimitedLives,   Setting::kUnlimitedCredits, Setting::kUnlimitedLevels,  Setting::kUnlimitedWinLevels,
    Setting::kUnlockDebugMenus, Setting::kUnlockHeroes,     Setting::kUnlimitedAnchors, Setting::kUnlimitedToes};

// Each theme also has a folder of the same name under "Sounds/Music" in `kSearchFolders`.
constexpr const char* kMusicThemes[] = {"Pirates", "Swamp", "Tropical", "Tropical2", "Undead", "Temple"};

/// Below the data folder, in the order in which they are tried.
constexpr const char* kSearchFolders[] = {
    "Images/Localised",
    "Localization",
    "Effects",
    "Fonts/fonts_ipad_hd",
    "Fonts/fonts_ipad_sd",
    "Images",
    "Images/Comics/Intro",
    "Images/Comics/Outro",
    "Images/ForMapEditorOnly",
    "Images/ForMapEditorOnly/destructibleObjects",
    "Images/ForMapEditorOnly/visualProp",
    "Images/Game",
    "Images/Game/DeathAnimations",
    "Images/Game/Misc/buildingsNPC",
    "Images/Game/Enemies",
    "Images/Game/FX",
    "Images/Game/Misc/Islands",
    "Images/Game/Misc",
    "Images/Game/Mothership",
    "Images/Game/DestroyableObjects",
    "Images/Game/Relic",
    "Images/Game/Projectiles",
    "Images/Game/NPCShops",
    "Images/Game/Towers",
    "Images/Game/Towers/SpecialPowers",
    "Images/Game/UI",
    "Images/Game/VisualProps",
    "Images/Menu",
    "Images/Menu/Flying Heroes/atlas",
    "Images/Menu/Flying Heroes/standalone",
    "Images/Menu/victoryScreen",
    "Images/Menu/VoodooMerchant",
    "Images/Opening",
    "Images/Tutorials",
    "Maps",
    "Plists/General_Plists/DeathAnimations",
    "Plists/General_Plists/Enemies",
    "Plists/General_Plists/Mothership",
    "Plists/General_Plists/PiratePowers",
    "Plists/General_Plists/RelicPowers",
    "Plists/General_Plists/TowerPowers",
    "Plists/General_Plists/Towers",
    "Plists/Misc",
    "Plists/PlayerProfiles",
    "Plists/Waves",
    "Plists/Credits",
    "Sounds/Music",
    "Sounds/Music/Pirates",
    "Sounds/Music/Swamp",
    "Sounds/Music/Temple",
    "Sounds/Music/Tropical",
    "Sounds/Music/Tropical2",
    "Sounds/Music/Undead",
    "Sounds/SFX",
    "Spriter/dismiss_button",
    "Spriter/hud",
    "Spriter/level_guide",
    "Spriter/miniVoodooShop",
    "Spriter/noMoreToesMenu",
    "Spriter/pause_menu",
    "Spriter/pirate_powers_menu",
    "Spriter/power_count_label",
    "Spriter/relic_powers_menu",
    "Spriter/tech_Upgrade_menu",
    "Spriter/toe_count_label",
    "Spriter/toucan_view",
    "Spriter/voodoo_merchant",
    "Spriter",
};

// The frame size decides the class, and the class is used as an index into `kDesignHeights`: value
// 1 gives a height of 768. The enum and the array must therefore keep the same order and length,
// as a value above 2 would read past the end.
void chooseDisplayClass() {
    const ResolutionDisplay display = resolutionDisplayForFrame(View::shared().getFrameSize());
    Utils::setResolutionDisplay(display);
    View::shared().setDesignHeight(kDesignHeights[static_cast<size_t>(display)]);
}

// Hands over the whole list at once, in the order of `kSearchFolders`. As "Images/Localised" is
// tried before "Images", a localised picture is found ahead of a general one with the same name.
void setSearchPaths() {
    std::vector<std::string> paths;
    for (const char* folder : kSearchFolders) paths.push_back(Utils::configPath(folder));
    FileSystem::shared().setSearchPaths(std::move(paths));
}

// Sends the host the cloud setting and the current profile slot. Reading the slot is the first use
// of the profile in `setUp`, which is why this is called after `setSearchPaths`.
void announceLaunch() {
    const bool cloudEnabled = UserDefaults::shared().getBool(Setting::kCloudEnabled);
    const int slot = PlayerProfile::sharedInstance().getCurrentSlotIndex();
    Bridge::shared().send("applicationDidFinishLaunching",
                          Value::dictionary({{"isCloudEnabled", cloudEnabled}, {"slot", slot}}));
}

// Name and file are the same here, from "level01.plist" to "level12.plist". The map sorts its keys
// as text, so the leading zero keeps the levels in order: without it, "level10.plist" would come
// before "level2.plist". Two digits keep this true up to level 99.
GameApplication::LevelTable makeLevelTable() {
    GameApplication::LevelTable levels;
    for (int number = 1; number <= kLevelCount; ++number) {
        const std::string file = format("level%02d.plist", number);
        levels[file] = file;
    }
    return levels;
}

}  // namespace

// Done here and not in `setUp`, so the switches are already off when the set-up begins.
GameApplication::GameApplication() {
    for (const char* key : kDebugSwitches) UserDefaults::shared().setBool(key, false);
}

void GameApplication::setUp() {
    chooseDisplayClass();
    setSearchPaths();
    Director::shared().setAnimationInterval(kFrameSeconds);
    Accelerometer::shared().setInterval(0);
    announceLaunch();

    // With this state, the loading screen leads on to the main menu.
    loadingState_ = LOADING_SCENE_STATE::StartUp;
    mapFilenames_ = makeLevelTable();
    SoundManager::initialize();
    for (const char* theme : kMusicThemes) SoundManager::registerStandardBlockSetForTheme(theme);
    Localization::sharedLocalization().loadResourcePlist();
    // Called for its effect alone; the returned node is not used.
    GameApplicationNode::sharedInstance();
}

}  // namespace ombrelast
