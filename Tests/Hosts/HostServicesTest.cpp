#include "Hosts/Desktop/HostServices.h"

#include "Classes/Prelude.h"
#include "Tests/Play/Driver.h"
#include "Tests/Support/EngineTest.h"

namespace ombrelast {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* kLoaded = "onStateLoadedManyProfilesCallBack";

class HostServicesTest : public EngineTest {
protected:
    void start(const std::string& cloudFolder) { services_.emplace(dialogs_, cloudFolder); }

    /// The parameters of the replies called `replyName` that a message gets.
    std::vector<Value> ask(const std::string& name, const std::string& replyName, const Value& parameters = {}) {
        std::vector<Value> replies;
        Bridge::shared().addReply("Test", replyName, scene(), [&](const Value& reply) { replies.push_back(reply); });
        Bridge::shared().send(name, parameters);
        step();
        EXPECT_THAT(replies, IsEmpty()) << "answered in the same frame";
        services_->update();
        step();
        Bridge::shared().removeReplies("Test");
        return replies;
    }

    static Value player(const char* name) { return Value::dictionary({{"PlayerName", name}}); }
    static void save(const char* slot, const Value& profile) {
        Bridge::shared().send("saveToCloud", Value::dictionary({{"Slot", slot}, {"Profile", profile}}));
    }

    TemporaryFolder cloud_;
    RecordedDialogs dialogs_;
    std::optional<HostServices> services_;
};

TEST_F(HostServicesTest, AnswersQuestions) {
    start("");
    EXPECT_THAT(ask("getInfoVersion", "ResponseVersionInfo").at(0)["versionName"].asString(), testing::HasSubstr("."));
    EXPECT_THAT(ask("loadAchievements", "onAchievementsLoadedCallBack"), ElementsAre(Value::dictionary()));
    EXPECT_THAT(ask("isPlayingEffect", "responsePlaying", Value::dictionary({{"path", "bard.mp3"}})),
                ElementsAre(Value::dictionary({{"isPlaying", "0"}})));
    ask("showDialogWarning", "", Value::dictionary({{"Title", "Avast"}, {"Content", "No name"}}));
    EXPECT_THAT(dialogs_.titles, ElementsAre("Avast"));
}

TEST_F(HostServicesTest, TheMusicListResumesAfterAPauseButNotAfterAStop) {
    start("");
    const Value tracks = Value::array({writeDataFile("menu.mp3", "")});
    Bridge::shared().send("playArrayMusicContinue", Value::dictionary({{"dictArrMusic", tracks}}));
    const std::pair<const char*, bool> steps[] = {{"pause", false},  {"resume", true}, {"stop", false},
                                                  {"resume", false}, {"pause", false}, {"resume", false}};
    for (const auto& [verb, playing] : steps) {
        Bridge::shared().send(std::string(verb) + "ArrayMusicContinue");
        EXPECT_EQ(services_->getMusic().isPlaying(), playing) << verb;
    }
}

TEST_F(HostServicesTest, WithoutACloudTheSwitchIsTakenBack) {
    start("");
    EXPECT_EQ(ask("enableCloud", "ResponseCancelCloud").size(), 1);
    EXPECT_EQ(dialogs_.titles.size(), 1);
    EXPECT_THAT(ask("loadAllProfilesFromCloud", kLoaded), ElementsAre(Value::dictionary({{"Status", "0"}})));
}

TEST_F(HostServicesTest, TheCloudKeepsItsSlotsAndNothingElse) {
    start(cloud_.path());
    save("1", player("Anne"));
    save("../1", player("Stowaway"));
    cloud_.write("CLOUD_PROFILE_2.plist", "<plist>");

    const Value none = Value::dictionary();
    const Value profiles = Value::dictionary({{"0", none}, {"1", player("Anne")}, {"2", none}});
    EXPECT_THAT(ask("enableCloud", kLoaded), ElementsAre(Value::dictionary({{"Status", "1"}, {"Profiles", profiles}})));
    EXPECT_THAT(listFolder(cloud_.path()), ElementsAre("CLOUD_PROFILE_1.plist", "CLOUD_PROFILE_2.plist.damaged"));
}

TEST_F(HostServicesTest, OneSlotIsLoadedAloneAndWhatIsNoSlotIsEmpty) {
    start(cloud_.path());
    save("1", player("Anne"));
    const std::pair<const char*, Value> slots[] = {
        {"1", player("Anne")}, {"2", Value::dictionary()}, {"../1", Value::dictionary()}, {"", Value::dictionary()}};
    for (const auto& [slot, profile] : slots) {
        const Value question = Value::dictionary({{"Slot", slot}});
        EXPECT_THAT(ask("loadFromCloud", "onStateLoadedFromCloud", question),
                    ElementsAre(Value::dictionary({{"Slot", slot}, {"Profile", profile}})))
            << slot;
    }
}

TEST_F(HostServicesTest, AConflictGetsOneAnswerAndTheCloudFollowsIt) {
    start(cloud_.path());
    save("2", player("Cloud"));
    const Value conflict =
        Value::dictionary({{"Slot", 2}, {"LocalProfile", player("Local")}, {"CloudProfile", player("Cloud")}});
    for (const std::string kept : {"Cloud", "Local"}) {
        dialogs_.answerOther = kept == "Cloud";
        const auto replies = ask("showConflictAlertFromTheAppAnalysis", "onStateResolvedCallBack", conflict);
        ASSERT_EQ(replies.size(), 1);
        EXPECT_EQ(replies[0]["Slot"], "2");
        EXPECT_EQ(replies[0]["FromServer"], "0");
        EXPECT_EQ(replies[0]["Profile"]["PlayerName"], kept);
        EXPECT_EQ(ask("loadAllProfilesFromCloud", kLoaded).at(0)["Profiles"]["2"], replies[0]["Profile"]);
    }
}

}  // namespace
}  // namespace ombrelast
