/*
 * Turns calls into named messages for the host, with their parameters packed in a dictionary.
 * Nothing here waits for an outcome: the functions return once the message is sent, and any answer
 * comes back separately as a reply. The one instance holds no data, so the order of calls matters
 * only to the host.
 */
#include "Classes/Application/Platform/NDKPlayerProfile.h"

namespace ombrelast {
namespace {

void send(const std::string& name, std::initializer_list<Value::Entry> parameters) {
    Bridge::shared().send(name, Value::dictionary(parameters));
}

}  // namespace

NDKPlayerProfile& NDKPlayerProfile::sharedInstance() {
    static NDKPlayerProfile service;
    return service;
}

void NDKPlayerProfile::markForCloud(int slot, Value& profile) {
    profile.set("IsCloudSync", true);
    profile.set("SlotKey", slot);
}

void NDKPlayerProfile::saveProfileToCloud(int slot, Value& profile) {
    // Must come before the send, so that the message carries the marks. They also stay in the
    // caller's profile afterwards.
    markForCloud(slot, profile);
    send("saveToCloud", {{"Profile", profile}, {"Slot", slot}});
}

void NDKPlayerProfile::loadProfileFromCloud(int slot) {
    send("loadFromCloud", {{"Slot", slot}});
}

void NDKPlayerProfile::loadAllProfilesFromCloud() {
    Bridge::shared().send("loadAllProfilesFromCloud");
}

void NDKPlayerProfile::showConflictAlertFromTheAppAnalysis(const Value& local, const Value& cloud, int slot) {
    send("showConflictAlertFromTheAppAnalysis", {{"Slot", slot}, {"LocalProfile", local}, {"CloudProfile", cloud}});
}

void NDKPlayerProfile::loadAchievements() {
    Bridge::shared().send("loadAchievements");
}

void NDKPlayerProfile::incrementAchievement(const std::string& id, int steps) {
    send("incrementAchievement", {{"AchievementId", id}, {"NumSteps", steps}});
}

void NDKPlayerProfile::incrementAchievements(const Value& steps) {
    send("incrementAchievements", {{"Achievements", steps}});
}

void NDKPlayerProfile::unlockAchievement(const std::string& id) {
    send("unlockAchievement", {{"AchievementId", id}});
}

void NDKPlayerProfile::unlockAchievements(const Value& ids) {
    send("unlockAchievements", {{"AchievementIds", ids}});
}

std::tm NDKPlayerProfile::currentDate() {
    const std::time_t now = std::time(nullptr);
    std::tm date{};
    // Fills a structure of our own, where plain `localtime` would answer a shared buffer that a
    // later call overwrites.
    localtime_r(&now, &date);
    return date;
}

}  // namespace ombrelast
