/*
 * Taps the props of real levels and checks the sound, animation, visibility and achievements that
 * follow. A table covers the simple answers level by level, while separate tests play through the
 * gags that need several taps, a reply from the host or a pause. Many of them tap again while a
 * reaction still runs, to show that such taps do not count, or lose and revive to show that the
 * gag starts afresh. The waits are therefore part of what is tested.
 */
#include "Tests/Classes/Model/Props/PropTest.h"

namespace ombrelast {
namespace {

class GagPropsTest : public PropTest {
protected:
    static const std::string& playing(const std::string& name) { return prop(name).getCurrentAnimation(); }
    // The bard asks the host whether his song is playing before he sings, so a tap alone is not
    // enough. The reply "0" lets him start and "1" keeps him silent.
    static void askBardToSing(const char* isPlaying = "0") {
        tapProp("Bard");
        reply("responsePlaying", Value::dictionary({{"isPlaying", isPlaying}}));
    }
};

// A null animation means that the sound alone is checked for that prop.
struct Answer {
    const char* prop;
    const char* sound;
    const char* animation = nullptr;
};
struct LevelAnswers {
    int level;
    std::vector<Answer> answers;
};
// GoogleTest finds this by argument lookup and names the level when a row fails, where it would
// otherwise print raw bytes.
void PrintTo(const LevelAnswers& row, std::ostream* out) {
    *out << "level " << row.level;
}

class PropTapTest : public PropTest, public testing::WithParamInterface<LevelAnswers> {};

TEST_P(PropTapTest, EveryTouchablePropAnswers) {
    openLevel(GetParam().level);
    startEmptyBattle();  // the start button covers some of them
    for (const Answer& answer : GetParam().answers) {
        SCOPED_TRACE(answer.prop);
        // Props of one level can share a sound, as the three Kodama types of level 7 do, so the
        // rise by one is checked and not the total.
        const int before = heard(answer.sound);
        tapProp(answer.prop, 0.7f);
        EXPECT_EQ(heard(answer.sound), before + 1);
        if (answer.animation) {
            EXPECT_EQ(prop(answer.prop).getCurrentAnimation(), answer.animation);
        }
    }
}

const LevelAnswers kAnswers[] = {
    {1, {{"Castaway", "prop_guy_on_broken_wood.mp3"}, {"Seagull", "Seagull_01b.mp3"}}},
    {2, {{"Maiden", "prop_maiden.mp3", "sendKiss"}, {"OctopusShell", "prop_clam_and_native.mp3"}}},
    {3, {{"PandaHead", "Panda_01a.mp3"}, {"Fisherman", "prop_fisherman.mp3"}}},
    {4, {{"SoundZoneOne", "Viking_Hut_01c.mp3"}, {"Seagull", "Seagull_01b.mp3"}}},
    {5,
     {{"Drunk", "prop_drunk.mp3", "drink"},
      {"SoundZoneOne", "Tavern_01c.mp3"},
      {"SoundZoneTwo", "Tavern_02a.mp3"},
      {"Fisherman", "prop_fisherman.mp3"},
      {"Seagull", "Seagull_01b.mp3"}}},
    {6, {{"Castaway", "prop_guy_on_broken_wood.mp3"}, {"Seagull", "Seagull_01b.mp3"}}},
    {7,
     {{"Croc", "Croc_01a.mp3"},
      {"SoundZoneOne", "Guy_In_Plant_01a.mp3"},
      {"Frog", "prop_frog.mp3", "jump"},
      {"KodamaType01", "prop_forest_spirits.mp3", "headshake"},
      {"KodamaType02", "prop_forest_spirits.mp3", "headshake"},
      {"KodamaType03", "prop_forest_spirits.mp3", "headshake"}}},
    {8, {{"Bat", "Bats_01c.mp3"}, {"SoundZoneOne", "prop_rabbit_holygrail.mp3"}}},
    {9, {{"Reaper", "prop_grim_reaper.mp3"}, {"SoundZoneOne", "Skeleton_01a.mp3"}, {"Bat", "Bats_01c.mp3"}}},
    {10, {{"Reaper", "prop_grim_reaper.mp3"}, {"Bat", "Bats_01c.mp3"}}},
    {11, {{"LostArc", "prop_the_arc.mp3", "open_arc"}}},
    {12, {{"Skeleton", "prop_skeleton.mp3"}, {"Seagull", "Seagull_01b.mp3"}}},
};
INSTANTIATE_TEST_SUITE_P(Levels, PropTapTest, testing::ValuesIn(kAnswers));

TEST_F(GagPropsTest, TheStrandedSubmarineAnswersAboveItsZone) {
    openLevel(11);
    tapMap(prop("SoundZoneOne").getPosition() + Point{10, 10});
    EXPECT_EQ(heard("Submarine_01b.mp3"), 1);
}

TEST_F(GagPropsTest, TheSecondTapFlingsTheLookoutFromHisPalm) {
    openLevel(1);
    tapProp("PalmSoldier");
    // Four taps are made in all, but this one comes during the sway and is ignored. By the end the
    // fling must have been heard and reported once.
    tapProp("PalmSoldier", 1.5f);  // he is still swaying from the first
    EXPECT_EQ(playing("PalmSoldier"), "idle");
    tapProp("PalmSoldier", 1.5f);
    tapProp("PalmSoldier", 1.5f);
    EXPECT_EQ(playing("PalmSoldier"), "throw_away");
    EXPECT_EQ(heard("prop_tree_fling.mp3"), 1);
    EXPECT_EQ(achievementsReported(), 1);
}

TEST_F(GagPropsTest, TheDragonsFourthTapBurnsTheFirstSheepAlsoAfterARevive) {
    openLevel(2);
    // The second round repeats the first after a revive, so the count of taps must have gone back
    // to zero: three more puffs of smoke make 6, and the second flame makes 2.
    for (int round = 1; round <= 2; ++round) {
        for (int i = 0; i < 3; ++i) tapProp("DragonSmoke", 1);
        EXPECT_EQ(heard("prop_dragon_smoke.mp3"), 3 * round);
        // The sheep catches fire between 0.35 and 0.5 s after the tap, not at the tap itself.
        tapProp("DragonSmoke", 0.35f);
        EXPECT_EQ(playing("Sheep"), "idle");
        step(0.15f);
        EXPECT_EQ(playing("Sheep"), "burned");
        // A fifth tap adds neither smoke nor flame; its wait gives the burned sheep time to
        // vanish.
        tapProp("DragonSmoke", 1.5f);
        EXPECT_FALSE(prop("Sheep").isVisible());
        EXPECT_EQ(heard("prop_dragon_fire.mp3"), round);
        loseAndRevive();
        EXPECT_TRUE(prop("Sheep").isVisible());
    }
}

TEST_F(GagPropsTest, TheBardSingsThreeTimesAndGetsTheHairOnHisHead) {
    openLevel(2);
    askBardToSing("1");
    EXPECT_EQ(heard("prop_bard.mp3"), 0);
    for (int song = 1; song <= 3; ++song) {
        EXPECT_FALSE(prop("Hair").isVisible());
        askBardToSing();
        step(1);
        // This request comes one second into the song and must not start another, so each pass
        // adds one to the count although the bard is asked twice.
        askBardToSing();
        step(11);
        EXPECT_EQ(heard("prop_bard.mp3"), song);
    }
    EXPECT_TRUE(prop("Hair").isVisible());
    EXPECT_EQ(playing("Bard"), "hitIdle");
    EXPECT_EQ(achievementsReported(), 1);
    // With the earlier messages gone, an empty list proves that the last tap no longer asks the
    // host anything.
    messages_.clear();
    tapProp("Bard");
    EXPECT_TRUE(sent("isPlayingEffect").empty());
}

TEST_F(GagPropsTest, AReviveInMidSongLetsTheBardSingAgain) {
    openLevel(2);
    askBardToSing();
    step(1);
    // The song is cut off after one second. If the revive left the bard marked as singing, the
    // next request would be ignored and the count would stay at 1.
    loseAndRevive();
    askBardToSing();
    EXPECT_EQ(heard("prop_bard.mp3"), 2);
}

TEST_F(GagPropsTest, TheClamShutsOnTheIslander) {
    openLevel(2);
    tapProp("OctopusNative", 1.2f);
    EXPECT_EQ(playing("OctopusShell"), "close");
    EXPECT_EQ(playing("OctopusNative"), "frozen");
    tapProp("OctopusNative", 1);
    EXPECT_EQ(playing("OctopusShell"), "idleClosed");
    EXPECT_EQ(playing("OctopusNative"), "upset");
    EXPECT_EQ(heard("prop_clam_and_native.mp3"), 1);
    loseAndRevive();
    step(0.1f);
    EXPECT_EQ(playing("OctopusNative"), "idle");
}

TEST_F(GagPropsTest, TheSixthTapOnTheEyesFreesTheRabbit) {
    openLevel(8);
    startEmptyBattle();
    for (int i = 0; i < 5; ++i) {
        tapProp("RabbitEyes");
        // The count stays at one through all five taps, so what one tap adds is gone or reused by
        // the next.
        EXPECT_EQ(prop("RabbitEyes").getChildren().size(), 1u);
        step(0.8f);
    }
    EXPECT_FALSE(prop("Rabbit").isVisible());
    tapProp("RabbitEyes", 2);
    // This tap lands where the eyes were, as tapProp() works out the place of a hidden prop too.
    // It must not earn a second achievement.
    tapProp("RabbitEyes");
    EXPECT_FALSE(prop("RabbitEyes").isVisible());
    EXPECT_TRUE(prop("Rabbit").isVisible());
    EXPECT_EQ(playing("Rabbit"), "shiny_eyes");
    EXPECT_EQ(achievementsReported(), 1);
    tapMap(prop("Rabbit").getPosition() + Point{-12, -22});
    EXPECT_EQ(heard("Rabbit_01c.mp3"), 1);
}

TEST_F(GagPropsTest, TheFrogLeavesOnceUntilARevive) {
    openLevel(8);
    tapProp("Frog", 1);
    // The frog has gone by now, so this tap on its old place must not be heard.
    tapProp("Frog");
    EXPECT_FALSE(prop("Frog").isVisible());
    EXPECT_EQ(heard("prop_frog.mp3"), 1);
    loseAndRevive();
    EXPECT_TRUE(prop("Frog").isVisible());
    tapProp("Frog");
    EXPECT_EQ(heard("prop_frog.mp3"), 2);
}

TEST_F(GagPropsTest, TheFifthWateringGrowsTheHand) {
    openLevel(10);
    // Each pass taps twice, but the second tap falls into the watering begun by the first. Ten
    // taps thus make five waterings, and the one after the loop adds none once the hand has grown.
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(playing("ZombieGardenerHand"), "idle");
        tapProp("ZombieGardener");
        tapProp("ZombieGardener", 1.4f);
    }
    EXPECT_EQ(playing("ZombieGardenerHand"), "grow");
    tapProp("ZombieGardener");
    EXPECT_EQ(heard("prop_zombie.mp3"), 5);
}

TEST_F(GagPropsTest, TheUndeadSheepLiesDeadForTenSeconds) {
    openLevel(9);
    tapProp("UndeadSheep", 5);
    // The second tap comes 5 s into the death and must not prolong it: the sheep still lies there
    // at 10.2 s and is up at 11.2 s. A restart at 5 s would have kept it down until about 15 s.
    tapProp("UndeadSheep", 5.2f);
    EXPECT_EQ(playing("UndeadSheep"), "die");
    step(1);
    EXPECT_EQ(playing("UndeadSheep"), "idle");
}

TEST_F(GagPropsTest, ATapOnOneSpiritShakesAllThreeKinds) {
    openLevel(7);
    startEmptyBattle();
    tapProp("KodamaType02");
    for (const char* kind : {"KodamaType01", "KodamaType02", "KodamaType03"}) {
        EXPECT_EQ(playing(kind), "headshake") << kind;
    }
    EXPECT_EQ(heard("prop_forest_spirits.mp3"), 1);
}

TEST_F(GagPropsTest, EveryKissAndEveryOpeningOfTheArkIsRecordedAgain) {
    // The float is the time the reaction needs to finish. Of three taps the second is ignored,
    // which leaves two achievements; clearing the messages for each level keeps the first level's
    // two out of the second's count.
    for (const auto& [level, name, reaction] : {std::tuple{2, "Maiden", 2.5f}, std::tuple{11, "LostArc", 1.2f}}) {
        SCOPED_TRACE(name);
        openLevel(level);
        startEmptyBattle();
        messages_.clear();
        tapProp(name);
        tapProp(name, reaction);  // ignored while the first plays
        tapProp(name, reaction);
        EXPECT_EQ(achievementsReported(), 2);
    }
}

}  // namespace
}  // namespace ombrelast
