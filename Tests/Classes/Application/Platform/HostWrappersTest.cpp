/*
 * Checks the thin wrappers between the game and its host, in both directions. Going out, each call
 * on the cloud profile must become one bridge message with the right name and parameters. Coming
 * in, replies must reach their listeners only as long as the wrapper concerned is there. The
 * messages collect in messages_ in the order they were sent, and messages() makes them comparable
 * as a whole.
 */
#include "Classes/Application/Platform/NDKPlayerProfile.h"

#include "Classes/Application/Platform/NDKBugSense.h"
#include "Classes/Application/Platform/NDKSocial.h"
#include "Classes/Application/Utils.h"
#include "Tests/Support/EngineTest.h"

namespace ombrelast {
namespace {

using testing::ElementsAre;
using testing::Pair;

class HostWrappersTest : public EngineTest {
protected:
    /// Each message sent so far, as its name and its parameters.
    std::vector<std::pair<std::string, Value>> messages() const {
        // Reduced to pairs, the list can be matched in one go, which also catches a message too
        // many or one out of order.
        std::vector<std::pair<std::string, Value>> all;
        for (const BridgeMessage& message : messages_) all.emplace_back(message.name, message.parameters);
        return all;
    }

    NDKPlayerProfile& cloud_ = NDKPlayerProfile::sharedInstance();
};

// The wrapper writes its two marks into the caller's own value, and sends that same marked
// profile. The slot travels as text: 2 becomes "2", both in the profile and beside it.
TEST_F(HostWrappersTest, AnUploadMarksTheProfileItselfAsTheCloudsCopyOfItsSlot) {
    Value profile = Value::dictionary({{"PlayerName", "Anne"}});
    cloud_.saveProfileToCloud(2, profile);

    const Value marked = Value::dictionary({{"PlayerName", "Anne"}, {"IsCloudSync", "1"}, {"SlotKey", "2"}});
    EXPECT_EQ(profile, marked);
    EXPECT_THAT(messages(), ElementsAre(Pair("saveToCloud", Value::dictionary({{"Profile", marked}, {"Slot", "2"}}))));
}

// Nine calls, nine messages, in the order of the calls. Requests without arguments carry an empty
// Value and no dictionary, numbers are turned into text, and slot 0 is sent like any other.
TEST_F(HostWrappersTest, EachRequestCarriesItsOwnParametersOrNone) {
    const Value local = Value::dictionary({{"PlayerName", "Here"}});
    const Value remote = Value::dictionary({{"PlayerName", "There"}});
    cloud_.loadProfileFromCloud(1);
    cloud_.loadAllProfilesFromCloud();
    cloud_.showConflictAlertFromTheAppAnalysis(local, remote, 0);
    cloud_.loadAchievements();
    cloud_.incrementAchievement("sea_legs", 25);
    cloud_.incrementAchievements(Value::dictionary({{"sea_legs", "25"}}));
    cloud_.unlockAchievement("sea_legs");
    cloud_.unlockAchievements(Value::array({"sea_legs", "kraken"}));
    Utils::bugSense("MapScene::onEnter");

    EXPECT_THAT(
        messages(),
        ElementsAre(
            Pair("loadFromCloud", Value::dictionary({{"Slot", "1"}})), Pair("loadAllProfilesFromCloud", Value()),
            Pair("showConflictAlertFromTheAppAnalysis",
                 Value::dictionary({{"Slot", "0"}, {"LocalProfile", local}, {"CloudProfile", remote}})),
            Pair("loadAchievements", Value()),
            Pair("incrementAchievement", Value::dictionary({{"AchievementId", "sea_legs"}, {"NumSteps", "25"}})),
            Pair("incrementAchievements",
                 Value::dictionary({{"Achievements", Value::dictionary({{"sea_legs", "25"}})}})),
            Pair("unlockAchievement", Value::dictionary({{"AchievementId", "sea_legs"}})),
            Pair("unlockAchievements", Value::dictionary({{"AchievementIds", Value::array({"sea_legs", "kraken"})}})),
            Pair("BUGSENSE_LEAVE_BREADCRUMB", Value::dictionary({{"BREADCRUMB", "MapScene::onEnter"}}))));
}

TEST_F(HostWrappersTest, TheHostsBreadcrumbsAreRelayedOnlyWhileTheRelayIsOnStage) {
    // The reference keeps the relay alive throughout, so what changes between the three replies is
    // only whether it is on stage. Just the middle one is passed on.
    const Ref<NDKBugSense> relay = make<NDKBugSense>();
    const Value breadcrumb = Value::dictionary({{"BREADCRUMB", "low memory"}});
    reply("BugSenseLeaveBreadCrum", breadcrumb);
    add(relay);
    reply("BugSenseLeaveBreadCrum", breadcrumb);
    relay->removeFromParent();
    reply("BugSenseLeaveBreadCrum", breadcrumb);
    EXPECT_THAT(sent("performBugSense"), ElementsAre(breadcrumb));
}

TEST_F(HostWrappersTest, TheSocialWrappersTakeTheirRepliesAlongWhenTheyGo) {
    int heard = 0;
    for (const char* group : {"NDKFacebook", "NDKThirdParty"})
        Bridge::shared().addReply(group, group, scene(), [&heard](const Value&) { ++heard; });
    reply("NDKFacebook");
    // The result is not kept, so each wrapper loses its only owner at the end of its line.
    make<NDKFacebook>();
    make<NDKThirdParty>();
    step();  // where the last owner's going takes effect
    reply("NDKFacebook");
    reply("NDKThirdParty");
    // Only the reply from before the wrappers came and went was heard; the two later ones found no
    // listener.
    EXPECT_EQ(heard, 1);
}

}  // namespace
}  // namespace ombrelast
