/*
 * Checks how the desktop host answers the game's messages, first with recorded dialogs that answer
 * by themselves, then with the real ones drawn over the scene. Messages go out through the shared
 * bridge, the host deals with them in its update, and replies reach the game in the step after
 * that. The tests therefore have to alternate update and step in that order. The cloud is a
 * temporary folder that belongs to each test.
 */
#include "Hosts/Desktop/HostServices.h"

#include <SDL.h>

#include "Classes/Application/Shared.h"
#include "Hosts/Desktop/WindowDialogs.h"
#include "Tests/Play/Driver.h"
#include "Tests/Support/GameTest.h"

namespace ombrelast {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The same reply answers both enableCloud and loadAllProfilesFromCloud.
constexpr const char* kLoaded = "onStateLoadedManyProfilesCallBack";

class HostServicesTest : public GameTest {
protected:
    void start(const std::string& cloudFolder) { services_.emplace(dialogs_, cloudFolder); }

    /// The parameters of the replies called `replyName` that a message gets.
    std::vector<Value> ask(const std::string& name, const std::string& replyName, const Value& parameters = {}) {
        // Collects every reply, so that a test can also notice a missing or a doubled one.
        std::vector<Value> replies;
        Bridge::shared().addReply("Test", replyName, scene(), [&](const Value& reply) { replies.push_back(reply); });
        Bridge::shared().send(name, parameters);
        // This step comes before the host's update and must deliver nothing: the game may not get
        // its answer within the frame in which it asks.
        step();
        EXPECT_THAT(replies, IsEmpty()) << "answered in the same frame";
        services_->update();
        step();
        // The callback refers to the local vector, so it has to be gone before this method
        // returns.
        Bridge::shared().removeReplies("Test");
        return replies;
    }

    static Value player(const char* name) { return Value::dictionary({{"PlayerName", name}}); }
    static void save(const char* slot, const Value& profile) {
        Bridge::shared().send("saveToCloud", Value::dictionary({{"Slot", slot}, {"Profile", profile}}));
    }

    TemporaryFolder cloud_;
    // Declared before the services, which are built on it and so must be destroyed first.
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
    // The file is empty: what counts here is whether the player regards itself as playing, not any
    // sound.
    const Value tracks = Value::array({writeDataFile("menu.mp3", "")});
    Bridge::shared().send("playArrayMusicContinue", Value::dictionary({{"dictArrMusic", tracks}}));
    // A stop forgets the list, so the resume after it starts nothing, and a further pause does not
    // make the list resumable again.
    const std::pair<const char*, bool> steps[] = {{"pause", false},  {"resume", true}, {"stop", false},
                                                  {"resume", false}, {"pause", false}, {"resume", false}};
    for (const auto& [verb, playing] : steps) {
        Bridge::shared().send(std::string(verb) + "ArrayMusicContinue");
        EXPECT_EQ(services_->getMusic().isPlaying(), playing) << verb;
    }
}

TEST_F(HostServicesTest, WithoutACloudTheSwitchIsTakenBack) {
    start("");
    // The player is told by one dialog, and the game by one reply that takes the switch back.
    EXPECT_EQ(ask("enableCloud", "ResponseCancelCloud").size(), 1);
    EXPECT_EQ(dialogs_.titles.size(), 1);
    EXPECT_THAT(ask("loadAllProfilesFromCloud", kLoaded), ElementsAre(Value::dictionary({{"Status", "0"}})));
}

TEST_F(HostServicesTest, TheCloudKeepsItsSlotsAndNothingElse) {
    start(cloud_.path());
    save("1", player("Anne"));
    // This name would lead out of the folder. It must neither create a file there nor replace Anne
    // in slot 1.
    save("../1", player("Stowaway"));
    // An unfinished list stands in for a damaged save in slot 2.
    cloud_.write("CLOUD_PROFILE_2.plist", "<plist>");

    const Value none = Value::dictionary();
    // All three slots are in the reply. One that was never saved and one that cannot be read both
    // count as an empty dictionary.
    const Value profiles = Value::dictionary({{"0", none}, {"1", player("Anne")}, {"2", none}});
    EXPECT_THAT(ask("enableCloud", kLoaded), ElementsAre(Value::dictionary({{"Status", "1"}, {"Profiles", profiles}})));
    // The damaged file is set aside under another name instead of being deleted, and slot 0 gets
    // no file just because it was asked for.
    EXPECT_THAT(listFolder(cloud_.path()), ElementsAre("CLOUD_PROFILE_1.plist", "CLOUD_PROFILE_2.plist.damaged"));
}

TEST_F(HostServicesTest, OneSlotIsLoadedAloneAndWhatIsNoSlotIsEmpty) {
    start(cloud_.path());
    save("1", player("Anne"));
    // Slot 2 is valid but was never saved. "../1" is no slot, and must not be answered with Anne's
    // profile from slot 1.
    const std::pair<const char*, Value> slots[] = {
        {"1", player("Anne")}, {"2", Value::dictionary()}, {"../1", Value::dictionary()}, {"", Value::dictionary()}};
    for (const auto& [slot, profile] : slots) {
        const Value question = Value::dictionary({{"Slot", slot}});
        // The reply repeats the slot just as it was asked for, even when it is none, so the game
        // can tell which question was answered.
        EXPECT_THAT(ask("loadFromCloud", "onStateLoadedFromCloud", question),
                    ElementsAre(Value::dictionary({{"Slot", slot}, {"Profile", profile}})))
            << slot;
    }
}

TEST_F(HostServicesTest, AConflictGetsOneAnswerAndTheCloudFollowsIt) {
    start(cloud_.path());
    save("2", player("Cloud"));
    // The slot goes out as a number here, and comes back as the text "2".
    const Value conflict =
        Value::dictionary({{"Slot", 2}, {"LocalProfile", player("Local")}, {"CloudProfile", player("Cloud")}});
    // The order matters: the cloud starts with its own profile, so only the later "Local" round
    // shows that the answer overwrites it.
    for (const std::string kept : {"Cloud", "Local"}) {
        // The recorded dialog passes this flag on as its answer: true keeps the cloud's profile,
        // false the local one.
        dialogs_.answerOther = kept == "Cloud";
        const auto replies = ask("showConflictAlertFromTheAppAnalysis", "onStateResolvedCallBack", conflict);
        ASSERT_EQ(replies.size(), 1);
        EXPECT_EQ(replies[0]["Slot"], "2");
        EXPECT_EQ(replies[0]["FromServer"], "0");
        EXPECT_EQ(replies[0]["Profile"]["PlayerName"], kept);
        EXPECT_EQ(ask("loadAllProfilesFromCloud", kLoaded).at(0)["Profiles"]["2"], replies[0]["Profile"]);
    }
}

/// The desktop's own dialogs, drawn over the game as the player sees them.
class WindowDialogsTest : public GameTest {
protected:
    /// What the host does before the next step: it deals with the messages, and shows the dialog that is due.
    void settle() {
        // The services go first, because their update is what hands a new dialog to the window
        // dialogs, which can then show it in the same pass.
        services_.update();
        dialogs_.update();
        // One step as long as the slide, so that the dialog has arrived before a test looks for
        // its nodes or taps them.
        step(CSDialog::kSlideSeconds);
    }
    /// True when the dialog took the key.
    bool press(SDL_Keycode code, bool repeat = false) {
        SDL_Event event{.type = SDL_KEYDOWN};
        event.key.keysym.sym = code;
        event.key.repeat = repeat;
        const bool taken = dialogs_.handle(event);
        // Lets the game act on the key, for instance by delivering the reply of a dialog that was
        // just closed.
        step();
        return taken;
    }
    void release(SDL_Keycode code) {
        SDL_Event event{.type = SDL_KEYUP};
        event.key.keysym.sym = code;
        // Letting go of a key is never kept from the game, not even while a dialog is up.
        EXPECT_FALSE(dialogs_.handle(event));
    }
    /// The topmost visible node with that text or frame.
    static Node* find(const std::string& name, Node& node = scene()) {
        // An invisible node hides everything below it, so its children are not searched.
        if (!node.isVisible()) return nullptr;
        Node* found = node.debugName() == name ? &node : nullptr;
        for (const auto& child : node.getChildren()) {
            // A later match replaces an earlier one: a child wins over its parent, and a later
            // sibling over an earlier one.
            if (Node* below = find(name, *child)) found = below;
        }
        return found;
    }
    void click(const std::string& caption) {
        const Node* button = find(caption);
        // A failure here leaves only this method; the calling test goes on.
        ASSERT_TRUE(button) << caption;
        tap(*button);
        step();
    }
    static void warn(const char* title) {
        Bridge::shared().send("showDialogWarning", Value::dictionary({{"Title", title}, {"Content", "No name"}}));
    }

    TemporaryFolder cloud_;
    WindowDialogs dialogs_;
    // Declared last because it is built on the dialogs and the folder, which have to outlive it.
    HostServices services_{dialogs_, cloud_.path()};
};

TEST_F(WindowDialogsTest, AWarningTakesTouchesAndKeysTillEnterEscapeOrItsButtonClosesIt) {
    int pressedBelow = 0;
    Shared::loadCommonAtlas();
    const auto below = MenuItemImage::create("dismiss_a.png", "dismiss_b.png", [&] { ++pressedBelow; });
    below->setPosition({100, 100});
    add(Menu::create({below}))->setPosition({0, 0});

    const std::pair<const char*, std::function<void()>> ways[] = {
        {"Enter", [&] { EXPECT_TRUE(press(SDLK_RETURN)); }},
        {"keypad Enter", [&] { EXPECT_TRUE(press(SDLK_KP_ENTER)); }},
        {"Escape", [&] { EXPECT_TRUE(press(SDLK_ESCAPE)); }},
        {"its button", [&] { click("Aye!"); }},
    };
    for (const auto& [way, close] : ways) {
        warn("Avast");
        settle();
        ASSERT_TRUE(dialogs_.getShown()) << way;
        EXPECT_TRUE(find("Avast") && find("No name")) << way;
        // The dialog must swallow this tap. The count is checked after closing, when it has to be
        // 1 and not 2.
        tap(*below);
        SDL_Event text{.type = SDL_TEXTINPUT};
        EXPECT_TRUE(dialogs_.handle(text));
        // A key that is held from before, and one that means nothing, leave it up.
        EXPECT_TRUE(press(SDLK_RETURN, true));
        EXPECT_TRUE(press(SDLK_a));
        release(SDLK_a);
        ASSERT_TRUE(dialogs_.getShown()) << way;

        close();
        // The dialog stops counting as shown at once, while its nodes stay on the scene until they
        // have slid away during the next step.
        EXPECT_FALSE(dialogs_.getShown()) << way;
        step(1);
        EXPECT_FALSE(find("Avast")) << way;
        // The same text event that was taken above now has to get through to the game.
        EXPECT_FALSE(dialogs_.handle(text)) << way;
        tap(*below);
        EXPECT_EQ(pressedBelow, 1) << way;
        pressedBelow = 0;
    }
    // A key that closed a dialog keeps its repeats from the game, until it is let go.
    EXPECT_TRUE(press(SDLK_ESCAPE, true));
    // Escape has counted as held since the third way closed a dialog with it, as press sends no
    // key up. Only this release ends that.
    release(SDLK_ESCAPE);
    EXPECT_FALSE(press(SDLK_ESCAPE, true));
}

TEST_F(WindowDialogsTest, AConflictIsAnsweredByTheButtonThatThePlayerPresses) {
    const Value conflict = Value::dictionary({{"Slot", 1},
                                              {"LocalProfile", Value::dictionary({{"PlayerName", "Local"}})},
                                              {"CloudProfile", Value::dictionary({{"PlayerName", "Cloud"}})}});
    std::vector<Value> replies;
    Bridge::shared().addReply("Test", "onStateResolvedCallBack", scene(),
                              [&](const Value& reply) { replies.push_back(reply); });
    // Escape chooses as well: it keeps the profile of this computer, so the cloud's is taken only
    // by pressing its button.
    const std::pair<const char*, std::function<void()>> answers[] = {
        {"Cloud", [&] { click("Cloud"); }},
        {"Local", [&] { click("This computer"); }},
        {"Local", [&] { EXPECT_TRUE(press(SDLK_ESCAPE)); }},
    };
    for (const auto& [kept, answer] : answers) {
        // The callback stays registered for all rounds, so the replies of the round before have to
        // go.
        replies.clear();
        Bridge::shared().send("showConflictAlertFromTheAppAnalysis", conflict);
        settle();
        EXPECT_TRUE(find("Cloud saves"));
        EXPECT_THAT(replies, IsEmpty()) << "before the player has chosen";
        answer();
        step();
        ASSERT_EQ(replies.size(), 1) << kept;
        EXPECT_EQ(replies[0]["Slot"], "1");
        EXPECT_EQ(replies[0]["FromServer"], "0");
        EXPECT_EQ(replies[0]["Profile"]["PlayerName"], kept);
    }
}

TEST_F(WindowDialogsTest, DialogsComeOneAtATimeOverWhicheverSceneIsOnStage) {
    // Both are sent before the host's first update, so the second has to wait in line.
    warn("First");
    warn("Second");
    settle();
    EXPECT_TRUE(find("First"));
    EXPECT_FALSE(find("Second"));

    // The dialog that is up has to move to the new scene, without being lost or giving way to the
    // second.
    show(Scene::create());
    settle();
    EXPECT_TRUE(find("First")) << "on the new scene";
    EXPECT_TRUE(press(SDLK_RETURN));
    settle();
    EXPECT_TRUE(find("Second"));
    // The second dialog was asked for under the old scene, but belongs to the one on stage when
    // its turn comes.
    EXPECT_EQ(dialogs_.getShown()->getParent(), &scene());
}

}  // namespace
}  // namespace ombrelast
