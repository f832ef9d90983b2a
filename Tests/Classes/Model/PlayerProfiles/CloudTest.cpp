/*
 * Plays the part of the cloud service: it hands the player profile lists, single slots and answers
 * to conflicts, then checks the messages sent back, the slot files and the loaded player. A list
 * without conflicts is released at once through kCloudResolvedNotification, while one with
 * conflicts is released after its last answer; releases_ counts these notifications. The helper
 * synchronise clears the message log first, so what is inspected afterwards stems from that round
 * or later.
 */
#include "Classes/Model/PlayerProfiles/PlayerProfile.h"

#include "Classes/Application/Utils.h"
#include "Tests/Support/GameTest.h"

namespace ombrelast {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

constexpr const char* kConflict = "showConflictAlertFromTheAppAnalysis";

class CloudTest : public GameTest {
protected:
    CloudTest() {
        NotificationCenter::shared().addObserver(scene(), kCloudResolvedNotification, [this](Object*) { ++releases_; });
        // While the cloud is off, loading a player asks for no profiles, so the tests start with
        // it on.
        profile_.setisCloudEnabled(true);
    }

    // Starts from a complete new player because a dictionary that lacks the other entries is not
    // accepted as a profile. The stamp is text, and the SlotKey has to match the slot the profile
    // is offered for.
    static Value player(const char* name, const char* stamp, int slot = 0, bool synced = true) {
        Value profile = PlayerProfile::createNewPlayer();
        profile.set("PlayerName", name);
        profile.set("TimeStamp", stamp);
        profile.set("SlotKey", slot);
        profile.set("IsCloudSync", synced);
        return profile;
    }
    // The keys are slot numbers as text, and a Status of 1 marks success.
    void synchronise(std::initializer_list<Value::Entry> cloud) {
        messages_.clear();
        profile_.onStateLoadedManyProfilesCallBack(
            Value::dictionary({{"Status", 1}, {"Profiles", Value::dictionary(cloud)}}));
    }
    // The slot is a Value rather than an int so that a test can also pass null or text.
    void answer(Value slot, Value profile, int fromServer = 0) {
        profile_.onStateResolvedCallBack(
            Value::dictionary({{"Slot", slot}, {"Profile", profile}, {"FromServer", fromServer}}));
    }

    PlayerProfile& profile_ = PlayerProfile::sharedInstance();
    int releases_ = 0;
};

TEST_F(CloudTest, DecidesWhichCopyWins) {
    enum Outcome { Upload, Download, Conflict, Nothing };
    struct Case {
        const char* what;
        Value local, cloud;
        Outcome outcome;
    };
    // The local copy goes up when the stamps are equal, and an older one is a conflict. A copy
    // that was never synchronised conflicts even when it is newer, as with 101 against 100. The
    // stamps around 4000000000 lie above 2147483647; clamped to 32 bits they would be equal and
    // the conflict would turn into an upload. A cloud profile whose SlotKey names another slot is
    // passed over and the local one is uploaded.
    const Case cases[] = {
        {"same age", player("Here", "100"), player("There", "100"), Upload},
        {"older here", player("Here", "99"), player("There", "100"), Conflict},
        {"older here, after 2038", player("Here", "4000000000"), player("There", "4000000001"), Conflict},
        {"never synchronised", player("Here", "101", 0, false), player("There", "100"), Conflict},
        {"no stamp here", player("Here", ""), player("There", "100"), Download},
        {"no stamp there", player("Here", "100"), player("There", ""), Upload},
        {"no stamps", player("Here", ""), player("There", ""), Nothing},
        {"no player here", player("", "101"), player("There", "100"), Download},
        {"another slot's", player("Here", "99"), player("There", "100", 1), Upload},
        {"no dictionary", player("Here", "99"), "There", Upload},
        {"incomplete", player("", "99"), Value::dictionary({{"PlayerName", "There"}, {"SlotKey", 0}}), Nothing},
    };
    for (const auto& [what, local, cloud, outcome] : cases) {
        SCOPED_TRACE(what);
        SlotFiles::write(0, local);
        releases_ = 0;
        synchronise({{"0", cloud}});
        EXPECT_THAT(sent("saveToCloud"), SizeIs(outcome == Upload));
        EXPECT_THAT(sent(kConflict), SizeIs(outcome == Conflict));
        EXPECT_EQ(profile_.getPlayerName() == "There", outcome == Download);
        // Whatever the outcome, the loaded player and its file must agree, or a later save would
        // bring the losing copy back.
        EXPECT_EQ(SlotFiles::read(0), profile_.getProfileDictionary());
        // Conflicts stay unanswered in this loop, so a following round without one releases only
        // if the count of open conflicts starts afresh with each list.
        EXPECT_EQ(releases_, outcome == Conflict ? 0 : 1);
    }
}

TEST_F(CloudTest, ASlotNeverConflictsWithItsOwnUpload) {
    // Slot 1 starts out as not synchronised, which was enough for a conflict in the table above.
    // Once uploaded, the same copy coming back must be recognised as its own.
    SlotFiles::write(1, player("Mary", "100", 1, false));
    synchronise({{"0", ""}});
    const Value firstUpload = sent("saveToCloud").at(0)["Profile"];
    profile_.setPlayerName("Anne");
    const Value save = sent("saveToCloud").at(1)["Profile"];
    // The uploaded copy and the file must be identical, stamp included, for the comparison in the
    // next round to find them equal.
    EXPECT_EQ(save, SlotFiles::read(0));

    synchronise({{"0", save}, {"1", firstUpload}});
    EXPECT_THAT(sent(kConflict), IsEmpty());
}

TEST_F(CloudTest, WaitsForTheLastAnswer) {
    for (const int slot : {0, 1}) SlotFiles::write(slot, player("Here", "99", slot));
    synchronise({{"0", player("There", "100", 0)}, {"1", player("There", "100", 1)}});
    profile_.setVoodooToesBalance(5);  // must not be written over the copy that is chosen

    // An answer marked as coming from the server is written to its slot but closes no conflict.
    // With two conflicts open, two remain after this call, one after the answer for slot 0 and
    // none after the last, which brings the release.
    answer(1, player("Server", "101", 1), 1);
    EXPECT_EQ(SlotFiles::read(1)["PlayerName"].asString(), "Server");
    answer(0, player("There", "100"));
    EXPECT_EQ(releases_, 0);
    answer(1, player("Here", "99", 1));
    EXPECT_EQ(releases_, 1);
    EXPECT_EQ(PlayerProfile().getPlayerName(), "There");
    // The 5 toes belonged to the copy that lost, so they must be gone from the loaded player too.
    EXPECT_EQ(profile_.getVoodooToesBalance(), 0);
}

TEST_F(CloudTest, ABadAnswerWritesNothingButClosesItsConflict) {
    profile_.setPlayerName("Anne");
    const auto files = listFolder(savesFolder_.path());
    const std::pair<Value, Value> answers[] = {{7, player("X", "1")},
                                               {-1, player("X", "1")},
                                               {Value(), player("X", "1")},
                                               {"zero", player("X", "1")},
                                               {0, Value::dictionary({{"PlayerName", "X"}})}};
    // The count is set by hand to the five answers below. Each is refused, for its slot or for its
    // incomplete profile, yet has to count down, or the release would never come.
    profile_.setNumberOfConflicts(std::size(answers));
    for (const auto& [slot, profile] : answers) answer(slot, profile);

    EXPECT_EQ(releases_, 1);
    EXPECT_EQ(listFolder(savesFolder_.path()), files);
    EXPECT_EQ(PlayerProfile().getPlayerName(), "Anne");
}

TEST_F(CloudTest, AFailureTurnsTheCloudOffAndLosesNothing) {
    profile_.setVoodooToesBalance(5);
    // A Status of 0 reports failure. The release is still due, since whoever waits for it would
    // otherwise be stuck.
    profile_.onStateLoadedManyProfilesCallBack(Value::dictionary({{"Status", 0}}));
    EXPECT_FALSE(profile_.getisCloudEnabled());
    EXPECT_FALSE(UserDefaults::shared().getBool("com.tessivane.isCloudEnabled"));
    EXPECT_EQ(releases_, 1);
    EXPECT_EQ(profile_.getVoodooToesBalance(), 5);
}

TEST_F(CloudTest, TheSwitchTellsOnlyOfChangesAndListensOnlyWhileOn) {
    int switches = 0;
    NotificationCenter::shared().addObserver(scene(), kCloudSwitchNotification, [&](Object*) { ++switches; });
    // Counts the requests that a newly loaded player sets off; the log is cleared first so that
    // earlier requests are not counted again.
    const auto askedForProfiles = [this] {
        messages_.clear();
        NotificationCenter::shared().postNotification(kPlayerLoadedNotification);
        return sent("loadAllProfilesFromCloud").size();
    };
    profile_.setVoodooToesBalance(5);

    // The fixture has already switched the cloud on, so this is no change and must not be
    // announced.
    profile_.setisCloudEnabled(true);
    EXPECT_EQ(switches, 0);
    EXPECT_EQ(askedForProfiles(), 1u);
    profile_.setisCloudEnabled(false);
    profile_.setisCloudEnabled(false);
    EXPECT_EQ(switches, 1);
    // The default of true tells a stored false from a missing entry.
    EXPECT_FALSE(UserDefaults::shared().getBool("com.tessivane.isCloudEnabled", true));
    EXPECT_EQ(askedForProfiles(), 0u);
    // The toes set before the switching have reached the file by now, although the test never
    // asked for a save.
    EXPECT_EQ(PlayerProfile().getVoodooToesBalance(), 5);
}

TEST_F(CloudTest, ASingleSlotAnswerIsMergedLikeTheirList) {
    enum Outcome { Upload, Download, Conflict, Nothing };
    struct Case {
        const char* what;
        Value local, reply;
        Outcome outcome;
    };
    const Case cases[] = {
        {"same age", player("Here", "100", 2), Value::dictionary({{"Slot", 2}, {"Profile", player("There", "100", 2)}}),
         Upload},
        {"older here", player("Here", "99", 2),
         Value::dictionary({{"Slot", 2}, {"Profile", player("There", "100", 2)}}), Conflict},
        {"nothing here", Value(), Value::dictionary({{"Slot", 2}, {"Profile", player("There", "100", 2)}}), Download},
        {"another slot's", player("Here", "99", 2),
         Value::dictionary({{"Slot", 2}, {"Profile", player("There", "100", 1)}}), Upload},
        {"no slot", player("Here", "99", 2), Value::dictionary({{"Profile", player("There", "100", 2)}}), Nothing},
        {"no profile", player("Here", "99", 2), Value::dictionary({{"Slot", 2}}), Nothing},
    };
    for (const auto& [what, local, reply, outcome] : cases) {
        SCOPED_TRACE(what);
        // Clears away the file of the previous case, so that a null local copy really means an
        // empty slot.
        removeFile(Utils::savePath(SlotFiles::fileName(2)));
        if (!local.isNull()) SlotFiles::write(2, local);
        messages_.clear();
        profile_.onStateLoadedFromCloud(reply);
        EXPECT_THAT(sent("saveToCloud"), SizeIs(outcome == Upload));
        EXPECT_THAT(sent(kConflict), SizeIs(outcome == Conflict));
        // Apart from a download, the file must keep the local name. The only null local copy
        // belongs to a download, so its name is not asked for.
        EXPECT_EQ(SlotFiles::read(2)["PlayerName"].asString(),
                  outcome == Download ? "There" : local["PlayerName"].asString());
    }
}

TEST_F(CloudTest, TheCloudRestoresADamagedSlotInsteadOfReceivingItsStandIn) {
    // The text breaks off inside a key, so the slot cannot be read and a new player takes its
    // place. Uploading that one would replace the good copy in the cloud, so the save below may
    // send nothing before the cloud has replied.
    savesFolder_.write(SlotFiles::fileName(0), "<plist><dict><key>Play");
    profile_.checkUserICloudPreferenceAndSetupIfNecessary();
    profile_.saveProfileAndCloseDocument();
    EXPECT_THAT(sent("loadAllProfilesFromCloud"), SizeIs(1));
    EXPECT_THAT(sent("saveToCloud"), IsEmpty());

    synchronise({{"0", player("Anne", "100")}});
    profile_.saveProfileAndCloseDocument();
    // Once the cloud's copy is in place, saving uploads again, and what goes up is the restored
    // player.
    EXPECT_EQ(sent("saveToCloud").at(0)["Profile"]["PlayerName"].asString(), "Anne");
}

}  // namespace
}  // namespace ombrelast
