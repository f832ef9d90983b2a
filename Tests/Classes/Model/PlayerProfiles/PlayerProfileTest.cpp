/*
 * Checks what a player profile keeps, limits and restores, from stock, upgrades and levels to the
 * three save slots. A changed name is in the slot file at once, whereas a changed toe count stays
 * pending until another save, a slot change or savePendingChanges writes it, so the order of calls
 * matters in many tests. The later tests damage the file, limit its size or kill the process in
 * the middle of a save, and expect either the old or the new state to survive whole.
 */
#include "Classes/Model/PlayerProfiles/PlayerProfile.h"

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <set>

#include "Classes/Application/Text/Localization.h"
#include "Classes/Application/Utils.h"
#include "Classes/Model/PlayerProfiles/PlayerDocument.h"
#include "Tests/Support/GameTest.h"

namespace ombrelast {
namespace {

/// A further `PlayerProfile()` shows what the next launch would find.
class PlayerProfileTest : public GameTest {
protected:
    // A file that cannot be read gives an empty string.
    static std::string slotBytes() { return readFile(Utils::savePath(SlotFiles::fileName(0))).value_or(""); }

    PlayerProfile& profile_ = PlayerProfile::sharedInstance();
};

TEST_F(PlayerProfileTest, ANewPlayerCanStartPlaying) {
    EXPECT_TRUE(profile_.getisNewProfile());
    EXPECT_TRUE(profile_.levelUnlocked("level01.plist"));
    EXPECT_FALSE(profile_.levelUnlocked("level02.plist"));
    EXPECT_GE(profile_.getRelicPowerKrackenBalance(), 1);
    EXPECT_GE(profile_.getRelicPowerTwisterBalance(), 1);
    EXPECT_GT(profile_.motherShipLives(GamedDifficulty::Easy), profile_.motherShipLives(GamedDifficulty::Hard));
    EXPECT_EQ(profile_.enemyHPMultiplier(GamedDifficulty::Challenge),
              profile_.enemyHPMultiplier(GamedDifficulty::Hard));
    EXPECT_FALSE(SlotFiles::read(0).isNull());
}

TEST_F(PlayerProfileTest, ASaveIsStampedWithItsOwnTime) {
    // The stamp has to lie between a time taken before the save and one taken after it, so neither
    // an old stamp nor that of a previous save would pass.
    const std::int64_t before = PlayerProfile::currentDateTime();
    profile_.setPlayerName("Anne");
    const Value saved = SlotFiles::read(0);
    EXPECT_EQ(saved["PlayerName"].asString(), "Anne");
    EXPECT_GE(saved["TimeStamp"].asDouble(), static_cast<double>(before));
    EXPECT_LE(saved["TimeStamp"].asDouble(), static_cast<double>(PlayerProfile::currentDateTime()));

    const std::string bytes = slotBytes();
    // An empty name is refused. Comparing the bytes also rules out a rewrite that changes nothing
    // but the stamp.
    profile_.renameCurrentPlayerName("");
    EXPECT_EQ(profile_.getPlayerName(), "Anne");
    EXPECT_EQ(slotBytes(), bytes);
}

TEST_F(PlayerProfileTest, ADocumentWritesOnlyAProfileIntoItsFile) {
    const Ref<PlayerDocument> document = PlayerDocument::createWithFileName("PLAYER_DATA_2.plist");
    // Content that is text instead of a profile is turned down before any file is created.
    EXPECT_FALSE(document->addPlayer(PlayerInfo("PLAYER_DATA_2.plist", "no profile")));
    EXPECT_FALSE(SlotFiles::exists(2));

    PlayerInfo player;
    player.setPlayerID("PLAYER_DATA_2.plist");
    player.setPlayerContent(PlayerProfile::createNewPlayer());
    EXPECT_TRUE(document->addPlayer(player));
    EXPECT_EQ(document->getPlayer().getPlayerID(), "PLAYER_DATA_2.plist");
    EXPECT_EQ(SlotFiles::read(2), player.getPlayerContent());
}

TEST_F(PlayerProfileTest, StockStaysWithinItsBounds) {
    // No relic stands behind this value: changing its stock does nothing and its amount reads as
    // 0.
    const auto nothing = static_cast<RelicPowerType>(5);
    profile_.modifyRelicPowerType(nothing, 3);
    EXPECT_EQ(profile_.getRelicPowerAmountOfType(nothing), 0);
    profile_.modifyRelicPowerType(RelicPowerType::Rocks, INT_MAX);
    // Signed overflow is undefined in C++, so the stock has to stop at the limit. One more than
    // INT_MAX stays INT_MAX, and INT_MIN + 1 less 2 stops at INT_MIN.
    profile_.modifyRelicPowerType(RelicPowerType::Rocks, 1);
    EXPECT_EQ(profile_.getRelicPowerRocksBalance(), INT_MAX);
    profile_.setVoodooToesBalance(INT_MIN + 1);
    profile_.addVoodooToes(-2);
    EXPECT_EQ(profile_.getVoodooToesBalance(), INT_MIN);

    // With this switch on, the balance is 99999 whatever is added or taken away, in the stored
    // dictionary as well.
    UserDefaults::shared().setBool("UnlimitedToes", true);
    profile_.addVoodooToes(-500);
    EXPECT_EQ(profile_.getVoodooToesBalance(), 99999);
    EXPECT_EQ(profile_.getProfileDictionary()["ToesBalance"].asInt(), 99999);
}

TEST_F(PlayerProfileTest, TheTechTreeCostsEveryAnchorThatCanBeEarned) {
    std::set<std::string> ids;
    int cost = 0;
    for (const auto& [group, upgrades] : profile_.getUpgradeDictionary().entries()) {
        for (const Value& upgrade : upgrades.items()) {
            ids.insert(upgrade["id"].asString());
            cost += upgrade["cost"].asInt();
            // The first upgrade of a group, and no other, has a name ending in 1.
            EXPECT_EQ(upgrade["Upgrade_Name"].asString().ends_with('1'), upgrade == upgrades[0]);
            for (const char* text : {"Upgrade_Name", "Description"}) EXPECT_NE(localized(upgrade[text].asString()), "");
        }
    }
    // The set drops duplicates, so an identifier used twice would leave fewer than 35.
    EXPECT_EQ(ids.size(), 35u);
    // Whoever changes one price has to balance it elsewhere to keep this sum.
    EXPECT_EQ(cost, 66);

    // Other screens and the battle rely on these places in the tree.
    EXPECT_EQ(profile_.getUpgradeArrayForObject("CannonTower")[0]["id"].asString(), "001_increase_range");
    EXPECT_LT(profile_.getVoodooTowerArmourUpgrade(), 0);
    EXPECT_GT(profile_.getVoodooTowerHexUpgrade(), 1);
    EXPECT_LT(profile_.getVoodooTowerHexUpgrade(), 10);
}

TEST_F(PlayerProfileTest, AnUpgradeTakesEffectWhenTheNextLevelStarts) {
    profile_.setUpgradeForKey(profile_.getUpgradeArrayForObject("ChemTower")[0]["id"].asString(), true);
    // A purchase only marks the upgrade in the tree. The range comes from a cached value that
    // initCachedProperties works out, so it stays 0 until that call.
    EXPECT_EQ(profile_.GetChemTowerRangeUpgrade(), 0);
    profile_.initCachedProperties();
    EXPECT_GT(profile_.GetChemTowerRangeUpgrade(), 0);
    EXPECT_EQ(profile_.GetGrapeTowerRangeUpgrade(), 0);

    EXPECT_TRUE(PlayerProfile().upgradeStatusForObject("ChemTower", 0));
    // Position 1 exists but is not bought, while -1 and 99 lie outside the group; all three must
    // answer false.
    for (const int position : {-1, 1, 99}) EXPECT_FALSE(profile_.upgradeStatusForObject("ChemTower", position));

    // A purchase of nothing changes no upgrade, yet still saves what is pending.
    const Value tree = profile_.getUpgradeDictionary();
    profile_.setVoodooToesBalance(7);
    profile_.setUpgradeForKey("no_such_upgrade", true);
    PlayerProfile nextLaunch;
    EXPECT_EQ(nextLaunch.getVoodooToesBalance(), 7);
    EXPECT_EQ(nextLaunch.getUpgradeDictionary(), tree);
}

TEST_F(PlayerProfileTest, ALevelIsWorthItsHardestWinApartFromChallenges) {
    // A level that was never played still yields a full set of entries, each the text "0", so
    // callers need not check for missing ones.
    EXPECT_EQ(profile_.levelDataForLevel("level03.plist"), Value::dictionary({{"LVL_DIFF_EASY", "0"},
                                                                              {"LVL_DIFF_MED", "0"},
                                                                              {"LVL_DIFF_HARD", "0"},
                                                                              {"LVL_DIFF_CHALLENGE", "0"},
                                                                              {"LEVEL_UNLOCKED_KEY", "0"},
                                                                              {"LEVEL_PLAYED_KEY", "0"}}));
    // The order matters: a challenge alone earns 0, Medium then gives 2, Easy must not lower that,
    // and Hard raises it to 3.
    const std::pair<GamedDifficulty, int> wins[] = {{GamedDifficulty::Challenge, 0},
                                                    {GamedDifficulty::Medium, 2},
                                                    {GamedDifficulty::Easy, 2},
                                                    {GamedDifficulty::Hard, 3}};
    for (const auto& [difficulty, anchors] : wins) {
        profile_.completedLevel("level03.plist", difficulty);
        EXPECT_EQ(profile_.anchorEarnedForLevel("level03.plist"), anchors);
    }
    // The level is found by its file name, so a folder in front makes no difference.
    EXPECT_EQ(profile_.challengeCompletedForLevel("Maps/level03.plist"), 1);
}

TEST_F(PlayerProfileTest, RemembersWhatThePlayerHasMet) {
    // Asking also records the meeting: the first call for an enemy answers true, and later ones
    // answer false, even after a restart.
    EXPECT_TRUE(profile_.encounteredEnemyType("RaftEnemy"));
    profile_.tutorialSeen(7);
    profile_.unlockedHero(9);

    PlayerProfile nextLaunch;
    EXPECT_FALSE(nextLaunch.encounteredEnemyType("RaftEnemy"));
    EXPECT_TRUE(nextLaunch.hasSeenTutorial(7) && !nextLaunch.hasSeenTutorial(8));
    // Hero 4 is available without having been unlocked here, while 5 shows that others are not.
    EXPECT_TRUE(nextLaunch.unlockedHeroWithID(4) && nextLaunch.unlockedHeroWithID(9) &&
                !nextLaunch.unlockedHeroWithID(5));
}

TEST_F(PlayerProfileTest, TheHeroListStartsWithTheFirstAceAndGrowsWithoutDoubles) {
    Value garbled = profile_.getProfileDictionary();
    // Text stands where a list belongs. It must not pass for hero 5; the list starts again with 1,
    // and unlocking 5 twice adds it once.
    garbled.set("UnlockedHeores", "5");
    SlotFiles::write(0, garbled);
    PlayerProfile player;
    EXPECT_FALSE(player.unlockedHeroWithID(5));
    player.unlockedHero(5);
    player.unlockedHero(5);
    EXPECT_EQ(player.getProfileDictionary()["UnlockedHeores"], Value::array({Value(1), Value(5)}));
}

TEST_F(PlayerProfileTest, LookingAtOtherSlotsLosesNothing) {
    profile_.setPlayerName("Anne");
    profile_.setVoodooToesBalance(40);
    // Reading the name of another slot must leave the chosen slot and the unsaved toes as they
    // are.
    EXPECT_EQ(profile_.playerNameForSlot(2), localized("PLAYER_PROFILE_EMPTY_SLOT"));
    EXPECT_EQ(profile_.chosenSlot(), 0);
    EXPECT_EQ(profile_.getVoodooToesBalance(), 40);

    profile_.addVoodooToes(2);
    // Changing slots first saves the player being left, so slot 0 holds 40 + 2 = 42 toes.
    profile_.loadPlayerWithSlotNumber(1);
    EXPECT_EQ(profile_.getVoodooToesBalance(), 0);
    EXPECT_EQ(profile_.playerNameForSlot(0), "Anne");
    EXPECT_EQ(SlotFiles::read(0)["ToesBalance"].asInt(), 42);
}

TEST_F(PlayerProfileTest, ADeletedPlayerStaysDeleted) {
    profile_.setPlayerName("Anne");
    profile_.setVoodooToesBalance(40);
    EXPECT_TRUE(profile_.resetSlot(0));
    // Nothing is left to delete the second time, hence false.
    EXPECT_FALSE(profile_.resetSlot(0));
    // The 40 toes were still pending when the slot was deleted; saving now must not bring the
    // player back.
    profile_.savePendingChanges();
    EXPECT_TRUE(profile_.playerNameIsBlankForSlot(0));
}

TEST_F(PlayerProfileTest, OnlyThreeSlotsCanBeChosen) {
    // Slot 2 is taken, and the calls with 3 and -1 leave it chosen.
    for (const int slot : {2, 3, -1}) profile_.loadPlayerWithSlotNumber(slot);
    EXPECT_EQ(PlayerProfile().chosenSlot(), 2);
    // A stored slot number out of range falls back to slot 0.
    UserDefaults::shared().setInt("CurrentPlayerProfile", 7);
    EXPECT_EQ(PlayerProfile().chosenSlot(), 0);
}

TEST_F(PlayerProfileTest, ADamagedFileIsSetAsideUntouched) {
    profile_.setPlayerName("Anne");
    Value shortTree = profile_.getProfileDictionary();
    // The file remains a well-formed property list but lacks one upgrade, which has to count as
    // damage too.
    shortTree.edit("TowerUpgrades").edit("Bombard").removeAt(4);

    int count = 0;
    // The three contents are a file cut short, an empty one and one with an incomplete tree. All
    // are built before the first round overwrites the slot they are taken from.
    for (const std::string& bytes : {slotBytes().substr(0, 900), std::string(), formatPropertyList(shortTree)}) {
        savesFolder_.write(SlotFiles::fileName(0), bytes);
        PlayerProfile nextLaunch;
        EXPECT_TRUE(nextLaunch.getisNewProfile());
        nextLaunch.saveProfileAndCloseDocument();
        // The number rises from 1 to 3, so a newly damaged file never replaces one set aside
        // earlier. The bytes are compared after the new player has been saved, which must not
        // touch them.
        EXPECT_EQ(readFile(Utils::savePath(format("PLAYER_DATA_0.plist.damaged-%d", ++count))), bytes);
    }
}

TEST_F(PlayerProfileTest, AFullDiskCostsNeitherTheOldSaveNorTheProgressSince) {
    profile_.setPlayerName("Anne");
    const std::string before = slotBytes();

    rlimit normal{};
    getrlimit(RLIMIT_FSIZE, &normal);
    // Only the soft limit drops to 1000 bytes. Keeping the hard limit lets the process raise the
    // soft one again afterwards.
    const rlimit tight{1000, normal.rlim_max};
    // Writing past the limit raises SIGXFSZ, which ends the process by default. Ignored, it lets
    // the write fail with an error, much as on a full disk.
    signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tight);
    profile_.setAnchorBalance(3);
    // Loading the slot again while it cannot be saved must not replace the unsaved anchors with
    // the old file.
    profile_.loadPlayerWithSlotNumber(0);
    setrlimit(RLIMIT_FSIZE, &normal);

    // The failed save must leave the old file byte for byte, so the new content cannot have been
    // written over it in place.
    EXPECT_EQ(slotBytes(), before);
    profile_.savePendingChanges();
    EXPECT_EQ(PlayerProfile().getAnchorBalance(), 3);
}

TEST_F(PlayerProfileTest, BeingKilledWhileSavingLeavesAWholeSlot) {
    profile_.setPlayerName("Anne");
    for (int round = 0; round < 25; ++round) {
        // The child gets its own copy of the profile but writes to the same slot file. Its loop
        // has no exit, so it never returns into the test runner.
        const pid_t game = fork();
        ASSERT_GE(game, 0);
        if (game == 0) {
            // The child saves until it is killed.
            for (int anchors = 0;; ++anchors) profile_.setAnchorBalance(anchors);
        }

        // A random wait of less than 20 milliseconds lets the kill strike at a different point of
        // a save in each round.
        usleep(randomBelow(20000));
        // SIGKILL cannot be caught, so the child has no chance to finish or tidy up a save.
        kill(game, SIGKILL);
        // Waiting makes sure the child is gone before the file is read, and leaves no zombie
        // process behind.
        waitpid(game, nullptr, 0);
        ASSERT_EQ(SlotFiles::read(0)["PlayerName"].asString(), "Anne");
    }
}

}  // namespace
}  // namespace ombrelast
