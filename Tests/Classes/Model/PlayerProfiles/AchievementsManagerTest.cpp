/*
 * Drives the achievement manager through game events and compares the progress it sends with the
 * expected text. Each call to takeReports empties the message log, so an expectation covers only
 * the events since the previous one. The manager and the player profile are shared objects: counts
 * that a test sets on the profile feed the percentages the manager reports.
 */
#include "Classes/Model/PlayerProfiles/AchievementsManager.h"

#include "Classes/Application/Text/Localization.h"
#include "Classes/Model/PlayerProfiles/PlayerProfile.h"
#include "Tests/Support/GameTest.h"

namespace ombrelast {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class AchievementsManagerTest : public GameTest {
protected:
    /// What the service has been told since the last call, as "seadog 8".
    std::vector<std::string> takeReports() {
        std::vector<std::string> reports;
        for (const Value& message : sent("incrementAchievement")) {
            // Drops everything up to the first underscore; without one, find returns npos, npos +
            // 1 wraps to 0 and the whole identifier is kept.
            const std::string& id = message["AchievementId"].asString();
            reports.push_back(id.substr(id.find('_') + 1) + " " + message["NumSteps"].asString());
        }
        messages_.clear();
        return reports;
    }

    AchievementsManager& manager_ = AchievementsManager::sharedManager();
    PlayerProfile& profile_ = PlayerProfile::sharedInstance();
};

TEST_F(AchievementsManagerTest, EveryAchievementHasItsTexts) {
    for (int i = 0; i < kAchievementCount; ++i) {
        const std::string key = achievementTitleKey(static_cast<Achievement>(i));
        EXPECT_NE(localized(key), localized(key + "_DESCRIPTION"));
    }
}

TEST_F(AchievementsManagerTest, VictoriesCountUpToAHundredPercent) {
    manager_.levelComplete(4, GamedDifficulty::Medium);
    manager_.levelComplete(5, GamedDifficulty::Hard);
    manager_.levelComplete(5, GamedDifficulty::Hard);
    // Twelve hard wins make 100 percent: one is 8.3, reported as 8, and two are 16.7, reported as
    // 17. A further win on top of 12 must still report 100, not 108.
    profile_.setHardLevelsCompleted(12);
    manager_.levelComplete(5, GamedDifficulty::Hard);
    EXPECT_THAT(takeReports(), ElementsAre("razormouthpukefish 100", "seadog 8", "seadog 17", "seadog 100"));
    EXPECT_EQ(PlayerProfile().achievementProgess(achievementIdentifier(Achievement::SeaDog)), 100);
}

TEST_F(AchievementsManagerTest, EachRelicAndSpecialisationCountsOnce) {
    // Each different relic is worth 20 percent, so the second Twister reports 40 again.
    for (const auto relic : {RelicPowerType::Kraken, RelicPowerType::Twister, RelicPowerType::Twister})
        manager_.usedRelic(relic);
    EXPECT_THAT(takeReports(), ElementsAre("krakenup 100", "magicman 20", "magicman 40", "magicman 40"));

    manager_.upgradeTowerOfClass("GrapeTower", 3);
    manager_.upgradeTowerOfClass("GrapeTower", 4);
    manager_.upgradeTowerOfClass("DroneTower", 4);
    EXPECT_THAT(takeReports(), ElementsAre("heavyweapons 0", "bigguns 100", "heavyweapons 13", "heavyweapons 13"));
    EXPECT_TRUE(profile_.grapeTowerUnlockedLevel4());
}

TEST_F(AchievementsManagerTest, AnchorsCountFromTheirThresholds) {
    // 24 reports nothing, 49 only haulanchor and 50 both, so anchorsaway starts at exactly 50.
    for (const int total : {24, 49, 50}) {
        profile_.setAnchorTotalBalance(total);
        manager_.haulAnchor();
        manager_.anchorsAway();
    }
    EXPECT_THAT(takeReports(), ElementsAre("haulanchor 100", "haulanchor 100", "anchorsaway 100"));
}

TEST_F(AchievementsManagerTest, HardBoiledNeedsEveryChallengeOfTheWorldMap) {
    // With this data folder and no search paths, the map cannot be found until it is written
    // below.
    FileSystem::shared().setDataFolder(dataFolder_.path());
    FileSystem::shared().setSearchPaths({});
    manager_.hardBoiled();
    EXPECT_THAT(takeProblems(), ElementsAre(testing::HasSubstr("PlayMenuMap.plist")));

    const Value levels =
        Value::array({Value::dictionary({{"LevelName", "a"}}), Value::dictionary({{"LevelName", "b"}})});
    writeDataFile("PlayMenuMap.plist", formatPropertyList(Value::dictionary({{"Levels", levels}})));
    // The check at the top of a round judges the call before it: first the one without a map, then
    // the one with only "b" completed.
    for (const char* level : {"b", "a"}) {
        EXPECT_THAT(takeReports(), IsEmpty());
        profile_.completedLevel(level, GamedDifficulty::Challenge);
        manager_.hardBoiled();
    }
    EXPECT_THAT(takeReports(), ElementsAre("hardboiled 100"));
}

}  // namespace
}  // namespace ombrelast
