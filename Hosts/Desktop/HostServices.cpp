/*
 * Answers the messages that the game sends to its host as JSON. `receive` deals with sounds and
 * cloud saves at once and queues the rest, which `update` answers before a step of the game.
 * Replies go back over the same bridge as a name with a dictionary of parameters. A conflict
 * between profiles takes longer: it is put to the player as a question, and its reply is sent when
 * the answer comes.
 */
#include "Hosts/Desktop/HostServices.h"

#include <ctime>
#include <iomanip>
#include <sstream>

#include "Classes/Application/Text/Localization.h"
#include "Engine/Core/Log.h"
#include "Hosts/Common/Installation.h"

namespace ombrelast {

using namespace engine;

namespace {

void reply(const std::string& name, std::initializer_list<Value::Entry> parameters = {}) {
    // A reply without parameters still carries a dictionary, though an empty one.
    Bridge::shared().receive({name, Value::dictionary(parameters)});
}

std::vector<std::string> texts(const Value& array) {
    std::vector<std::string> result;
    for (const Value& item : array.items()) result.push_back(item.asString());
    return result;
}

/// A line that lets the player tell two profiles apart: whose it is, and when it was saved.
std::string describe(const std::string& place, const Value& profile) {
    std::ostringstream line;
    line << place << localized("HOST_CLOUD_NAME_SEPARATOR") << profile["PlayerName"].asString();
    // A time of zero or less counts as unknown, and the line then ends after the player's name.
    // Otherwise the local date and the time in hours and minutes follow.
    const std::time_t saved = profile["TimeStamp"].asInt();
    if (std::tm local; saved > 0 && localtime_r(&saved, &local)) line << std::put_time(&local, ", %F %R");
    return line.str();
}

}  // namespace

HostServices::HostServices(Dialogs& dialogs, const std::string& cloudFolder) : dialogs_(dialogs), cloud_(cloudFolder) {
    // The bridge keeps a function that points to this object, so the destructor has to take it
    // back.
    Bridge::shared().setHost([this](const std::string& json) { receive(json); });
}

HostServices::~HostServices() {
    Bridge::shared().setHost(nullptr);
}

void HostServices::update() {
    // The queue is emptied before the first answer. A reply can make the game send another
    // message, which then joins the new queue and waits for the next update, instead of changing
    // the list during the loop.
    for (const BridgeMessage& message : std::exchange(waiting_, {})) {
        if (!answer(message)) logDebug("Nothing to do on a desktop for %s", message.name.c_str());
    }
}

void HostServices::receive(const std::string& json) {
    logDebug("Message to the host: %.300s", json.c_str());
    std::optional<BridgeMessage> message = BridgeMessage::decode(json);
    // A message that cannot be decoded is dropped. `playSound` returns true when it has dealt with
    // the message, and then nothing is queued.
    if (!message || playSound(*message)) return;
    if (message->name == "saveToCloud") {
        // Saving needs no reply, so it is done on the spot: the profile is written even if no
        // further update comes.
        cloud_.save(message->parameters["Slot"].asString(), message->parameters["Profile"]);
    } else {
        // These may call back into the game, which is still in the middle of sending, so they wait
        // for `update`.
        waiting_.push_back(std::move(*message));
    }
}

bool HostServices::playSound(const BridgeMessage& message) {
    const auto& [name, parameters] = message;
    if (name == "playArrayMusicContinue") {
        music_.playList(texts(parameters["dictArrMusic"]), true);
    } else if (name == "pauseArrayMusicContinue") {
        music_.pause();
    } else if (name == "resumeArrayMusicContinue") {
        music_.resume();
    } else if (name == "stopArrayMusicContinue") {
        music_.stop();
    } else if (name == "playEffectOne") {
        effects_.play(parameters["path"].asString());
    } else if (name == "forcePauseAllEffectOne") {
        effects_.pauseAll();
    } else if (name == "resumeAllEffectOne") {
        effects_.resumeAll();
    } else if (name == "forceStopAllEffectOne") {
        effects_.stopAll();
    } else {
        // The name is not one of the sounds, so `receive` goes on with it.
        return false;
    }
    return true;
}

bool HostServices::answer(const BridgeMessage& message) {
    const auto& [name, parameters] = message;
    if (name == "isPlayingEffect") {
        reply("responsePlaying", {{"isPlaying", effects_.isPlaying(parameters["path"].asString())}});
    } else if (name == "getInfoVersion") {
        reply("ResponseVersionInfo", {{"versionName", versionName()}, {"versionCode", versionCode()}});
    } else if (name == "showDialogWarning") {
        dialogs_.tell(parameters["Title"].asString(), parameters["Content"].asString());
    } else if (name == "loadAchievements") {
        // The desktop has no achievements to pass on, but it still reports that loading is over.
        reply("onAchievementsLoadedCallBack");
    } else if (name == "enableCloud") {
        enableCloud();
    } else if (name == "loadAllProfilesFromCloud") {
        loadAllProfiles();
    } else if (name == "loadFromCloud") {
        const Value& slot = parameters["Slot"];
        // The slot goes back just as it came, so that the game can tell which request this
        // answers. A slot without a profile yields an empty dictionary and not an error.
        reply("onStateLoadedFromCloud", {{"Slot", slot}, {"Profile", cloud_.load(slot.asString())}});
    } else if (name == "showConflictAlertFromTheAppAnalysis") {
        resolveConflict(parameters);
    } else {
        // For a name that is not known here, `update` writes a line to the log, and the game gets
        // no reply.
        return false;
    }
    return true;
}

void HostServices::enableCloud() {
    // Success has no reply of its own: the list of profiles serves as one. On failure the player
    // gets a notice and the game a cancellation.
    if (cloud_.connect()) return loadAllProfiles();
    dialogs_.tell(localized("HOST_CLOUD_TITLE"), localized("HOST_CLOUD_UNAVAILABLE"));
    reply("ResponseCancelCloud");
}

void HostServices::loadAllProfiles() {
    // The folder is tried again for each request, since it may have gone since the last one.
    // Status 0 comes without a list of profiles.
    if (!cloud_.connect()) return reply("onStateLoadedManyProfilesCallBack", {{"Status", 0}});
    // Empty slots are listed too: the game uploads nothing when the list itself is empty.
    Value profiles;
    for (const char* slot : CloudFolder::kSlots) profiles.set(slot, cloud_.load(slot));
    reply("onStateLoadedManyProfilesCallBack", {{"Status", 1}, {"Profiles", profiles}});
}

void HostServices::resolveConflict(const Value& conflict) {
    const std::string local = localized("HOST_CLOUD_LOCAL");
    const std::string cloud = localized("HOST_CLOUD_CLOUD");
    const std::string question = localized("HOST_CLOUD_CONFLICT") + "\n" + describe(local, conflict["LocalProfile"]) +
                                 "\n" + describe(cloud, conflict["CloudProfile"]);
    // The local copy is the `usual` answer, so dismissing the question keeps it. The function
    // holds the conflict by value, because the answer comes after the message itself is gone.
    dialogs_.ask(localized("HOST_CLOUD_TITLE"), question, local, cloud,
                 [this, conflict](bool keepCloud) { keep(conflict, keepCloud); });
}

void HostServices::keep(const Value& conflict, bool keepCloud) {
    const Value& slot = conflict["Slot"];
    Value kept = conflict[keepCloud ? "CloudProfile" : "LocalProfile"];
    // Only the local choice is written, since the cloud already holds the other. It is marked as
    // synchronised and given its slot before it is saved, so the file and the reply carry the same
    // profile.
    if (!keepCloud && kept.isDictionary()) {
        kept.set("IsCloudSync", true);
        kept.set("SlotKey", slot);
        cloud_.save(slot.asString(), kept);
    }
    // The game does not count an answer "from the server" as closing its conflict, and would wait for ever.
    reply("onStateResolvedCallBack", {{"Slot", slot}, {"FromServer", 0}, {"Profile", kept}});
}

}  // namespace ombrelast
